#include "projector/drawing/ResultDrawing.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "projector/theme/Theme.h"

namespace projector::drawing {

namespace {

// The installation cases the fourteen views draw.
enum class Kind {
    Shift,       // lens shift: every dimension of the installation
    NonShift,    // fixed lens position: the projection distance alone
    Spider,      // measured from the lens centre to the image edge
    Valiation3,  // fixed offset, projector on a drop mount: lens centre to image edge
    Valiation4,  // fixed offset, projector flush to the ceiling: lens centre to image edge
    Ust,         // ultra-short throw close to the image: image edge to the top of the projector
    Periscope,   // folded lens whose exit sits below (above) the body axis
};

struct Case {
    Kind kind;
    bool floor;
};

bool caseOf(const QString& view, Case& out) {
    static const struct {
        const char* name;
        Case c;
    } table[] = {
        {"result", {Kind::Shift, false}},
        {"resultFloor", {Kind::Shift, true}},
        {"result_NonShift", {Kind::NonShift, false}},
        {"result_NonShiftFloor", {Kind::NonShift, true}},
        {"result_spider", {Kind::Spider, false}},
        {"result_spider_floor", {Kind::Spider, true}},
        {"result_NonShift_valiation3", {Kind::Valiation3, false}},
        {"result_NonShiftFloor_valiation3", {Kind::Valiation3, true}},
        {"result_NonShift_valiation4", {Kind::Valiation4, false}},
        {"result_NonShiftFloor_valiation4", {Kind::Valiation4, true}},
        {"result_qmx4", {Kind::Ust, false}},
        {"result_qmx4_floor", {Kind::Ust, true}},
        {"result_zrnl7150", {Kind::Periscope, false}},
        {"result_zrnl7150_floor", {Kind::Periscope, true}},
    };
    for (const auto& row : table) {
        if (view == QLatin1String(row.name)) {
            out = row.c;
            return true;
        }
    }
    return false;
}

// Every length below is in the ceiling case's coordinates (ceiling line at the top); the floor case
// mirrors them top to bottom.
constexpr double surfaceY = 24;     // the ceiling line of the schematic drawings
constexpr double screenFaceX = 50;  // the projected image on the screen's face
constexpr double captionHeight = 14;
constexpr double valueHeight = 22;
constexpr double blockHeight = captionHeight + valueHeight;
constexpr double insetImageLeft = 456;  // the front view's image
constexpr double insetImageWidth = 128;
// The front view with the sideways offset, in the right-hand column: a frame of insetHeight whose
// value block stands insetBoxTop down. It goes low beside the image unless the cabinet hangs there,
// and always somewhere between insetUpper and insetLower, clear of the cabinet by insetGap.
constexpr double insetLeft = 446;
constexpr double insetLeftmost = 294;  // the front view moved toward the screen stops here
constexpr double insetWidth = 148;
constexpr double insetLowTop = 170;
constexpr double insetHeight = 126;
constexpr double insetBoxTop = 86;
constexpr double insetBoxX = 450;
constexpr double insetBoxWidth = 140;
constexpr double insetUpper = 28;
constexpr double insetLower = 336;
constexpr double insetGap = 6;

// The vertical extent of the image and where the lens sits, per case.
struct Geometry {
    double imageTop;
    double imageBottom;
    QRectF body;     // the projector's cabinet
    QPointF lens;    // the centre of the lens's exit, facing the screen
    bool dropMount;  // hangs on a rod (else flush to the surface)
    // Where the rod meets the cabinet and the half width of its plate on the ceiling (floor). The
    // drawings with a front view hang the cabinet by its front end, so the rod runs left of the
    // front view's column wherever the cabinet hangs.
    double mountX = 0;
    double plateHalfWidth = 22;
    double surface = surfaceY;  // the ceiling (floor) line
};

// The rod from the ceiling (floor) plate to the cabinet, and the plate itself (ceiling case).
QRectF rodOf(const Geometry& g) {
    return {g.mountX - 5, g.surface, 10, g.body.top() - g.surface};
}
QRectF plateOf(const Geometry& g) {
    return {g.mountX - g.plateHalfWidth, g.surface, 2 * g.plateHalfWidth, 4};
}
// The barrel and the front glass are as high as a small cabinet allows.
double barrelHeightOf(const Geometry& g) {
    return std::clamp(g.body.height() * 0.6, 6.0, 24.0);
}
QRectF barrelOf(const Geometry& g) {
    const double h = barrelHeightOf(g);
    return {g.lens.x(), g.lens.y() - h / 2, g.body.left() - g.lens.x(), h};
}
// The folded lens's tube: from the lens out of the cabinet's side, down (up) to the lens's height and
// out toward the screen, as the periscope drawing draws it.
constexpr double tubeNearWall = 18;  // the vertical tube's walls, from the lens exit
constexpr double tubeFarWall = 42;
constexpr double tubeHalfHeight = 10;  // the tube out of the cabinet, about its axis
constexpr double exitHalfHeight = 12;  // the tube's end at the lens, about the lens centre
QRectF tubeOf(const Geometry& g) {
    const double axis = g.body.center().y();
    const double top = std::min(axis - tubeHalfHeight, g.lens.y() - exitHalfHeight);
    const double bottom = std::max(axis + tubeHalfHeight, g.lens.y() + exitHalfHeight);
    const double right = std::max(g.body.left(), g.lens.x() + tubeFarWall);
    return {g.lens.x(), top, right - g.lens.x(), bottom - top};
}
// The front view's frame and its image, for a frame whose top is at `top` (ceiling case).
// The frame stands at `left` (insetLeft where it has room in its corner).
QRectF insetFrameOf(double left, double top) {
    return {left, top, insetWidth, insetHeight};
}
QRectF insetImageOf(double left, double top) {
    return {left + (insetImageLeft - insetLeft), top + 42, insetImageWidth, 34};
}

Geometry geometryOf(Kind kind) {
    switch (kind) {
        case Kind::Spider:
            return {110, 270, QRectF(430, 60, 130, 44), QPointF(404, 82), true};
        case Kind::Valiation3:
            return {110, 280, QRectF(430, 60, 130, 44), QPointF(404, 82), true};
        case Kind::Valiation4:
            return {100, 280, QRectF(430, 28, 130, 44), QPointF(404, 50), false};
        case Kind::Ust:
            return {110, 290, QRectF(76, 40, 150, 40), QPointF(92, 80), true};
        case Kind::Periscope:
            // The folded lens throws from above the image's near edge: its exit stands closer to the
            // ceiling (floor) than the image does.
            return {150, 285, QRectF(430, 36, 130, 44), QPointF(362, 112), true};
        case Kind::Shift:
        case Kind::NonShift:
            break;
    }
    return {64, 254, QRectF(430, 60, 130, 44), QPointF(404, 82), true};
}

// Maps the ceiling case's coordinates onto the view: unchanged, or mirrored for the floor case.
struct Mirror {
    bool floor;
    double y(double v) const { return floor ? ResultDrawing::height - v : v; }
    QPointF p(double x, double v) const { return {x, y(v)}; }
    QPointF p(QPointF q) const { return {q.x(), y(q.y())}; }
    QRectF r(const QRectF& c) const {
        return floor ? QRectF(c.x(), ResultDrawing::height - c.y() - c.height(), c.width(), c.height()) : c;
    }
    // The value box of a caption + value block whose top is at `top` (ceiling case); the block is
    // mirrored as a whole so the caption stays above its value.
    QRectF box(double x, double top, double w) const {
        const QRectF block = r(QRectF(x, top, w, blockHeight));
        return {block.x(), block.y() + captionHeight, w, valueHeight};
    }
    // The value box of a block that sits on its dimension line: the box itself is mirrored, so the
    // line still runs through the value and the caption stays clear of it, above the box.
    QRectF onLine(double x, double top, double w) const {
        return r(QRectF(x, top + captionHeight, w, valueHeight));
    }
};

QString surfaceWord(bool floor) {
    return floor ? QStringLiteral("Floor") : QStringLiteral("Ceiling");
}
QString edgeWord(bool floor) {
    return floor ? QStringLiteral("bottom") : QStringLiteral("top");
}

// Captions that name what a figure is. The vertical position of the lens is an offset from the
// image centre for the models that measure it so; its caption must not claim the ceiling (floor).
QString lensCaption(const Case& c, bool fromImageCentre) {
    // Said apart from the front view's sideways offset, which is measured from the image centre too.
    if (fromImageCentre || c.kind == Kind::Spider) {
        return QStringLiteral("Lens from image centre");
    }
    return surfaceWord(c.floor) + QStringLiteral(" \u2013 centre of lens");
}

std::vector<ResultFieldPlace> placesOf(const Case& c, bool lensFromImageCentre = false) {
    const Mirror m{c.floor};
    const QString surface = surfaceWord(c.floor);
    const QString edge = edgeWord(c.floor);
    std::vector<ResultFieldPlace> out;
    const auto add = [&out](const char* name, const QString& caption, const QRectF& box) {
        out.push_back({QString::fromLatin1(name), caption, box});
    };
    const QRectF distanceBox = m.onLine(152, 278, 150);
    const QRectF insetBox = m.box(insetBoxX, insetLowTop + insetBoxTop, insetBoxWidth);
    const QString lens = lensCaption(c, lensFromImageCentre);
    switch (c.kind) {
        case Kind::Shift:
        case Kind::Periscope:
            add("ceilingToTopOfImage",
                surface + QStringLiteral(" \u2013 ") + edge + QStringLiteral(" of image"),
                m.box(78, 28, 140));
            // The folded lens's height line runs close by the image centre's line, so that value
            // stands on the screen's side of its line, clear of both.
            add("ceilingToCenterOfImage", surface + QStringLiteral(" \u2013 centre of image"),
                c.kind == Kind::Periscope ? m.box(78, 166, 140) : m.box(232, 166, 140));
            add("ceilingToCenterOfLens", lens,
                c.kind == Kind::Periscope ? m.box(234, 80, 120) : m.box(234, 36, 140));
            add("projectionDistance", QStringLiteral("Projection distance"), distanceBox);
            add("centerOfImageToCenterOfLens", QStringLiteral("Image centre \u2013 lens centre"), insetBox);
            break;
        case Kind::Spider:
            add("ceilingToTopOfImage",
                QStringLiteral("Lens centre \u2013 ") + edge + QStringLiteral(" of image"),
                m.box(60, 40, 140));
            // Not measured for this model: the field stays, without caption.
            add("ceilingToCenterOfImage", QString(), m.box(118, 150, 150));
            add("ceilingToCenterOfLens", lens, m.box(252, 36, 122));
            add("projectionDistance", QStringLiteral("Projection distance"), distanceBox);
            add("centerOfImageToCenterOfLens", QStringLiteral("Image centre \u2013 lens centre"), insetBox);
            break;
        case Kind::NonShift:
            add("projectionDistance", QStringLiteral("Projection distance"), distanceBox);
            break;
        case Kind::Valiation3:
        case Kind::Valiation4:
            add("projectionDistance", QStringLiteral("Projection distance"), distanceBox);
            add("centerDistance", QStringLiteral("Lens centre \u2013 ") + edge + QStringLiteral(" of image"),
                c.kind == Kind::Valiation3 ? m.box(60, 40, 140) : m.box(60, 57, 140));
            break;
        case Kind::Ust:
            add("projectionDistance", QStringLiteral("Image \u2013 rear of projector"),
                m.onLine(63, 278, 150));
            add("centerDistance",
                edge.left(1).toUpper() + edge.mid(1) + QStringLiteral(" of image \u2013 top of projector"),
                m.box(250, 57, 190));
            break;
    }
    return out;
}

// --- placement ---

struct Line {
    QPointF a;
    QPointF b;
};

// Where the dimension lines of the side view run across (ceiling case coordinates).
struct LineColumns {
    double top = 70;      // ceiling (floor) to the image's near edge
    double centre = 224;  // ceiling (floor) to the image centre
    double lens = 380;    // the lens centre's height
    double edge = 240;    // the lens centre (the short-throw face) to the image's near edge
};

// What a drawing places, in the ceiling case's coordinates; the floor case mirrors it when painted
// and when handed out as a scene.
struct Layout {
    Case c{};
    Geometry g{};
    double lensLow = 0;  // the ends of the lens centre's range along the lens barrel
    double lensHigh = 0;
    bool toScale = false;
    double pxPerUnit = 0;  // the one scale of a drawing to scale, across and down
    double pxPerMetre = 0;
    bool fixedLens = false;     // the lens has no shift: its one position is said on the drawing
    bool heightFitted = false;  // the folded lens's own height, said beside its value
    bool broken = false;        // the throw is cut short on the drawing
    double breakX = 0;          // the middle of the cut
    double breakOmitted = 0;    // how many pixels of the throw the cut leaves out
    double breakRealLeft = 0;   // the throw's pixels shown left and right of the cut
    double breakRealRight = 0;
    LineColumns x;
    std::vector<ResultFieldPlace> fields;
    std::vector<ResultDimension> dims;
    std::vector<Line> witnesses;
    double distanceNearX = 0;  // the zoom range on the projection distance line (equal: one distance)
    double distanceFarX = 0;
    bool inset = false;
    double insetTop = insetLowTop;  // the front view's frame, low beside the image or high by the ceiling
    double insetLeftX = insetLeft;  // and its left, moved toward the screen where the corner is taken
    double insetCentreX = insetImageLeft + insetImageWidth / 2;
    double insetLowX = insetCentreX + 33;
    double insetHighX = insetCentreX + 33;
};

constexpr double lowestImageY = 262;
constexpr double distanceY = 303;
constexpr double smallestImagePx = 40;  // below this the schematic image is left as it is
// The side view to scale: its parts stand between topY and lowestImageY, and across from the
// screen's face to rightX. An image drawn lower than readableImagePx would be too small to read:
// then the throw is cut (a break on the distance line) rather than the whole drawing shrunk.
constexpr double topY = 24;
constexpr double rightX = 592;
constexpr double readableImagePx = 64;
constexpr double breakGap = 12;  // the width of the cut on the distance line
// The cabinet of a model whose size text does not read as a size, in pixels.
constexpr double nominalCabinetDepthPx = 130;
constexpr double nominalCabinetHeightPx = 44;

bool finite(double v) {
    return std::isfinite(v);
}

// The x of a point `r` pixels of throw away from the screen's face, on a drawing whose throw may be
// cut: the pixels left of the cut stand as they are, those right of it are counted back from the
// lens, and a point inside the cut sits on it.
double throwX(const Layout& l, double r) {
    if (!l.broken) {
        return screenFaceX + r;
    }
    if (r <= l.breakRealLeft) {
        return screenFaceX + r;
    }
    const double total = l.breakRealLeft + l.breakOmitted + breakGap + l.breakRealRight;
    if (r >= total - l.breakRealRight) {
        return l.breakX + breakGap / 2 + (r - (total - l.breakRealRight));
    }
    return l.breakX;
}

// Places the whole side view from the figures at one scale, across and down: the image, the lens
// at its height and its throw, and the cabinet of the model's size text (its depth across, its
// height down, the lens centre at its catalogue height above the cabinet's bottom and the lens front
// ahead of the cabinet's front). The ceiling (floor) line stands where the figures put it, above the
// lens or below it, even when the figures put the lens beyond it. False, and the schematic drawing
// left as it is, when a figure the view needs is no number.
bool placeToScale(Layout& l, const ResultFigures& f) {
    const Kind kind = l.c.kind;
    const double h = f.imageHeight;
    const double e = f.surfaceToImageCentre - h / 2;
    const double far = f.distanceHigh;
    const double u = f.metresPerUnit;
    if (!finite(h) || h <= 0 || !finite(far) || far <= 0 || !finite(u) || u <= 0) {
        return false;
    }
    // Heights in the unit, downward from the image's near edge.
    double lo = 0;
    double hi = 0;
    switch (kind) {
        case Kind::Shift:
        case Kind::Periscope:
        case Kind::NonShift:
            lo = f.lensLow;
            hi = f.lensHigh;
            if (f.lensFromImageCentre) {
                lo += e + h / 2;
                hi += e + h / 2;
            }
            lo -= e;
            hi -= e;
            break;
        case Kind::Spider:
        case Kind::Valiation3:
        case Kind::Valiation4:
            lo = hi = -f.lensToImageEdge;
            break;
        case Kind::Ust:
            lo = hi = -f.imageEdgeToCabinet;
            break;
    }
    const bool ust = kind == Kind::Ust;
    // The views that measure the lens (the short-throw face) from the image edge take no ceiling
    // (floor) figure: the line stands just beyond the cabinet, on a short drop, or flush to it for
    // the cabinet that sits flush.
    const bool surfaceFigure = kind == Kind::Shift || kind == Kind::Periscope || kind == Kind::NonShift;
    const double dropPx = surfaceFigure || kind == Kind::Valiation4 ? 0 : 12;
    if (!finite(lo) || !finite(hi) || (surfaceFigure && !finite(e))) {
        return false;
    }
    if (lo > hi) {
        std::swap(lo, hi);
    }
    const double mm = 0.001 / u;  // a millimetre in the unit
    const bool cabinetRead = f.cabinetDepth > 0 && f.cabinetHeight > 0;
    const double lensMid = (lo + hi) / 2;
    // The cabinet's near face toward the ceiling (floor) and its far face, in the unit where it reads.
    double depth = cabinetRead ? f.cabinetDepth * mm : 0;
    double height = cabinetRead ? f.cabinetHeight * mm : 0;
    const double lensAboveBottom =
        f.lensCentreHeight > 0 && f.lensCentreHeight < f.cabinetHeight ? f.lensCentreHeight * mm : height / 2;
    const double protrusion = f.lensProtrusion > 0 ? f.lensProtrusion * mm : 0;
    double cabTop = ust ? lo - height : lensMid - lensAboveBottom;
    double cabBottom = cabTop + height;
    const double across = ust ? far : far + protrusion + depth;
    double top = std::min({0.0, lo, cabTop});
    double bottom = std::max({h, hi, cabBottom});
    if (surfaceFigure) {
        top = std::min(top, -e);
        bottom = std::max(bottom, -e);
    }
    // A cabinet of no size is drawn at the schematic size: leave room for it in pixels below.
    double kDown =
        (lowestImageY - topY - dropPx - (cabinetRead ? 0 : nominalCabinetHeightPx)) / (bottom - top);
    // The lens front stands a little way ahead of the cabinet at least, the folded lens's tube
    // farther: room for that in pixels.
    const double frontPx = ust ? 0 : kind == Kind::Periscope ? 50.0 : 8.0;
    const double roomAcross =
        rightX - screenFaceX - frontPx - (cabinetRead || ust ? 0 : nominalCabinetDepthPx);
    const double kAcross = roomAcross / across;
    double k = std::min(kDown, kAcross);
    l.broken = false;
    if (h * k < readableImagePx && kAcross < kDown) {
        k = std::min(kDown, readableImagePx / h);
        l.broken = across * k > roomAcross;
    }
    if (!(k > 0) || !finite(k)) {
        return false;
    }
    l.pxPerUnit = k;
    l.pxPerMetre = k / u;
    const double realAcross = across * k;
    if (l.broken) {
        // The cut stands halfway between the screen and the lens; what it leaves out is the throw
        // beyond the room the drawing has.
        const double lensX = screenFaceX + roomAcross - (across - far) * k;
        l.breakX = (screenFaceX + lensX) / 2;
        l.breakRealLeft = l.breakX - breakGap / 2 - screenFaceX;
        l.breakOmitted = realAcross - roomAcross;
        l.breakRealRight = realAcross - l.breakRealLeft - l.breakOmitted - breakGap;
    }
    // Pixels down from the top of the drawing's room.
    const double y0 = topY + dropPx - top * k;
    const auto y = [&](double v) { return y0 + v * k; };
    Geometry& g = l.g;
    g.imageTop = y(0);
    g.imageBottom = y(h);
    l.lensLow = y(lo);
    l.lensHigh = y(hi);
    const double lensX = throwX(l, far * k);
    if (ust) {
        const double faceY = y(lo);
        const double depthPx = cabinetRead ? depth * k : g.body.width();
        const double heightPx = cabinetRead ? height * k : g.body.height();
        g.body = QRectF(lensX - depthPx, faceY - heightPx, depthPx, heightPx);
        g.lens = QPointF(g.body.left() + std::min(16.0, depthPx / 3), faceY);
        g.surface = g.body.top() - dropPx;
        g.dropMount = true;
        g.mountX = g.body.center().x();
    } else {
        g.surface = surfaceFigure ? y(-e) : 0;
        g.lens = QPointF(lensX, y(lensMid));
        const double depthPx = cabinetRead ? depth * k : nominalCabinetDepthPx;
        const double heightPx = cabinetRead ? height * k : nominalCabinetHeightPx;
        const double aboveBottomPx = cabinetRead ? lensAboveBottom * k : heightPx / 2;
        const double front = lensX + std::max(protrusion * k, frontPx);
        g.body = QRectF(front, g.lens.y() - aboveBottomPx, depthPx, heightPx);
        if (!surfaceFigure) {
            g.surface = g.body.top() - dropPx;
        }
        g.dropMount = g.body.top() > g.surface + 8;
        const bool withFront = kind == Kind::Shift || kind == Kind::Periscope || kind == Kind::Spider;
        // Hung by its rear end, clear of the values in front of the lens; by its front end where the
        // rear reaches into the front view's column.
        if (withFront) {
            g.mountX = g.body.right() > insetLeft ? g.body.left() + 7 : g.body.right() - 7;
        } else {
            g.mountX = g.body.center().x();
        }
    }
    // The lines beside the screen, and the lens height's line just in front of the lens.
    // The lines beside the screen: the longer one to the image centre outside, so the value of the
    // shorter one to the image's edge stands clear of it, and that of the longer one below the
    // shorter's end.
    l.x.centre = screenFaceX + 14;
    l.x.top = screenFaceX + 30;
    // The lens height's line in front of the lens, or behind the cabinet when the lens stands too
    // close to the screen for a value between them.
    l.x.lens = g.lens.x() - 18;
    if (l.x.lens - l.x.top < 170 && g.body.right() + 14 + 150 <= rightX) {
        l.x.lens = g.body.right() + 14;
    }
    l.x.lens = std::max(l.x.lens, screenFaceX + 46);
    // The lens centre to the image edge, in front of the lens.
    l.x.edge = kind == Kind::Spider ? std::max(g.lens.x() - 36, screenFaceX + 62)
                                    : std::max(g.lens.x() - 18, screenFaceX + 46);
    if (ust) {
        l.x.edge = std::min(g.body.right() + 14, rightX - 4);
    }
    l.toScale = true;
    return true;
}

// The schematic drawing's heights from the figures: the image and the lens, scaled so the room
// from the ceiling (floor) down to the image's far edge or the lens fills the drawing's height (the
// throw stays as drawn). Used where the throw is no number.
void placeHeights(Layout& l, const ResultFigures& f) {
    const double h = f.imageHeight;
    const double e = f.surfaceToImageCentre - h / 2;
    double lo = f.lensLow;
    double hi = f.lensHigh;
    if (!finite(e) || !finite(h) || !finite(lo) || !finite(hi) || h <= 0 || e < 0) {
        return;
    }
    if (f.lensFromImageCentre) {
        lo += e + h / 2;
        hi += e + h / 2;
    }
    if (lo > hi) {
        std::swap(lo, hi);
    }
    if (lo < 0) {
        return;
    }
    const double total = std::max(e + h, hi);
    const double k = (lowestImageY - surfaceY) / total;
    if (h * k < smallestImagePx) {
        return;
    }
    const double lensY = surfaceY + (lo + hi) / 2 * k;
    Geometry& g = l.g;
    if (l.c.kind == Kind::Periscope && lensY < g.body.bottom() + 16) {
        return;
    }
    g.imageTop = surfaceY + e * k;
    g.imageBottom = surfaceY + (e + h) * k;
    l.lensLow = surfaceY + lo * k;
    l.lensHigh = surfaceY + hi * k;
    if (l.c.kind == Kind::Periscope) {
        g.lens.setY(lensY);
    } else {
        const double top = std::max(lensY - g.body.height() / 2, surfaceY + 4);
        g.body.moveTop(top);
        g.lens.setY(lensY);
        g.dropMount = top > surfaceY + 8;
    }
}

// The lens in the front view, from the sideways offset and the image width.
void placeInset(Layout& l, const ResultFigures& f) {
    double lo = f.offsetLow;
    double hi = f.offsetHigh;
    const double w = f.imageWidth;
    if (!finite(lo) || !finite(hi) || !finite(w) || w <= 0) {
        return;
    }
    if (lo > hi) {
        std::swap(lo, hi);
    }
    const double k = insetImageWidth / w;
    const auto x = [&](double v) {
        return std::clamp(l.insetCentreX + v * k, l.insetLeftX + 6, l.insetLeftX + insetWidth - 6);
    };
    l.insetLowX = x(lo);
    l.insetHighX = x(hi);
}

// A caption as painted: 11 px type just left of its box, on the line above it.
QRectF captionRectOf(const ResultFieldPlace& place) {
    if (place.caption.isEmpty()) {
        return {};
    }
    const QFontMetricsF fm(theme::font(11));
    return {place.box.x() - 2, place.box.y() - captionHeight, fm.horizontalAdvance(place.caption),
            captionHeight};
}

// Moves each value box of a drawing to scale next to its own line, clear of the other lines, the
// cabinet and its mount, the front view, the ceiling (floor) line and the boxes placed before it:
// the nearest free place along its line, on either side; a box without a line keeps its place when
// that is free. A box that finds no free place keeps its first candidate.
void placeBoxes(Layout& l, const ResultFigures& f) {
    const Mirror m{l.c.floor};
    const QRectF area(0, 0, ResultDrawing::width, ResultDrawing::height);
    std::vector<QRectF> parts{m.r(l.g.body)};
    if (l.c.kind == Kind::Periscope) {
        parts.push_back(m.r(tubeOf(l.g)));
    } else if (l.c.kind != Kind::Ust) {
        parts.push_back(m.r(barrelOf(l.g)));
    }
    if (l.g.dropMount) {
        parts.push_back(m.r(rodOf(l.g)));
        parts.push_back(m.r(plateOf(l.g)));
    }
    // The ceiling (floor) line with its hatching, and the screen.
    parts.push_back(m.r(QRectF(0, l.g.surface - 10, ResultDrawing::width, 12)));
    parts.push_back(m.r(QRectF(36, l.g.imageTop - 12, 16, l.g.imageBottom - l.g.imageTop + 24)));
    // The cut of a broken throw stays in sight.
    if (l.broken) {
        parts.push_back(m.r(QRectF(l.breakX - breakGap, distanceY - 10, 2 * breakGap, 20)));
    }
    const QRectF insetFrame = l.inset ? m.r(insetFrameOf(l.insetLeftX, l.insetTop)) : QRectF();
    const auto lineRect = [&m](const ResultDimension& d) {
        return QRectF(m.p(d.from), m.p(d.to)).normalized().adjusted(-1, -1, 1, 1);
    };
    std::vector<QRectF> taken;
    const auto fits = [&](const ResultFieldPlace& place, const QRectF& box) {
        ResultFieldPlace at = place;
        at.box = box;
        const QRectF caption = captionRectOf(at);
        // The folded lens's note under its height's value.
        const QRectF note = l.heightFitted && place.name == QLatin1String("ceilingToCenterOfLens")
                                ? QRectF(box.x() - 2, box.bottom() + 1, 230, 13)
                                : QRectF();
        for (const QRectF& r : {box, caption, note}) {
            if (r.isEmpty()) {
                continue;
            }
            if (!area.contains(r) || r.intersects(insetFrame)) {
                return false;
            }
            for (const ResultDimension& d : l.dims) {
                if (d.field != place.name && lineRect(d).intersects(r)) {
                    return false;
                }
            }
            for (const QRectF& part : parts) {
                if (part.intersects(r)) {
                    return false;
                }
            }
            for (const QRectF& other : taken) {
                if (other.intersects(r)) {
                    return false;
                }
            }
        }
        return true;
    };
    const auto take = [&taken](const ResultFieldPlace& place) {
        taken.push_back(place.box);
        if (const QRectF caption = captionRectOf(place); !caption.isEmpty()) {
            taken.push_back(caption);
        }
    };
    // The front view's own value stays in its frame.
    for (const ResultFieldPlace& place : l.fields) {
        if (place.name == QLatin1String("centerOfImageToCenterOfLens") && l.inset) {
            take(place);
        }
    }
    for (ResultFieldPlace& place : l.fields) {
        if ((place.name == QLatin1String("centerOfImageToCenterOfLens") && l.inset) ||
            !f.isFilled(place.name)) {
            continue;
        }
        const double w = place.box.width();
        std::vector<std::pair<double, QRectF>> candidates;  // a place and how far it is from the best
        const ResultDimension* line = nullptr;
        for (const ResultDimension& d : l.dims) {
            if (d.field == place.name) {
                line = &d;
            }
        }
        if (line != nullptr && line->from.y() == line->to.y()) {
            // On its own line, the line running through the value.
            const double mid = (line->from.x() + line->to.x()) / 2;
            // A line too short to show beside its value carries it beside, not on it.
            const double onLineCost = std::abs(line->to.x() - line->from.x()) < w + 40 ? 3000 : 0;
            for (double offset = 0; offset < ResultDrawing::width; offset += 6) {
                for (double sign : {1.0, -1.0}) {
                    candidates.push_back(
                        {onLineCost + offset, m.onLine(mid - w / 2 + sign * offset,
                                                       line->from.y() - captionHeight - valueHeight / 2, w)});
                }
            }
            // Off the line, above (below) it, where the line is too crowded.
            for (double offset = 0; offset < ResultDrawing::width; offset += 6) {
                candidates.push_back(
                    {1000 + offset, m.box(mid - w / 2 + offset, distanceY - 8 - blockHeight, w)});
                candidates.push_back(
                    {1000 + offset, m.box(mid - w / 2 - offset, distanceY - 8 - blockHeight, w)});
            }
        } else if (line != nullptr) {
            const double x = line->from.x();
            const double mid = (line->from.y() + line->to.y()) / 2;
            // Beside the line, or a little farther across when another line runs close by.
            for (double offset = -ResultDrawing::height; offset < ResultDrawing::height; offset += 6) {
                for (double across = 0; across < 240; across += 8) {
                    const double cost = std::abs(offset) + across * 1.5;
                    candidates.push_back({cost, m.box(x + 5 + across, mid - blockHeight / 2 + offset, w)});
                    candidates.push_back(
                        {cost + 1, m.box(x - 5 - w - across, mid - blockHeight / 2 + offset, w)});
                }
            }
        } else {
            candidates.push_back({0, place.box});
            for (double top = 0; top < ResultDrawing::height; top += 12) {
                for (double left = 60; left + w < ResultDrawing::width; left += 12) {
                    const QRectF box = m.box(left, top, w);
                    const QPointF d = box.center() - place.box.center();
                    candidates.push_back({1 + std::abs(d.x()) + std::abs(d.y()), box});
                }
            }
        }
        // On whole pixels, where the screen's text fields stand.
        for (auto& [cost, box] : candidates) {
            box.moveTopLeft(QPointF(std::round(box.x()), std::round(box.y())));
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [cost, box] : candidates) {
            if (fits(place, box)) {
                place.box = box;
                break;
            }
        }
        take(place);
    }
}

// Whether a field's figure is a 0 that measures nothing: the lens height of a lens without shift on
// the models that measure the lens from the image edge, and a sideways offset of 0 where the lens
// has no shift. Such a figure gets neither caption nor line.
bool measuresNothing(const Case& c, const QString& field, const ResultFigures& f) {
    if (field == QLatin1String("ceilingToCenterOfLens")) {
        return c.kind == Kind::Spider && f.lensLow == 0 && f.lensHigh == 0;
    }
    if (field == QLatin1String("centerOfImageToCenterOfLens")) {
        return !f.lensShift && f.offsetLow == 0 && f.offsetHigh == 0;
    }
    // The image hung at the ceiling (floor): no distance to show beside another line.
    if (field == QLatin1String("ceilingToTopOfImage") &&
        (c.kind == Kind::Shift || c.kind == Kind::Periscope)) {
        return std::abs(f.surfaceToImageCentre - f.imageHeight / 2) < 1e-9;
    }
    return false;
}

Layout layoutOf(const Case& c, const ResultFigures& f) {
    Layout l;
    l.c = c;
    l.g = geometryOf(c.kind);
    const bool withFront = c.kind == Kind::Shift || c.kind == Kind::Periscope || c.kind == Kind::Spider;
    l.g.mountX = withFront ? l.g.body.left() + 7 : l.g.body.center().x();
    l.g.plateHalfWidth = withFront ? 7 : c.kind == Kind::Ust ? 30 : 22;
    l.lensLow = l.lensHigh = l.g.lens.y();
    if (c.kind == Kind::Periscope) {
        l.x.lens = 358;
    }
    const bool shiftLike = c.kind == Kind::Shift || c.kind == Kind::Periscope;
    if (!placeToScale(l, f) && shiftLike) {
        placeHeights(l, f);
    }
    l.fields = placesOf(c, f.lensFromImageCentre);
    for (ResultFieldPlace& place : l.fields) {
        if (!f.isFilled(place.name) || measuresNothing(c, place.name, f)) {
            place.caption.clear();
        }
    }
    const Geometry& g = l.g;
    const double imageCentre = (g.imageTop + g.imageBottom) / 2;
    const auto dim = [&l, &f, &c](const char* field, QPointF a, QPointF b) {
        const QString name = QString::fromLatin1(field);
        if (f.isFilled(name) && !measuresNothing(c, name, f) &&
            std::abs(a.y() - b.y()) + std::abs(a.x() - b.x()) > 0.5) {
            l.dims.push_back({name, a, b});
            return true;
        }
        return false;
    };
    const auto witness = [&l](QPointF a, QPointF b) { l.witnesses.push_back({a, b}); };
    // Where a throw of `r` in the unit ends on the distance line.
    const auto throwAt = [&l](double r, double schematicX, double schematicFar) {
        if (l.toScale) {
            return throwX(l, r * l.pxPerUnit);
        }
        return screenFaceX + (schematicX - screenFaceX) * r / schematicFar;
    };
    // The lens stands at the longest distance; a zoom range shows its near end as a band on the
    // line.
    const auto projectionDistance = [&](double toX, double fromY) {
        l.distanceNearX = l.distanceFarX = toX;
        if (dim("projectionDistance", QPointF(screenFaceX, distanceY), QPointF(toX, distanceY))) {
            witness(QPointF(screenFaceX, g.imageBottom + 10), QPointF(screenFaceX, distanceY + 6));
            witness(QPointF(toX, fromY), QPointF(toX, distanceY + 6));
            const double near = f.distanceLow;
            const double far = f.distanceHigh;
            if (finite(near) && finite(far) && far > 0 && near >= 0 && near < far) {
                l.distanceNearX = throwAt(near, toX, far);
            }
        }
    };
    // The lens centre to the image edge, measured beside the beam.
    const auto lensToEdge = [&](const char* field) {
        const double x = l.x.edge;
        if (dim(field, QPointF(x, g.lens.y()), QPointF(x, g.imageTop))) {
            witness(g.lens, QPointF(x - 6, g.lens.y()));
            witness(QPointF(screenFaceX, g.imageTop), QPointF(x + 6, g.imageTop));
        }
    };
    // The lens centre's vertical position: from the ceiling (floor), or from the image centre for
    // the models that measure it so, to the near end of its range; a range shows as a band.
    const auto lensHeight = [&](double x, bool fromCentre) {
        const double from = fromCentre ? imageCentre : g.surface;
        const double far = std::abs(l.lensHigh - from) > std::abs(l.lensLow - from) ? l.lensHigh : l.lensLow;
        if (dim("ceilingToCenterOfLens", QPointF(x, from), QPointF(x, far))) {
            if (fromCentre) {
                witness(QPointF(screenFaceX, imageCentre), QPointF(x + 6, imageCentre));
            }
            const double past = x < g.lens.x() ? x - 6 : x + 6;  // just across the line
            witness(QPointF(g.lens.x(), l.lensLow), QPointF(past, l.lensLow));
            if (l.lensHigh != l.lensLow) {
                witness(QPointF(g.lens.x(), l.lensHigh), QPointF(past, l.lensHigh));
            }
        }
    };

    switch (c.kind) {
        case Kind::Shift:
        case Kind::Periscope: {
            l.heightFitted = c.kind == Kind::Periscope && f.heightFittedToImage &&
                             f.isFilled(QStringLiteral("ceilingToCenterOfLens"));
            if (dim("ceilingToTopOfImage", QPointF(l.x.top, g.surface), QPointF(l.x.top, g.imageTop))) {
                witness(QPointF(screenFaceX, g.imageTop), QPointF(l.x.top + 6, g.imageTop));
            }
            if (dim("ceilingToCenterOfImage", QPointF(l.x.centre, g.surface),
                    QPointF(l.x.centre, imageCentre))) {
                witness(QPointF(screenFaceX, imageCentre), QPointF(l.x.centre + 6, imageCentre));
            }
            lensHeight(l.x.lens, f.lensFromImageCentre);
            projectionDistance(g.lens.x(), g.lens.y() + 12);
            l.inset = true;
            break;
        }
        case Kind::Spider:
            lensToEdge("ceilingToTopOfImage");
            lensHeight(l.toScale ? l.x.lens : 380, true);
            projectionDistance(g.lens.x(), g.lens.y() + 12);
            l.inset = true;
            break;
        case Kind::NonShift:
            l.fixedLens = !f.lensShift;
            projectionDistance(g.lens.x(), g.lens.y() + 12);
            // A lens with shift on a model without it shows its shift in the front view.
            l.inset = f.lensShift && f.offsetLow != f.offsetHigh;
            break;
        case Kind::Valiation3:
        case Kind::Valiation4:
            lensToEdge("centerDistance");
            projectionDistance(g.lens.x(), g.lens.y() + 12);
            break;
        case Kind::Ust: {
            // The figure runs from the image edge to the projector's top surface, the face that
            // carries the mirror and looks toward the image, whether hung or standing.
            const double face = g.body.bottom();
            const double x = l.toScale ? l.x.edge : 240;
            if (dim("centerDistance", QPointF(x, face), QPointF(x, g.imageTop))) {
                witness(QPointF(g.body.right(), face), QPointF(x + 6, face));
                witness(QPointF(screenFaceX, g.imageTop), QPointF(x + 6, g.imageTop));
            }
            projectionDistance(g.body.right(), g.body.bottom());
            break;
        }
    }
    if (l.inset) {
        // The front view leaves the cabinet in sight: low beside the image, or just below a cabinet
        // that hangs into that place, or above one that hangs too low for that. The column holds
        // the cabinet and the front view on either side of it wherever the cabinet hangs.
        const double below = g.body.bottom() + insetGap;
        if (l.toScale) {
            // To scale, the cabinet, its mount and the lines may stand anywhere in the column: the
            // front view takes the free place nearest its low one.
            std::vector<QRectF> taken{g.body.adjusted(-insetGap, -insetGap, insetGap, insetGap),
                                      QRectF(0, g.surface - 10, ResultDrawing::width, 12)};
            if (g.dropMount) {
                taken.push_back(rodOf(g));
            }
            if (c.kind == Kind::Periscope) {
                taken.push_back(tubeOf(g));
            } else if (c.kind != Kind::Ust) {
                taken.push_back(barrelOf(g));
            }
            // Where the lines leave no place, the front view may cross a line, never the projector.
            const std::size_t projectorParts = taken.size();
            for (const ResultDimension& d : l.dims) {
                taken.push_back(QRectF(d.from, d.to).normalized().adjusted(-2, -2, 2, 2));
            }
            // The extension lines from the lens (or the rear of the short-throw cabinet) down to the
            // distance line.
            for (const Line& w : l.witnesses) {
                taken.push_back(QRectF(w.a, w.b).normalized().adjusted(-2, -2, 2, 2));
            }
            const auto freeOf = [&](std::size_t parts, double left, double top) {
                const QRectF frame = insetFrameOf(left, top);
                return std::none_of(taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(parts),
                                    [&](const QRectF& r) { return r.intersects(frame); });
            };
            // The nearest free height in the column at `left`.
            const auto nearestFree = [&](std::size_t parts, double left) {
                for (double offset = 0; offset < ResultDrawing::height; offset += 2) {
                    if (const double down = insetLowTop + offset;
                        down + insetHeight <= insetLower && freeOf(parts, left, down)) {
                        l.insetTop = down;
                        return true;
                    }
                    if (const double up = insetLowTop - offset; up >= 2 && freeOf(parts, left, up)) {
                        l.insetTop = up;
                        return true;
                    }
                }
                return false;
            };
            // Its own column first; then a column nearer the screen, short of the image's values;
            // last its own column across a line, never over the projector.
            bool placed = false;
            for (double left = insetLeft; !placed && left >= insetLeftmost; left -= 8) {
                if (nearestFree(taken.size(), left)) {
                    l.insetLeftX = left;
                    placed = true;
                }
            }
            if (!placed) {
                nearestFree(projectorParts, insetLeft);
            }
            l.insetCentreX = l.insetLeftX + (insetImageLeft - insetLeft) + insetImageWidth / 2;
            for (ResultFieldPlace& place : l.fields) {
                if (place.name == QLatin1String("centerOfImageToCenterOfLens")) {
                    place.box = Mirror{c.floor}.box(l.insetLeftX + (insetBoxX - insetLeft),
                                                    l.insetTop + insetBoxTop, insetBoxWidth);
                }
            }
        } else if (below > insetLowTop && g.body.right() > insetLeft) {
            l.insetTop = below + insetHeight <= insetLower ? below : insetUpper;
            for (ResultFieldPlace& place : l.fields) {
                if (place.name == QLatin1String("centerOfImageToCenterOfLens")) {
                    place.box = Mirror{c.floor}.box(insetBoxX, l.insetTop + insetBoxTop, insetBoxWidth);
                }
            }
        }
        const bool fromFigures = f.isFilled(QStringLiteral("centerOfImageToCenterOfLens"));
        l.inset = fromFigures || (c.kind == Kind::NonShift && l.inset);
        placeInset(l, f);
        if (l.inset && fromFigures) {
            const double lensX = (l.insetLowX + l.insetHighX) / 2;
            const bool range = l.insetHighX != l.insetLowX;
            const double t = l.insetTop;
            const QPointF a(range ? l.insetLowX : l.insetCentreX, t + 82);
            const QPointF b(range ? l.insetHighX : lensX, t + 82);
            if (dim("centerOfImageToCenterOfLens", a, b)) {
                witness(QPointF(a.x(), range ? t + 30 : t + 59), QPointF(a.x(), t + 85));
                witness(QPointF(b.x(), t + 30), QPointF(b.x(), t + 85));
            }
        }
    }
    if (l.toScale) {
        placeBoxes(l, f);
    }
    return l;
}

// --- painting ---

constexpr double hatchDepth = 8;  // how far the hatching reaches beyond the surface line
constexpr double bandMargin = 4;  // room around the line and the hatching for the pens' width

bool isWhole(double v) {
    return std::abs(v - std::round(v)) < 1e-9;
}

void drawSurface(QPainter& p, double y, double dir) {
    p.setPen(QPen(theme::ink, 1.4));
    p.drawLine(QPointF(8, y), QPointF(592, y));
    p.setPen(QPen(theme::inkSoft, 0.8));
    for (double x = 12; x < 592; x += 12) {
        p.drawLine(QPointF(x, y), QPointF(x + hatchDepth, y + hatchDepth * dir));
    }
}

class Sheet {
  public:
    Sheet(QPainter& p, const Case& c, double surface) : m_p(p), m_m{c.floor}, m_surface(surface) {}

