#include "projector/process/shift/ChooseHorizontal.h"

namespace projector::ui {

ChooseHorizontal::ChooseHorizontal(Main& main, QWidget* parent)
    : FixedChoiceButton(main, "Fixed Horizontal", QStringLiteral("chooseHorizontal"), parent) {}

}  // namespace projector::ui
