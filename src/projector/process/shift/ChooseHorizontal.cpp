#include "projector/process/shift/ChooseHorizontal.h"

#include "Navigation.h"

namespace projector::process {

ChooseHorizontal::ChooseHorizontal(Main& main, QWidget* parent)
    : FixedChoiceButton(main, std::string(processName::FixedHorizontal), QStringLiteral("chooseHorizontal"),
                        parent) {}

}  // namespace projector::process
