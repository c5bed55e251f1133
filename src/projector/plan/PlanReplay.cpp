/*
 * Replays a stored plan in the running wizard as a queue of ten steps, each of which sets state or
 * clicks a widget and returns whether to go on. The queue advances one step per turn of the event
 * loop and waits while Main is busy. The steps share the wizard's state in Main and the plan, and
 * their order is fixed, because each reads the process, lists or view that the one before left
 * behind. A step that returns false ends the replay on the screen reached so far; lesser
 * mismatches are only noted as problems.
 */
#include "projector/plan/PlanReplay.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTimer>
#include <cmath>

#include "Main.h"
#include "Navigation.h"
#include "projector/shell/MainWindow.h"
#include "projector/sim/NumberText.h"

namespace projector::plan {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// The position of the entry with this id in the list, or -1.
int indexOfId(const catalogue::EntryList& list, int id) {
    // The first match wins when an id occurs twice, and an empty list falls through to -1.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].id() == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The position of the first entry whose aspect text is this one, or -1.
int indexOfAspect(const catalogue::EntryList& list, const std::string& aspect) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].text("aspect") == aspect) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// NaN never equals itself, so a plain == would call two NaN positions different. Here NaN against
// NaN is the same, NaN against 1.5 is not.
bool sameNumber(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

// Main and the window are held by reference and must outlive the replay; the plan is moved into a
// copy of its own.
PlanReplay::PlanReplay(Main& main, shell::MainWindow& window, Plan plan, QObject* parent)
    : QObject(parent), m_main(main), m_window(window), m_plan(std::move(plan)) {}

void PlanReplay::start() {
    m_steps = {
        [this] { return chooseInstallation(); }, [this] { return chooseSeries(); },
        [this] { return chooseModel(); },        [this] { return chooseScreenAspect(); },
        [this] { return chooseImageAspect(); },  [this] { return chooseFit(); },
        [this] { return toDistance(); },         [this] { return toShiftSimulation(); },
        [this] { return toFixedPosition(); },    [this] { return toResult(); },
    };
    // Position and problems are reset so that the same object can replay its plan again after it
    // has finished.
    m_next = 0;
    m_problems.clear();
    m_running = true;
    // The first step runs inside this call unless Main is busy, and if it fails finished() is
    // emitted before start() returns. Connect to the signal first.
    runNext();
}

// True says only that the wizard stands on the result screen. problems() may still hold notes, for
// example that another lens is shown than the plan's.
bool PlanReplay::reachedResult() const {
    return m_main.currentProcess() == processName::SimulatinoResult;
}

void PlanReplay::runNext() {
    // A step may have started a catalogue read or drawing loads; the next one waits for them.
    if (m_main.isBusy()) {
        // Polls again after 1 ms instead of blocking, since the pending work needs the event loop
        // to complete.
        QTimer::singleShot(1, this, &PlanReplay::runNext);
        return;
    }
    // Tested after the busy check, so the end of a full replay also waits for whatever the last
    // step started. A failed step finishes at once.
    if (m_next >= m_steps.size()) {
        finish();
        return;
    }
    if (!m_steps[m_next++]()) {
        finish();
        return;
    }
    // Going through a zero timer lets pending events be handled between steps and keeps the steps
    // from nesting inside one another.
    QTimer::singleShot(0, this, &PlanReplay::runNext);
}

void PlanReplay::finish() {
    // Cleared before the signal, so that a slot on finished() already sees isRunning() as false.
    m_running = false;
    emit finished();
}

// Finds the button by object name in the current view only. False means no view, no such button or
// a disabled one; true means only that it was clicked, so the callers compare Main's state with
// the plan afterwards.
bool PlanReplay::clickPart(const QString& name) {
    QWidget* view = m_window.currentView();
    auto* button = view != nullptr ? view->findChild<QAbstractButton*>(name) : nullptr;
    if (button == nullptr || !button->isEnabled()) {
        return false;
    }
    button->click();
    return true;
}

bool PlanReplay::chooseInstallation() {
    m_main.start();
    const bool ceiling = m_plan.installation == "Ceiling";
    // Any installation text other than "Ceiling" clicks the floor card. The result is ignored
    // because the comparison below decides: howToUse() must equal the plan's text exactly.
    clickPart(ceiling ? QStringLiteral("ceilingInstallation") : QStringLiteral("floorInstallation"));
    if (m_main.howToUse() != m_plan.installation) {
        problem(QStringLiteral("The installation \"%1\" cannot be chosen.").arg(qs(m_plan.installation)));
        return false;
    }
    m_main.next();
    return true;
}

bool PlanReplay::chooseSeries() {
    const QString series = qs(m_plan.series);
    QWidget* view = m_window.currentView();
    // The card's object name is the series name. The lookup is done here and not by clickPart(),
    // which would not tell a missing card from a disabled one, and each has its own message.
    auto* button = view != nullptr ? view->findChild<QAbstractButton*>(series) : nullptr;
    if (button == nullptr) {
        problem(QStringLiteral("The series \"%1\" is not in the catalogue.").arg(series));
        return false;
    }
    if (!button->isEnabled()) {
        problem(QStringLiteral("The series \"%1\" is not offered for %2 installation.")
                    .arg(series, qs(m_plan.installation).toLower()));
        return false;
    }
    button->click();  // reads the catalogue; the next step waits for it
    return true;
}

bool PlanReplay::chooseModel() {
    // runNext() has waited until Main is idle, so the read has ended by now; not being on this
    // process is taken as its failure.
    if (m_main.currentProcess() != processName::InputBasicData1) {
        problem(QStringLiteral("The catalogue could not be read."));
        return false;
    }
    const auto& models =
        m_main.howToUse() == "Ceiling" ? m_main.ceilingProjectorXML() : m_main.floorProjectorXML();
    // The index counts within the list for this installation, so it must not be used with the
    // other list, where the same id may stand elsewhere.
    const int index = indexOfId(models, m_plan.modelId);
    if (index < 0) {
        problem(QStringLiteral("The model \"%1\" (id %2) is not in the catalogue for %3 installation.")
                    .arg(qs(m_plan.modelName))
                    .arg(m_plan.modelId)
                    .arg(qs(m_plan.installation).toLower()));
        return false;
    }
    // The id decides, as for every entry; a name that does not go with it is said.
    const std::string named = models[static_cast<std::size_t>(index)].text("model");
    if (named != m_plan.modelName) {
        problem(QStringLiteral("The plan names the model \"%1\", but its id %2 is the model \"%3\" in the "
                               "catalogue, which is used.")
                    .arg(qs(m_plan.modelName))
                    .arg(m_plan.modelId)
                    .arg(qs(named)));
    }
    // The screen starts its pickers and its size on what the state holds, as on a later visit.
    m_main.setSelectedModelIndex(index);
    m_main.setScreenSize(m_plan.screenSize);
    m_main.setSelectedScreenSizeUnit(m_plan.screenSizeUnit);
    m_main.setSelectedDirection(m_plan.screenSizeDirection);
    // The wizard is already on this process. Navigating to it again sets the screen up from the
    // values just stored, so they have to be stored first.
    m_main.navigateTo(std::string(processName::InputBasicData1));
    return true;
}

int PlanReplay::offeredAspect(const catalogue::EntryList& aspects, const std::string& aspect,
                              const QString& kind) {
    const int index = indexOfAspect(aspects, aspect);
    if (index < 0) {
        problem(QStringLiteral("The %1 aspect \"%2\" is not offered for the model \"%3\".")
                    .arg(kind, qs(aspect), qs(m_plan.modelName)));
    }
    return index;
}

bool PlanReplay::chooseScreenAspect() {
    const auto& aspects = m_main.screenAspectXML();
    const int index = offeredAspect(aspects, m_plan.screenAspect, QStringLiteral("screen"));
    if (index < 0) {
        return false;
    }
    if (m_main.screenAspect() != m_plan.screenAspect) {
        // Id and index must name the same entry of the aspect list.
        m_main.setScreenID(aspects[static_cast<std::size_t>(index)].id());
        m_main.setSelectedScreenAspectIndex(index);
        // The size is stored again because the earlier set-up, under another aspect, may have
        // changed it.
        m_main.setScreenSize(m_plan.screenSize);
        m_main.navigateTo(std::string(processName::InputBasicData1));
    }
    // A changed size is noted but does not stop the replay: if the plan says 300 and the state now
    // holds 250, the note names both and 250 goes on.
    if (m_main.screenSize() != m_plan.screenSize) {
        problem(QStringLiteral("The screen size %1 inch is outside what the model takes; %2 inch is used.")
                    .arg(qs(sim::numberText(m_plan.screenSize)), qs(sim::numberText(m_main.screenSize()))));
    }
    m_main.next();
    return m_main.currentProcess() == processName::InputBasicData2;
}

bool PlanReplay::chooseImageAspect() {
    const auto& aspects = m_main.imageAspectXML();
    const int index = offeredAspect(aspects, m_plan.imageAspect, QStringLiteral("image"));
    if (index < 0) {
        return false;
    }
    if (m_main.imageAspect() != m_plan.imageAspect) {
        m_main.setSelectedImageAspectIndex(index);
        m_main.navigateTo(std::string(processName::InputBasicData2));
    }
    // Compared again after the screen has set itself up. Unlike a changed size this ends the
    // replay, since the fit that follows is chosen for the two aspects.
    if (m_main.imageAspect() != m_plan.imageAspect) {
        problem(QStringLiteral("The image aspect \"%1\" cannot be chosen for the model \"%2\".")
                    .arg(qs(m_plan.imageAspect), qs(m_plan.modelName)));
        return false;
    }
    return true;
}

bool PlanReplay::chooseFit() {
    if (m_plan.fit != m_main.selectedType()) {
        // The buttons are named after the fit code, so "2" clicks "type2". A missing or disabled
        // button leaves the type as it was, which the second comparison catches.
        clickPart(QStringLiteral("type") + qs(m_plan.fit));
    }
    if (m_plan.fit != m_main.selectedType()) {
        problem(QStringLiteral("The image fit \"%1\" is not offered for these aspects.").arg(qs(m_plan.fit)));
        return false;
    }
    return true;
}

bool PlanReplay::toDistance() {
    // The distance screen starts from the stored distance in the stored unit.
    m_main.setSelectedUnit(m_plan.unit);
    // Unit and value must both be stored before next(), which leads to the screen that reads them.
    m_main.setDistance(m_plan.distance);
    m_main.next();
    return m_main.currentProcess() == processName::ProjectionDistance;
}

bool PlanReplay::toShiftSimulation() {
    // A model without the shift simulation passes this step and the next untouched, so toResult()
    // then moves on from the distance screen.
    if (!m_main.enableShiftSim()) {
        return true;
    }
    m_main.next();
    if (m_main.currentProcess() != processName::ShiftRangeSimulation) {
        return false;
    }
    if (m_main.fixedDirection() != m_plan.fixedDirection) {
        clickPart(m_plan.fixedDirection == processName::FixedVertical ? QStringLiteral("chooseVertical")
                                                                      : QStringLiteral("chooseHorizontal"));
    }
    // Every direction other than FixedVertical clicks the horizontal choice, so this comparison
    // also stops a plan whose direction is neither.
    return m_main.fixedDirection() == m_plan.fixedDirection;
}

bool PlanReplay::toFixedPosition() {
    if (!m_main.enableShiftSim()) {
        return true;
    }
    // The panel starts from the stored position in the stored unit.
    m_main.setFixedUnit(m_plan.fixedUnit);
    m_main.setFixedDistance(m_plan.fixedPosition);
    m_main.next();
    if (!isFixedPositionProcess(m_main.currentProcess())) {
        return false;
    }
    // A panel that starts from a position of its own is typed into, as the person did.
    if (!sameNumber(m_main.fixedPosition(), m_plan.fixedPosition) && std::isfinite(m_plan.fixedPosition)) {
        // Only a finite position is typed. Without a field named "input" the panel keeps the
        // position it started from.
        QWidget* view = m_window.currentView();
        if (auto* input = view != nullptr ? view->findChild<QLineEdit*>(QStringLiteral("input")) : nullptr) {
            input->setText(qs(sim::numberText(m_plan.fixedPosition)));
        }
    }
    // Stops here because toResult() falls back on the first available lens, and an empty list has
    // none.
    if (m_main.availableLensList().empty()) {
        problem(QStringLiteral("No lens reaches the fixed position of the plan."));
        return false;
    }
    return true;
}

bool PlanReplay::toResult() {
    const auto& lenses = m_main.availableLensList();
    const int index = indexOfId(lenses, m_plan.lensId);
    if (index < 0) {
        problem(QStringLiteral("The lens \"%1\" (id %2) is not available; the first available lens is shown.")
                    .arg(qs(m_plan.lensName))
                    .arg(m_plan.lensId));
    } else {
        // The index is the lens's place among the available lenses, not among all lenses of the
        // model, and goes together with the id. When the plan's lens is not found neither is set.
        m_main.setSelectedLensIndex(index);
        m_main.setSelectedLensID(m_plan.lensId);
    }
    m_main.next();
    return reachedResult();
}

}  // namespace projector::plan
