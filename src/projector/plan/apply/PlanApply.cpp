#include "projector/plan/apply/PlanApply.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <cmath>

#include "Main.h"
#include "Navigation.h"
#include "projector/catalogue/Entry.h"
#include "projector/sim/NumberText.h"

namespace projector::plan {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

bool sameNumber(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// The position of the first entry whose aspect text is this one, or -1.
int positionOfAspect(const catalogue::EntryList& list, const std::string& aspect) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].text("aspect") == aspect) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// One walk through the wizard by the plan's choices. Each step returns whether the walk goes on.
class Walk {
  public:
    Walk(Main& main, const Plan& plan) : m_main(main), m_plan(plan) {}

    ApplyResult run() {
        using Step = bool (Walk::*)();
        static constexpr Step steps[] = {
            &Walk::chooseInstallation, &Walk::chooseSeries, &Walk::chooseModel, &Walk::chooseScreenAspect,
            &Walk::chooseImageAspect,  &Walk::chooseFit,    &Walk::toDistance,  &Walk::toShiftSimulation,
            &Walk::toFixedPosition,    &Walk::toResult,
        };
        for (const Step step : steps) {
            // A step may have started a catalogue read or drawing loads; the next one waits for them.
            settle();
            if (!(this->*step)()) {
                break;
            }
        }
        settle();
        return {m_problems, m_main.currentProcess() == processName::SimulatinoResult};
    }

