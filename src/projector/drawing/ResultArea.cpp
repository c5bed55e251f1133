/*
 * Holds what is shown for one lens and paints it as a 600 x 340 picture, either an installation
 * drawing or the option view with the top and front drawings. Content comes from the read-out
 * through contentOf, and the view's name from defaultViewOf or resultViewOf. The setters only
 * store; setView then builds the field list from the stored texts and figures, so it has to be
 * called again after new content. paint draws the background and the drawing, and paintValues goes
 * over it with the boxed texts.
 */
#include "projector/drawing/ResultArea.h"

#include <QFontMetrics>
#include <cmath>
#include <map>

#include "projector/theme/Theme.h"

namespace projector::drawing {

namespace {

// The option view's drawing slots.
constexpr double drawingX = 5;
constexpr double topY = 57.35;
constexpr double topWidth = 150.5;
constexpr double frontY = 240;
constexpr double frontWidth = 143.5;

// The option view's fixed places: the legend column on the right, and the cabinet size line.
constexpr double legendX = 448;
constexpr double legendWidth = 146;
const QRectF pi04Box(legendX, 126, legendWidth, 22);
const QRectF pi05Box(legendX, 180, legendWidth, 22);
const QRectF whdBox(180, 310, 300, 22);

// The size of the value texts, and how far a value stands inside its box: the outline and the room
// on either side.
constexpr int valueSize = 13;
constexpr double valueOutline = 1;
constexpr double valuePadding = 4;
constexpr double valueRadius = 3;

// The one series whose fixed-offset models are drawn with the other fixed-offset cabinet.
constexpr std::string_view fixedOffsetDrawnAsVariant4Series = "ZRN-10 Series";

QRectF slot(const QImage& image, double y, double width) {
    if (image.isNull() || image.width() <= 0) {
        return {};
    }
    return {drawingX, y, width, image.height() * (width / image.width())};
}

}  // namespace

// Scans once from left to right with `at` as the cursor; "400 x 150 x 350 mm" gives 400, 150 and
// 350. The figures are written only after the whole text has matched, so a failure half way leaves
// them as they were.
bool readCabinetSize(QStringView text, CabinetFigures& figures) {
    const qsizetype end = text.size();
    qsizetype at = 0;
    const auto skipSpace = [&] {
        // The range from tab to carriage return also takes in line feed, vertical tab and form
        // feed.
        while (at < end && (text[at] == u' ' || (text[at] >= u'\t' && text[at] <= u'\r'))) {
            ++at;
        }
    };
    // A run of digits and points, or an empty view when there is none.
    const auto number = [&] {
        const qsizetype from = at;
        while (at < end && ((text[at] >= u'0' && text[at] <= u'9') || text[at] == u'.')) {
            ++at;
        }
        return text.sliced(from, at - from);
    };
    QStringView parts[3];
    for (int n = 0; n < 3; ++n) {
        skipSpace();
        // The second and third numbers need an x before them; the first must not have one.
        if (n > 0) {
            if (at == end || (text[at] != u'x' && text[at] != u'X')) {
                return false;
            }
            ++at;
            skipSpace();
        }
        parts[n] = number();
        if (parts[n].isEmpty()) {
            return false;
        }
    }
    skipSpace();
    if (text.sliced(at).startsWith(u"mm")) {
        at += 2;
        skipSpace();
    }
    // Anything left over, such as a fourth number or another unit, rejects the text.
    if (at != end) {
        return false;
    }
    figures.width = parts[0].toDouble();
    figures.height = parts[1].toDouble();
    figures.depth = parts[2].toDouble();
    return true;
}

// Gathers one lens's content from the read-out. The result of reading the cabinet text is not
// checked: when it does not parse, width, height and depth stay 0, and featurePoint then gives no
// points.
ResultContent contentOf(const readout::LensReadout& readout, int id) {
    ResultContent c;
    c.texts = readout.resultTexts(id);
    const readout::DrawingFigures d = readout.drawingFigures(id);
    // Assigns only the base part of the figures. The list of filled fields is not known here;
    // setView makes it from the texts.
    static_cast<readout::DrawingFigures&>(c.figures) = d;
    const auto label = readout.labelPositions(id);
    for (std::size_t i = 0; i < label.size(); ++i) {
        c.labelPositions[i] = QPointF(label[i].x, label[i].y);
    }
    // The drawings show the cabinet of the width x height x depth text and the lens's dimensions.
    readCabinetSize(QString::fromStdString(readout.choices().whd), c.cabinet);
    c.cabinet.lensCentreHeight = d.lensCentreHeight;
    c.cabinet.holeToLensFront = d.holeToLensFront;
    c.cabinet.holeToLensCentre = d.holeToLensCentre;
    c.cabinet.lensProtrusion = d.lensProtrusion;
    c.cabinet.lensCentreFromSide = d.lensCentreFromSide;
    // The installation drawing takes the same cabinet size as the top and front drawings. When
    // these are 0, its drawing to scale uses a fixed size in pixels instead.
    c.figures.cabinetHeight = c.cabinet.height;
    c.figures.cabinetDepth = c.cabinet.depth;
    return c;
}

// Picks in three steps, each overriding the one before: lens shift, then the model's variant, then
// the series. A ceiling model without shift starts as "result_NonShift", and a fixed offset
// without floor centre turns that into "result_NonShift_valiation3".
QString defaultViewOf(const ViewChoice& choice) {
    const bool ceiling = choice.ceiling;
    QString view;
    if (choice.modelShift) {
        view = ceiling ? QStringLiteral("result") : QStringLiteral("resultFloor");
    } else {
        view = ceiling ? QStringLiteral("result_NonShift") : QStringLiteral("result_NonShiftFloor");
    }
    const readout::ModelVariant& variant = choice.variant;
    // The first test that holds wins, so the order matters for a variant that would pass more than
    // one. A variant that passes none keeps the view chosen by lens shift.
    if (variant.hasLensOffsetFromEdge()) {
        view = ceiling ? QStringLiteral("result_spider") : QStringLiteral("result_spider_floor");
    } else if (variant.isFixedOffsetWithoutFloorCentre()) {
        view = ceiling ? QStringLiteral("result_NonShift_valiation3")
                       : QStringLiteral("result_NonShiftFloor_valiation3");
    } else if (variant.isFixedOffsetWithFloorCentre()) {
        view = ceiling ? QStringLiteral("result_NonShift_valiation4")
                       : QStringLiteral("result_NonShiftFloor_valiation4");
    } else if (variant.isShortThrow()) {
        view = ceiling ? QStringLiteral("result_qmx4") : QStringLiteral("result_qmx4_floor");
    }
    // The fixed-offset models of this series are drawn with the other fixed-offset cabinet.
    if (choice.series == fixedOffsetDrawnAsVariant4Series && variant.isFixedOffsetWithoutFloorCentre()) {
        // Has to come after the chain above, which has already chosen the valiation3 view for this
        // variant.
        view = ceiling ? QStringLiteral("result_NonShift_valiation4")
                       : QStringLiteral("result_NonShiftFloor_valiation4");
    }
    return view;
}

// A folded lens decides the view by itself, whatever the model's shift, variant or series; only
// ceiling or floor still counts.
QString resultViewOf(const ViewChoice& choice, const std::string& lensName) {
    if (readout::ModelVariant::isFoldedLens(lensName)) {
        return choice.ceiling ? QStringLiteral("result_zrnl7150") : QStringLiteral("result_zrnl7150_floor");
    }
    return defaultViewOf(choice);
}

ResultArea::ResultArea() {
    // The view a fresh result area starts on, before any lens is shown.
    setView(QStringLiteral("result"));
}

// Keeps the current list of filled fields and drops the incoming one, because that list belongs to
// the texts and view last handled by setView, not to the figures.
void ResultArea::setFigures(const ResultFigures& figures) {
    const std::vector<QString> filled = m_figures.filled;
    m_figures = figures;
    m_figures.filled = filled;
}

// Leaves the current view's fields as they are: they hold copies of the earlier texts until
// setView runs again.
void ResultArea::setContent(const ResultContent& content) {
    setTexts(content.texts);
    setFigures(content.figures);
    setLabelPositions(content.labelPositions);
    setCabinetFigures(content.cabinet);
}

// Needs no new setView, since the slots and feature points are worked out from the images whenever
// they are asked for.
void ResultArea::setDrawings(const QImage& top, const QImage& front) {
    m_top = top;
    m_front = front;
}

QRectF ResultArea::topDrawingRect() const {
    return slot(m_top, topY, topWidth);
}

QRectF ResultArea::frontDrawingRect() const {
    return slot(m_front, frontY, frontWidth);
}

// Rebuilds the fields from scratch. The option view places its own boxes and returns early; other
// names take theirs from ResultDrawing, which gives none for a name it does not know.
void ResultArea::setView(const QString& name) {
    m_view = name;
    m_fields.clear();
    if (name == optionView) {
        // Items 0, 1, 2 and 5 have catalogue positions, stored closely packed in four slots, so
        // item 5 reads slot 3. The field name counts from 1, which makes item 5 "projectorInfo06".
        for (std::size_t i : {0u, 1u, 2u, 5u}) {
            const std::size_t slotIndex = i == 5 ? 3 : i;
            const QPointF at = m_labelPositions[slotIndex];
            const std::string& text = m_texts.pi[i];
            // A line break in the text asks for the taller box, 38 instead of 22.
            const int lines = text.find('\n') == std::string::npos ? 1 : 2;
            m_fields.push_back({QStringLiteral("projectorInfo0%1").arg(i + 1),
                                QRectF(at.x(), at.y(), i == 2 ? 150 : 100, lines == 1 ? 22 : 38), text,
                                Qt::AlignLeft | Qt::AlignVCenter, std::nullopt});
        }
        m_fields.push_back({QStringLiteral("projectorInfo04"), pi04Box, m_texts.pi[3],
                            Qt::AlignLeft | Qt::AlignVCenter, std::nullopt});
        m_fields.push_back({QStringLiteral("projectorInfo05"), pi05Box, m_texts.pi[4],
                            Qt::AlignLeft | Qt::AlignVCenter, std::nullopt});
        // Without a size the whole text stays empty, so that no box appears with the bare prefix
        // in it.
        m_fields.push_back({QStringLiteral("txtWHD"), whdBox,
                            m_texts.whd.empty() ? std::string() : "W x H x D : " + m_texts.whd,
                            Qt::AlignLeft | Qt::AlignVCenter, std::nullopt});
        return;
    }
    // Maps field names to the stored texts. It must cover each name the drawing can place, because
    // the lookup with at() below throws for a missing one.
    const std::map<QString, const std::string*> source{
        {QStringLiteral("ceilingToTopOfImage"), &m_texts.ceilingToTopText},
        {QStringLiteral("ceilingToCenterOfImage"), &m_texts.ceilingToCenterOfImageText},
        {QStringLiteral("ceilingToCenterOfLens"), &m_texts.ceilingToCenterOfLensText},
        {QStringLiteral("projectionDistance"), &m_texts.projectionDistanceText},
        {QStringLiteral("centerOfImageToCenterOfLens"), &m_texts.CenterToCenterText},
        {QStringLiteral("centerDistance"), &m_texts.centerDistanceText},
    };
    // A field without a text gets neither caption nor dimension line in the drawing.
    m_figures.filled.clear();
    // The list must be complete before scene() is called: the drawing drops captions and lines,
    // and arranges its boxes, by what is filled.
    for (const auto& [fieldName, text] : source) {
        if (!text->empty()) {
            m_figures.filled.push_back(fieldName);
        }
    }
    // Looping over the member of the returned scene keeps that temporary alive for the whole loop;
    // going through a function that returns a reference to it would not.
    for (const ResultFieldPlace& place : ResultDrawing::scene(name, m_figures).fields) {
        // A field without a text is kept in the list too, with an empty caption; paintValues skips
        // it.
        m_fields.push_back({place.name, place.box, *source.at(place.name), Qt::AlignCenter, place.caption});
    }
}

// Finds the point in the image's pixels from the cabinet's millimetres, then scales it into the
// slot on the page.
std::optional<QPointF> ResultArea::featurePoint(std::size_t label) const {
    // The drawings are drawn at twice their shown size with a margin of 8 of their pixels around
    // the cabinet, the cabinet scaled to the drawing's width.
    constexpr double margin = 8;
    const CabinetFigures& c = m_cabinet;
    // Labels 0 and 3, the lens's height and its distance from the side, are read on the front
    // view; 1 and 2 concern the mount hole, seen from the top.
    const bool front = label == 0 || label == 3;
    const QImage& image = front ? m_front : m_top;
    const QRectF slotRect = front ? frontDrawingRect() : topDrawingRect();
    // Written as !(x > 0) so that NaN is turned away along with zero and negative sizes.
    if (image.isNull() || slotRect.isEmpty() || !(c.width > 0) || !(c.height > 0) || !(c.depth > 0)) {
        return std::nullopt;
    }
    // Pixels per millimetre: an image 816 wide and a cabinet of 400 mm give (816 - 16) / 400 = 2.
    // A lens 100 mm from the side then lies at x = 8 + 200 = 208.
    const double s = (image.width() - 2 * margin) / c.width;
    const double lensX = margin + c.lensCentreFromSide * s;
    QPointF at;
    if (front) {
        // The height is measured up from the cabinet's bottom while y runs down, hence the
        // subtraction: 150 mm high with the lens at 60 gives 8 + 90 * 2 = 188.
        at = QPointF(lensX, margin + (c.height - c.lensCentreHeight) * s);
    } else {
        // The cabinet's front is the lower edge in the top view. This local frontY hides the
        // constant of the same name, which is the front slot's place on the page.
        const double frontY = margin + c.depth * s;
        // The distance from lens to hole has no sign, so the hole is taken to lie on the side
        // toward the cabinet's middle.
        const double towardCentre = c.lensCentreFromSide <= c.width / 2 ? 1.0 : -1.0;
        // The hole's distance is counted from the lens front, which stands ahead of the cabinet by
        // the protrusion. With 120 and 20 mm the hole is 100 mm behind the cabinet's front, so 200
        // pixels up at a scale of 2.
        at = QPointF(lensX + towardCentre * c.holeToLensCentre * s,
                     frontY - (c.holeToLensFront - c.lensProtrusion) * s);
    }
    const double shown = slotRect.width() / image.width();
    const QPointF point = slotRect.topLeft() + at * shown;
    // Figures that do not match the image can put the point outside it; no point is better than a
    // leader ending in empty space.
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()) || !slotRect.contains(point)) {
        return std::nullopt;
    }
    return point;
}

