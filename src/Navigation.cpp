/*
 * Maps the process name of a wizard screen to the screen that Next or Back leads to, through two
 * chains of exact text comparisons that keep no state of their own. The flow state matters around
 * the shift simulation: with enableShiftSim set, the way from Projection Distance to Simulatino
 * Result runs through Shift Range Simulation and a fixed position, and without it goes there
 * directly. Back must mirror that choice, or a person would return to a screen they never saw.
 */
#include "Navigation.h"

namespace projector {

bool isFixedPositionProcess(std::string_view p) {
    return fixedAxisOf(p).has_value();
}

std::optional<readout::FixedAxis> fixedAxisOf(std::string_view process) {
    if (process == processName::FixedVertical) {
        return readout::FixedAxis::Vertical;
    }
    if (process == processName::FixedHorizontal) {
        return readout::FixedAxis::Horizontal;
    }
    return std::nullopt;
}

std::string_view processNameOf(readout::FixedAxis axis) {
    // Inverse of fixedAxisOf for its two results; an axis other than Vertical gives the horizontal
    // name.
    return axis == readout::FixedAxis::Vertical ? processName::FixedVertical : processName::FixedHorizontal;
}

bool carriesNext(std::string_view process) {
    // Whether the table has a row for the process; the flow state only picks the row's target.
    return nextProcess(process, {}).has_value();
}

bool carriesBack(std::string_view process) {
    // A default state is enough here: Simulatino Result has a target whether the simulation is on
    // or off.
    return backProcess(process, {}).has_value();
}

std::optional<std::string> nextProcess(std::string_view p, const FlowState& state) {
    using namespace processName;
    if (p == SelectHowToUse) {
        return std::string(SelectProjectorSeries);
    }
    if (p == InputBasicData1) {
        return std::string(InputBasicData2);
    }
    if (p == InputBasicData2) {
        return std::string(ProjectionDistance);
    }
    if (p == ProjectionDistance) {
        return std::string(state.enableShiftSim ? ShiftRangeSimulation : SimulatinoResult);
    }
    if (p == ShiftRangeSimulation) {
        // The stored direction is itself a process name, so it is the target without translation.
        return state.fixedDirection;
    }
    if (isFixedPositionProcess(p)) {
        return std::string(SimulatinoResult);
    }
    if (p == SimulatinoResult) {
        return std::string(SimulatinoResultList);
    }
    return std::nullopt;
}

std::optional<std::string> backProcess(std::string_view p, const FlowState& state) {
    using namespace processName;
    if (p == SelectProjectorSeries) {
        return std::string(SelectHowToUse);
    }
    if (p == InputBasicData1) {
        return std::string(SelectProjectorSeries);
    }
    if (p == InputBasicData2) {
        return std::string(InputBasicData1);
    }
    if (p == ProjectionDistance) {
        return std::string(InputBasicData2);
    }
    if (p == ShiftRangeSimulation) {
        return std::string(ProjectionDistance);
    }
    if (isFixedPositionProcess(p)) {
        return std::string(ShiftRangeSimulation);
    }
    if (p == SimulatinoResult) {
        // With the simulation on and "Fixed Vertical" stored, Back leads to Fixed Vertical, then
        // to Shift Range Simulation.
        return state.enableShiftSim ? state.fixedDirection : std::string(ProjectionDistance);
    }
    if (p == SimulatinoResultList) {
        return std::string(SimulatinoResult);
    }
    return std::nullopt;
}

}  // namespace projector
