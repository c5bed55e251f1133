/*
 * Draws the parts of a side view: projector, screen edge, beam and hatched surface. Each function
 * takes its geometry from the caller and works directly on the given painter, leaving its pen and
 * brush changed. The barrel's rectangle is computed in one place for both the projector drawing
 * and the lens position, so a beam started at that position meets the glass.
 */
#include "projector/ui/paint/Artwork.h"

#include <QPainterPath>

#include "projector/theme/Theme.h"

namespace projector::ui::paint {

namespace {
constexpr qreal lineWidth = 1.6;
}

namespace {
// The lens barrel: a short cylinder out of the middle of the front face.
QRectF barrelOf(const QRectF& body, bool facingRight) {
    const qreal barrelLength = body.width() * 0.16;
    const qreal barrelHeight = body.height() * 0.52;
    const qreal barrelTop = body.center().y() - barrelHeight / 2.0;
    return facingRight ? QRectF(body.right() - 1, barrelTop, barrelLength, barrelHeight)
                       : QRectF(body.left() - barrelLength + 1, barrelTop, barrelLength, barrelHeight);
}
}  // namespace

QPointF projectorLens(const QRectF& body, bool facingRight) {
    const QRectF barrel = barrelOf(body, facingRight);
    return {facingRight ? barrel.right() : barrel.left(), barrel.center().y()};
}

QPointF drawProjector(QPainter& p, const QRectF& body, bool facingRight, const paint::ColorTransform& t) {
    const QPen pen(t.apply(theme::ink), lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(t.apply(theme::drawingFill));
    p.drawRoundedRect(body, body.height() * 0.18, body.height() * 0.18);

    // Drawn after the cabinet, so that the barrel's fill covers the cabinet's outline where they
    // overlap.
    const QRectF barrel = barrelOf(body, facingRight);
    p.setBrush(t.apply(theme::panel));
    p.drawRoundedRect(barrel, 2, 2);
    // Front glass, in the accent colour.
    const qreal glassX = facingRight ? barrel.right() : barrel.left();
    p.setPen(QPen(t.apply(theme::accent), lineWidth + 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(glassX, barrel.top() + 2), QPointF(glassX, barrel.bottom() - 2));

    // Vents: three short strokes at the back.
    p.setPen(QPen(t.apply(theme::inkSoft), 1.0, Qt::SolidLine, Qt::RoundCap));
    // Vents are counted from the back towards the lens: on a body 100 wide they lie 14, 21 and 28
    // in from the rear face, whichever way it points.
    const qreal ventX = facingRight ? body.left() + body.width() * 0.14 : body.right() - body.width() * 0.14;
    for (int i = 0; i < 3; ++i) {
        const qreal x = ventX + (facingRight ? i : -i) * body.width() * 0.07;
        p.drawLine(QPointF(x, body.top() + body.height() * 0.3),
                   QPointF(x, body.bottom() - body.height() * 0.3));
    }
    return {glassX, barrel.center().y()};
}

void drawScreenSide(QPainter& p, const QRectF& frame, const paint::ColorTransform& t) {
    p.setPen(QPen(t.apply(theme::ink), lineWidth));
    p.setBrush(t.apply(theme::imageFill));
    p.drawRect(frame);
}

void drawBeam(QPainter& p, QPointF lens, QPointF imageTop, QPointF imageBottom,
              const paint::ColorTransform& t) {
    QPainterPath fan;
    fan.moveTo(lens);
    fan.lineTo(imageTop);
    fan.lineTo(imageBottom);
    fan.closeSubpath();
    QColor light = t.apply(theme::beamFill);
    // The opacity is set after the transform, so it is 170 of 255 for any transform; the same
    // holds for the edges below.
    light.setAlpha(170);
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPath(fan);
    // The fan is filled without a pen and only its two long sides are dashed, leaving the side
    // along the image without a line.
    QColor edge = t.apply(theme::accent);
    edge.setAlpha(120);
    p.setPen(QPen(edge, 1.0, Qt::DashLine));
    p.drawLine(lens, imageTop);
    p.drawLine(lens, imageBottom);
}

void drawStructure(QPainter& p, qreal left, qreal right, qreal y, bool strokesUp,
                   const paint::ColorTransform& t) {
    p.setPen(QPen(t.apply(theme::inkSoft), 1.0, Qt::SolidLine, Qt::FlatCap));
    const qreal step = 9.0;
    // Painter y grows downwards, so a negative rise makes the strokes go up.
    const qreal rise = strokesUp ? -7.0 : 7.0;
    // From 0 to 30 the strokes start at 3, 12 and 21. As each is 6 wide and starts before right -
    // 3, it can pass the right end by less than 3.
    for (qreal x = left + 3; x < right - 3; x += step) {
        p.drawLine(QPointF(x, y), QPointF(x + 6.0, y + rise));
    }
    // The main line comes last, so it covers the feet of the strokes.
    p.setPen(QPen(t.apply(theme::ink), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(left, y), QPointF(right, y));
}

}  // namespace projector::ui::paint
