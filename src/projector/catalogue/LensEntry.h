#pragma once

#include "projector/catalogue/Entry.h"
#include "projector/sim/LensRecord.h"

namespace projector::catalogue {

// A lens entry's figures as the model takes them: the fits, the drawing dimensions with their inch
// texts and label positions, the image circle, the flags (exact "true"), the extension list and the
// screen-size limits, each read by the conversion the catalogue names for it. The one place where a
// lens entry's paths are spelt out.
//
// The drawing dimensions (pi01 to pi06, their inch texts and their label positions) are read only by
// the drawings and their texts, never by a distance, shift or size; a reader that computes figures
// alone, over many models, may leave them out (LensPart::Figures), and they keep their defaults.
enum class LensPart { Everything, Figures };
sim::LensRecord lensRecordOf(const Entry& lens, LensPart part = LensPart::Everything);

}  // namespace projector::catalogue
