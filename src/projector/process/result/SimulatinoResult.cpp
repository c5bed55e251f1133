#include "projector/process/result/SimulatinoResult.h"

#include "Main.h"
#include "Navigation.h"
#include "projector/catalogue/Conversions.h"
#include "projector/component/Roulette.h"
#include "projector/process/result/ResultTab.h"
#include "projector/ui/ShiftEnvelope.h"
#include "projector/ui/TableLook.h"
#include "projector/ui/Theme.h"

namespace projector::process {

namespace {

constexpr int pickerY = 122;
constexpr int viewX = 244;
constexpr int viewY = 82;
constexpr int tabY = 57;
// The one series whose fixed-offset models are drawn with the other fixed-offset cabinet.
constexpr std::string_view fixedOffsetDrawnAsVariant4Series = "ZRN-10 Series";

QLabel* caption(const QString& text, const QRect& geometry, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setFont(ui::theme::font(ui::theme::smallSize, true));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, ui::theme::inkSoft);
    label->setPalette(pal);
    return label;
}

}  // namespace

SimulatinoResult::SimulatinoResult(Main& main, QWidget* parent)
    : QWidget(parent), m_main(main), m_ceiling(main.isCeiling()) {
    setFixedSize(ui::theme::windowWidth, ui::theme::windowHeight);

    caption(QStringLiteral("Lens"), QRect(16, 88, 220, 20), this);
    caption(QStringLiteral("Lens adapter"), QRect(16, 338, 220, 18), this);
    m_lensAdapter = new QLabel(this);
    m_lensAdapter->setObjectName(QStringLiteral("lensAdapter"));
    m_lensAdapter->setGeometry(16, 358, 220, 26);
    m_lensAdapter->setFont(ui::theme::font(ui::theme::bodySize));
    m_lensAdapter->setStyleSheet(
        QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid %3;"
                       " border-radius: 4px; padding: 0 6px; }")
            .arg(ui::theme::panel.name(), ui::theme::ink.name(), ui::theme::panelEdge.name()));
    m_disableLensReplaceText = ui::makeNote(QStringLiteral("disableLensReplaceText"),
                                            QStringLiteral("This lens cannot be replaced."), this);
    m_disableLensReplaceText->setGeometry(16, 394, 220, 20);

    m_resultFrame = new ui::TableFrame(this);
    m_resultFrame->setObjectName(QStringLiteral("resultFrame"));
    m_resultFrame->setGeometry(viewX - 1, viewY - 1, process::ResultView::viewWidth + 2,
                               process::ResultView::viewHeight + 2);
    m_resultView = new process::ResultView(this);
    m_resultView->move(viewX, viewY);
    m_resultView->setDrawings(main.topImageData().image(), main.frontImageData().image());

    m_resultButton = new process::ResultTab(QStringLiteral("resultButton"), QStringLiteral("Result"), this);
    m_resultButton->move(viewX + 8, tabY);
    m_optionButton = new process::ResultTab(QStringLiteral("optionButton"), QStringLiteral("Option"), this);
    m_optionButton->move(viewX + 8 + process::ResultTab::tabWidth + 4, tabY);
    connect(m_resultButton, &QAbstractButton::clicked, this, &SimulatinoResult::showResultTab);
    connect(m_optionButton, &QAbstractButton::clicked, this, &SimulatinoResult::showOptionTab);

    // The picker shows the row Main has chosen; the screen listens to the person's picks after.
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
    // Main has chosen the lens on entering; the screen takes it over.
    showLens(main.selectedLensID());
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
    const readout::ModelVariant variant = m_main.readout().variant();
    if (variant.hasLensOffsetFromEdge()) {
        view = m_ceiling ? QStringLiteral("result_spider") : QStringLiteral("result_spider_floor");
    } else if (variant.isFixedOffsetWithoutFloorCentre()) {
        view = m_ceiling ? QStringLiteral("result_NonShift_valiation3")
                         : QStringLiteral("result_NonShiftFloor_valiation3");
    } else if (variant.isFixedOffsetWithFloorCentre()) {
        view = m_ceiling ? QStringLiteral("result_NonShift_valiation4")
                         : QStringLiteral("result_NonShiftFloor_valiation4");
    } else if (variant.isShortThrow()) {
        view = m_ceiling ? QStringLiteral("result_qmx4") : QStringLiteral("result_qmx4_floor");
    }
    // The fixed-offset models of this series are drawn with the other fixed-offset cabinet.
    if (m_main.selectModelType() == fixedOffsetDrawnAsVariant4Series &&
        variant.isFixedOffsetWithoutFloorCentre()) {
        view = m_ceiling ? QStringLiteral("result_NonShift_valiation4")
                         : QStringLiteral("result_NonShiftFloor_valiation4");
    }
    return view;
}

