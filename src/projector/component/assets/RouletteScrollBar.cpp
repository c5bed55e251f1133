/*
 * Draws the groove and the thumb of a picker's scroll bar, each as one antialiased shape sized
 * from the widget's own rectangle. Neither takes the pointer, so presses fall through to whatever
 * lies beneath.
 */
#include "projector/component/assets/RouletteScrollBar.h"

#include <QPainter>
#include <QPainterPath>

#include "projector/ui/Theme.h"

namespace projector::component {

namespace theme = ui::theme;

RouletteScrollBar::RouletteScrollBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("scrollBar"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RouletteScrollBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel insets centre the 1-pixel outline on whole pixels, so it stays sharp. A
    // radius of half the width makes the ends full half circles.
    const QRectF r = QRectF(rect()).adjusted(2.5, 0.5, -2.5, -0.5);
    p.setPen(QPen(theme::panelEdge, 1));
    p.setBrush(theme::ground);
    p.drawRoundedRect(r, r.width() / 2, r.width() / 2);
    // Chevrons in the end caps say which way the list continues.
    p.setPen(QPen(theme::inkSoft, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const double cx = width() / 2.0;
    QPainterPath up;
    up.moveTo(cx - 2.5, 9.5);
    up.lineTo(cx, 6.5);
    up.lineTo(cx + 2.5, 9.5);
    p.drawPath(up);
    QPainterPath down;
    // The lower chevron mirrors the upper one, measured from the bottom: at height 100 its tip
    // lies at 93.5 and its arms start at 90.5.
    const double b = height();
    down.moveTo(cx - 2.5, b - 9.5);
    down.lineTo(cx, b - 6.5);
    down.lineTo(cx + 2.5, b - 9.5);
    p.drawPath(down);
}

RouletteThumb::RouletteThumb(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sliderCursol"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RouletteThumb::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(3, 0.5, -3, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(theme::accent);
    p.drawRoundedRect(r, r.width() / 2, r.width() / 2);
}

}  // namespace projector::component
