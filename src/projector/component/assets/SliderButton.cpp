/*
 * Draws a round step button of the slider and turns presses into steps. A press steps once
 * immediately and arms a single-shot hold timer; when that runs out, a repeating tick steps again
 * until the release stops both. The object name tells the slider which way to step and the painter
 * which sign to draw.
 */
#include "projector/component/assets/SliderButton.h"

#include <QMouseEvent>
#include <QPainter>

#include "projector/component/Slider.h"
#include "projector/theme/Theme.h"

namespace projector::component {

namespace {
constexpr int frameIntervalMs = 16;  // 60 frames per second
}

SliderButton::SliderButton(Slider& slider, const QString& name, QWidget* parent)
    : QWidget(parent), m_slider(slider), m_pixmap(theme::ground) {
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    resize(buttonSize, buttonSize);
    m_holdTimer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early: a press of 960 ms would already repeat.
    m_holdTimer.setTimerType(Qt::PreciseTimer);
    m_holdTimer.setInterval(holdDelayMs);
    m_frameTick.setInterval(frameIntervalMs);
    connect(&m_holdTimer, &QTimer::timeout, this, [this] { m_frameTick.start(); });
    // The ticks go on at a limit too: the slider then leaves its value alone and just places the
    // thumb again.
    connect(&m_frameTick, &QTimer::timeout, this,
            [this] { m_slider.setCurrentValueAtButtonClick(objectName()); });
}

void SliderButton::setState(const QString& state) {
    m_state = state;
    update();
}

void SliderButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    setState(QStringLiteral("2"));
    m_slider.setCurrentValueAtButtonClick(objectName());
    m_holdTimer.start();
}

void SliderButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    setState(QStringLiteral("1"));
    // The release may come before or after the hold delay has run out, so both timers are stopped.
    m_holdTimer.stop();
    m_frameTick.stop();
}

void SliderButton::paintEvent(QPaintEvent*) {
    // The key names what the drawing depends on, the button's name and its pressed state, so each
    // combination has its own picture.
    m_pixmap.paint(*this, objectName() + QLatin1Char('|') + m_state, [this](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        const bool pressed = m_state == QLatin1String("2");
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        p.setPen(QPen(theme::accent, 1.5));
        p.setBrush(pressed ? theme::accent : theme::panel);
        p.drawEllipse(r);
        p.setPen(QPen(pressed ? theme::panel : theme::accent, 2.2, Qt::SolidLine, Qt::RoundCap));
        const QPointF c = r.center();
        p.drawLine(QPointF(c.x() - 7, c.y()), QPointF(c.x() + 7, c.y()));
        if (objectName() == QLatin1String("upButton")) {
            p.drawLine(QPointF(c.x(), c.y() - 7), QPointF(c.x(), c.y() + 7));
        }
    });
}

}  // namespace projector::component
