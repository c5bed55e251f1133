#include "projector/process/shift/ChooseVertical.h"

#include "Navigation.h"

namespace projector::process {

ChooseVertical::ChooseVertical(Main& main, QWidget* parent)
    : FixedChoiceButton(main, std::string(processName::FixedVertical), QStringLiteral("chooseVertical"),
                        parent) {}

}  // namespace projector::process
