// What finding a projector for a room costs: reading the catalogue and walking every model of the
// installation through the finder (set up as a model pick sets it up, built for the room's screen,
// the lenses kept whose shown distance meets the room, their image sizes solved and checked). Paired
// in the same run with the floor of that work: pugixml's bare parse of the same text and a bare
// loop of the same arithmetic over it (the screen, each lens's two lines rounded as shown, the
// comparison, the two sizes solved from the lines), without the model objects or any text. The
// search should stay within 1.5 times the floor on a 10,000-model catalogue, and grow linearly
// (the time a model is printed for 1,000 to 10,000 models).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include <pugixml.hpp>

#include "BenchMain.h"
#include "CatalogueSynth.h"
#include "PairedRuns.h"
#include "projector/catalogue/Document.h"
#include "projector/finder/Finder.h"
#include "projector/sim/Base.h"
#include "projector/sim/CScreen.h"

namespace {

using projector::finder::Room;

// A 120 inch 16:9 screen on the ceiling with a long throw: the synthetic lenses throw far, so a
// good share of them fit and have their sizes solved.
Room benchRoom() {
    Room room;
    room.ceiling = true;
    room.screenAspect = "16:9";
    room.imageAspect = "16:9";
    room.screenSize = 120;
    room.unit = "M";
    room.distance = 0.5;
    room.throwDistanceMin = 150;
    room.throwDistanceMax = 400;
    return room;
}

const std::string& syntheticCatalogue(int models) {
    static std::string bytes;
    static int made = 0;
    if (made != models) {
        bytes = projector::synth::synthesizeCatalogue(models);
        made = models;
    }
    return bytes;
}

std::size_t finderSearch(const std::string& bytes, const Room& room) {
    const projector::catalogue::LoadResult loaded = projector::catalogue::Document::parse(bytes);
    if (!loaded.ok()) {
        std::fprintf(stderr, "the catalogue could not be read\n");
        return 0;
    }
    return projector::finder::Finder(loaded.document).search(room).rows.size();
}

std::pair<double, double> aspect(const char* text) {
    char* end = nullptr;
    const double w = std::strtod(text, &end);
    const double h = *end == ':' ? std::strtod(end + 1, nullptr) : std::nan("");
    return {w, h};
}

// The floor: the bare parse and the same arithmetic straight from the parsed elements.
std::size_t bareSearch(const std::string& bytes, const Room& room) {
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size())) {
        return 0;
    }
    using projector::sim::Base;
    projector::sim::CScreen screen;
    const auto [sw, sh] = aspect(room.screenAspect.c_str());
    screen.SetScreen(1, sw, sh);
    screen.SetImage(1, sw, sh);
    const int places = Base::decimal_place(room.unit);
    std::size_t fits = 0;
    for (const pugi::xml_node model : document.first_child().child("projector_info").children("projector")) {
        if (model.attribute("type").as_int() != (room.ceiling ? 2 : 1)) {
            continue;
        }
        if (room.screenSize < model.attribute("screen_from").as_double() ||
            room.screenSize > model.attribute("screen_to").as_double()) {
            continue;
        }
        const auto [pw, ph] = aspect(model.child("panel_aspect").child_value("aspect"));
        screen.SetPanel(pw, ph);
        screen.Calc(room.screenSize, "I", "D", "1");
        const double panel = screen.getPanelImageSize("I", "D", false);
        const double perInch = panel / room.screenSize;
        for (const pugi::xml_node lens : model.child("lens_info").children("lens")) {
            const pugi::xml_node line =
                lens.child(room.unit == "M" ? "throw_distance_m" : "throw_distance_inch");
            const double ws = line.child("wide_slope").text().as_double();
            const double wi = line.child("wide_intercept").text().as_double();
            const double ts = line.child("tale_slope").text().as_double();
            const double ti = line.child("tale_intercept").text().as_double();
            const double wide = Base::RoundUp(panel * ws + wi, places);
            const double tele = Base::RoundDown(panel * ts + ti, places);
            if (std::min(wide, tele) <= room.throwDistanceMax &&
                std::max(wide, tele) >= room.throwDistanceMin) {
                ++fits;
                benchmark::DoNotOptimize(std::floor((room.throwDistanceMax - wi) / (ws * perInch)));
                benchmark::DoNotOptimize(std::ceil((room.throwDistanceMin - ti) / (ts * perInch)));
            }
        }
    }
    return fits;
}

void BM_FinderSearch10k(benchmark::State& state) {
    const std::string& bytes = syntheticCatalogue(10000);
    const Room room = benchRoom();
    for (auto _ : state) {
        benchmark::DoNotOptimize(finderSearch(bytes, room));
    }
}
void BM_BareSearch10k(benchmark::State& state) {
    const std::string& bytes = syntheticCatalogue(10000);
    const Room room = benchRoom();
    for (auto _ : state) {
        benchmark::DoNotOptimize(bareSearch(bytes, room));
    }
}
// The two parses alone, to tell how much of each side is the search.
void BM_CheckedParse10k(benchmark::State& state) {
    const std::string& bytes = syntheticCatalogue(10000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(projector::catalogue::Document::parse(bytes).ok());
    }
}
void BM_BareParse10k(benchmark::State& state) {
    const std::string& bytes = syntheticCatalogue(10000);
    for (auto _ : state) {
        pugi::xml_document document;
        benchmark::DoNotOptimize(static_cast<bool>(document.load_buffer(bytes.data(), bytes.size())));
    }
}
BENCHMARK(BM_FinderSearch10k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSearch10k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckedParse10k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareParse10k)->Unit(benchmark::kMillisecond);

void reportScaling(const Room& room) {
    for (const int models : {1000, 3000, 10000}) {
        const std::string& bytes = syntheticCatalogue(models);
        std::vector<double> times;
        std::size_t rows = 0;
        for (int i = 0; i < 5; ++i) {
            const auto start = std::chrono::steady_clock::now();
            rows = finderSearch(bytes, room);
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        const double ms = bench::median(times);
        std::printf("finder search, %d models: %.1f ms, %.2f us a model, %zu lenses fit\n", models, ms,
                    ms * 1000 / models, rows);
    }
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
    const Room room = benchRoom();
    reportScaling(room);
    const std::string& bytes = syntheticCatalogue(10000);
    const bench::PairedResult result =
        bench::pairedRuns([&] { benchmark::DoNotOptimize(finderSearch(bytes, room)); },
                          [&] { benchmark::DoNotOptimize(bareSearch(bytes, room)); }, 11, 1);
    bench::report("finder search, 10,000 models", result, 1.5,
                  "the bare parse and a bare loop of the same arithmetic");
    return 0;
}