    // The ceiling (floor) line with its hatching. It is the first thing drawn, on the panel colour.
    void surface() {
        const double y = m_m.y(m_surface);
        const double dir = m_m.floor ? 1 : -1;  // hatching lies beyond the surface
        if (!surfaceThroughPicture(y, dir)) {
            drawSurface(m_p, y, dir);
        }
    }

    // On a picture of pixels the rasteriser's rounding of the slanted hatch strokes depends on where
    // they lie in the picture drawn into: drawn straight into a window, a stroke or two come out a
    // shade different from the same drawing on its own. So they are drawn into a picture of the
    // whole drawing area, as the drawing on its own is, and the strip they cover is copied. Only the
    // strip's pixels are ever written, so only they take memory. False where the painter is no
    // picture of pixels at a whole pixel ratio (a PDF, a printer), which draws the line itself.
    bool surfaceThroughPicture(double y, double dir) {
        const QTransform& device = m_p.deviceTransform();
        const double scale = device.m11();
        const double top = std::floor(std::min(y, y + hatchDepth * dir)) - bandMargin;
        const double bottom = std::ceil(std::max(y, y + hatchDepth * dir)) + bandMargin;
        if (m_p.paintEngine() == nullptr || m_p.paintEngine()->type() != QPaintEngine::Raster ||
            device.type() > QTransform::TxScale || device.m22() != scale || !isWhole(scale) || scale < 1 ||
            !isWhole(device.dx()) || !isWhole(device.dy())) {
            return false;
        }
        const int ratio = static_cast<int>(std::lround(scale));
        QImage area(static_cast<int>(ResultDrawing::width) * ratio,
                    static_cast<int>(ResultDrawing::height) * ratio, QImage::Format_RGB32);
        if (area.isNull()) {
            return false;
        }
        const int from = static_cast<int>(top) * ratio;
        const int rows = static_cast<int>(bottom - top) * ratio;
        for (int row = from; row < from + rows; ++row) {
            std::fill_n(reinterpret_cast<QRgb*>(area.scanLine(row)), area.width(), theme::panel.rgb());
        }
        area.setDevicePixelRatio(ratio);
        {
            QPainter p(&area);
            p.setRenderHints(m_p.renderHints());
            drawSurface(p, y, dir);
        }
        QImage strip = area.copy(0, from, area.width(), rows);
        area = QImage();
        strip.setDevicePixelRatio(ratio);
        m_p.drawImage(QPointF(0, top), strip);
        return true;
    }

