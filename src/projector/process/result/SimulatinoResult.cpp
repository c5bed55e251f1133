#include "projector/process/result/SimulatinoResult.h"

#include <QRegularExpression>

#include "Main.h"
#include "projector/catalogue/Conversions.h"
#include "projector/component/Roulette.h"
#include "projector/process/result/ResultTab.h"
#include "projector/sim/NumberText.h"
#include "projector/ui/ShiftEnvelope.h"
#include "projector/ui/TableLook.h"
#include "projector/ui/Theme.h"

namespace projector::process {

namespace {

namespace theme = ui::theme;

constexpr int pickerY = 122;
constexpr int viewX = 244;
constexpr int viewY = 82;
constexpr int tabY = 57;
constexpr const char* specialLens = "ZRNL-7150";

bool isOneOf(const std::string& v, std::initializer_list<const char*> codes) {
    for (const char* c : codes) {
        if (v == c) {
            return true;
        }
    }
    return false;
}

std::string rangeText(double lo, double hi) {
    return sim::numberText(lo) + " to " + sim::numberText(hi);
}

// A dimension text is shown only where the drawing has a place for it: neither position 0 nor 999.
bool placed(double x, double y) {
    return x != 999 && x != 0 && y != 999 && y != 0;
}

QLabel* caption(const QString& text, const QRect& geometry, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setFont(theme::font(theme::smallSize, true));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, theme::inkSoft);
    label->setPalette(pal);
    return label;
}

}  // namespace

SimulatinoResult::SimulatinoResult(Main& main, QWidget* parent)
    : QWidget(parent),
      m_main(main),
      m_ceiling(main.howToUse() == "Ceiling"),
      m_code(main.projectorValiationFlag()),
      m_unit(main.selectedUnit()),
      m_unitText(main.unitString()) {
    setFixedSize(theme::windowWidth, theme::windowHeight);

    caption(QStringLiteral("Lens"), QRect(16, 88, 220, 20), this);
    caption(QStringLiteral("Lens adapter"), QRect(16, 338, 220, 18), this);
    m_lensAdapter = new QLabel(this);
    m_lensAdapter->setObjectName(QStringLiteral("lensAdapter"));
    m_lensAdapter->setGeometry(16, 358, 220, 26);
    m_lensAdapter->setFont(theme::font(theme::bodySize));
    m_lensAdapter->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid %3;"
                                                " border-radius: 4px; padding: 0 6px; }")
                                     .arg(theme::panel.name(), theme::ink.name(), theme::panelEdge.name()));
    m_disableLensReplaceText = ui::makeNote(QStringLiteral("disableLensReplaceText"),
                                            QStringLiteral("This lens cannot be replaced."), this);
    m_disableLensReplaceText->setGeometry(16, 394, 220, 20);

    m_resultFrame = new ui::TableFrame(this);
    m_resultFrame->setObjectName(QStringLiteral("resultFrame"));
    m_resultFrame->setGeometry(viewX - 1, viewY - 1, ui::ResultView::viewWidth + 2,
                               ui::ResultView::viewHeight + 2);
    m_resultView = new ui::ResultView(this);
    m_resultView->move(viewX, viewY);
    m_resultView->setDrawings(main.topImageData(), main.frontImageData());

    m_resultButton = new ui::ResultTab(QStringLiteral("resultButton"), QStringLiteral("Result"), this);
    m_resultButton->move(viewX + 8, tabY);
    m_optionButton = new ui::ResultTab(QStringLiteral("optionButton"), QStringLiteral("Option"), this);
    m_optionButton->move(viewX + 8 + ui::ResultTab::tabWidth + 4, tabY);
    connect(m_resultButton, &QAbstractButton::clicked, this, &SimulatinoResult::showResultTab);
    connect(m_optionButton, &QAbstractButton::clicked, this, &SimulatinoResult::showOptionTab);

    // The picker reports its initial row on init; that highlight is not a choice, so the screen
    // listens only afterwards.
    const catalogue::EntryList& lenses = main.availableLensList();
    m_picker = new component::Roulette(QStringLiteral("model"), 200, 200, 4, this);
    m_picker->setObjectName(QStringLiteral("lensPicker"));
    m_picker->setAccessibleName(QStringLiteral("Lens"));
    m_picker->init(lenses, main.selectedLensIndex(), 4);
    connect(m_picker, &component::Roulette::selected, this, &SimulatinoResult::picked);
    m_picker->move(lenses.size() > 5 ? 21 : 28, pickerY);

    m_envelope = new ui::ShiftEnvelope(this);
    m_envelope->move(204, 430);

    m_defaultView = decideDefaultView();
    setSelectedLensID(main.selectedLensID());
    m_disableLensReplaceText->setVisible(!main.enableLensReplace());
    activate(m_resultButton, m_optionButton);
}

