/*
 * Selects the vertical axis for FixedPositionPanel, which does all the work.
 */
#include "projector/process/shift/EnterDistanceFromCeiling.h"

namespace projector::process {

EnterDistanceFromCeiling::EnterDistanceFromCeiling(Main& main, QWidget* parent)
    : FixedPositionPanel(main, Axis::Vertical, parent) {}

}  // namespace projector::process
