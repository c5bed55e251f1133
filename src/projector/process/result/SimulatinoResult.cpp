/*
 * Runs the result screen: a lens picker, the drawing with its two tabs, the adapter text, the
 * setup notes and the shift area. Main holds the chosen lens and the read-out; the screen keeps a
 * copy of the lens ID and name and pushes the figures into its widgets. Every change of lens ends
 * in showLens(), which first loads the new content and then sets the view. The tabs change only
 * which view is set, and reuse the content already loaded.
 */
#include "projector/process/result/SimulatinoResult.h"

#include "Main.h"
#include "Navigation.h"
#include "projector/component/Roulette.h"
#include "projector/process/result/ResultTab.h"
#include "projector/readout/Captions.h"
#include "projector/readout/SetupNotes.h"
#include "projector/theme/Theme.h"
#include "projector/ui/SetupNoteLine.h"
#include "projector/ui/ShiftEnvelope.h"
#include "projector/ui/TableLook.h"

namespace projector::process {

namespace {

constexpr int pickerY = 122;
constexpr int viewX = 244;
constexpr int viewY = 82;
// A tab placed here ends at y 83 while the frame starts at 81, so the two overlap by two rows and
// their stacking order decides which one shows there.
constexpr int tabY = 57;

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
    // The note's length is passed along with its data, so the conversion does not rely on a
    // terminating zero.
    m_disableLensReplaceText =
        ui::makeNote(QStringLiteral("disableLensReplaceText"),
                     QString::fromUtf8(readout::caption::lensFixedNote.data(),
                                       static_cast<qsizetype>(readout::caption::lensFixedNote.size())),
                     this);
    m_disableLensReplaceText->setGeometry(16, 394, 220, 20);

    m_resultFrame = new ui::TableFrame(this);
    m_resultFrame->setObjectName(QStringLiteral("resultFrame"));
    // One pixel larger than the view on each side, so the frame's edge stays visible around it.
    // The view is created after the frame and therefore lies on top of it.
    m_resultFrame->setGeometry(viewX - 1, viewY - 1, process::ResultView::viewWidth + 2,
                               process::ResultView::viewHeight + 2);
    m_resultView = new process::ResultView(this);
    m_resultView->move(viewX, viewY);
    m_resultView->setDrawings(main.topImageData().image(), main.frontImageData().image());

    m_resultButton = new process::ResultTab(QStringLiteral("resultButton"), QStringLiteral("Result"), this);
    m_resultButton->move(viewX + 8, tabY);
    m_optionButton = new process::ResultTab(QStringLiteral("optionButton"), QStringLiteral("Option"), this);
    // The result tab starts at x 252 and is 130 wide, so with the gap of 4 this one starts at 386.
    m_optionButton->move(viewX + 8 + process::ResultTab::tabWidth + 4, tabY);
    connect(m_resultButton, &QAbstractButton::clicked, this, &SimulatinoResult::showResultTab);
    connect(m_optionButton, &QAbstractButton::clicked, this, &SimulatinoResult::showOptionTab);

    // The picker shows the row Main has chosen; the screen listens to the person's picks after.
    const catalogue::EntryList& lenses = main.availableLensList();
    m_picker = new component::Roulette(QStringLiteral("model"), 200, 200, 4, this);
    m_picker->setObjectName(QStringLiteral("lensPicker"));
    m_picker->setAccessibleName(QStringLiteral("Lens"));
    m_picker->init(lenses, main.selectedLensIndex(), 4);
    // Connected after init() so that no selection made while filling the picker can reach
    // picked(), which uses widgets created further down.
    connect(m_picker, &component::Roulette::selected, this, &SimulatinoResult::picked);
    // More than five lenses shift the picker 7 to the left: six put it at x 21, five at x 28.
    m_picker->move(lenses.size() > 5 ? 21 : 28, pickerY);

    m_envelope = new ui::ShiftEnvelope(this);
    m_envelope->move(204, 430);
    // Beside the tabs, above the drawing whose figures it speaks of.
    m_setupNotes = new ui::SetupNoteLine(this);
    // The notes start at x 524, which is 8 after the end of the option tab, and stop 10 short of
    // the window's right edge.
    m_setupNotes->setGeometry(viewX + 8 + 2 * process::ResultTab::tabWidth + 12, tabY - 1,
                              theme::windowWidth - 10 - (viewX + 8 + 2 * process::ResultTab::tabWidth + 12),
                              30);
    // Two lines in the room beside the tabs.
    m_setupNotes->setFont(theme::font(theme::smallSize - 2));

