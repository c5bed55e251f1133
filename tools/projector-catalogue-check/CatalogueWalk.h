#pragma once

#include <vector>

#include "CatalogueCheck.h"
#include "projector/catalogue/Document.h"

namespace projector::catalogue {

// Walks every model entry as the planner would: each installation the model is offered for, each
// screen aspect and image aspect it offers, each fit, at the smallest, the default and the largest
// screen size its slider allows, in every unit. At each stop it reads, through the screens' own
// read-out (LensReadout), for every lens the screens would show, the figures of the projection
// distance screen, of both fixed-position panels (at the ends and the middle of the lens's range),
// of the result screen and of the result list, and reports every figure that would read "NaN" or
// "Infinity", an inverted range, or a figure beyond what a real room holds. One problem is
// reported once per model, lens and figure, with the first stop at which it shows.
std::vector<Problem> walkDocument(const Document& document);

}  // namespace projector::catalogue
