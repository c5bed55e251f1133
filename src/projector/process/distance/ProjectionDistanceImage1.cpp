/*
 * Builds the picture on this class's own BASE of 100, which hides the inherited 200.
 */
#include "projector/process/distance/ProjectionDistanceImage1.h"

namespace projector::ui {

ProjectionDistanceImage1::ProjectionDistanceImage1(double wide, double tele)
    : ProjectionDistanceImage(wide, tele, BASE) {}

}  // namespace projector::ui
