#pragma once

// The small codes the planner passes to the projector model and the screen geometry, each named once
// with what it means. The read-out, the application state and the screens use these names; the
// model's own operations keep taking the texts, as the product defines them.
namespace projector::readout {

// Which position of the lens a fixed-position panel fixes: Vertical, the distance from the ceiling
// (floor) to the lens centre, on "Fixed Vertical"; Horizontal, the sideways offset of the lens centre
// from the image's centre line, on "Fixed Horizontal". The process names and Main's fixedDirection
// carry it as those two texts; Navigation.h converts between the two forms.
enum class FixedAxis { Vertical, Horizontal };

// The end of a range a model getter is asked for: the lower end, the upper end, or the one value of
// a lens that has no range (a fixed-focus lens's distance, a lens without shift's position).
namespace rangeEnd {
inline constexpr const char* min = "MIN";
inline constexpr const char* max = "MAX";
inline constexpr const char* single = "";
}  // namespace rangeEnd

// The direction a size of the screen or the image is measured in: its diagonal, its width or its
// height. Main's selectedDirection holds one of them for the basic data screen's large number.
namespace sizeDirection {
inline constexpr const char* diagonal = "D";
inline constexpr const char* width = "W";
inline constexpr const char* height = "H";
}  // namespace sizeDirection

}  // namespace projector::readout
