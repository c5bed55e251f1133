/*
 * Supplies the horizontal direction and an object name to FixedChoiceButton, which does the
 * drawing and click handling.
 */
#include "projector/process/shift/ChooseHorizontal.h"

#include "Navigation.h"

namespace projector::ui {

ChooseHorizontal::ChooseHorizontal(Main& main, QWidget* parent)
    : FixedChoiceButton(main, std::string(processName::FixedHorizontal), QStringLiteral("chooseHorizontal"),
                        parent) {}

}  // namespace projector::ui
