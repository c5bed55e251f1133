/*
 * Fixes the shared panel to the horizontal axis; all other behaviour comes from
 * FixedPositionPanel.
 */
#include "projector/process/shift/InputTheHorizontalPosition.h"

namespace projector::process {

InputTheHorizontalPosition::InputTheHorizontalPosition(Main& main, QWidget* parent)
    : FixedPositionPanel(main, Axis::Horizontal, parent) {}

}  // namespace projector::process
