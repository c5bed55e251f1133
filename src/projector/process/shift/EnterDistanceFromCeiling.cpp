/*
 * Passes the vertical axis to FixedPositionPanel, which builds and runs the whole panel.
 */
#include "projector/process/shift/EnterDistanceFromCeiling.h"

namespace projector::process {

EnterDistanceFromCeiling::EnterDistanceFromCeiling(Main& main, QWidget* parent)
    : FixedPositionPanel(main, readout::FixedAxis::Vertical, parent) {}

}  // namespace projector::process
