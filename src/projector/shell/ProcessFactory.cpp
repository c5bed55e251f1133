/*
 * Turns a process name into the widget that serves it and into the title people read. Creation
 * looks the name up in a table of function pointers, so a further screen needs one more line
 * there. The title is worked out without the table, so a name that has no screen still gets one.
 */
#include "projector/shell/ProcessFactory.h"

#include <map>
#include <string_view>

#include "Navigation.h"
#include "projector/process/basic/InputBasicData1.h"
#include "projector/process/basic/InputBasicData2.h"
#include "projector/process/distance/ProjectionDistance.h"
#include "projector/process/result/SimulatinoResult.h"
#include "projector/process/result/SimulationResultList.h"
#include "projector/process/select/SelectHowToUse.h"
#include "projector/process/select/SelectProjectorSeries.h"
#include "projector/process/shift/EnterDistanceFromCeiling.h"
#include "projector/process/shift/InputTheHorizontalPosition.h"
#include "projector/process/shift/ShiftRangeSimulation.h"

namespace projector::shell {

namespace {
using Factory = QWidget* (*)(Main&, QWidget*);

// Gives the screen classes one common signature that the table can store, since a constructor has
// no address to point to. A Screen has to derive from QWidget and take (Main&, QWidget*).
template <class Screen>
QWidget* make(Main& main, QWidget* parent) {
    return new Screen(main, parent);
}

// One line per wizard screen: its process name and the class that builds it.
const std::map<std::string, Factory, std::less<>>& factories() {
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid between calls.
    static const std::map<std::string, Factory, std::less<>> table{
        {std::string(processName::SelectHowToUse), &make<process::SelectHowToUse>},
        {std::string(processName::SelectProjectorSeries), &make<process::SelectProjectorSeries>},
        {std::string(processName::ProjectionDistance), &make<process::ProjectionDistance>},
        {std::string(processName::ShiftRangeSimulation), &make<process::ShiftRangeSimulation>},
        {std::string(processName::FixedVertical), &make<process::EnterDistanceFromCeiling>},
        {std::string(processName::FixedHorizontal), &make<process::InputTheHorizontalPosition>},
        {std::string(processName::InputBasicData1), &make<process::InputBasicData1>},
        {std::string(processName::InputBasicData2), &make<process::InputBasicData2>},
        {std::string(processName::SimulatinoResult), &make<process::SimulatinoResult>},
        {std::string(processName::SimulatinoResultList), &make<process::SimulationResultList>},
    };
    return table;
}
}  // namespace

QWidget* createProcessScreen(const std::string& process, Main& main, QWidget* parent) {
    const auto it = factories().find(process);
    // An unlisted name leaves here, because the end iterator has no entry to call through. Names
    // are matched exactly, case and spaces included.
    if (it == factories().end()) {
        return nullptr;
    }
    return it->second(main, parent);
}

QString processTitle(const std::string& process) {
    // Two process names carry a typo that the flow depends on; people read the word spelt right.
    if (process == processName::SimulatinoResult) {
        return QStringLiteral("Simulation Result");
    }
    if (process == processName::SimulatinoResultList) {
        return QStringLiteral("Simulation Result List");
    }
    // Other names are shown as they stand, whether or not a screen is listed for them.
    return QString::fromStdString(process);
}

}  // namespace projector::shell