std::vector<ResultArea::LegendRow> ResultArea::legendRows() const {
    // The positioned labels are listed while their figure is shown; the lens front and the bracket
    // always are, at their fixed places beside their values.
    const struct {
        const char* number;
        const char* caption;
        std::size_t item;
    } positioned[] = {
        {"1", "Bottom \u2013 lens centre", 0},
        {"2", "Mount hole \u2013 lens front", 1},
        {"3", "Mount hole \u2013 lens centre", 2},
        {"6", "Side \u2013 lens centre", 5},
    };
    std::vector<LegendRow> rows;
    // Rows close up when an item is missing. With all four shown they start at 14, 34, 54 and 74,
    // clear of the fixed row at 108.
    double y = 14;
    for (const auto& row : positioned) {
        if (!m_texts.pi[row.item].empty()) {
            // The captions hold an en dash, which takes several bytes in UTF-8 and would come out
            // as separate characters through fromLatin1.
            rows.push_back({QString::fromLatin1(row.number), QString::fromUtf8(row.caption), y});
            y += 20;
        }
    }
    // The two fixed rows stand 18 above their value boxes at 126 and 180, so a change to either
    // box has to be made here too.
    rows.push_back({QStringLiteral("4"), QStringLiteral("Lens front \u2013 cabinet front"), 108});
    rows.push_back({QString(), QStringLiteral("Mount bracket"), 162});
    return rows;
}

