#pragma once

#include <QLabel>
#include <QStringList>

namespace projector::ui {

// A text cell of the lens tables and pickers. Lens names and range texts vary in length from model
// to model, so the cell sets its text in the largest font, from its own font down to
// minimumPixelSize, that fits its width; only a text too long even for that is elided. A cell that
// may take two lines (the picker rows) first breaks a long text at a blank into two lines in its
// own font, and steps the font down only when two lines do not fit either. The `text` property
// always holds the whole text, whatever is drawn.
class TableCell : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TableCell)

  public:
    static constexpr int minimumPixelSize = 11;
    static constexpr int padding = 4;  // clear space at either side of the text

    explicit TableCell(QWidget* parent);

    // Whether a text too wide for one line may break at a blank into a second line (one line when
    // not set).
    void setTwoLines(bool twoLines);
    bool hasTwoLines() const { return m_twoLines; }

    // The font the text is drawn in, after stepping down to fit.
    QFont fittedFont() const;
    // The lines drawn, before any eliding: the whole text, or the text broken at a blank into two.
    QStringList fittedLines() const;
    // Whether even the smallest font is too wide, so the drawn text is elided.
    bool isElided() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool m_twoLines = false;
};

}  // namespace projector::ui
