#include "projector/process/result/ResultDrawing.h"

#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "projector/ui/Theme.h"

namespace projector::ui {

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

// The vertical extent of the image and where the lens sits, per case.
struct Geometry {
    double imageTop;
    double imageBottom;
    QRectF body;     // the projector's cabinet
    QPointF lens;    // the centre of the lens's exit, facing the screen
    bool dropMount;  // hangs on a rod (else flush to the surface)
};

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

std::vector<ResultFieldPlace> placesOf(const Case& c) {
    const Mirror m{c.floor};
    const QString surface = surfaceWord(c.floor);
    const QString edge = edgeWord(c.floor);
    std::vector<ResultFieldPlace> out;
    const auto add = [&out](const char* name, const QString& caption, const QRectF& box) {
        out.push_back({QString::fromLatin1(name), caption, box});
    };
    const QRectF distanceBox = m.onLine(152, 278, 150);
    const QRectF insetBox = m.box(445, 252, 140);
    switch (c.kind) {
        case Kind::Shift:
        case Kind::Periscope:
            add("ceilingToTopOfImage",
                surface + QStringLiteral(" \u2013 ") + edge + QStringLiteral(" of image"),
                m.box(78, 28, 140));
            add("ceilingToCenterOfImage", surface + QStringLiteral(" \u2013 centre of image"),
                m.box(232, 166, 150));
            add("ceilingToCenterOfLens", surface + QStringLiteral(" \u2013 centre of lens"),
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
            add("ceilingToCenterOfLens", surface + QStringLiteral(" \u2013 centre of lens"),
                m.box(252, 36, 122));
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

// --- painting ---

class Sheet {
  public:
    Sheet(QPainter& p, const Case& c) : m_p(p), m_m{c.floor} {}

    void surface() {
        const double y = m_m.y(surfaceY);
        m_p.setPen(QPen(theme::ink, 1.4));
        m_p.drawLine(QPointF(8, y), QPointF(592, y));
        m_p.setPen(QPen(theme::inkSoft, 0.8));
        const double dir = m_m.floor ? 1 : -1;  // hatching lies beyond the surface
        for (double x = 12; x < 592; x += 12) {
            m_p.drawLine(QPointF(x, y), QPointF(x + 8, y + 8 * dir));
        }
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

    // The rod from the surface down (up) to the cabinet's middle, on a plate of twice plateHalfWidth.
    void mount(const Geometry& g, double plateHalfWidth) {
        const double cx = g.body.center().x();
        m_p.setBrush(theme::drawingFill);
        m_p.drawRect(m_m.r(QRectF(cx - 5, surfaceY, 10, g.body.top() - surfaceY)));
        m_p.drawRect(m_m.r(QRectF(cx - plateHalfWidth, surfaceY, 2 * plateHalfWidth, 4)));
    }

    // The front glass at the end of the lens barrel.
    void lensFace(const Geometry& g) {
        m_p.setBrush(theme::ink);
        m_p.drawRect(m_m.r(QRectF(g.lens.x() - 2, g.lens.y() - 9, 3, 18)));
        m_p.setBrush(Qt::NoBrush);
    }

    // Cabinet with a lens barrel toward the screen, hung on a rod or flush to the surface.
    void projector(const Geometry& g) {
        m_p.setPen(QPen(theme::ink, 1.1));
        if (g.dropMount) {
            mount(g, 22);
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
        m_p.drawRect(m_m.r(QRectF(g.lens.x(), g.lens.y() - 12, g.body.left() - g.lens.x(), 24)));
        lensFace(g);
    }

    // A folded lens: out of the cabinet, down (up) a vertical tube, then out toward the screen.
    void periscope(const Geometry& g) {
        m_p.setPen(QPen(theme::ink, 1.1));
        mount(g, 22);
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
        mount(g, 30);
        m_p.setBrush(theme::panel);
        m_p.drawRoundedRect(m_m.r(g.body), 6, 6);
        m_p.setBrush(theme::drawingFill);
        m_p.drawRect(m_m.r(QRectF(g.lens.x() - 8, g.body.bottom() - 2, 26, 6)));
        m_p.setBrush(theme::ink);
        m_p.drawEllipse(m_m.p(g.lens), 3, 3);
        m_p.setBrush(Qt::NoBrush);
    }

    // The front view in the lower right corner: image, cabinet front and lens, and the horizontal
    // offset between image centre and lens centre.
    void frontInset() {
        const QRectF frame = m_m.r(QRectF(440, 130, 150, 166));
        m_p.setPen(QPen(theme::panelEdge, 1));
        m_p.setBrush(theme::panel);
        m_p.drawRoundedRect(frame, 6, 6);
        note(m_m.r(QRectF(446, 134, 140, 14)), QStringLiteral("Front view"), Qt::AlignLeft);
        m_p.setPen(QPen(theme::ink, 1));
        m_p.setBrush(theme::imageFill);
        m_p.drawRect(m_m.r(QRectF(452, 176, 126, 60)));
        m_p.setBrush(theme::drawingFill);
        m_p.drawRoundedRect(m_m.r(QRectF(522, 142, 54, 22)), 3, 3);
        m_p.setBrush(theme::ink);
        m_p.drawEllipse(m_m.p(548, 153), 5, 5);
        m_p.setBrush(Qt::NoBrush);
        m_p.setPen(QPen(theme::ink, 1));
        m_p.drawLine(m_m.p(511, 206), m_m.p(519, 206));
        m_p.drawLine(m_m.p(515, 202), m_m.p(515, 210));
        witness(QPointF(515, 206), QPointF(515, 250));
        witness(QPointF(548, 158), QPointF(548, 250));
        dimH(246, 515, 548);
    }

    // A dimension line along x = x between two heights, with arrowheads at both ends.
    void dimV(double x, double y1, double y2) { dim(m_m.p(x, y1), m_m.p(x, y2)); }
    void dimH(double y, double x1, double x2) { dim(m_m.p(x1, y), m_m.p(x2, y)); }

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
                note(QRectF(place.box.x() - 2, place.box.y() - captionHeight, place.box.width() + 40,
                            captionHeight),
                     place.caption, Qt::AlignLeft);
            }
        }
    }

  private:
    void dim(QPointF a, QPointF b) {
        m_p.setPen(QPen(theme::accent, 1.1));
        m_p.drawLine(a, b);
        arrow(a, b);
        arrow(b, a);
    }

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

void paintCase(QPainter& p, const Case& c) {
    const Geometry g = geometryOf(c.kind);
    Sheet s(p, c);
    s.surface();
    s.screen(g.imageTop, g.imageBottom);
    s.beam(g.lens, g.imageTop, g.imageBottom);
    if (c.kind == Kind::Periscope) {
        s.periscope(g);
    } else if (c.kind == Kind::Ust) {
        s.ust(g);
    } else {
        s.projector(g);
    }

    const double imageCentre = (g.imageTop + g.imageBottom) / 2;
    // Right of the longest lens-to-edge caption, so the line never runs through it.
    constexpr double lensToEdgeX = 240;
    const double distanceY = 303;
    const auto projectionDistance = [&](double toX, double fromY) {
        s.witness(QPointF(screenFaceX, g.imageBottom + 10), QPointF(screenFaceX, distanceY + 6));
        s.witness(QPointF(toX, fromY), QPointF(toX, distanceY + 6));
        s.dimH(distanceY, screenFaceX, toX);
    };
    // The lens centre to the image edge, measured beside the beam.
    const auto lensToEdge = [&](double x) {
        s.witness(QPointF(g.lens.x(), g.lens.y()), QPointF(x - 6, g.lens.y()));
        s.witness(QPointF(screenFaceX, g.imageTop), QPointF(x + 6, g.imageTop));
        s.dimV(x, g.lens.y(), g.imageTop);
    };

    switch (c.kind) {
        case Kind::Shift:
        case Kind::Periscope: {
            s.witness(QPointF(screenFaceX, g.imageTop), QPointF(76, g.imageTop));
            s.dimV(70, surfaceY, g.imageTop);
            s.witness(QPointF(screenFaceX, imageCentre), QPointF(230, imageCentre));
            s.dimV(224, surfaceY, imageCentre);
            const double lensDimX = c.kind == Kind::Periscope ? 358 : 380;
            s.witness(QPointF(g.lens.x(), g.lens.y()), QPointF(lensDimX - 6, g.lens.y()));
            s.dimV(lensDimX, surfaceY, g.lens.y());
            projectionDistance(g.lens.x(), g.lens.y() + 12);
            s.frontInset();
            break;
        }
        case Kind::Spider:
            lensToEdge(lensToEdgeX);
            s.witness(QPointF(g.lens.x(), g.lens.y()), QPointF(386, g.lens.y()));
            s.dimV(380, surfaceY, g.lens.y());
            projectionDistance(g.lens.x(), g.lens.y() + 12);
            s.frontInset();
            break;
        case Kind::NonShift:
            projectionDistance(g.lens.x(), g.lens.y() + 12);
            s.note(Mirror{c.floor}.r(QRectF(430, 112, 150, 14)), QStringLiteral("Fixed lens position"),
                   Qt::AlignLeft);
            break;
        case Kind::Valiation3:
        case Kind::Valiation4:
            lensToEdge(lensToEdgeX);
            projectionDistance(g.lens.x(), g.lens.y() + 12);
            break;
        case Kind::Ust: {
            // The top surface faces the ceiling when hung, the image when standing on the floor.
            const double top = c.floor ? g.body.bottom() : g.body.top();
            s.witness(QPointF(g.body.right(), top), QPointF(246, top));
            s.witness(QPointF(screenFaceX, g.imageTop), QPointF(246, g.imageTop));
            s.dimV(240, top, g.imageTop);
            projectionDistance(g.body.right(), g.body.bottom());
            break;
        }
    }
    s.captions(placesOf(c));
}

}  // namespace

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

void ResultDrawing::paint(QPainter& painter, const QString& view) {
    Case c{};
    if (!caseOf(view, c)) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintCase(painter, c);
    painter.restore();
}

}  // namespace projector::ui