SimulatinoResult::~SimulatinoResult() = default;

QString SimulatinoResult::decideDefaultView() const {
    QString view;
    if (m_main.shiftFlag()) {
        view = m_ceiling ? QStringLiteral("result") : QStringLiteral("resultFloor");
    } else {
        view = m_ceiling ? QStringLiteral("result_NonShift") : QStringLiteral("result_NonShiftFloor");
    }
    const std::string& spider = m_main.spiderFlag();
    if (spider == "1") {
        view = m_ceiling ? QStringLiteral("result_spider") : QStringLiteral("result_spider_floor");
    } else if (spider == "3") {
        view = m_ceiling ? QStringLiteral("result_NonShift_valiation3")
                         : QStringLiteral("result_NonShiftFloor_valiation3");
    } else if (spider == "4") {
        view = m_ceiling ? QStringLiteral("result_NonShift_valiation4")
                         : QStringLiteral("result_NonShiftFloor_valiation4");
    } else if (isOneOf(spider, {"5", "6"})) {
        view = m_ceiling ? QStringLiteral("result_qmx4") : QStringLiteral("result_qmx4_floor");
    }
    // The fixed-offset models of this series are drawn with the other fixed-offset cabinet.
    if (m_main.selectModelType() == "ZRN-10 Series" && m_main.projectorValiationFlag() == "3") {
        view = m_ceiling ? QStringLiteral("result_NonShift_valiation4")
                         : QStringLiteral("result_NonShiftFloor_valiation4");
    }
    return view;
}

QString SimulatinoResult::resultViewOfLens() const {
    if (m_selectedLensName == specialLens) {
        return m_ceiling ? QStringLiteral("result_zrnl7150") : QStringLiteral("result_zrnl7150_floor");
    }
    return m_defaultView;
}

void SimulatinoResult::setSelectedLensID(int id) {
    m_selectedLensID = id;
    m_main.setSelectedLensID(id);
    for (const catalogue::Entry& lens : m_main.availableLensList()) {
        if (lens.id() == id) {
            m_selectedLensName = lens.text("model");
            m_main.setSelectedLensName(m_selectedLensName);
            break;
        }
    }
    setSimurationResult(id);
    m_resultView->setView(m_optionShowing ? ui::ResultView::optionView : resultViewOfLens());
}

void SimulatinoResult::picked(const component::RouletteEvent& event) {
    m_main.setSelectedLensIndex(event.index());
    setSelectedLensID(event.id());
}

