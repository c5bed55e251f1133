#pragma once

#include "projector/process/distance/ProjectionDistanceImage.h"

namespace projector::process {

// The row picture for models whose distances carry one more decimal: the same drawing on a base
// of 100, leaving room for the longer read-outs.
class ProjectionDistanceImage1 : public ProjectionDistanceImage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProjectionDistanceImage1)

  public:
    static constexpr int BASE = 100;

    ProjectionDistanceImage1(double wide, double tele, QWidget* parent = nullptr);
};

}  // namespace projector::process
