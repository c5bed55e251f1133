/*
 * Paints a cabinet's figures in millimetres as two pictures, one from above and one from the
 * front. Both drawings fit the cabinet's width into a fixed image width and apply that one scale
 * to every figure, so the image height follows from the proportions. Shapes are painted from back
 * to front, since a later filled shape covers what lies beneath it. The side the lens sits on
 * decides where the vents and the grille go, and the two views share that choice so that they
 * agree with each other. The figures are used unchecked, so the width must be above zero before
 * either drawing is asked for.
 */
#include "CabinetDrawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <vector>

namespace drawinggen {
namespace {

const QColor kSlate(0x1E, 0x2A, 0x38);
const QColor kFill(0xE9, 0xEE, 0xF3);
const QColor kAccent(0x2F, 0x6F, 0xB2);
const QColor kGlass(0xDC, 0xE7, 0xF3);
const QColor kLensBody(0xFF, 0xFF, 0xFF);
constexpr double kLinePx = 2.0;  // one pixel once shown at half size
constexpr double kCornerPx = 6.0;

QPen pen(const QColor& colour, Qt::PenStyle style = Qt::SolidLine) {
    QPen p(colour, kLinePx, style, Qt::FlatCap, Qt::RoundJoin);
    if (style == Qt::DashLine) {
        p.setDashPattern({2.5, 1.5});
    }
    return p;
}

QColor faded(QColor colour, double alpha) {
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

// A new QImage holds uninitialised memory, so it has to be filled before anything is painted over
// it.
QImage blank(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Which side of the cabinet the lens sits on, seen from the front: vents go to the other side.
enum class LensSide { Left, Centre, Right };
// The middle tenth of the width, both ends included, counts as the centre: a lens at 210 of 420 mm
// gives 0.5 and so Centre, one at 180 gives about 0.43 and so Left.
LensSide sideOf(const CabinetGeometry& g) {
    const double at = g.lensCentreFromSide / g.width;
    return at < 0.45 ? LensSide::Left : at > 0.55 ? LensSide::Right : LensSide::Centre;
}

// Parallel slots, horizontal or vertical, spread evenly across a rectangle.
void drawSlots(QPainter& painter, const QRectF& area, int count, Qt::Orientation along) {
    painter.setPen(pen(faded(kSlate, 0.55)));
    for (int i = 0; i < count; ++i) {
        // The half step centres each slot in its share of the area, so none falls on the edge:
        // with six slots they run from 1/12 to 11/12 of the way across.
        const double t = (i + 0.5) / count;
        if (along == Qt::Horizontal) {
            const double y = area.top() + t * area.height();
            painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        } else {
            const double x = area.left() + t * area.width();
            painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        }
    }
}

}  // namespace

QImage drawTop(const CabinetGeometry& g, Kind kind) {
    // Pixels per millimetre. For the stock cabinet, 420 mm wide, this is 285 / 420, about 0.68,
    // and the height becomes (380 + 30) * 0.68 plus 16 for the margins, 294 px.
    const double s = (kTopWidthPx - 2.0 * kMarginPx) / g.width;
    const int height = static_cast<int>(std::lround((g.depth + g.lensProtrusion) * s + 2.0 * kMarginPx));
    QImage image = blank(kTopWidthPx, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF cabinet(kMarginPx, kMarginPx, g.width * s, g.depth * s);
    // The y axis runs downward and the front is at the bottom of this view, so distances back from
    // the front are subtracted from frontY and the protruding lens is added to it.
    const double frontY = cabinet.bottom();
    const double lensX = kMarginPx + g.lensCentreFromSide * s;
    const double radius = g.lensRadius() * s;
    const bool stock = kind == Kind::Stock;

    painter.setPen(pen(kSlate, stock ? Qt::DashLine : Qt::SolidLine));
    painter.setBrush(kFill);
    painter.drawRoundedRect(cabinet, kCornerPx, kCornerPx);

    // The seam of the top cover.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen(faded(kSlate, 0.35)));
    const double inset = std::min(cabinet.width(), cabinet.height()) * 0.06;
    painter.drawRoundedRect(cabinet.adjusted(inset, inset, -inset, -inset), kCornerPx, kCornerPx);

    // Vents on the top, on the side away from the lens.
    const LensSide side = sideOf(g);
    // A central lens gets vents on both sides, each narrower to leave it room; a lens to one side
    // gets a single wider set opposite.
    const double ventW = cabinet.width() * (side == LensSide::Centre ? 0.16 : 0.26);
    const QRectF ventRight(cabinet.right() - inset * 2 - ventW, frontY - cabinet.height() * 0.36, ventW,
                           cabinet.height() * 0.22);
    const QRectF ventLeft(cabinet.left() + inset * 2, ventRight.top(), ventW, ventRight.height());
    if (side != LensSide::Right) {
        drawSlots(painter, ventRight, 6, Qt::Horizontal);
    }
    if (side != LensSide::Left) {
        drawSlots(painter, ventLeft, 6, Qt::Horizontal);
    }

    // Mount holes on the underside (hidden, so dashed), the nearest one beside the lens and the rest
    // mirrored across the cabinet.
    if (!stock) {
        const double holeY = frontY - g.holeBehindFront() * s;
        // The hole goes toward the wider part of the cabinet, and to the right when the lens is
        // exactly central. In a cabinet 400 mm wide with the lens at 100 and the hole 80 from it,
        // the hole lands at 180 and its mirror image at 220.
        const double towardCentre = g.lensCentreFromSide <= g.width / 2 ? 1.0 : -1.0;
        const double holeX = lensX + towardCentre * g.holeToLensCentre * s;
        const double otherX = cabinet.left() + cabinet.right() - holeX;
        const double backY = cabinet.top() + g.holeBehindFront() * s;
        std::vector<QPointF> holes{{holeX, holeY}, {otherX, holeY}};
        // The back row lies as far from the back as the front row from the front. It is drawn only
        // when it is more than 12 px behind the front row, the size of a circle with its line, so
        // the circles don't run into each other; a front row past mid-depth also leaves it out.
        if (backY < holeY - 6 * kLinePx) {
            holes.emplace_back(holeX, backY);
            holes.emplace_back(otherX, backY);
        }
        const double r = 5.0;
        for (const QPointF& c : holes) {
            painter.setPen(pen(kSlate, Qt::DashLine));
            painter.drawEllipse(c, r, r);
            painter.setPen(pen(faded(kSlate, 0.6)));
            painter.drawLine(c - QPointF(r + 3, 0), c + QPointF(r + 3, 0));
            painter.drawLine(c - QPointF(0, r + 3), c + QPointF(0, r + 3));
        }
    }

    // The lens barrel: dashed where the cabinet hides it, drawn where it stands out of the front.
    const double hidden = std::min(g.depth * 0.35, g.lensRadius() * 2.5) * s;
    painter.setPen(pen(kAccent, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(lensX - radius, frontY - hidden, 2 * radius, hidden));
    const double out = g.lensProtrusion * s;
    painter.setPen(pen(kAccent));
    // A lens flush with the front has no barrel to show, so a line across its width marks it
    // instead of a rectangle without height.
    if (out > 0) {
        painter.setBrush(kLensBody);
        painter.drawRect(QRectF(lensX - radius, frontY, 2 * radius, out));
        // The front element, a little narrower than the barrel.
        const double glass = std::min(out * 0.35, 5.0);
        painter.setBrush(kGlass);
        painter.drawRect(QRectF(lensX - radius * 0.8, frontY + out - glass, radius * 1.6, glass));
    } else {
        painter.drawLine(QPointF(lensX - radius, frontY), QPointF(lensX + radius, frontY));
    }
    return image;
}

QImage drawFront(const CabinetGeometry& g, Kind kind) {
    const double s = (kFrontWidthPx - 2.0 * kMarginPx) / g.width;
    const int height = static_cast<int>(std::lround(g.height * s + 2.0 * kMarginPx));
    QImage image = blank(kFrontWidthPx, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF cabinet(kMarginPx, kMarginPx, g.width * s, g.height * s);
    const bool stock = kind == Kind::Stock;

    // Feet below the cabinet, in the lower margin.
    painter.setPen(pen(kSlate));
    painter.setBrush(kFill);
    const double footW = cabinet.width() * 0.08;
    // Each foot is 6 px high and starts 2 px above the cabinet's bottom edge, so it ends 4 px
    // below it, inside the 8 px margin. The cabinet is painted afterwards with the same fill brush
    // still set and covers the tops of the feet.
    const double footH = kMarginPx - kLinePx;
    for (double at : {0.12, 0.88}) {
        const double x = cabinet.left() + at * cabinet.width() - footW / 2;
        painter.drawRect(QRectF(x, cabinet.bottom() - kLinePx, footW, footH));
    }

    painter.setPen(pen(kSlate, stock ? Qt::DashLine : Qt::SolidLine));
    painter.drawRoundedRect(cabinet, kCornerPx, kCornerPx);

    // The air grille, on the side away from the lens.
    const LensSide side = sideOf(g);
    const double grilleW = cabinet.width() * (side == LensSide::Centre ? 0.16 : 0.26);
    const double margin = cabinet.width() * 0.06;
    const QRectF grilleRight(cabinet.right() - margin - grilleW, cabinet.top() + cabinet.height() * 0.25,
                             grilleW, cabinet.height() * 0.5);
    const QRectF grilleLeft(cabinet.left() + margin, grilleRight.top(), grilleW, grilleRight.height());
    if (side != LensSide::Right) {
        drawSlots(painter, grilleRight, 8, Qt::Vertical);
    }
    if (side != LensSide::Left) {
        drawSlots(painter, grilleLeft, 8, Qt::Vertical);
    }

    // The lens: barrel ring and front element.
    const QPointF centre(kMarginPx + g.lensCentreFromSide * s,
                         kMarginPx + (g.height - g.lensCentreHeight) * s);
    // The lens centre is measured up from the cabinet's bottom while y runs downward, which is why
    // its height is taken from the full height for the centre point.
    const double radius = g.lensRadius() * s;
    painter.setPen(pen(kAccent));
    painter.setBrush(kLensBody);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(kGlass);
    painter.drawEllipse(centre, radius * 0.62, radius * 0.62);
    // Centre mark, so the dimensions to the lens centre read at a glance.
    painter.setPen(pen(faded(kAccent, 0.7)));
    const double mark = radius * 0.25;
    painter.drawLine(centre - QPointF(mark, 0), centre + QPointF(mark, 0));
    painter.drawLine(centre - QPointF(0, mark), centre + QPointF(0, mark));
    return image;
}

}  // namespace drawinggen
