#include "projector/shell/ProcessFactory.h"

#include <map>
#include <string_view>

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

namespace projector::process {

namespace {
using Factory = QWidget* (*)(Main&, QWidget*);

template <class Screen>
QWidget* make(Main& main, QWidget* parent) {
    return new Screen(main, parent);
}

// One line per wizard screen: its process name and the class that builds it.
const std::map<std::string, Factory, std::less<>>& factories() {
    static const std::map<std::string, Factory, std::less<>> table{
        {"Select How To Use", &make<SelectHowToUse>},
        {"Select Projector Series", &make<SelectProjectorSeries>},
        {"Projection Distance", &make<ProjectionDistance>},
        {"Shift Range Simulation", &make<ShiftRangeSimulation>},
        {"Fixed Vertical", &make<EnterDistanceFromCeiling>},
        {"Fixed Horizontal", &make<InputTheHorizontalPosition>},
        {"Input Basic Data 1", &make<InputBasicData1>},
        {"Input Basic Data 2", &make<InputBasicData2>},
        {"Simulatino Result", &make<SimulatinoResult>},
        {"Simulatino Result List", &make<SimulationResultList>},
    };
    return table;
}
}  // namespace

QWidget* createProcessScreen(const std::string& process, Main& main, QWidget* parent) {
    const auto it = factories().find(process);
    if (it == factories().end()) {
        return nullptr;
    }
    return it->second(main, parent);
}

QString processTitle(const std::string& process) {
    // Two process names carry a typo that the flow depends on; people read the word spelt right.
    if (process == "Simulatino Result") {
        return QStringLiteral("Simulation Result");
    }
    if (process == "Simulatino Result List") {
        return QStringLiteral("Simulation Result List");
    }
    return QString::fromStdString(process);
}

}  // namespace projector::process