  private:
    // Lets the queued catalogue read and drawing loads complete. Nothing the person does is taken
    // meanwhile: the plan's walk is not to be mixed with clicks.
    void settle() {
        while (m_main.isBusy()) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                            QEventLoop::WaitForMoreEvents);
        }
    }

    void problem(const QString& text) { m_problems << text; }

    bool chooseInstallation() {
        m_main.start();
        const std::string_view wanted =
            m_plan.installation == installation::Ceiling ? installation::Ceiling : installation::Floor;
        // The card already chosen is not chosen again, as a person cannot press it.
        if (m_main.howToUse() != wanted) {
            m_main.chooseInstallation(wanted);
        }
        if (m_main.howToUse() != m_plan.installation) {
            problem(QStringLiteral("The installation \"%1\" cannot be chosen.").arg(qs(m_plan.installation)));
            return false;
        }
        m_main.next();
        return true;
    }

    bool chooseSeries() {
        const QString series = qs(m_plan.series);
        const auto& names = Main::seriesNames();
        if (std::find(names.begin(), names.end(), m_plan.series) == names.end()) {
            problem(QStringLiteral("The series \"%1\" is not in the catalogue.").arg(series));
            return false;
        }
        if (!m_main.offersSeries(m_plan.series)) {
            problem(QStringLiteral("The series \"%1\" is not offered for %2 installation.")
                        .arg(series, qs(m_plan.installation).toLower()));
            return false;
        }
        m_main.chooseSeries(m_plan.series);  // reads the catalogue; the next step waits for it
        return true;
    }

    bool chooseModel() {
        if (m_main.currentProcess() != processName::InputBasicData1) {
            problem(QStringLiteral("The catalogue could not be read."));
            return false;
        }
        const int index = catalogue::positionOfId(m_main.installationModels(), m_plan.modelId);
        if (index < 0) {
            problem(QStringLiteral("The model \"%1\" (id %2) is not in the catalogue for %3 installation.")
                        .arg(qs(m_plan.modelName))
                        .arg(m_plan.modelId)
                        .arg(qs(m_plan.installation).toLower()));
            return false;
        }
        // The id decides, as for every entry; a name that does not go with it is said.
        const std::string named = m_main.installationModels()[static_cast<std::size_t>(index)].text("model");
        if (named != m_plan.modelName) {
            problem(QStringLiteral("The plan names the model \"%1\", but its id %2 is the model \"%3\" in "
                                   "the catalogue, which is used.")
                        .arg(qs(m_plan.modelName))
                        .arg(m_plan.modelId)
                        .arg(qs(named)));
        }
        // The screen is entered anew on the plan's model and size, as on a later visit.
        m_main.setSelectedModelIndex(index);
        m_main.setScreenSize(m_plan.screenSize);
        m_main.setSelectedScreenSizeUnit(m_plan.screenSizeUnit);
        m_main.setSelectedDirection(m_plan.screenSizeDirection);
        m_main.navigateTo(std::string(processName::InputBasicData1));
        return true;
    }

    // The position of `aspect` among the model's `kind` ("screen", "image") aspects, or -1 once the
    // person is told the model does not offer it.
    int offeredAspect(const catalogue::EntryList& aspects, const std::string& aspect, const QString& kind) {
        const int index = positionOfAspect(aspects, aspect);
        if (index < 0) {
            problem(QStringLiteral("The %1 aspect \"%2\" is not offered for the model \"%3\".")
                        .arg(kind, qs(aspect), qs(m_plan.modelName)));
        }
        return index;
    }

    bool chooseScreenAspect() {
        const auto& aspects = m_main.screenAspectXML();
        const int index = offeredAspect(aspects, m_plan.screenAspect, QStringLiteral("screen"));
        if (index < 0) {
            return false;
        }
        if (m_main.screenAspect() != m_plan.screenAspect) {
            // Entered anew on the plan's aspect and size: the size is held within that aspect's range.
            m_main.setScreenID(aspects[static_cast<std::size_t>(index)].id());
            m_main.setSelectedScreenAspectIndex(index);
            m_main.setScreenSize(m_plan.screenSize);
            m_main.navigateTo(std::string(processName::InputBasicData1));
        }
        if (m_main.screenSize() != m_plan.screenSize) {
            problem(
                QStringLiteral("The screen size %1 inch is outside what the model takes; %2 inch is used.")
                    .arg(qs(sim::numberText(m_plan.screenSize)), qs(sim::numberText(m_main.screenSize()))));
        }
        m_main.next();
        return m_main.currentProcess() == processName::InputBasicData2;
    }

    bool chooseImageAspect() {
        const auto& aspects = m_main.imageAspectXML();
        const int index = offeredAspect(aspects, m_plan.imageAspect, QStringLiteral("image"));
        if (index < 0) {
            return false;
        }
        if (m_main.imageAspect() != m_plan.imageAspect) {
            m_main.setSelectedImageAspectIndex(index);
            m_main.navigateTo(std::string(processName::InputBasicData2));
        }
        if (m_main.imageAspect() != m_plan.imageAspect) {
            problem(QStringLiteral("The image aspect \"%1\" cannot be chosen for the model \"%2\".")
                        .arg(qs(m_plan.imageAspect), qs(m_plan.modelName)));
            return false;
        }
        return true;
    }

    bool chooseFit() {
        if (m_plan.fit != m_main.selectedType()) {
            m_main.chooseFit(m_plan.fit);
        }
        if (m_plan.fit != m_main.selectedType()) {
            problem(
                QStringLiteral("The image fit \"%1\" is not offered for these aspects.").arg(qs(m_plan.fit)));
            return false;
        }
        return true;
    }

    bool toDistance() {
        // The distance screen starts from the stored distance in the stored unit.
        m_main.setSelectedUnit(m_plan.unit);
        m_main.setDistance(m_plan.distance);
        m_main.next();
        return m_main.currentProcess() == processName::ProjectionDistance;
    }

    bool toShiftSimulation() {
        if (!m_main.enableShiftSim()) {
            return true;
        }
        m_main.next();
        if (m_main.currentProcess() != processName::ShiftRangeSimulation) {
            return false;
        }
        if (m_main.fixedDirection() != m_plan.fixedDirection) {
            m_main.chooseFixedDirection(m_plan.fixedDirection);
        }
        return m_main.fixedDirection() == m_plan.fixedDirection;
    }

    bool toFixedPosition() {
        if (!m_main.enableShiftSim()) {
            return true;
        }
        // The panel starts from the stored position in the stored unit; a plan without a position
        // (a room from the finder, or null in the file) starts from the panel's own position.
        m_main.setFixedUnit(m_plan.fixedUnit);
        if (std::isfinite(m_plan.fixedPosition)) {
            m_main.setFixedDistance(m_plan.fixedPosition);
        } else {
            // Seeded again as "Shift Range Simulation" seeds it, now in the plan's unit.
            m_main.setFixedDirection(m_main.fixedDirection());
        }
        m_main.next();
        if (!isFixedPositionProcess(m_main.currentProcess())) {
            return false;
        }
        // A panel that starts from a position of its own takes the plan's position as typed: the
        // number read from its text.
        if (!sameNumber(m_main.fixedPosition(), m_plan.fixedPosition) &&
            std::isfinite(m_plan.fixedPosition)) {
            m_main.changeFixedPosition(sim::textToNumber(sim::numberText(m_plan.fixedPosition)));
        }
        if (m_main.availableLensList().empty()) {
            problem(QStringLiteral("No lens reaches the fixed position of the plan."));
            return false;
        }
        return true;
    }

    bool toResult() {
        const int index = catalogue::positionOfId(m_main.availableLensList(), m_plan.lensId);
        if (index < 0) {
            problem(
                QStringLiteral("The lens \"%1\" (id %2) is not available; the first available lens is shown.")
                    .arg(qs(m_plan.lensName))
                    .arg(m_plan.lensId));
        } else {
            m_main.setSelectedLensIndex(index);
            m_main.setSelectedLensID(m_plan.lensId);
        }
        m_main.next();
        return m_main.currentProcess() == processName::SimulatinoResult;
    }

    Main& m_main;
    const Plan& m_plan;
    QStringList m_problems;
};

}  // namespace

ApplyResult applyPlan(Main& main, const Plan& plan) {
    return Walk(main, plan).run();
}

}  // namespace projector::plan
