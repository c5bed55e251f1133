#include "projector/catalogue/ModelEntry.h"

#include <limits>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "projector/catalogue/Conversions.h"
#include "projector/catalogue/LensEntry.h"
#include "projector/sim/NumberText.h"

namespace projector::catalogue {

namespace {

// The lens records of the model last set up. A document is never changed once read (a catalogue
// read again with the same bytes keeps its document), so the same element of the same, still
// living document gives the same records: going back to the series screen and picking the same
// series again copies them instead of converting every figure of every lens anew. One model's
// records only, a few kilobytes.
struct LastModelLenses {
    std::mutex mutex;
    std::weak_ptr<const pugi::xml_document> document;
    pugi::xml_node node;
    std::vector<sim::LensRecord> lenses;
};

// Calls add with each lens record of the model, in catalogue order.
template <typename Add>
void forEachLensRecord(const Entry& model, Add add) {
    static LastModelLenses last;
    const std::lock_guard lock(last.mutex);
    const auto kept = last.document.lock();
    if (!kept || kept != model.document() || last.node != model.node()) {
        last.lenses.clear();
        for (const Entry& lens : model.children("lens_info/lens")) {
            last.lenses.push_back(lensRecordOf(lens));
        }
        last.document = model.document();
        last.node = model.node();
    }
    for (const sim::LensRecord& lens : last.lenses) {
        add(lens);
    }
}

}  // namespace

void setUpProjector(sim::CProjector& projector, const Entry& model, int projectorId) {
    projector.InitProjector(
        projectorId, toInteger(model.attribute("type")), shownName(model), model.text("image/projector"),
        model.text("image/top"), model.text("image/front"), model.text("model_category"),
        model.text("model_info"), model.attribute("valiation_flag"),
        toNumber(model.attribute("coefficient_a")), toNumber(model.attribute("coefficient_b")),
        model.attribute("extension"), flagAnyCase(model.attribute("enable_lens_shift")),
        flagAnyCase(model.attribute("enable_shift_range_sim")), toNumber(model.attribute("screen_from")),
        toNumber(model.attribute("screen_to")), "to");
    forEachLensRecord(model, [&projector](const sim::LensRecord& lens) { projector.AddLens(lens); });
}

std::pair<double, double> aspectNumbers(const std::string& aspect) {
    const auto colon = aspect.find(':');
    if (colon == std::string::npos) {
        return {sim::textToNumber(aspect), std::numeric_limits<double>::quiet_NaN()};
    }
    const auto rest = std::string_view(aspect).substr(colon + 1);
    return {sim::textToNumber(std::string_view(aspect).substr(0, colon)),
            sim::textToNumber(rest.substr(0, rest.find(':')))};
}

}  // namespace projector::catalogue
