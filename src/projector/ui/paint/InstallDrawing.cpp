/*
 * Draws a small installation view with one dimension line, scaled from the given rectangle.
 * Positions are fractions of its width and height, so the layout follows the rectangle's shape,
 * and the measure decides where image and body stand before it decides which dimension is drawn.
 * Painting goes back to front: reference line, image, mount, body and lens, then the dashed helper
 * lines and the dimension. The painter's state is saved first and restored last, so the flip of
 * the floor case does not reach the caller.
 */
#include "projector/ui/paint/InstallDrawing.h"

#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "projector/theme/Theme.h"

namespace projector::ui::paint {

namespace {

// Fills a triangle with its point on `tip`, using the pen and brush the caller has set. The unit
// vector from `from` to `tip` gives the direction; turned by a right angle it gives the half base,
// 0.45 of the length to each side. Equal points have no direction, so nothing is drawn and the
// division by zero is avoided.
void arrowHead(QPainter& p, QPointF tip, QPointF from, double size) {
    const double dx = tip.x() - from.x();
    const double dy = tip.y() - from.y();
    const double len = std::hypot(dx, dy);
    if (len <= 0) {
        return;
    }
    const double ux = dx / len;
    const double uy = dy / len;
    const QPointF back(tip.x() - ux * size, tip.y() - uy * size);
    const QPointF side(-uy * size * 0.45, ux * size * 0.45);
    p.drawPolygon(QPolygonF({tip, back + side, back - side}));
}

}  // namespace

void paintDimension(QPainter& p, QPointF a, QPointF b, const QColor& color, double width) {
    p.save();
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(color);
    // At width 1.4 a head is 5.24 long, so the shaft needs a distance above 10.48; a shorter
    // dimension gets its two heads alone.
    const double size = 3.0 + width * 1.6;
    const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
    if (len > 2 * size) {
        const QPointF u((b.x() - a.x()) / len, (b.y() - a.y()) / len);
        // The shaft stops 0.8 of a head short of both ends, so its flat, wide end stays hidden
        // under the head and the tips remain sharp.
        p.drawLine(a + u * size * 0.8, b - u * size * 0.8);
    }
    p.setPen(Qt::NoPen);
    arrowHead(p, a, b, size);
    arrowHead(p, b, a, size);
    p.restore();
}

void paintInstallScene(QPainter& p, const QRectF& r, Measure measure, bool floor,
                       const paint::ColorTransform& t) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (floor) {
        // The floor case is the ceiling case upside down: reference line at the bottom.
        p.translate(0, r.top() + r.bottom());
        // The scale acts on a coordinate before the translation does, so y becomes top + bottom -
        // y: in a rectangle from 10 to 110, a line at 18 lands at 102.
        p.scale(1, -1);
    }
    const double w = r.width();
    const double h = r.height();
    auto X = [&](double f) { return r.left() + f * w; };
    auto Y = [&](double f) { return r.top() + f * h; };
    // Strokes grow with the height, 2 wide at 120, but do not get thinner than 1.
    const double line = std::max(1.0, h / 60.0);
    const QColor ink = t.apply(theme::ink);
    const QColor soft = t.apply(theme::inkSoft);
    const QColor accent = t.apply(theme::accent);

