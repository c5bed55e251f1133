#pragma once

#include <QColor>
#include <QLabel>
#include <QMargins>

namespace projector::ui {

// A label on a rounded field of one colour, for the notes and notices of the screens. It paints its
// field itself rather than through a style sheet, which would be parsed, and given a style of its
// own, for every label of every screen a person opens. Its text and its size are those a style
// sheet with the same background, colour, radius and padding gives: a text aligned to a side sits
// half the width of an "x" in from the padding, and the field asks for a whole "x" more.
class RoundedLabel : public QLabel {
    Q_DISABLE_COPY_MOVE(RoundedLabel)

  public:
    RoundedLabel(const QString& text, QColor fill, QColor ink, int radius, QMargins padding, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QSize sideRoom() const;

    QColor m_fill;
    int m_radius;
};

}  // namespace projector::ui
