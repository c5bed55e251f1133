#pragma once

#include "projector/process/shift/FixedPositionPanel.h"

namespace projector::process {

// "Fixed Vertical": the user types the distance from the ceiling (or the floor) to the centre of the
// lens and sees which lenses can sit there and how far they can still shift sideways.
class EnterDistanceFromCeiling : public FixedPositionPanel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EnterDistanceFromCeiling)

  public:
    EnterDistanceFromCeiling(Main& main, QWidget* parent);
};

}  // namespace projector::process