    void screen(double top, double bottom) {
        const QRectF frame = m_m.r(QRectF(38, top - 10, 8, bottom - top + 20));
        m_p.setPen(QPen(theme::ink, 1.1));
        m_p.setBrush(theme::drawingFill);
        m_p.drawRect(frame);
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(theme::imageFill);
        m_p.drawRect(m_m.r(QRectF(46, top, 4, bottom - top)));
        m_p.setBrush(Qt::NoBrush);
    }

    // The light from the lens to the image; on a cut throw, the two ends on either side of the cut,
    // each at its true slope.
    void beam(QPointF from, double top, double bottom, const Layout& l) {
        QColor light = theme::beamFill;
        light.setAlpha(150);
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(light);
        if (!l.broken) {
            m_p.drawPolygon(QPolygonF{m_m.p(from), m_m.p(screenFaceX, top), m_m.p(screenFaceX, bottom)});
        } else {
            // The beam's edges a fraction t of the way from the screen to the lens.
            const double total = l.breakRealLeft + l.breakOmitted + breakGap + l.breakRealRight;
            const auto at = [&](double t, double edge) { return edge + (from.y() - edge) * t; };
            const double left = l.breakRealLeft / total;
            const double right = 1 - l.breakRealRight / total;
            const double cutLeft = l.breakX - breakGap / 2;
            const double cutRight = l.breakX + breakGap / 2;
            m_p.drawPolygon(QPolygonF{m_m.p(screenFaceX, top), m_m.p(cutLeft, at(left, top)),
                                      m_m.p(cutLeft, at(left, bottom)), m_m.p(screenFaceX, bottom)});
            m_p.drawPolygon(
                QPolygonF{m_m.p(cutRight, at(right, top)), m_m.p(from), m_m.p(cutRight, at(right, bottom))});
        }
        m_p.setBrush(Qt::NoBrush);
    }

