#include "projector/process/distance/ProjectionDistanceImage1.h"

namespace projector::process {

ProjectionDistanceImage1::ProjectionDistanceImage1(double wide, double tele)
    : ProjectionDistanceImage(wide, tele, BASE) {}

}  // namespace projector::process