// Fills the whole area first, so paintValues has to come after it or its boxes would be covered.
void ResultArea::paint(QPainter& p) const {
    p.save();
    p.fillRect(QRectF(0, 0, width, height), theme::panel);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_view == optionView) {
        paintOption(p);
    } else {
        ResultDrawing::paint(p, m_view, m_figures);
    }
    p.restore();
}

// Draws the boxes of the fields that have a text, in the painter's area coordinates. It uses the
// list from the last setView and works for both kinds of view.
void ResultArea::paintValues(QPainter& p) const {
    p.save();
    const QFont font = theme::font(valueSize);
    p.setFont(font);
    // A framed text field keeps half an "x" between its frame and a text set against that side.
    const int indent = QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2;
    for (const AreaField& field : m_fields) {
        if (field.text.empty()) {
            continue;
        }
        // On whole units, as the screen's fields stand.
        const QRectF box(field.box.toAlignedRect());
        const double half = valueOutline / 2;
        p.setPen(QPen(theme::panelEdge, valueOutline));
        p.setBrush(theme::panel);
        // The outline's outer edge runs on the box's rounded corners.
        p.drawRoundedRect(box.adjusted(half, half, -half, -half), valueRadius - half, valueRadius - half);
        // The text loses 5 on either side to outline and padding, so a box 140 wide leaves 130.
        // Centred text stops there; text set to a side is also moved in by the indent.
        QRectF text = box.adjusted(valueOutline + valuePadding, valueOutline, -valueOutline - valuePadding,
                                   -valueOutline);
        if (field.alignment & Qt::AlignLeft) {
            text.setLeft(text.left() + indent);
        }
        if (field.alignment & Qt::AlignRight) {
            text.setRight(text.right() - indent);
        }
        p.setPen(theme::ink);
        p.drawText(text, static_cast<int>(field.alignment), QString::fromStdString(field.text));
    }
    p.restore();
}

