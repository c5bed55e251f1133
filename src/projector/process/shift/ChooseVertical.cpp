#include "projector/process/shift/ChooseVertical.h"

namespace projector::ui {

ChooseVertical::ChooseVertical(Main& main, QWidget* parent)
    : FixedChoiceButton(main, "Fixed Vertical", QStringLiteral("chooseVertical"), parent) {}

}  // namespace projector::ui
