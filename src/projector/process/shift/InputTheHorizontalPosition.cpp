/*
 * Fixes the shared panel to the horizontal axis; everything else comes from FixedPositionPanel.
 */
#include "projector/process/shift/InputTheHorizontalPosition.h"

namespace projector::process {

InputTheHorizontalPosition::InputTheHorizontalPosition(Main& main, QWidget* parent)
    : FixedPositionPanel(main, readout::FixedAxis::Horizontal, parent) {}

}  // namespace projector::process