    // The cut on a throw too long for the drawing: the distance line broken by two short wavy
    // strokes, the usual mark for a length left out.
    void breakMark(const Layout& l, double y) {
        const double cutLeft = l.breakX - breakGap / 2;
        const double cutRight = l.breakX + breakGap / 2;
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(theme::panel);
        m_p.drawRect(m_m.r(QRectF(cutLeft + 1, y - 3, breakGap - 2, 6)));
        m_p.setBrush(Qt::NoBrush);
        m_p.setPen(QPen(theme::accent, 1.1));
        for (double x : {cutLeft, cutRight}) {
            QPainterPath wave;
            wave.moveTo(m_m.p(x - 3, y + 8));
            wave.cubicTo(m_m.p(x + 4, y + 3), m_m.p(x - 4, y - 3), m_m.p(x + 3, y - 8));
            m_p.drawPath(wave);
        }
    }

    // The rod from the plate on the surface down (up) to the cabinet.
    void mount(const Geometry& g) {
        m_p.setBrush(theme::drawingFill);
        m_p.drawRect(m_m.r(rodOf(g)));
        m_p.drawRect(m_m.r(plateOf(g)));
    }

    // The front glass at the end of the lens barrel.
    void lensFace(const Geometry& g) {
        m_p.setBrush(theme::ink);
        const double h = barrelHeightOf(g) * 0.75;
        m_p.drawRect(m_m.r(QRectF(g.lens.x() - 2, g.lens.y() - h / 2, 3, h)));
        m_p.setBrush(Qt::NoBrush);
    }

