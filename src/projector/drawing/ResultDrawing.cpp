#include "projector/drawing/ResultDrawing.h"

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
constexpr double surfaceY = 24;     // the ceiling line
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
};

// The rod from the ceiling (floor) plate to the cabinet, and the plate itself (ceiling case).
QRectF rodOf(const Geometry& g) {
    return {g.mountX - 5, surfaceY, 10, g.body.top() - surfaceY};
}
QRectF plateOf(const Geometry& g) {
    return {g.mountX - g.plateHalfWidth, surfaceY, 2 * g.plateHalfWidth, 4};
}
QRectF barrelOf(const Geometry& g) {
    return {g.lens.x(), g.lens.y() - 12, g.body.left() - g.lens.x(), 24};
}
// The front view's frame and its image, for a frame whose top is at `top` (ceiling case).
QRectF insetFrameOf(double top) {
    return {insetLeft, top, insetWidth, insetHeight};
}
QRectF insetImageOf(double top) {
    return {insetImageLeft, top + 42, insetImageWidth, 34};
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
    if (fromImageCentre || c.kind == Kind::Spider) {
        return QStringLiteral("Image centre \u2013 lens centre");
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

// What a drawing places, in the ceiling case's coordinates; the floor case mirrors it when painted
// and when handed out as a scene.
struct Layout {
    Case c{};
    Geometry g{};
    double lensLow = 0;  // the ends of the lens centre's range along the lens barrel
    double lensHigh = 0;
    bool toScale = false;
    std::vector<ResultFieldPlace> fields;
    std::vector<ResultDimension> dims;
    std::vector<Line> witnesses;
    double distanceNearX = 0;  // the zoom range on the projection distance line (equal: one distance)
    double distanceFarX = 0;
    bool inset = false;
    double insetTop = insetLowTop;  // the front view's frame, low beside the image or high by the ceiling
    double insetCentreX = insetImageLeft + insetImageWidth / 2;
    double insetLowX = insetCentreX + 33;
    double insetHighX = insetCentreX + 33;
};

constexpr double lowestImageY = 262;
constexpr double distanceY = 303;
constexpr double smallestImagePx = 40;  // below this the image is drawn schematic, not to scale

bool finite(double v) {
    return std::isfinite(v);
}

// Places the image and the lens from the figures, scaled so the room from the ceiling (floor) down
// to the image's far edge or the lens, whichever is farther, fills the drawing's height. Leaves the
// schematic geometry when a figure is missing or the parts would be too small to read.
void placeToScale(Layout& l, const ResultFigures& f) {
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
        return;  // a lens beyond the ceiling (floor) cannot be drawn truthfully
    }
    const double total = std::max(e + h, hi);
    const double k = (lowestImageY - surfaceY) / total;
    if (h * k < smallestImagePx) {
        return;
    }
    const double lensY = surfaceY + (lo + hi) / 2 * k;
    Geometry& g = l.g;
    // The folded lens's cabinet stays up by the ceiling (floor) and its tube reaches down (up) to the
    // exit; an exit higher than that is drawn schematic.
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
    l.toScale = true;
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
        return std::clamp(l.insetCentreX + v * k, insetLeft + 6, insetLeft + insetWidth - 6);
    };
    l.insetLowX = x(lo);
    l.insetHighX = x(hi);
}

