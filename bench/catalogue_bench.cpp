// What a series pick costs: reading the catalogue file, parsing it, the floor and ceiling model lists
// of a series, and the screen and image aspect lists of a model. Measured on the shipped catalogue and
// on a synthetic one of 10,000 models, each paired in the same run with the parser's bare parse of the
// same file; the series pick should stay within 1.5 times the bare parse. The scaling part shows the
// pick growing linearly from 1,000 to 100,000 models and tells the largest catalogue picked within
// 100 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <pugixml.hpp>

#include "BenchMain.h"
#include "CatalogueSynth.h"
#include "PairedRuns.h"
#include "projector/catalogue/Conversions.h"
#include "projector/catalogue/Document.h"
#include "projector/catalogue/Selection.h"

namespace {

using namespace projector::catalogue;

// The file is read once, on the first call, which both users make before their timed loops start.
// If it cannot be opened the string stays empty, and the benchmarks take that as their cue to
// skip.
const std::string& shippedCatalogue() {
    static const std::string bytes = [] {
        std::ifstream file(PLANNER_SOURCE_DIR "/data/xml/projector.xml", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }();
    return bytes;
}

// Synthesized on first use, so a filter that leaves out the synthetic benchmarks also saves
// building the 10,000 models.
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
        // A fresh document per iteration puts the tree's allocation and teardown inside the
        // timing. The bytes are const and stay unchanged, so the next iteration can parse them
        // again.
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(bytes.data(), bytes.size()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// The lists a series pick makes from a read catalogue; false when it could not be read.
bool select(const LoadResult& loaded) {
    // This check has to come before loaded.document is dereferenced below.
    if (!loaded.ok()) {
        return false;
    }
    const EntryList models = loaded.document->projectors();
    const EntryList screens = loaded.document->screens();
    const EntryList floor = floorModels(models, "ZRN-10 Series");
    const EntryList ceiling = ceilingModels(models, "ZRN-10 Series");
    // Nothing else reads the ceiling list, so its size is handed to the benchmark library to keep
    // the work from being optimized away.
    benchmark::DoNotOptimize(ceiling.size());
    // front() needs an element; a series without floor models ends here and still counts as read.
    if (!floor.empty()) {
        const Entry& model = floor.front();
        const std::string screenIds = model.attribute("screen_id");
        // A model that lists screen ids gets its aspects by those ids; an empty attribute falls
        // back to a lookup by the model's own id. The image aspects below follow the same rule.
        const EntryList screenAspects = screenIds.empty() ? getAspectXML(screens, "screen", model.id())
                                                          : getAspectXML4List(screens, "screen", screenIds);
        const std::string imageIds = model.attribute("image_screen_id");
        const EntryList imageAspects = imageIds.empty() ? getAspectXML(screens, "image", model.id())
                                                        : getAspectXML4List(screens, "image", imageIds);
        benchmark::DoNotOptimize(
            getAspectRatio(screenAspects, toInteger(model.attribute("default_screen_id"))));
        benchmark::DoNotOptimize(imageAspects.size());
    }
    return true;
}

void readAndSelect(benchmark::State& state, const std::string& bytes) {
    if (bytes.empty()) {
        state.SkipWithError("no catalogue");
        return;
    }
    for (auto _ : state) {
        if (!select(Document::parse(bytes))) {
            // The library requires the loop to be left once an error is set, hence the return.
            state.SkipWithError("not read");
            return;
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

// Goes through Document::load in the loop, so file access is timed too, whereas
// BM_ShippedReadAndSelect starts from bytes already in memory.
void BM_ShippedSeriesPickFromFile(benchmark::State& state) {
    for (auto _ : state) {
        if (!select(Document::load(PLANNER_SOURCE_DIR "/data/xml/projector.xml"))) {
            state.SkipWithError("not read");
            return;
        }
    }
}

BENCHMARK(BM_ShippedBareParse);
BENCHMARK(BM_ShippedSeriesPickFromFile);
BENCHMARK(BM_ShippedReadAndSelect);
BENCHMARK(BM_Synthetic10kBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Synthetic10kReadAndSelect)->Unit(benchmark::kMillisecond);

// Synthetic catalogues written to a folder of their own, removed at the end.
struct Files {
    // The process id keeps two runs at the same time out of each other's folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("catalogue_bench." + std::to_string(::getpid()));
    Files() { std::filesystem::create_directories(folder); }
    ~Files() {
        // With an error_code a failed removal is ignored; the throwing overload could end the
        // program from this destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string write(int models) const {
        const std::string path = (folder / (std::to_string(models) + ".xml")).string();
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(path, std::ios::binary) << projector::synth::synthesizeCatalogue(models);
        return path;
    }
};

void seriesPick(const std::string& path) {
    if (!select(Document::load(path))) {
        std::fprintf(stderr, "%s could not be read\n", path.c_str());
    }
}

// Reads from disk like seriesPick, so file access weighs on both sides of the ratio.
void bareFileParse(const std::string& path) {
    pugi::xml_document document;
    benchmark::DoNotOptimize(document.load_file(path.c_str()));
}

// Both sides get the same path. With 31 rounds of 20 repeats, each side runs 620 times after one
// warm-up call.
void reportPaired(const std::string& name, const std::string& path, int rounds, int repeats) {
    const bench::PairedResult result =
        bench::pairedRuns([&] { seriesPick(path); }, [&] { bareFileParse(path); }, rounds, repeats);
    bench::report(name, result, 1.5, "pugixml's bare parse of the same file");
}

double millisecondsOf(const std::string& path, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        seriesPick(path);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // The median shrugs off a single slow run: 95, 240 and 97 ms give 97.
    return bench::median(times);
}

void reportScaling(const Files& files) {
    double perModel10k = 0;
    for (const int models : {1000, 3000, 10000, 30000, 100000}) {
        const std::string path = files.write(models);
        // Both run counts are odd, so the median is a time really measured, not a mean of two.
        const double ms = millisecondsOf(path, models >= 30000 ? 3 : 9);
        // Removing each catalogue before the next is written keeps one at a time on disk.
        std::filesystem::remove(path);
        const double perModelUs = ms * 1000 / models;
        if (models == 10000) {
            perModel10k = perModelUs;
        }
        std::printf("series pick, %d models: %.1f ms, %.2f us a model\n", models, ms, perModelUs);
    }
    // 100 ms is 100,000 us, so 25 ms for 10,000 models is 2.5 us a model and gives 40,000 models.
    // The list of sizes must keep 10000, or the divisor stays zero.
    std::printf("series pick within 100 ms: up to about %.0f models\n", 100000 / perModel10k);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    bool paired = true;
    if (const auto status = bench::runRegisteredBenchmarks(argc, argv, paired)) {
        return *status;
    }
    if (!paired) {
        return 0;
    }
    // Created after the early returns, so a filtered run makes no folder; the destructor clears it
    // when main returns.
    const Files files;
    reportScaling(files);
    reportPaired("series pick on the shipped catalogue", PLANNER_SOURCE_DIR "/data/xml/projector.xml", 31,
                 20);
    // The 10,000-model file is written again because reportScaling removed its own. The write
    // happens while the arguments are evaluated, outside the timing, and fewer rounds of one call
    // suit the larger file.
    reportPaired("series pick on a 10,000-model catalogue", files.write(10000), 11, 1);
    return 0;
}
