#pragma once

#include "projector/process/shift/FixedChoiceButton.h"

namespace projector::process {

// The choice button that fixes the lens's vertical position ("Fixed Vertical").
class ChooseVertical : public FixedChoiceButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChooseVertical)

  public:
    ChooseVertical(Main& main, QWidget* parent);
};

}  // namespace projector::process
