#pragma once

#include "projector/catalogue/Entry.h"
#include "projector/sim/LensRecord.h"

namespace projector::catalogue {

// A lens entry's figures as the model takes them: the fits, the drawing dimensions with their inch
// texts and label positions, the image circle, the flags (exact "true"), the extension list and the
// screen-size limits, each read by the conversion the catalogue names for it. The one place where a
// lens entry's paths are spelt out.
sim::LensRecord lensRecordOf(const Entry& lens);

}  // namespace projector::catalogue
