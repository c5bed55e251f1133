#pragma once

#include <QLabel>

namespace projector::ui {

// A one-line text cell of the lens tables and pickers. Lens names and range texts vary in length
// from model to model, so the cell sets its text in the largest type, from its own font down to
// minimumPixelSize, that fits its width; only a text too long even for that is elided. The `text`
// property always holds the whole text, whatever is drawn.
class TableCell : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TableCell)

  public:
    static constexpr int minimumPixelSize = 11;
    static constexpr int padding = 4;  // clear space at either side of the text

    explicit TableCell(QWidget* parent);

    // The font the text is drawn in, after stepping down to fit.
    QFont fittedFont() const;
    // Whether even the smallest type is too wide, so the drawn text is elided.
    bool isElided() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace projector::ui
