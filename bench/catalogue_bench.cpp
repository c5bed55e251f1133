// Reading a catalogue and making the selections a series pick makes: parse, the floor and ceiling
// model lists of a series, and the screen and image aspect lists of a model. Measured on the shipped
// catalogue and on a synthetic one of 10,000 models, each beside the parser's bare parse of the same
// bytes; the reader should stay within 1.5 times the bare parse.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include <pugixml.hpp>

#include "CatalogueSynth.h"
#include "projector/catalogue/Conversions.h"
#include "projector/catalogue/Document.h"
#include "projector/catalogue/Selection.h"

namespace {

using namespace projector::catalogue;

const std::string& shippedCatalogue() {
    static const std::string bytes = [] {
        std::ifstream file(PLANNER_SOURCE_DIR "/data/xml/projector.xml", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }();
    return bytes;
}

const std::string& syntheticCatalogue() {
    static const std::string bytes = projector::synth::synthesizeCatalogue(10000);
    return bytes;
}

void bareParse(benchmark::State& state, const std::string& bytes) {
    if (bytes.empty()) {
        state.SkipWithError("no catalogue");
        return;
    }
    for (auto _ : state) {
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(bytes.data(), bytes.size()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void readAndSelect(benchmark::State& state, const std::string& bytes) {
    if (bytes.empty()) {
        state.SkipWithError("no catalogue");
        return;
    }
    for (auto _ : state) {
        const LoadResult loaded = Document::parse(bytes);
        if (!loaded.ok()) {
            state.SkipWithError(loaded.message.c_str());
            return;
        }
        const EntryList models = loaded.document->projectors();
        const EntryList screens = loaded.document->screens();
        const EntryList floor = floorModels(models, "ZRN-10 Series");
        const EntryList ceiling = ceilingModels(models, "ZRN-10 Series");
        benchmark::DoNotOptimize(ceiling.size());
        if (!floor.empty()) {
            const Entry& model = floor.front();
            const std::string screenIds = model.attribute("screen_id");
            const EntryList screenAspects = screenIds.empty()
                                                ? getAspectXML(screens, "screen", model.id())
                                                : getAspectXML4List(screens, "screen", screenIds);
            const std::string imageIds = model.attribute("image_screen_id");
            const EntryList imageAspects = imageIds.empty() ? getAspectXML(screens, "image", model.id())
                                                            : getAspectXML4List(screens, "image", imageIds);
            benchmark::DoNotOptimize(
                getAspectRatio(screenAspects, toInteger(model.attribute("default_screen_id"))));
            benchmark::DoNotOptimize(imageAspects.size());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_ShippedBareParse(benchmark::State& state) {
    bareParse(state, shippedCatalogue());
}
void BM_ShippedReadAndSelect(benchmark::State& state) {
    readAndSelect(state, shippedCatalogue());
}
void BM_Synthetic10kBareParse(benchmark::State& state) {
    bareParse(state, syntheticCatalogue());
}
void BM_Synthetic10kReadAndSelect(benchmark::State& state) {
    readAndSelect(state, syntheticCatalogue());
}

BENCHMARK(BM_ShippedBareParse);
BENCHMARK(BM_ShippedReadAndSelect);
BENCHMARK(BM_Synthetic10kBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Synthetic10kReadAndSelect)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
