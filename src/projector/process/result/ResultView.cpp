#include "projector/process/result/ResultView.h"

#include <QPainter>
#include <cmath>
#include <utility>

#include "projector/process/result/ResultDrawing.h"
#include "projector/ui/Theme.h"

namespace projector::process {

namespace {

// Each field and what it measures, which is how a screen reader names its value on the option view
// (the drawing shows it by where the value stands); on the result views a value is named by the
// caption drawn beside it.
constexpr std::pair<const char*, const char*> fields[] = {
    {"ceilingToTopOfImage", ""},
    {"ceilingToCenterOfImage", ""},
    {"ceilingToCenterOfLens", ""},
    {"projectionDistance", ""},
    {"centerOfImageToCenterOfLens", ""},
    {"centerDistance", ""},
    {"projectorInfo01", "Bottom to lens centre"},
    {"projectorInfo02", "Mount hole to lens front"},
    {"projectorInfo03", "Mount hole to lens centre"},
    {"projectorInfo04", "Lens front to cabinet front"},
    {"projectorInfo05", "Mount bracket"},
    {"projectorInfo06", "Side to lens centre"},
    {"txtWHD", ""},
};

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

QRectF slot(const QImage& image, double y, double width) {
    if (image.isNull() || image.width() <= 0) {
        return {};
    }
    return {drawingX, y, width, image.height() * (width / image.width())};
}

}  // namespace

ResultView::ResultView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("resultView"));
    setFixedSize(viewWidth, viewHeight);
    setAccessibleName(QStringLiteral("Installation drawing"));
    for (const auto& [name, measures] : fields) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setProperty("measures", QString::fromUtf8(measures));
        label->setFont(ui::theme::font(13));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->hide();
        m_fields[label->objectName()] = label;
    }
    // The view a fresh result area starts on, before any lens is shown.
    setView(QStringLiteral("result"));
}

void ResultView::setSimulatinoResult(const readout::ResultTexts& texts) {
    m_texts = texts;
}

void ResultView::setFigures(const ResultFigures& figures) {
    const std::vector<QString> filled = m_figures.filled;
    m_figures = figures;
    m_figures.filled = filled;
    update();
}

void ResultView::setDrawings(const QImage& top, const QImage& front) {
    m_top = top;
    m_front = front;
    update();
}

QRectF ResultView::topDrawingRect() const {
    return slot(m_top, topY, topWidth);
}
QRectF ResultView::frontDrawingRect() const {
    return slot(m_front, frontY, frontWidth);
}

QLabel* ResultView::field(const char* name) {
    return m_fields.at(QString::fromLatin1(name));
}

void ResultView::showField(QLabel* label, const QRectF& box, const std::string& text, Qt::Alignment align,
                           const std::optional<QString>& caption) {
    label->setText(QString::fromStdString(text));
    // Named by the caption the drawing shows beside it, which tells the installation at hand.
    const QString measures = caption ? *caption : label->property("measures").toString();
    label->setAccessibleName(measures.isEmpty() || text.empty()
                                 ? QString::fromStdString(text)
                                 : QStringLiteral("%1: %2").arg(measures, QString::fromStdString(text)));
    label->setGeometry(box.toAlignedRect());
    label->setAlignment(align);
    // A value sits on a white box over the drawing's lines; an empty one leaves no box behind.
    label->setStyleSheet(
        text.empty() ? QStringLiteral("QLabel { background: transparent; }")
                     : QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid %3;"
                                      " border-radius: 3px; padding: 0 4px; }")
                           .arg(ui::theme::panel.name(), ui::theme::ink.name(), ui::theme::panelEdge.name()));
    label->show();
}

void ResultView::setView(const QString& name) {
    m_view = name;
    for (auto& [key, label] : m_fields) {
        label->hide();
    }
    if (name == optionView) {
        for (std::size_t i : {0u, 1u, 2u, 5u}) {
            const std::size_t slotIndex = i == 5 ? 3 : i;
            const QPointF at = m_labelPositions[slotIndex];
            const std::string& text = m_texts.pi[i];
            const int lines = text.find('\n') == std::string::npos ? 1 : 2;
            QLabel* label = m_fields.at(QStringLiteral("projectorInfo0%1").arg(i + 1));
            showField(label, QRectF(at.x(), at.y(), i == 2 ? 150 : 100, lines == 1 ? 22 : 38), text,
                      Qt::AlignLeft | Qt::AlignVCenter);
        }
        showField(field("projectorInfo04"), pi04Box, m_texts.pi[3], Qt::AlignLeft | Qt::AlignVCenter);
        showField(field("projectorInfo05"), pi05Box, m_texts.pi[4], Qt::AlignLeft | Qt::AlignVCenter);
        showField(field("txtWHD"), whdBox, m_texts.whd.empty() ? std::string() : "W x H x D : " + m_texts.whd,
                  Qt::AlignLeft | Qt::AlignVCenter);
    } else {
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
        for (const auto& [fieldName, text] : source) {
            if (!text->empty()) {
                m_figures.filled.push_back(fieldName);
            }
        }
        for (const ResultFieldPlace& place : ResultDrawing::scene(name, m_figures).fields) {
            showField(m_fields.at(place.name), place.box, *source.at(place.name), Qt::AlignCenter,
                      place.caption);
        }
    }
    // The drawing follows the view and the texts (the option view's badges and legend too).
    update();
}