    // Has to be set before showLens(), because resultViewOfLens() picks the view from it together
    // with the lens name.
    m_viewChoice = {m_ceiling, main.shiftFlag(), main.readout().variant(), main.selectModelType()};
    m_defaultView = drawing::defaultViewOf(m_viewChoice);
    // Main has chosen the lens on entering; the screen takes it over.
    showLens(main.selectedLensID());
    m_disableLensReplaceText->setVisible(!main.enableLensReplace());
    activate(m_resultButton, m_optionButton);
}

SimulatinoResult::~SimulatinoResult() = default;

QString SimulatinoResult::resultViewOfLens() const {
    return drawing::resultViewOf(m_viewChoice, m_selectedLensName);
}

// Main must choose the lens before showLens() runs, since the name and the read-out are fetched
// from Main there.
void SimulatinoResult::setSelectedLensID(int id) {
    m_main.chooseLens(id);
    showLens(id);
}

void SimulatinoResult::showLens(int id) {
    m_selectedLensID = id;
    // For an ID that is not among the available lenses the previous name stays, and the result
    // view is then picked by that name.
    if (m_main.findAvailableLens(id) != nullptr) {
        m_selectedLensName = m_main.selectedLensName();
    }
    setSimurationResult(id);
    // Comes after the content is stored, because setView() is what fills the text fields; storing
    // alone would leave the old values standing. With the option tab open, a new lens keeps the
    // option view.
    m_resultView->setView(m_optionShowing ? process::ResultView::optionView : resultViewOfLens());
}

void SimulatinoResult::picked(const component::RouletteEvent& event) {
    // The event carries a row of the picker, not a lens ID, so the ID is read back from Main once
    // the row is chosen.
    m_main.chooseAvailableLens(event.index());
    showLens(m_main.selectedLensID());
}

void SimulatinoResult::setSimurationResult(int id) {
    const readout::LensReadout readout = m_main.readout();
    m_resultView->setContent(drawing::contentOf(readout, id));
    showEnvelope(id);
    m_lensAdapter->setText(QString::fromStdString(readout.lensAdapterText(id)));
    const readout::SetupNotes setup(readout);
    QStringList notes;
    for (const std::string& note : setup.result(id)) {
        notes << QString::fromStdString(note);
    }
    m_setupNotes->setNotes(notes);
    // What the drawing does not show as a figure, for anyone who hears the screen: the throw ratio
    // and the notes.
    QStringList description;
    // A lens without a throw ratio gets no such sentence. Otherwise a ratio text of "1.2:1" is
    // read as the caption followed by ": 1.2:1.", and the notes come after it, separated by
    // blanks.
    if (const std::string ratio = setup.throwRatio(id); !ratio.empty()) {
        description << QString::fromUtf8(
                           readout::setupNoteCaption::throwRatio.data(),
                           static_cast<qsizetype>(readout::setupNoteCaption::throwRatio.size())) +
                           QStringLiteral(": ") + QString::fromStdString(ratio) + QLatin1Char('.');
    }
    description << notes;
    m_resultView->setAccessibleDescription(description.join(QLatin1Char(' ')));
}

void SimulatinoResult::showEnvelope(int id) {
    // Only a lens that shifts has an area to show.
    const std::optional<readout::ShiftEnvelopeFigures> figures = m_main.readout().resultEnvelope(id);
    // Without figures the area is only hidden and keeps its last ones, which do not show because
    // new figures are set whenever it becomes visible again.
    m_envelope->setVisible(figures.has_value());
    if (figures) {
        m_envelope->setFigures(*figures);
    }
}

void SimulatinoResult::showResultTab() {
    m_optionShowing = false;
    // The lens may have changed while the option tab was open, so the view is worked out anew from
    // the current lens name.
    m_resultView->setView(resultViewOfLens());
    activate(m_resultButton, m_optionButton);
}

void SimulatinoResult::showOptionTab() {
    m_optionShowing = true;
    m_resultView->setView(process::ResultView::optionView);
    activate(m_optionButton, m_resultButton);
}

// Expects the two different tabs. Raising the active one lets it cover the frame's top edge, so it
// looks joined to the drawing; the frame's edge runs across the inactive one. Stacking works only
// among siblings, so tabs and frame must keep the same parent.
void SimulatinoResult::activate(process::ResultTab* active, process::ResultTab* inactive) {
    active->setActive(true);
    active->raise();
    inactive->setActive(false);
    inactive->stackUnder(m_resultFrame);
}

}  // namespace projector::process
