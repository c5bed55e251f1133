/*
 * Hands the shared drawing its base of 100; everything else is inherited.
 */
#include "projector/process/distance/ProjectionDistanceImage1.h"

namespace projector::process {

ProjectionDistanceImage1::ProjectionDistanceImage1(double wide, double tele, QWidget* parent)
    : ProjectionDistanceImage(wide, tele, BASE, parent) {}

}  // namespace projector::process
