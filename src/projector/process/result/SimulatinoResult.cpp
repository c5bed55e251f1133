#include "projector/process/result/SimulatinoResult.h"

#include "Main.h"
#include "projector/component/Roulette.h"
#include "projector/process/result/ResultTab.h"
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
    : QWidget(parent), m_main(main), m_ceiling(main.isCeiling()) {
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
    m_picker->init(lenses, main.selectedLensIndex(), 4);
    connect(m_picker, &component::Roulette::selected, this, &SimulatinoResult::picked);
    m_picker->move(lenses.size() > 5 ? 21 : 28, pickerY);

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
    m_main.chooseLens(id);
    showLens(id);
}

void SimulatinoResult::showLens(int id) {
    m_selectedLensID = id;
    if (m_main.findAvailableLens(id) != nullptr) {
        m_selectedLensName = m_main.selectedLensName();
    }
    setSimurationResult(id);
    m_resultView->setView(m_optionShowing ? ui::ResultView::optionView : resultViewOfLens());
}

void SimulatinoResult::picked(const component::RouletteEvent& event) {
    m_main.setSelectedLensIndex(event.index());
    setSelectedLensID(event.id());
}

void SimulatinoResult::setSimurationResult(int id) {
    const LensReadout readout = m_main.readout();
    const auto at = readout.labelPositions(id);
    m_resultView->setLabelPositions({QPointF(at[0].x, at[0].y), QPointF(at[1].x, at[1].y),
                                     QPointF(at[2].x, at[2].y), QPointF(at[3].x, at[3].y)});
    m_resultView->setSimulatinoResult(readout.resultTexts(id));
    m_lensAdapter->setText(QString::fromStdString(readout.lensAdapterText(id)));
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
