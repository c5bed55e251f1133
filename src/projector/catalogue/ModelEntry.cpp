/*
 * Hands a model entry's values to a projector and then adds its lenses one by one, each converted
 * by lensRecordOf. Also splits an aspect text into its two numbers.
 */
#include "projector/catalogue/ModelEntry.h"

#include <limits>
#include <string_view>

#include "projector/catalogue/Conversions.h"
#include "projector/catalogue/LensEntry.h"
#include "projector/sim/NumberText.h"

namespace projector::catalogue {

void setUpProjector(sim::CProjector& projector, const Entry& model, int projectorId, LensPart part) {
    projector.InitProjector(
        projectorId, toInteger(model.attribute("type")), shownName(model), model.text("image/projector"),
        model.text("image/top"), model.text("image/front"), model.text("model_category"),
        model.text("model_info"), model.attribute("valiation_flag"),
        toNumber(model.attribute("coefficient_a")), toNumber(model.attribute("coefficient_b")),
        model.attribute("extension"), flagAnyCase(model.attribute("enable_lens_shift")),
        flagAnyCase(model.attribute("enable_shift_range_sim")), toNumber(model.attribute("screen_from")),
        toNumber(model.attribute("screen_to")), "to");
    // InitProjector comes first, and the lenses follow in document order; a model without lenses
    // adds none.
    for (const Entry& lens : model.children("lens_info/lens")) {
        projector.AddLens(lensRecordOf(lens, part));
    }
}

std::pair<double, double> aspectNumbers(const std::string& aspect) {
    const auto colon = aspect.find(':');
    if (colon == std::string::npos) {
        return {sim::textToNumber(aspect), std::numeric_limits<double>::quiet_NaN()};
    }
    // For "16:9:1" the colon is at 2 and rest is "9:1", cut at its own colon to "9". For "16:9"
    // the second find gives npos, and substr then takes all of rest.
    const auto rest = std::string_view(aspect).substr(colon + 1);
    return {sim::textToNumber(std::string_view(aspect).substr(0, colon)),
            sim::textToNumber(rest.substr(0, rest.find(':')))};
}

}  // namespace projector::catalogue
