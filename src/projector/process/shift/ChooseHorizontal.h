#pragma once

#include "projector/process/shift/FixedChoiceButton.h"

namespace projector::process {

// The choice button that fixes the lens's horizontal position ("Fixed Horizontal").
class ChooseHorizontal : public FixedChoiceButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChooseHorizontal)

  public:
    ChooseHorizontal(Main& main, QWidget* parent);
};

}  // namespace projector::process
