/*
 * Turns wheel and key input into a list's scroll offset, turns that offset into the thumb's length
 * and position, and paints the track and thumb. The functions share one convention: the offset is
 * 0 at the start of the list and grows more negative towards `lowest`. Neither widget holds the
 * scroll position; the owner keeps it and sets the thumb's geometry.
 */
#include "projector/ui/ScrollTrack.h"

#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>

#include "projector/theme/Theme.h"

namespace projector::ui {

namespace {
constexpr double wheelNotch = 120;  // angle delta of one wheel notch

double within(double offset, double lowest) {
    // A positive `lowest` counts as 0, so content shorter than its window stays at the top. With
    // lowest = -300, an offset of -500 becomes -300 and one of 20 becomes 0.
    return std::max(std::min(lowest, 0.0), std::min(offset, 0.0));
}
}  // namespace

double wheelScrolled(const QWheelEvent& event, double offset, double lowest, double notchPx) {
    const QPoint pixels = event.pixelDelta();
    // Pixel deltas win when the device gives them, and notchPx then plays no part. Otherwise one
    // notch towards the person is an angle of -120, which at notchPx = 30 moves the offset by -30.
    const double dy = !pixels.isNull() ? pixels.y() : event.angleDelta().y() * notchPx / wheelNotch;
    return within(offset + dy, lowest);
}

std::optional<double> keyScrolled(int key, double offset, double lowest, double linePx, double pagePx) {
    switch (key) {
        case Qt::Key_Up:
            return within(offset + linePx, lowest);
        case Qt::Key_Down:
            return within(offset - linePx, lowest);
        case Qt::Key_PageUp:
            return within(offset + pagePx, lowest);
        case Qt::Key_PageDown:
            return within(offset - pagePx, lowest);
        case Qt::Key_Home:
            return 0.0;
        case Qt::Key_End:
            // Clamping `lowest` against itself gives 0 when it is positive, so End cannot push a
            // short list down.
            return within(lowest, lowest);
        default:
            return std::nullopt;
    }
}

namespace {

// A rounded bar, filled, without outline.
void fillBar(QPainter& p, const QRectF& r, double radius, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(r, radius, radius);
}

void drawGroove(QPainter& p, const QWidget& track) {
    // The half-pixel inset centres the one-pixel outline on whole pixels, which keeps its straight
    // edges sharp under antialiasing.
    const QRectF r = QRectF(track.rect()).adjusted(2.5, 0.5, -2.5, -0.5);
    p.setPen(QPen(theme::panelEdge, 1));
    p.setBrush(theme::ground);
    p.drawRoundedRect(r, r.width() / 2, r.width() / 2);
    // Chevrons in the end caps say which way the list continues.
    p.setPen(QPen(theme::inkSoft, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const double cx = track.width() / 2.0;
    QPainterPath up;
    up.moveTo(cx - 2.5, 9.5);
    up.lineTo(cx, 6.5);
    up.lineTo(cx + 2.5, 9.5);
    p.drawPath(up);
    QPainterPath down;
    const double b = track.height();
    down.moveTo(cx - 2.5, b - 9.5);
    down.lineTo(cx, b - 6.5);
    down.lineTo(cx + 2.5, b - 9.5);
    p.drawPath(down);
}

void drawRail(QPainter& p, const QWidget& track) {
    const QRectF r = QRectF(track.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor rail = theme::panelEdge;
    rail.setAlpha(160);
    p.setPen(Qt::NoPen);
    p.setBrush(rail);
    // The rail reaches 3.5 px beyond the thumb's travel at both ends: its top is 0.5 + 15 - 4 =
    // 11.5, where the travel starts at 15.
    const QRectF railRect(r.center().x() - 1.5, r.top() + scrollTrackInset - 4, 3,
                          r.height() - 2 * (scrollTrackInset - 4));
    p.drawRoundedRect(railRect, 1.5, 1.5);
}

}  // namespace

double scrollThumbLength(double trackHeight, double windowHeight, double contentHeight) {
    // contentHeight must not be 0. A track and window of 240 over content of 300 give (240 - 30) *
    // 240 / 300 = 168.
    return (trackHeight - 2.0 * scrollTrackInset) * windowHeight / contentHeight;
}

double scrollThumbY(double trackY, double trackHeight, double thumbLength, double offset, double lowest) {
    // A `lowest` of 0 means there is nothing to scroll; the thumb then rests at the top and the
    // division is avoided. With a 168 px thumb in a 240 px track, offset -30 of -60 gives 15 +
    // (210 - 168) * 0.5 = 36 below trackY.
    const double ratio = lowest != 0 ? offset / lowest : 0.0;
    const double travel = trackHeight - 2.0 * scrollTrackInset;
    return trackY + scrollTrackInset + (travel - thumbLength) * ratio;
}

ScrollTrack::ScrollTrack(Look look, QWidget* parent) : QWidget(parent), m_look(look), m_groove(theme::panel) {
    setObjectName(QStringLiteral("scrollBar"));
    // Mouse events pass through to the parent, so a press on the track can start the parent's own
    // drag.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ScrollTrack::paintEvent(QPaintEvent*) {
    if (m_look == Look::Groove) {
        m_groove.paint(*this, QString(), [this](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            drawGroove(p, *this);
        });
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    switch (m_look) {
        case Look::Groove:
            // The early return above has dealt with this look; the case keeps the switch complete
            // over Look.
            break;
        case Look::Rail:
            drawRail(p, *this);
            break;
        case Look::Filled:
            fillBar(p, QRectF(rect()).adjusted(1, 1, -1, -1), width() / 2.0, theme::panelEdge);
            break;
    }
}

ScrollThumb::ScrollThumb(const QString& name, double sideInset, double endInset, double radius,
                         QWidget* parent)
    : QWidget(parent), m_sideInset(sideInset), m_endInset(endInset), m_radius(radius) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ScrollThumb::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    fillBar(p, QRectF(rect()).adjusted(m_sideInset, m_endInset, -m_sideInset, -m_endInset), m_radius,
            theme::accent);
}

}  // namespace projector::ui