    // The band the lens centre may take, along the lens's front.
    void lensBand(const Layout& l) {
        if (l.lensHigh - l.lensLow < 1) {
            return;
        }
        QColor band = theme::accent;
        band.setAlpha(60);
        m_p.setPen(QPen(theme::accent, 0.8));
        m_p.setBrush(band);
        m_p.drawRect(m_m.r(QRectF(l.g.lens.x() - 8, l.lensLow, 5, l.lensHigh - l.lensLow)));
        m_p.setBrush(Qt::NoBrush);
    }

    // The zoom range on the projection distance line: from its near end to the lens.
    void distanceBand(double nearX, double farX, double y) {
        if (farX - nearX < 1) {
            return;
        }
        QColor band = theme::accent;
        band.setAlpha(60);
        m_p.setPen(QPen(theme::accent, 0.8));
        m_p.setBrush(band);
        m_p.drawRect(m_m.r(QRectF(nearX, y - 3, farX - nearX, 6)));
        m_p.setBrush(Qt::NoBrush);
    }

    // Cabinet with a lens barrel toward the screen, hung on a rod or flush to the surface.
    void projector(const Geometry& g) {
        m_p.setPen(QPen(theme::ink, 1.1));
        if (g.dropMount) {
            mount(g);
        }
        m_p.setBrush(theme::panel);
        m_p.drawRoundedRect(m_m.r(g.body), 5, 5);
        // Vents: a few short strokes on the cabinet's side.
        m_p.setPen(QPen(theme::panelEdge, 1));
        for (int i = 0; i < 4; ++i) {
            const double x = g.body.right() - 40 + i * 8;
            m_p.drawLine(m_m.p(x, g.body.top() + 12), m_m.p(x, g.body.bottom() - 12));
        }
        m_p.setPen(QPen(theme::ink, 1.1));
        m_p.setBrush(theme::drawingFill);
        m_p.drawRect(m_m.r(barrelOf(g)));
        lensFace(g);
    }

