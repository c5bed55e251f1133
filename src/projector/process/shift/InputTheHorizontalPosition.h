#pragma once

#include "projector/process/shift/FixedPositionPanel.h"

namespace projector::process {

// "Fixed Horizontal": the user types the sideways offset between the image centre and the lens
// centre and sees which lenses can sit there and how far they can still shift vertically.
class InputTheHorizontalPosition : public FixedPositionPanel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InputTheHorizontalPosition)

  public:
    InputTheHorizontalPosition(Main& main, QWidget* parent);
};

}  // namespace projector::process
