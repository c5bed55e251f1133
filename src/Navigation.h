#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "projector/readout/Codes.h"

namespace projector {

// The process names of the wizard screens, exactly as the flow compares them. "Fixed Vertical" and
// "Fixed Horizontal" double as the two values of Main::fixedDirection.
namespace processName {
inline constexpr std::string_view SelectHowToUse = "Select How To Use";
inline constexpr std::string_view SelectProjectorSeries = "Select Projector Series";
inline constexpr std::string_view InputBasicData1 = "Input Basic Data 1";
inline constexpr std::string_view InputBasicData2 = "Input Basic Data 2";
inline constexpr std::string_view ProjectionDistance = "Projection Distance";
inline constexpr std::string_view ShiftRangeSimulation = "Shift Range Simulation";
inline constexpr std::string_view FixedVertical = "Fixed Vertical";
inline constexpr std::string_view FixedHorizontal = "Fixed Horizontal";
inline constexpr std::string_view SimulatinoResult = "Simulatino Result";
inline constexpr std::string_view SimulatinoResultList = "Simulatino Result List";
}  // namespace processName

// What the Next and Back tables depend on besides the current process.
struct FlowState {
    bool enableShiftSim = false;
    std::string fixedDirection;
};

// The target of Next from a process, or nothing where Next leads nowhere ("Select Projector Series"
// moves on through the series buttons, "Simulatino Result List" is the last screen).
std::optional<std::string> nextProcess(std::string_view current, const FlowState& state);

// The target of Back from a process, or nothing on "Select How To Use", the first wizard screen.
std::optional<std::string> backProcess(std::string_view current, const FlowState& state);

// Whether the screen of a process carries Next and Back: where its table leads on. "Select Projector
// Series" moves on by its series buttons and "Simulatino Result List" is the last screen, so neither
// carries Next; "Select How To Use", the first wizard screen, has no Back.
bool carriesNext(std::string_view process);
bool carriesBack(std::string_view process);

// True for the two fixed-position screens.
bool isFixedPositionProcess(std::string_view process);

// The position a fixed-position process fixes, and so what Main::fixedDirection names: "Fixed
// Vertical" the vertical, "Fixed Horizontal" the horizontal one; nothing for any other text.
std::optional<readout::FixedAxis> fixedAxisOf(std::string_view process);
// The process, and the fixedDirection text, of a fixed position.
std::string_view processNameOf(readout::FixedAxis axis);

}  // namespace projector