void SimulatinoResult::setSimurationResult(int id) {
    const sim::CProjector& p = m_main.projector();
    const std::string& u = m_unit;
    const std::string withUnit = " " + m_unitText;  // number and unit name two spaces apart
    const auto num = [](double v) { return sim::numberText(v); };
    ui::ResultTexts t;

    const std::string edgeText =
        (m_ceiling ? p.getCeilingTopOfTheScreen(u) : p.getFloorBottomOfTheScreen(u)) + withUnit;
    if (m_code == "1") {
        t.ceilingToTopText = p.getCenterOfLensFromEdgeOfScreen(u) + m_unitText;
    } else {
        t.ceilingToTopText = edgeText;
        t.ceilingToCenterOfImageText =
            num(m_ceiling ? p.getCeilingCenterOfScreen(u) : p.getFloorCenterOfScreen(u)) + withUnit;
    }

    double distanceMin = ui::ResultFigures::none;
    double distanceMax = ui::ResultFigures::none;
    if (p.getIsShortFocusFixation(id)) {
        distanceMin = distanceMax = p.getThrowDistance(id, u, "");
        t.projectionDistanceText = num(distanceMin);
    } else {
        distanceMin = p.getThrowDistance(id, u, "MIN");
        distanceMax = p.getThrowDistance(id, u, "MAX");
        t.projectionDistanceText =
            distanceMin != distanceMax ? rangeText(distanceMin, distanceMax) : num(distanceMin);
    }
    t.projectionDistanceText += withUnit;

    const auto one = [](double v) { return Position{v, v, false}; };
    const auto both = [](double lo, double hi) { return Position{lo, hi, true}; };
    std::optional<Position> vertical;
    std::optional<Position> horizontal;
    if (!p.getEnableLensShift(id)) {
        vertical = one(p.getInitialVerticalPosition(id, u));
        horizontal = one(p.getInitialHorizontalPosition(id, u));
    } else if (m_main.shiftFlag() && m_main.enableShiftSim() && m_main.fixedDirection() == "Fixed Vertical") {
        vertical = one(p.getCeilingBottomCabinet(id, u));
        horizontal = both(p.getAvailableHorizontalLensShift(id, u, "MIN"),
                          p.getAvailableHorizontalLensShift(id, u, "MAX"));
    } else if (m_main.shiftFlag() && m_main.enableShiftSim()) {
        vertical = both(p.getAvailableVerticalLensShift(id, u, "MIN"),
                        p.getAvailableVerticalLensShift(id, u, "MAX"));
        horizontal = one(p.getCenterOfTheScreenCenterOfTheLens(u));
    } else if (m_main.shiftFlag()) {
        vertical = both(p.getVerticalLensShift(id, u, "MIN"), p.getVerticalLensShift(id, u, "MAX"));
        horizontal = both(p.getHorizontalLensShift(id, u, "MIN"), p.getHorizontalLensShift(id, u, "MAX"));
    }
    const auto text = [&](const std::optional<Position>& at) {
        if (!at) {
            return std::string();
        }
        return at->range ? rangeText(at->lo, at->hi) : num(at->lo);
    };

    ui::ResultFigures figures;
    figures.surfaceToImageCentre = m_ceiling ? p.getCeilingCenterOfScreen(u) : p.getFloorCenterOfScreen(u);
    figures.imageHeight = m_main.screen().getPanelImageSize(u, "H", false);
    figures.imageWidth = m_main.screen().getPanelImageSize(u, "W", false);
    // Under these variants the vertical position is the lens centre's offset from the image centre.
    figures.lensFromImageCentre = isOneOf(m_code, {"1", "2"});
    figures.distanceLow = distanceMin;
    figures.distanceHigh = distanceMax;
    if (vertical) {
        figures.lensLow = vertical->lo;
        figures.lensHigh = vertical->hi;
    }
    if (horizontal) {
        figures.offsetLow = horizontal->lo;
        figures.offsetHigh = horizontal->hi;
    }
    m_resultView->setFigures(figures);
    showEnvelope(id, vertical, horizontal);

    const std::string verticalText = text(vertical);
    const std::string horizontalText = text(horizontal);
    t.ceilingToCenterOfLensText = verticalText.empty() ? verticalText : verticalText + withUnit;
    t.CenterToCenterText = horizontalText.empty() ? horizontalText : horizontalText + withUnit;

    const auto twoLines = [](const std::string& mm, const std::string& inch) {
        return mm + " mm\n(" + inch + " inch)";
    };
    if (placed(p.getProjectorInformation01PosX(id), p.getProjectorInformation01PosY(id))) {
        t.pi[0] = twoLines(p.getProjectorInformation01mm(id), p.getProjectorInformation01inch(id));
    }
    if (placed(p.getProjectorInformation02PosX(id), p.getProjectorInformation02PosY(id))) {
        t.pi[1] = twoLines(p.getProjectorInformation02mm(id), p.getProjectorInformation02inch(id));
    }
    if (placed(p.getProjectorInformation03PosX(id), p.getProjectorInformation03PosY(id))) {
        t.pi[2] = p.getProjectorInformation03mm(id) + " mm(" + p.getProjectorInformation03inch(id) + " inch)";
    }
    t.pi[3] = p.getProjectorInformation04mm(id) + " mm";
    t.pi[4] = "TYPE" + num(p.getProjectorInformation05(id));
    if (placed(p.getProjectorInformation06PosX(id), p.getProjectorInformation06PosY(id))) {
        t.pi[5] = twoLines(p.getProjectorInformation06mm(id), p.getProjectorInformation06inch(id));
    }

    if (isOneOf(m_code, {"3", "4"})) {
        t.centerDistanceText = p.getCenterOfLensFromEdgeOfScreen(u) + withUnit;
    } else if (isOneOf(m_code, {"5", "6"})) {
        t.centerDistanceText = edgeText;
        t.ceilingToCenterOfLensText.clear();
        t.CenterToCenterText.clear();
    }
    t.whd = m_main.whd();

    m_resultView->setLabelPositions(
        {QPointF(p.getProjectorInformation01PosX(id), p.getProjectorInformation01PosY(id)),
         QPointF(p.getProjectorInformation02PosX(id), p.getProjectorInformation02PosY(id)),
         QPointF(p.getProjectorInformation03PosX(id), p.getProjectorInformation03PosY(id)),
         QPointF(p.getProjectorInformation06PosX(id), p.getProjectorInformation06PosY(id))});
    m_resultView->setCabinetFigures(cabinetFigures(id));
    m_resultView->setSimulatinoResult(t);

    const std::string adaptor = p.getLensAdaptor(id);
    m_lensAdapter->setText(QString::fromStdString(adaptor.empty() ? std::string(" - ") : adaptor));
}