// Paints from back to front: the two drawings, their titles, the badges with their leaders, and
// the legend column on the right.
void ResultArea::paintOption(QPainter& p) const {
    if (!m_top.isNull()) {
        p.drawImage(topDrawingRect(), m_top);
    }
    if (!m_front.isNull()) {
        p.drawImage(frontDrawingRect(), m_front);
    }
    p.setFont(theme::font(11));
    p.setPen(theme::inkSoft);
    p.drawText(QRectF(drawingX, topY - 18, 150, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Top view"));
    p.drawText(QRectF(drawingX, frontY - 18, 150, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Front view"));

    // Number badges beside the positioned labels, keyed to the legend.
    const char badges[] = {'1', '2', '3', '6'};
    for (std::size_t i = 0; i < 4; ++i) {
        // Same packing as in setView: the fourth badge belongs to item 5 but uses position 3.
        const std::size_t item = i == 3 ? 5 : i;
        if (m_texts.pi[item].empty()) {
            continue;
        }
        const QPointF at = m_labelPositions[i];
        // Stands 18 left of the value box and 3 below its top, which puts it about level with the
        // middle of a one-line box 22 high.
        const QRectF badge(at.x() - 18, at.y() + 3, 15, 15);
        // A thin leader from the badge to the feature it names on the drawing.
        if (const auto feature = featurePoint(i)) {
            p.setPen(QPen(theme::accent, 0.8));
            p.drawLine(badge.center(), *feature);
            p.setPen(QPen(theme::panel, 1));
            p.setBrush(theme::accent);
            p.drawEllipse(*feature, 2.5, 2.5);
        }
        // The badge is drawn after its leader, which starts at the badge's centre, so the disc
        // hides that end of the line.
        p.setPen(Qt::NoPen);
        p.setBrush(theme::accent);
        p.drawEllipse(badge);
        p.setPen(theme::panel);
        p.setFont(theme::font(10, true));
        p.drawText(badge, Qt::AlignCenter, QString(QLatin1Char(badges[i])));
    }

    // Set again because the badge loop leaves its own font on the painter.
    p.setFont(theme::font(11));
    for (const LegendRow& row : legendRows()) {
        p.setPen(theme::accent);
        // The bracket's row has no number, so nothing is drawn in this column for it.
        p.drawText(QRectF(legendX - 14, row.y, 12, 16), Qt::AlignLeft | Qt::AlignVCenter, row.number);
        p.setPen(theme::inkSoft);
        p.drawText(QRectF(legendX, row.y, legendWidth, 16), Qt::AlignLeft | Qt::AlignVCenter, row.caption);
    }
    p.setPen(QPen(theme::panelEdge, 1));
    p.drawLine(QPointF(legendX - 16, 8), QPointF(legendX - 16, 210));
}

}  // namespace projector::drawing
