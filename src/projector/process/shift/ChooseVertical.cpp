/*
 * Passes the vertical axis and an object name to FixedChoiceButton, which does the rest.
 */
#include "projector/process/shift/ChooseVertical.h"

namespace projector::process {

ChooseVertical::ChooseVertical(Main& main, QWidget* parent)
    : FixedChoiceButton(main, readout::FixedAxis::Vertical, QStringLiteral("chooseVertical"), parent) {}

}  // namespace projector::process