void SimulatinoResult::showEnvelope(int id, const std::optional<Position>& vertical,
                                    const std::optional<Position>& horizontal) {
    const sim::CProjector& p = m_main.projector();
    // Only a lens that shifts has an area to show.
    const bool shown = m_main.shiftFlag() && p.getEnableLensShift(id);
    m_envelope->setVisible(shown);
    if (!shown) {
        return;
    }
    ui::ShiftEnvelopeFigures f =
        ui::shiftEnvelopeOf(p, m_main.screen(), id, m_unit, !m_ceiling, isOneOf(m_code, {"2"}));
    f.lens = QString::fromStdString(m_selectedLensName);
    // The folded lens's height is its own fitted figure, not a shifted position: no fixed line.
    if (m_main.enableShiftSim() && vertical && horizontal && m_selectedLensName != specialLens) {
        // The fixed position and what the lens can still reach on the other axis, as shown above.
        const bool fixedVertical = m_main.fixedDirection() == "Fixed Vertical";
        const Position& fixed = fixedVertical ? *vertical : *horizontal;
        const Position& other = fixedVertical ? *horizontal : *vertical;
        f.fixed = fixedVertical ? ui::ShiftEnvelopeFigures::Fixed::Vertical
                                : ui::ShiftEnvelopeFigures::Fixed::Horizontal;
        f.value = fixed.lo;
        f.reachLow = other.lo;
        f.reachHigh = other.hi;
        f.headroom = fixedVertical ? ui::shiftHeadroom(f.value, f.vLow, f.vHigh, m_unit)
                                   : ui::shiftHeadroom(f.value, f.hLow, f.hHigh, m_unit);
        f.reachable =
            fixedVertical ? f.vLow <= f.value && f.value <= f.vHigh : f.hLow <= f.value && f.value <= f.hHigh;
    }
    m_envelope->setFigures(f);
}

ui::CabinetFigures SimulatinoResult::cabinetFigures(int id) const {
    // The drawings show the cabinet of the width x height x depth text and the lens's dimensions.
    ui::CabinetFigures c;
    static const QRegularExpression whd(
        QStringLiteral("^\\s*([0-9.]+)\\s*[xX]\\s*([0-9.]+)\\s*[xX]\\s*([0-9.]+)\\s*(mm)?\\s*$"));
    const auto match = whd.match(QString::fromStdString(m_main.whd()));
    if (match.hasMatch()) {
        c.width = match.captured(1).toDouble();
        c.height = match.captured(2).toDouble();
        c.depth = match.captured(3).toDouble();
    }
    const sim::CProjector& p = m_main.projector();
    c.lensCentreHeight = catalogue::toNumber(p.getProjectorInformation01mm(id));
    c.holeToLensFront = catalogue::toNumber(p.getProjectorInformation02mm(id));
    c.holeToLensCentre = catalogue::toNumber(p.getProjectorInformation03mm(id));
    c.lensProtrusion = catalogue::toNumber(p.getProjectorInformation04mm(id));
    c.lensCentreFromSide = catalogue::toNumber(p.getProjectorInformation06mm(id));
    return c;
}

void SimulatinoResult::showResultTab() {
    m_optionShowing = false;
    m_resultView->setView(resultViewOfLens());
    activate(m_resultButton, m_optionButton);
}

void SimulatinoResult::showOptionTab() {
    m_optionShowing = true;
    m_resultView->setView(ui::ResultView::optionView);
    activate(m_optionButton, m_resultButton);
}

void SimulatinoResult::activate(ui::ResultTab* active, ui::ResultTab* inactive) {
    active->setActive(true);
    active->raise();
    inactive->setActive(false);
    inactive->stackUnder(m_resultFrame);
}

}  // namespace projector::process
