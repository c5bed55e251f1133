#pragma once

#include <QRectF>
#include <QTimer>
#include <QWidget>

namespace projector::component {

class Slider;

// The slider's thumb. While it is held, the slider's value is taken from its position on every
// frame, moved or not, so the screen sizes follow the pointer live.
class SliderCursol : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SliderCursol)
    Q_PROPERTY(QString state READ state)

  public:
    static constexpr int cursolWidth = 26;
    static constexpr int cursolHeight = 34;
    static constexpr double dragTop = 5.05;

    SliderCursol(Slider& slider, double trackX, double trackWidth, QWidget* parent);

    // x in the slider, held as a double so a placed value keeps its exact position.
    double x() const { return m_x; }
    void setX(double x);
    // left = track x, top = 5.05, width = track width - thumb width, height 0.
    const QRectF& dragRect() const { return m_dragRect; }
    double zero() const { return m_zero; }
    bool isDragging() const { return m_dragging; }
    QString state() const;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void tick();
    // The thumb as it looks held or not, in a rectangle of `size`.
    static void paintThumb(QPainter& p, QSize size, bool dragging);

    Slider& m_slider;
    QRectF m_dragRect;
    double m_zero;
    double m_x;
    bool m_dragging = false;
    double m_pressX = 0;
    double m_pressGlobalX = 0;
    QTimer m_frameTick;
};

}  // namespace projector::component
