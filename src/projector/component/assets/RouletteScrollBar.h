#pragma once

#include <QWidget>

namespace projector::component {

// The picker's scroll bar track: a slim rounded groove with a small chevron in each end cap (the
// 15-pixel caps the thumb never enters).
class RouletteScrollBar : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RouletteScrollBar)

  public:
    explicit RouletteScrollBar(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// The picker's scroll thumb, a rounded accent bar.
class RouletteThumb : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RouletteThumb)

  public:
    explicit RouletteThumb(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace projector::component