    // Reference line with its hatching.
    p.setPen(QPen(ink, line * 1.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(X(0.02), Y(0.08)), QPointF(X(0.98), Y(0.08)));
    p.setPen(QPen(soft, line * 0.8));
    // The last stroke starts at 0.96 and leans to 1.0, so the hatching ends at the rectangle's
    // right edge.
    for (double f = 0.05; f < 0.98; f += 0.07) {
        p.drawLine(QPointF(X(f), Y(0.08)), QPointF(X(f + 0.04), Y(0.0)));
    }

    const bool horizontal = measure == Measure::ImageCentreToLensH;
    const bool shortThrow = measure == Measure::ImageEdgeToProjector;
    // The horizontal measure lowers the image's top to 0.42. The body then ends at 0.30, which
    // leaves a gap for the dimension line at 0.35.
    const QRectF image = horizontal ? QRectF(X(0.24), Y(0.42), w * 0.7, h * 0.52)
                                    : QRectF(X(0.44), Y(0.36), w * 0.52, h * 0.56);
    p.setPen(QPen(ink, line));
    p.setBrush(t.apply(theme::imageFill));
    p.drawRect(image);

    QRectF body;
    if (shortThrow) {
        body = QRectF(X(0.5), Y(0.15), w * 0.34, h * 0.11);
    } else if (horizontal) {
        body = QRectF(X(0.34), Y(0.17), w * 0.26, h * 0.13);
    } else {
        body = QRectF(X(0.08), Y(0.2), w * 0.24, h * 0.14);
    }
    // Mount from the reference line to the body.
    p.setPen(QPen(soft, line));
    p.drawLine(QPointF(body.center().x(), Y(0.08)), QPointF(body.center().x(), body.top()));
    p.setPen(QPen(ink, line));
    p.setBrush(t.apply(theme::drawingFill));
    p.drawRoundedRect(body, h * 0.02, h * 0.02);
    const QPointF lens = body.center();
    const double lensRadius = body.height() * 0.3;
    p.setBrush(t.apply(theme::panel));
    p.drawEllipse(lens, lensRadius, lensRadius);
    p.setBrush(ink);
    p.drawEllipse(lens, line * 0.8, line * 0.8);

    // The cross on the image's centre, where a figure measures from it.
    const auto centreMark = [&](QPointF c) {
        // The pen stays changed after the call, so the cases using the cross set the dashed pen
        // after it.
        p.setPen(QPen(soft, line));
        p.drawLine(c - QPointF(w * 0.03, 0), c + QPointF(w * 0.03, 0));
        p.drawLine(c - QPointF(0, w * 0.03), c + QPointF(0, w * 0.03));
    };
    QPen dashed(soft, line * 0.8, Qt::DashLine);
    // Between the body's right edge at 0.32 and the image's left edge at 0.44, for the measures
    // that share this column.
    const double dimX = X(0.37);
    switch (measure) {
        case Measure::CeilingToImageEdge:
            p.setPen(dashed);
            p.drawLine(QPointF(dimX - w * 0.03, image.top()), QPointF(image.left(), image.top()));
            paintDimension(p, QPointF(dimX, Y(0.08)), QPointF(dimX, image.top()), accent, line * 1.4);
            break;
        case Measure::LensToImageEdge:
            p.setPen(dashed);
            p.drawLine(QPointF(lens.x() + lensRadius, lens.y()), QPointF(dimX + w * 0.03, lens.y()));
            p.drawLine(QPointF(dimX - w * 0.03, image.top()), QPointF(image.left(), image.top()));
            paintDimension(p, QPointF(dimX, lens.y()), QPointF(dimX, image.top()), accent, line * 1.4);
            break;
        case Measure::ImageEdgeToProjector: {
            const double x = X(0.93);
            p.setPen(dashed);
            p.drawLine(QPointF(body.right(), body.bottom()), QPointF(x + w * 0.03, body.bottom()));
            paintDimension(p, QPointF(x, body.bottom()), QPointF(x, image.top()), accent, line * 1.4);
            break;
        }
        case Measure::CeilingToLens:
            p.setPen(dashed);
            p.drawLine(QPointF(lens.x() + lensRadius, lens.y()), QPointF(dimX + w * 0.03, lens.y()));
            paintDimension(p, QPointF(dimX, Y(0.08)), QPointF(dimX, lens.y()), accent, line * 1.4);
            break;
        case Measure::ImageCentreToLensV: {
            const QPointF c = image.center();
            centreMark(c);
            p.setPen(dashed);
            p.drawLine(QPointF(lens.x() + lensRadius, lens.y()), QPointF(dimX + w * 0.03, lens.y()));
            // Ends where the left arm of the cross begins, so the dashes do not run over it.
            p.drawLine(QPointF(dimX - w * 0.03, c.y()), QPointF(c.x() - w * 0.03, c.y()));
            paintDimension(p, QPointF(dimX, lens.y()), QPointF(dimX, c.y()), accent, line * 1.4);
            break;
        }
        case Measure::ImageCentreToLensH: {
            const QPointF c = image.center();
            centreMark(c);
            const double dimY = Y(0.35);
            p.setPen(dashed);
            p.drawLine(QPointF(lens.x(), lens.y() + lensRadius), QPointF(lens.x(), dimY + h * 0.04));
            p.drawLine(QPointF(c.x(), dimY - h * 0.04), QPointF(c.x(), c.y() - w * 0.03));
            paintDimension(p, QPointF(lens.x(), dimY), QPointF(c.x(), dimY), accent, line * 1.4);
            break;
        }
    }
    p.restore();
}

}  // namespace projector::ui::paint