bool readCabinetSize(QStringView text, CabinetFigures& figures) {
    const qsizetype end = text.size();
    qsizetype at = 0;
    const auto skipSpace = [&] {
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
    if (at != end) {
        return false;
    }
    figures.width = parts[0].toDouble();
    figures.height = parts[1].toDouble();
    figures.depth = parts[2].toDouble();
    return true;
}

void ResultView::paintEvent(QPaintEvent*) {
    // Painted afresh every time rather than kept as a picture of the whole area, which would weigh
    // as much as a quarter of the window (at a pixel ratio of 2, 3 MiB) while the screen is up. A
    // report renders the view onto a PDF or a printer the same way, so it stays vector artwork.
    QPainter painter(this);
    painter.fillRect(rect(), ui::theme::panel);
    paintContent(painter);
}

void ResultView::paintContent(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_view == optionView) {
        paintOption(p);
    } else {
        ResultDrawing::paint(p, m_view, m_figures);
    }
}

std::optional<QPointF> ResultView::featurePoint(std::size_t label) const {
    // The drawings are drawn at twice their shown size with a margin of 8 of their pixels around
    // the cabinet, the cabinet scaled to the drawing's width.
    constexpr double margin = 8;
    const CabinetFigures& c = m_cabinet;
    const bool front = label == 0 || label == 3;
    const QImage& image = front ? m_front : m_top;
    const QRectF slotRect = front ? frontDrawingRect() : topDrawingRect();
    if (image.isNull() || slotRect.isEmpty() || !(c.width > 0) || !(c.height > 0) || !(c.depth > 0)) {
        return std::nullopt;
    }
    const double s = (image.width() - 2 * margin) / c.width;
    const double lensX = margin + c.lensCentreFromSide * s;
    QPointF at;
    if (front) {
        at = QPointF(lensX, margin + (c.height - c.lensCentreHeight) * s);
    } else {
        const double frontY = margin + c.depth * s;
        const double towardCentre = c.lensCentreFromSide <= c.width / 2 ? 1.0 : -1.0;
        at = QPointF(lensX + towardCentre * c.holeToLensCentre * s,
                     frontY - (c.holeToLensFront - c.lensProtrusion) * s);
    }
    const double shown = slotRect.width() / image.width();
    const QPointF point = slotRect.topLeft() + at * shown;
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()) || !slotRect.contains(point)) {
        return std::nullopt;
    }
    return point;
}

std::vector<ResultView::LegendRow> ResultView::legendRows() const {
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
    double y = 14;
    for (const auto& row : positioned) {
        if (!m_texts.pi[row.item].empty()) {
            rows.push_back({QString::fromLatin1(row.number), QString::fromUtf8(row.caption), y});
            y += 20;
        }
    }
    rows.push_back({QStringLiteral("4"), QStringLiteral("Lens front \u2013 cabinet front"), 108});
    rows.push_back({QString(), QStringLiteral("Mount bracket"), 162});
    return rows;
}

void ResultView::paintOption(QPainter& p) {
    if (!m_top.isNull()) {
        p.drawImage(topDrawingRect(), m_top);
    }
    if (!m_front.isNull()) {
        p.drawImage(frontDrawingRect(), m_front);
    }
    p.setFont(ui::theme::font(11));
    p.setPen(ui::theme::inkSoft);
    p.drawText(QRectF(drawingX, topY - 18, 150, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Top view"));
    p.drawText(QRectF(drawingX, frontY - 18, 150, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Front view"));

    // Number badges beside the positioned labels, keyed to the legend.
    const char badges[] = {'1', '2', '3', '6'};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t item = i == 3 ? 5 : i;
        if (m_texts.pi[item].empty()) {
            continue;
        }
        const QPointF at = m_labelPositions[i];
        const QRectF badge(at.x() - 18, at.y() + 3, 15, 15);
        // A thin leader from the badge to the feature it names on the drawing.
        if (const auto feature = featurePoint(i)) {
            p.setPen(QPen(ui::theme::accent, 0.8));
            p.drawLine(badge.center(), *feature);
            p.setPen(QPen(ui::theme::panel, 1));
            p.setBrush(ui::theme::accent);
            p.drawEllipse(*feature, 2.5, 2.5);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(ui::theme::accent);
        p.drawEllipse(badge);
        p.setPen(ui::theme::panel);
        p.setFont(ui::theme::font(10, true));
        p.drawText(badge, Qt::AlignCenter, QString(QLatin1Char(badges[i])));
    }

    p.setFont(ui::theme::font(11));
    for (const LegendRow& row : legendRows()) {
        p.setPen(ui::theme::accent);
        p.drawText(QRectF(legendX - 14, row.y, 12, 16), Qt::AlignLeft | Qt::AlignVCenter, row.number);
        p.setPen(ui::theme::inkSoft);
        p.drawText(QRectF(legendX, row.y, legendWidth, 16), Qt::AlignLeft | Qt::AlignVCenter, row.caption);
    }
    p.setPen(QPen(ui::theme::panelEdge, 1));
    p.drawLine(QPointF(legendX - 16, 8), QPointF(legendX - 16, 210));
}

}  // namespace projector::process