    // A folded lens: out of the cabinet, down (up) a vertical tube, then out toward the screen.
    void periscope(const Geometry& g) {
        m_p.setPen(QPen(theme::ink, 1.1));
        mount(g);
        m_p.setBrush(theme::panel);
        m_p.drawRoundedRect(m_m.r(g.body), 5, 5);
        const double axis = g.body.center().y();
        QPainterPath tube;
        tube.moveTo(m_m.p(g.body.left(), axis - tubeHalfHeight));
        const double near = g.lens.x() + tubeNearWall;
        const double far = g.lens.x() + tubeFarWall;
        tube.lineTo(m_m.p(near, axis - tubeHalfHeight));
        tube.lineTo(m_m.p(near, g.lens.y() - exitHalfHeight));
        tube.lineTo(m_m.p(g.lens.x(), g.lens.y() - exitHalfHeight));
        tube.lineTo(m_m.p(g.lens.x(), g.lens.y() + exitHalfHeight));
        tube.lineTo(m_m.p(far, g.lens.y() + exitHalfHeight));
        tube.lineTo(m_m.p(far, axis + tubeHalfHeight));
        tube.lineTo(m_m.p(g.body.left(), axis + tubeHalfHeight));
        tube.closeSubpath();
        m_p.setBrush(theme::drawingFill);
        m_p.drawPath(tube);
        lensFace(g);
    }

