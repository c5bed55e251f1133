#pragma once

#include <cstdint>
#include <string>

namespace projector::synth {

// A catalogue document of `models` model entries spread over the ten series, floor and ceiling,
// each with a few lenses carrying every element the planner reads, and a dozen screen entries, some
// of them restricted to particular models. The same arguments always give the same text.
std::string synthesizeCatalogue(int models, std::uint32_t seed = 1);

}  // namespace projector::synth
