#pragma once

#include <string>
#include <utility>

#include "projector/catalogue/Entry.h"
#include "projector/catalogue/LensEntry.h"
#include "projector/sim/CProjector.h"

namespace projector::catalogue {

// Fills the projector from a model entry as a model pick does: InitProjector with the model's
// values (flags in any case, the variant code, the coefficients, the extension and the size range),
// then one AddLens per lens entry in catalogue order. The planner and the catalogue checker's walk
// both set models up through it, so the checker computes what the screens would show. With
// LensPart::Figures the lenses are read without their drawing dimensions (see lensRecordOf).
void setUpProjector(sim::CProjector& projector, const Entry& model, int projectorId,
                    LensPart part = LensPart::Everything);

// The two numbers of an aspect text: what stands before the first ":" and what stands between it and
// a second one. A text without ":" has no height (not-a-number); an empty part reads as 0.
std::pair<double, double> aspectNumbers(const std::string& aspect);

}  // namespace projector::catalogue