    // An ultra-short-throw cabinet close above (below) the image, its mirror toward the screen.
    void ust(const Geometry& g) {
        m_p.setPen(QPen(theme::ink, 1.1));
        mount(g);
        m_p.setBrush(theme::panel);
        m_p.drawRoundedRect(m_m.r(g.body), 6, 6);
        m_p.setBrush(theme::drawingFill);
        m_p.drawRect(m_m.r(QRectF(g.lens.x() - 8, g.body.bottom() - 2, 26, 6)));
        m_p.setBrush(theme::ink);
        m_p.drawEllipse(m_m.p(g.lens), 3, 3);
        m_p.setBrush(Qt::NoBrush);
    }

    // The front view in the lower right corner: image, cabinet front and lens where the sideways
    // figure puts it (a band for a range), and the image centre.
    void frontInset(const Layout& l) {
        const double t = l.insetTop;
        const QRectF frame = m_m.r(insetFrameOf(l.insetLeftX, t));
        m_p.setPen(QPen(theme::panelEdge, 1));
        m_p.setBrush(theme::panel);
        m_p.drawRoundedRect(frame, 6, 6);
        note(m_m.r(QRectF(l.insetLeftX + 6, t + 3, 70, 13)), QStringLiteral("Front view"), Qt::AlignLeft);
        m_p.setPen(QPen(theme::ink, 1));
        m_p.setBrush(theme::imageFill);
        m_p.drawRect(m_m.r(insetImageOf(l.insetLeftX, t)));
        const double lensX = (l.insetLowX + l.insetHighX) / 2;
        const double cabinetX = std::clamp(lensX - 26, l.insetLeftX + 6, l.insetLeftX + insetWidth - 60);
        m_p.setBrush(theme::drawingFill);
        m_p.drawRoundedRect(m_m.r(QRectF(cabinetX, t + 18, 54, 18)), 3, 3);
        if (l.insetHighX - l.insetLowX >= 1) {
            QColor band = theme::accent;
            band.setAlpha(60);
            m_p.setPen(QPen(theme::accent, 0.8));
            m_p.setBrush(band);
            m_p.drawRect(m_m.r(QRectF(l.insetLowX, t + 24, l.insetHighX - l.insetLowX, 6)));
            m_p.setPen(QPen(theme::ink, 1));
        }
        m_p.setBrush(theme::ink);
        m_p.drawEllipse(m_m.p(lensX, t + 27), 4, 4);
        m_p.setBrush(Qt::NoBrush);
        m_p.setPen(QPen(theme::ink, 1));
        m_p.drawLine(m_m.p(l.insetCentreX - 4, t + 59), m_m.p(l.insetCentreX + 4, t + 59));
        m_p.drawLine(m_m.p(l.insetCentreX, t + 55), m_m.p(l.insetCentreX, t + 63));
    }

    // A thin dashed extension line from a feature out to its dimension line.
    void witness(QPointF a, QPointF b) {
        QPen pen(theme::inkSoft, 0.7, Qt::DashLine);
        pen.setDashPattern({4, 3});
        m_p.setPen(pen);
        a = m_m.p(a);
        b = m_m.p(b);
        // A level line on the middle of a pixel row: a thin dashed line between two rows comes out
        // a shade different with where the drawing stands in the window.
        if (a.y() == b.y()) {
            a.setY(std::floor(a.y()) + 0.5);
            b.setY(a.y());
        }
        m_p.drawLine(a, b);
    }