Layout layoutOf(const Case& c, const ResultFigures& f) {
    Layout l;
    l.c = c;
    l.g = geometryOf(c.kind);
    const bool withFront = c.kind == Kind::Shift || c.kind == Kind::Periscope || c.kind == Kind::Spider;
    l.g.mountX = withFront ? l.g.body.left() + 7 : l.g.body.center().x();
    l.g.plateHalfWidth = withFront ? 7 : c.kind == Kind::Ust ? 30 : 22;
    l.lensLow = l.lensHigh = l.g.lens.y();
    const bool shiftLike = c.kind == Kind::Shift || c.kind == Kind::Periscope;
    if (shiftLike) {
        placeToScale(l, f);
    }
    l.fields = placesOf(c, f.lensFromImageCentre);
    for (ResultFieldPlace& place : l.fields) {
        if (!f.isFilled(place.name)) {
            place.caption.clear();
        }
    }
    const Geometry& g = l.g;
    const double imageCentre = (g.imageTop + g.imageBottom) / 2;
    const auto dim = [&l, &f](const char* field, QPointF a, QPointF b) {
        const QString name = QString::fromLatin1(field);
        if (f.isFilled(name) && std::abs(a.y() - b.y()) + std::abs(a.x() - b.x()) > 0.5) {
            l.dims.push_back({name, a, b});
            return true;
        }
        return false;
    };
    const auto witness = [&l](QPointF a, QPointF b) { l.witnesses.push_back({a, b}); };
    // The lens stands at the longest distance; a zoom range shows its near end as a band on the
    // line, to the scale of the longest.
    const auto projectionDistance = [&](double toX, double fromY) {
        l.distanceNearX = l.distanceFarX = toX;
        if (dim("projectionDistance", QPointF(screenFaceX, distanceY), QPointF(toX, distanceY))) {
            witness(QPointF(screenFaceX, g.imageBottom + 10), QPointF(screenFaceX, distanceY + 6));
            witness(QPointF(toX, fromY), QPointF(toX, distanceY + 6));
            const double near = f.distanceLow;
            const double far = f.distanceHigh;
            if (finite(near) && finite(far) && far > 0 && near >= 0 && near < far) {
                l.distanceNearX = screenFaceX + (toX - screenFaceX) * near / far;
            }
        }
    };
    // The lens centre to the image edge, measured beside the beam, right of the longest caption.
    const auto lensToEdge = [&](const char* field) {
        constexpr double x = 240;
        if (dim(field, QPointF(x, g.lens.y()), QPointF(x, g.imageTop))) {
            witness(g.lens, QPointF(x - 6, g.lens.y()));
            witness(QPointF(screenFaceX, g.imageTop), QPointF(x + 6, g.imageTop));
        }
    };
    // The lens centre's vertical position: from the ceiling (floor), or from the image centre for
    // the models that measure it so, to the near end of its range; a range shows as a band.
    const auto lensHeight = [&](double x, bool fromCentre) {
        const double from = fromCentre ? imageCentre : surfaceY;
        const double far = std::abs(l.lensHigh - from) > std::abs(l.lensLow - from) ? l.lensHigh : l.lensLow;
        if (dim("ceilingToCenterOfLens", QPointF(x, from), QPointF(x, far))) {
            if (fromCentre) {
                witness(QPointF(screenFaceX, imageCentre), QPointF(x + 6, imageCentre));
            }
            witness(QPointF(g.lens.x(), l.lensLow), QPointF(x - 6, l.lensLow));
            if (l.lensHigh != l.lensLow) {
                witness(QPointF(g.lens.x(), l.lensHigh), QPointF(x - 6, l.lensHigh));
            }
        }
    };

    switch (c.kind) {
        case Kind::Shift:
        case Kind::Periscope: {
            if (dim("ceilingToTopOfImage", QPointF(70, surfaceY), QPointF(70, g.imageTop))) {
                witness(QPointF(screenFaceX, g.imageTop), QPointF(76, g.imageTop));
            }
            if (dim("ceilingToCenterOfImage", QPointF(224, surfaceY), QPointF(224, imageCentre))) {
                witness(QPointF(screenFaceX, imageCentre), QPointF(230, imageCentre));
            }
            lensHeight(c.kind == Kind::Periscope ? 358 : 380, f.lensFromImageCentre);
            projectionDistance(g.lens.x(), g.lens.y() + 12);
            l.inset = true;
            break;
        }
        case Kind::Spider:
            lensToEdge("ceilingToTopOfImage");
            // The vertical figure is the lens centre's offset from the image centre; "0" draws no
            // offset.
            if (!(f.lensLow == 0 && f.lensHigh == 0)) {
                lensHeight(380, true);
            }
            projectionDistance(g.lens.x(), g.lens.y() + 12);
            l.inset = true;
            break;
        case Kind::NonShift:
            projectionDistance(g.lens.x(), g.lens.y() + 12);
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
            if (dim("centerDistance", QPointF(240, face), QPointF(240, g.imageTop))) {
                witness(QPointF(g.body.right(), face), QPointF(246, face));
                witness(QPointF(screenFaceX, g.imageTop), QPointF(246, g.imageTop));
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
        if (below > insetLowTop) {
            l.insetTop = below + insetHeight <= insetLower ? below : insetUpper;
            for (ResultFieldPlace& place : l.fields) {
                if (place.name == QLatin1String("centerOfImageToCenterOfLens")) {
                    place.box = Mirror{c.floor}.box(insetBoxX, l.insetTop + insetBoxTop, insetBoxWidth);
                }
            }
        }
        l.inset = f.isFilled(QStringLiteral("centerOfImageToCenterOfLens"));
        placeInset(l, f);
        if (l.inset) {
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
    Sheet(QPainter& p, const Case& c) : m_p(p), m_m{c.floor} {}

    // The ceiling (floor) line with its hatching. It is the first thing drawn, on the panel colour.
    void surface() {
        const double y = m_m.y(surfaceY);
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

    void beam(QPointF from, double top, double bottom) {
        QColor light = theme::beamFill;
        light.setAlpha(150);
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(light);
        m_p.drawPolygon(QPolygonF{m_m.p(from), m_m.p(screenFaceX, top), m_m.p(screenFaceX, bottom)});
        m_p.setBrush(Qt::NoBrush);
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
        m_p.drawRect(m_m.r(QRectF(g.lens.x() - 2, g.lens.y() - 9, 3, 18)));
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
        tube.moveTo(m_m.p(g.body.left(), axis - 10));
        tube.lineTo(m_m.p(380, axis - 10));
        tube.lineTo(m_m.p(380, g.lens.y() - 12));
        tube.lineTo(m_m.p(g.lens.x(), g.lens.y() - 12));
        tube.lineTo(m_m.p(g.lens.x(), g.lens.y() + 12));
        tube.lineTo(m_m.p(404, g.lens.y() + 12));
        tube.lineTo(m_m.p(404, axis + 10));
        tube.lineTo(m_m.p(g.body.left(), axis + 10));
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
        const QRectF frame = m_m.r(insetFrameOf(t));
        m_p.setPen(QPen(theme::panelEdge, 1));
        m_p.setBrush(theme::panel);
        m_p.drawRoundedRect(frame, 6, 6);
        note(m_m.r(QRectF(insetLeft + 6, t + 3, 70, 13)), QStringLiteral("Front view"), Qt::AlignLeft);
        m_p.setPen(QPen(theme::ink, 1));
        m_p.setBrush(theme::imageFill);
        m_p.drawRect(m_m.r(insetImageOf(t)));
        const double lensX = (l.insetLowX + l.insetHighX) / 2;
        const double cabinetX = std::clamp(lensX - 26, insetLeft + 6, insetLeft + insetWidth - 60);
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
        m_p.drawLine(m_m.p(a), m_m.p(b));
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
};

void paintLayout(QPainter& p, const Layout& l) {
    const Geometry& g = l.g;
    Sheet s(p, l.c);
    s.surface();
    s.screen(g.imageTop, g.imageBottom);
    s.beam(g.lens, g.imageTop, g.imageBottom);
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
    if (l.c.kind == Kind::NonShift) {
        s.note(Mirror{l.c.floor}.r(QRectF(430, 112, 150, 14)), QStringLiteral("Fixed lens position"),
               Qt::AlignLeft);
    }
    for (const Line& w : l.witnesses) {
        s.witness(w.a, w.b);
    }
    for (const ResultDimension& d : l.dims) {
        s.dim(d.from, d.to);
    }
    s.captions(l.fields);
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
    out.surfaceY = m.y(surfaceY);
    out.image = m.r(QRectF(46, l.g.imageTop, 4, l.g.imageBottom - l.g.imageTop));
    out.body = m.r(l.g.body);
    if (l.c.kind != Kind::Periscope && l.c.kind != Kind::Ust) {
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
    out.distanceNearX = l.distanceNearX;
    out.frontInset = l.inset;
    out.insetImageCentreX = l.insetCentreX;
    if (l.inset) {
        out.inset = m.r(insetFrameOf(l.insetTop));
        out.insetImage = m.r(insetImageOf(l.insetTop));
    }
    out.insetLensLowX = l.insetLowX;
    out.insetLensHighX = l.insetHighX;
    return out;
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