QString SimulatinoResult::resultViewOfLens() const {
    if (readout::ModelVariant::isFoldedLens(m_selectedLensName)) {
        return m_ceiling ? QStringLiteral("result_zrnl7150") : QStringLiteral("result_zrnl7150_floor");
    }
    return m_defaultView;
}

void SimulatinoResult::setSelectedLensID(int id) {
    m_main.chooseLens(id);
    showLens(id);
}

void SimulatinoResult::showLens(int id) {
    m_selectedLensID = id;
    if (m_main.findAvailableLens(id) != nullptr) {
        m_selectedLensName = m_main.selectedLensName();
    }
    setSimurationResult(id);
    m_resultView->setView(m_optionShowing ? process::ResultView::optionView : resultViewOfLens());
}

void SimulatinoResult::picked(const component::RouletteEvent& event) {
    m_main.chooseAvailableLens(event.index());
    showLens(m_main.selectedLensID());
}

void SimulatinoResult::setSimurationResult(int id) {
    const readout::LensReadout readout = m_main.readout();
    const readout::ResultPositions at = readout.resultPositions(id);
    const std::string& u = m_main.selectedUnit();

    process::ResultFigures figures;
    const sim::CProjector& p = m_main.projector();
    figures.surfaceToImageCentre = m_ceiling ? p.getCeilingCenterOfScreen(u) : p.getFloorCenterOfScreen(u);
    figures.imageHeight = m_main.screen().getPanelImageSize(u, "H", false);
    figures.imageWidth = m_main.screen().getPanelImageSize(u, "W", false);
    // Under these variants the vertical position is the lens centre's offset from the image centre.
    const std::string& code = m_main.projectorValiationFlag();
    const readout::ModelVariant variant(code);
    figures.lensFromImageCentre = variant.hasLensOffsetFromEdge() || variant.measuresShiftFromImageCentre();
    figures.distanceLow = at.distance.min;
    figures.distanceHigh = at.distance.max;
    if (at.vertical) {
        figures.lensLow = at.vertical->lo;
        figures.lensHigh = at.vertical->hi;
    }
    if (at.horizontal) {
        figures.offsetLow = at.horizontal->lo;
        figures.offsetHigh = at.horizontal->hi;
    }
    m_resultView->setFigures(figures);
    showEnvelope(id);

    const auto label = readout.labelPositions(id);
    m_resultView->setLabelPositions({QPointF(label[0].x, label[0].y), QPointF(label[1].x, label[1].y),
                                     QPointF(label[2].x, label[2].y), QPointF(label[3].x, label[3].y)});
    m_resultView->setCabinetFigures(cabinetFigures(id));
    m_resultView->setSimulatinoResult(readout.resultTexts(id));
    m_lensAdapter->setText(QString::fromStdString(readout.lensAdapterText(id)));
}

void SimulatinoResult::showEnvelope(int id) {
    // Only a lens that shifts has an area to show.
    const std::optional<readout::ShiftEnvelopeFigures> figures = m_main.readout().resultEnvelope(id);
    m_envelope->setVisible(figures.has_value());
    if (figures) {
        m_envelope->setFigures(*figures);
    }
}

process::CabinetFigures SimulatinoResult::cabinetFigures(int id) const {
    // The drawings show the cabinet of the width x height x depth text and the lens's dimensions.
    process::CabinetFigures c;
    process::readCabinetSize(QString::fromStdString(m_main.whd()), c);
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
    m_resultView->setView(process::ResultView::optionView);
    activate(m_optionButton, m_resultButton);
}

void SimulatinoResult::activate(process::ResultTab* active, process::ResultTab* inactive) {
    active->setActive(true);
    active->raise();
    inactive->setActive(false);
    inactive->stackUnder(m_resultFrame);
}

}  // namespace projector::process