    void note(const QRectF& r, const QString& text, Qt::Alignment align) {
        m_p.setPen(theme::inkSoft);
        m_p.setFont(theme::font(11));
        m_p.drawText(r, align | Qt::AlignVCenter, text);
    }

    void captions(const std::vector<ResultFieldPlace>& places) {
        for (const auto& place : places) {
            if (!place.caption.isEmpty()) {
                note(QRectF(place.box.x() - 2, place.box.y() - captionHeight, place.box.width() + 60,
                            captionHeight),
                     place.caption, Qt::AlignLeft);
            }
        }
    }

    // A dimension line with arrowheads at both ends (ceiling case coordinates).
    void dim(QPointF a, QPointF b) {
        a = m_m.p(a);
        b = m_m.p(b);
        m_p.setPen(QPen(theme::accent, 1.1));
        m_p.drawLine(a, b);
        arrow(a, b);
        arrow(b, a);
    }

  private:
    // A small filled arrowhead at `tip`, pointing away from `from`.
    void arrow(QPointF tip, QPointF from) {
        const QPointF d = tip - from;
        const double len = std::hypot(d.x(), d.y());
        if (len < 1e-6) {
            return;
        }
        const QPointF u = d / len;
        const QPointF n(-u.y(), u.x());
        constexpr double length = 6.5;
        constexpr double half = 2.6;
        const QPointF base = tip - u * length;
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(theme::accent);
        m_p.drawPolygon(QPolygonF{tip, base + n * half, base - n * half});
        m_p.setBrush(Qt::NoBrush);
        m_p.setPen(QPen(theme::accent, 1.1));
    }

    QPainter& m_p;
    Mirror m_m;
    double m_surface;
};

void paintLayout(QPainter& p, const Layout& l) {
    const Geometry& g = l.g;
    Sheet s(p, l.c, g.surface);
    s.surface();
    s.screen(g.imageTop, g.imageBottom);
    s.beam(g.lens, g.imageTop, g.imageBottom, l);
    if (l.c.kind == Kind::Periscope) {
        s.periscope(g);
    } else if (l.c.kind == Kind::Ust) {
        s.ust(g);
    } else {
        s.projector(g);
    }
    s.lensBand(l);
    s.distanceBand(l.distanceNearX, l.distanceFarX, distanceY);
    if (l.inset) {
        s.frontInset(l);
    }
    const Mirror m{l.c.floor};
    if (l.c.kind == Kind::NonShift && l.fixedLens) {
        // Beside the cabinet, below (above) it, wherever the cabinet hangs.
        const QRectF body = g.body;
        const double x = std::clamp(body.left(), 8.0, rightX - 150);
        const double y = body.bottom() + 20 + 14 <= lowestImageY + 20 ? body.bottom() + 6 : body.top() - 20;
        s.note(m.r(QRectF(x, y, 150, 14)), QStringLiteral("Fixed lens position"), Qt::AlignLeft);
    }
    for (const Line& w : l.witnesses) {
        s.witness(w.a, w.b);
    }
    for (const ResultDimension& d : l.dims) {
        s.dim(d.from, d.to);
    }
    if (l.broken) {
        s.breakMark(l, distanceY);
    }
    if (l.heightFitted) {
        // The folded lens stands where its optics put it for this image, whatever the fixed
        // vertical position that offered it: said under its height.
        for (const ResultFieldPlace& place : l.fields) {
            if (place.name == QLatin1String("ceilingToCenterOfLens")) {
                s.note(QRectF(place.box.x() - 2, place.box.bottom() + 1, 230, 13), heightFittedNote,
                       Qt::AlignLeft);
            }
        }
    }
    s.captions(l.fields);
    if (!l.toScale) {
        // Not to scale: said in the corner away from the ceiling (floor), on screen and on paper.
        s.note(m.r(QRectF(rightX - 110, 322, 110, 14)), QStringLiteral("Not to scale"), Qt::AlignRight);
    }
}

}  // namespace

bool ResultFigures::isFilled(const QString& field) const {
    return std::find(filled.begin(), filled.end(), field) != filled.end();
}

const ResultDimension* ResultScene::dimension(const QString& field) const {
    for (const ResultDimension& d : dimensions) {
        if (d.field == field) {
            return &d;
        }
    }
    return nullptr;
}

const ResultFieldPlace* ResultScene::field(const QString& name) const {
    for (const ResultFieldPlace& f : fields) {
        if (f.name == name) {
            return &f;
        }
    }
    return nullptr;
}

const QStringList& ResultDrawing::resultViews() {
    static const QStringList views{
        QStringLiteral("result"),
        QStringLiteral("resultFloor"),
        QStringLiteral("result_NonShift"),
        QStringLiteral("result_NonShiftFloor"),
        QStringLiteral("result_spider"),
        QStringLiteral("result_spider_floor"),
        QStringLiteral("result_NonShift_valiation3"),
        QStringLiteral("result_NonShiftFloor_valiation3"),
        QStringLiteral("result_NonShift_valiation4"),
        QStringLiteral("result_NonShiftFloor_valiation4"),
        QStringLiteral("result_qmx4"),
        QStringLiteral("result_qmx4_floor"),
        QStringLiteral("result_zrnl7150"),
        QStringLiteral("result_zrnl7150_floor"),
    };
    return views;
}

std::vector<ResultFieldPlace> ResultDrawing::places(const QString& view) {
    Case c{};
    return caseOf(view, c) ? placesOf(c) : std::vector<ResultFieldPlace>{};
}

ResultScene ResultDrawing::scene(const QString& view, const ResultFigures& figures) {
    Case c{};
    if (!caseOf(view, c)) {
        return {};
    }
    const Layout l = layoutOf(c, figures);
    const Mirror m{c.floor};
    ResultScene out;
    out.fields = l.fields;
    for (const ResultDimension& d : l.dims) {
        out.dimensions.push_back({d.field, m.p(d.from), m.p(d.to)});
    }
    out.surfaceY = m.y(l.g.surface);
    out.image = m.r(QRectF(46, l.g.imageTop, 4, l.g.imageBottom - l.g.imageTop));
    out.body = m.r(l.g.body);
    if (l.c.kind == Kind::Periscope) {
        out.barrel = m.r(tubeOf(l.g));
    } else if (l.c.kind != Kind::Ust) {
        out.barrel = m.r(barrelOf(l.g));
    }
    if (l.g.dropMount) {
        out.rod = m.r(rodOf(l.g));
        out.plate = m.r(plateOf(l.g));
    }
    out.lens = m.p(l.g.lens);
    out.lensLowY = m.y(l.lensLow);
    out.lensHighY = m.y(l.lensHigh);
    out.toScale = l.toScale;
    out.pxPerUnit = l.pxPerUnit;
    out.pxPerMetre = l.pxPerMetre;
    out.throwBroken = l.broken;
    out.heightFitted = l.heightFitted;
    out.breakX = l.breakX;
    out.breakOmitted = l.breakOmitted;
    out.distanceNearX = l.distanceNearX;
    out.frontInset = l.inset;
    out.insetImageCentreX = l.insetCentreX;
    if (l.inset) {
        out.inset = m.r(insetFrameOf(l.insetLeftX, l.insetTop));
        out.insetImage = m.r(insetImageOf(l.insetLeftX, l.insetTop));
    }
    out.insetLensLowX = l.insetLowX;
    out.insetLensHighX = l.insetHighX;
    return out;
}

QString ResultDrawing::scaleText(const ResultScene& scene) {
    if (!scene.toScale) {
        return QStringLiteral("not to scale");
    }
    const QString perMetre = QString::number(scene.pxPerMetre, 'f', 1);
    QString text = QStringLiteral("to scale, %1 px/m across, %1 px/m down").arg(perMetre);
    if (scene.throwBroken) {
        text += QStringLiteral(", throw broken");
    }
    return text;
}

void ResultDrawing::paint(QPainter& painter, const QString& view, const ResultFigures& figures) {
    Case c{};
    if (!caseOf(view, c)) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintLayout(painter, layoutOf(c, figures));
    painter.restore();
}

}  // namespace projector::drawing
