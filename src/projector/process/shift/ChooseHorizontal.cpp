/*
 * Passes the horizontal axis and an object name to FixedChoiceButton, which does the rest.
 */
#include "projector/process/shift/ChooseHorizontal.h"

namespace projector::process {

ChooseHorizontal::ChooseHorizontal(Main& main, QWidget* parent)
    : FixedChoiceButton(main, readout::FixedAxis::Horizontal, QStringLiteral("chooseHorizontal"), parent) {}

}  // namespace projector::process
