/*
 * Turns mouse dragging on a small thumb widget into values of its Slider. A left press records
 * where the thumb and the pointer stand and starts a frame timer; moves only reposition the thumb
 * within its drag range. The value reaches the slider through the timer's tick, not through the
 * move events, so it is sent at the timer's pace however fast the mouse reports. Release takes the
 * final position, stops the timer and sends one last tick.
 */
#include "projector/component/assets/SliderCursol.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "projector/component/Slider.h"
#include "projector/theme/Theme.h"

namespace projector::component {

namespace {
constexpr int frameIntervalMs = 16;  // 60 frames per second
}

// The drag range is narrowed by the thumb's own width, because x is its left edge: a track at 10
// that is 226 wide lets x run from 10 to 210.
SliderCursol::SliderCursol(Slider& slider, double trackX, double trackWidth, QWidget* parent)
    : QWidget(parent),
      m_slider(slider),
      m_dragRect(trackX, dragTop, trackWidth - cursolWidth, 0),
      m_zero(trackX),
      m_x(trackX) {
    setObjectName(QStringLiteral("cursol"));
    setCursor(Qt::PointingHandCursor);
    resize(cursolWidth, cursolHeight);
    setX(trackX);
    m_frameTick.setInterval(frameIntervalMs);
    connect(&m_frameTick, &QTimer::timeout, this, &SliderCursol::tick);
}

void SliderCursol::setX(double x) {
    m_x = x;
    // A NaN or infinite x is still stored, but the widget stays where it was, since lround has no
    // usable result for it.
    if (std::isfinite(x)) {
        move(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(m_dragRect.top())));
    }
}

QString SliderCursol::state() const {
    return m_dragging ? QStringLiteral("2") : QStringLiteral("1");
}

void SliderCursol::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_dragging = true;
    m_pressX = m_x;
    m_pressGlobalX = event->globalPosition().x();
    m_frameTick.start();
    update();
}

void SliderCursol::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging) {
        return;
    }
    // Worked out from the press, not added up move by move, so a pointer that overshoots the end
    // picks the thumb up again at the same spot. Global coordinates are needed because the widget
    // itself moves under the pointer.
    setX(std::clamp(m_pressX + (event->globalPosition().x() - m_pressGlobalX), m_dragRect.left(),
                    m_dragRect.right()));
}

void SliderCursol::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_dragging) {
        return;
    }
    // Must run before m_dragging is cleared, or the move handler would return early and lose the
    // release position.
    mouseMoveEvent(event);
    m_dragging = false;
    m_frameTick.stop();
    // A move after the last frame would otherwise leave the thumb off the size it shows.
    tick();
    update();
}

void SliderCursol::tick() {
    m_slider.setCurrentValueAtDrag(m_x - m_zero);
}

void SliderCursol::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintThumb(p, size(), m_dragging);
}

void SliderCursol::paintThumb(QPainter& p, QSize size, bool dragging) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(theme::accent, dragging ? 2.0 : 1.5));
    p.setBrush(theme::panel);
    p.drawRoundedRect(r, 6, 6);
    // Three grip lines in the middle.
    p.setPen(QPen(theme::accent, 1.2, Qt::SolidLine, Qt::RoundCap));
    const double cx = size.width() / 2.0;
    for (int i = -1; i <= 1; ++i) {
        p.drawLine(QPointF(cx + i * 4, r.top() + 10), QPointF(cx + i * 4, r.bottom() - 10));
    }
}

}  // namespace projector::component
