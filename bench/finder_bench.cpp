// What finding a projector for a room costs: reading the catalogue and walking every model of the
// installation through the finder (set up as a model pick sets it up, built for the room's screen,
// the lenses kept whose shown distance meets the room, their image sizes solved and checked). Paired
// in the same run with the floor of that work: pugixml's bare parse of the same text and the same
// visible work in a plain loop over its elements (see bareSearch), without the model objects or any
// number text; both find the same lenses. The search should stay within 1.5 times the floor on a
// 10,000-model catalogue, and grow linearly (the time a model is printed for 1,000 to 10,000
// models). The two parses are also timed alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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

// Whether a comma-separated id list holds the id.
bool listHolds(const char* list, const char* id) {
    const std::size_t length = std::strlen(id);
    for (const char* p = list;; ++p) {
        const char* comma = std::strchr(p, ',');
        const std::size_t piece = comma ? static_cast<std::size_t>(comma - p) : std::strlen(p);
        if (piece == length && std::strncmp(p, id, length) == 0) {
            return true;
        }
        if (!comma) {
            return false;
        }
        p = comma;
    }
}

// The screen entry of an aspect text, as offered for a kind ("enable_screen" or "enable_image").
pugi::xml_node aspectEntry(const pugi::xml_node root, const std::string& aspect, const char* kind) {
    for (const pugi::xml_node screen : root.child("screen_info").children("screen")) {
        if (std::strcmp(screen.attribute(kind).value(), "1") == 0 && aspect == screen.child_value("aspect")) {
            return screen;
        }
    }
    return {};
}

// Whether a model offers the aspect entry: by its own id list, else unless the entry names other
// models only.
bool offers(const pugi::xml_node model, const pugi::xml_node entry, const char* idsAttribute) {
    if (!entry) {
        return false;
    }
    const char* ids = model.attribute(idsAttribute).value();
    if (*ids != '\0') {
        return listHolds(ids, entry.attribute("id").value());
    }
    const pugi::xml_node restriction = entry.child("enable_projector");
    if (!restriction) {
        return true;
    }
    const int id = model.attribute("id").as_int();
    for (const pugi::xml_node named : restriction.children("project_id")) {
        if (named.text().as_int() == id) {
            return true;
        }
    }
    return false;
}

// The value of a key in an extension list ("KEY=VALUE/KEY=VALUE"), the last one given; false when the
// list has no value for it.
bool extensionValue(const char* list, const std::string& key, double& value) {
    bool found = false;
    for (const char* p = list; *p != '\0';) {
        const char* end = std::strchr(p, '/');
        const std::size_t item = end ? static_cast<std::size_t>(end - p) : std::strlen(p);
        if (item > key.size() + 1 && p[key.size()] == '=' && std::strncmp(p, key.c_str(), key.size()) == 0) {
            value = std::strtod(p + key.size() + 1, nullptr);
            found = true;
        }
        p += item + (end ? 1 : 0);
    }
    return found;
}

// One fitting lens as the floor keeps it: the names it is shown by and its figures.
struct BareRow {
    const char* series;
    const char* model;
    const char* lens;
    int modelId;
    int lensId;
    double figures[14];
};

// The floor: the bare parse, and the same visible work straight from the parsed elements in plain
// code. The models of the installation that offer the room's screen and image aspect and size; each
// lens within its own size limits whose line (per millimetre for a millimetre lens, overridden by
// its extension for the image aspect, one distance for a fixed lens), rounded as shown, meets the
// room; for each such lens
// its names, the throw ratio, the shift ranges, the two sizes solved from the line and checked
// forward at whole inches, and the image at those sizes; the rows in series and model order. No
// model objects and no number texts.
std::size_t bareSearch(const std::string& bytes, const Room& room) {
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size())) {
        return 0;
    }
    using projector::sim::Base;
    const pugi::xml_node root = document.first_child();
    const pugi::xml_node screenEntry = aspectEntry(root, room.screenAspect, "enable_screen");
    const pugi::xml_node imageEntry = aspectEntry(root, room.imageAspect, "enable_image");
    projector::sim::CScreen screen;
    const auto [sw, sh] = aspect(room.screenAspect.c_str());
    screen.SetScreen(1, sw, sh);
    screen.SetImage(1, sw, sh);
    const int places = Base::decimal_place(room.unit);
    const auto decimals = static_cast<unsigned int>(places);
    const double inchesPerUnit = room.unit == "M" ? 0.0254 : 1;
    const std::string lineUnit = room.unit == "M" ? "_M" : "_INCH";
    const std::string overrideKeys[4] = {
        room.imageAspect + "_WIDE_SLOPE" + lineUnit, room.imageAspect + "_WIDE_INTERCEPT" + lineUnit,
        room.imageAspect + "_TALE_SLOPE" + lineUnit, room.imageAspect + "_TALE_INTERCEPT" + lineUnit};
    std::vector<BareRow> rows;
    for (const pugi::xml_node model : root.child("projector_info").children("projector")) {
        if (model.attribute("type").as_int() != (room.ceiling ? 2 : 1) ||
            std::strcmp(model.attribute("enable_projection_sim").value(), "true") != 0) {
            continue;
        }
        if (room.screenSize < model.attribute("screen_from").as_double() ||
            room.screenSize > model.attribute("screen_to").as_double()) {
            continue;
        }
        if (!offers(model, screenEntry, "screen_id") || !offers(model, imageEntry, "image_screen_id")) {
            continue;
        }
        const auto [pw, ph] = aspect(model.child("panel_aspect").child_value("aspect"));
        screen.SetPanel(pw, ph);
        screen.Calc(room.screenSize, "I", "D", "1");
        const double panel = screen.getPanelImageSize("I", "D", false);
        const double perInch = panel / room.screenSize;
        const double width = screen.getProjectionImageSize(room.unit, "W", false);
        const double height = screen.getProjectionImageSize(room.unit, "H", false);
        const double centre = height / 2 + room.distance;
        const double widthShare = width / room.screenSize;
        const double heightShare = height / room.screenSize;
        for (const pugi::xml_node lens : model.child("lens_info").children("lens")) {
            if (room.screenSize < lens.attribute("min_screen_inch").as_double() ||
                room.screenSize > lens.attribute("max_screen_inch").as_double()) {
                continue;
            }
            const pugi::xml_node line =
                lens.child(room.unit == "M" ? "throw_distance_m" : "throw_distance_inch");
            // A millimetre lens gives its line per millimetre; the extension may override any of the
            // four numbers for the image aspect, as written.
            const double scale = std::strcmp(lens.attribute("input_unit").value(), "mm") == 0 ? 1000 : 1;
            double line4[4] = {line.child("wide_slope").text().as_double() / scale,
                               line.child("wide_intercept").text().as_double() / scale,
                               line.child("tale_slope").text().as_double() / scale,
                               line.child("tale_intercept").text().as_double() / scale};
            const char* extension = lens.attribute("extension").value();
            for (int k = 0; k < 4; ++k) {
                extensionValue(extension, overrideKeys[k], line4[k]);
            }
            const auto [ws, wi, ts, ti] = line4;
            const bool fixed = std::strcmp(lens.attribute("short_focus_fix").value(), "true") == 0;
            const auto wideAt = [&](double size) {
                return fixed ? Base::Round(size * perInch * ws + wi, decimals)
                             : Base::RoundUp(size * perInch * ws + wi, places);
            };
            const auto teleAt = [&](double size) {
                return fixed ? wideAt(size) : Base::RoundDown(size * perInch * ts + ti, decimals);
            };
            const double wide = wideAt(room.screenSize);
            const double tele = teleAt(room.screenSize);
            if (!(std::min(wide, tele) <= room.throwDistanceMax &&
                  std::max(wide, tele) >= room.throwDistanceMin)) {
                continue;
            }
            BareRow row{};
            row.series = model.attribute("model_type").value();
            row.model = model.child_value("model");
            row.lens = lens.child_value("model");
            row.modelId = model.attribute("id").as_int();
            row.lensId = lens.attribute("id").as_int();
            row.figures[0] = Base::Round(wide / width, 2);
            row.figures[1] = Base::Round(tele / width, 2);
            const pugi::xml_node circle = lens.child("image_circle");
            row.figures[2] = Base::RoundDown(
                centre - std::fabs(circle.child("vertical_min").text().as_double() * height), decimals);
            row.figures[3] =
                Base::RoundDown(centre + circle.child("vertical_max").text().as_double() * height, decimals);
            row.figures[4] =
                Base::RoundDown(circle.child("horizontal_min").text().as_double() * width, decimals);
            row.figures[5] =
                Base::RoundDown(circle.child("horizontal_max").text().as_double() * width, decimals);
            // The two sizes solved from the line, each checked forward against its neighbour.
            const double largest = std::floor((room.throwDistanceMax - wi) / (ws * perInch));
            const double smallest = std::ceil((room.throwDistanceMin - ti) / (ts * perInch));
            benchmark::DoNotOptimize(wideAt(largest) <= room.throwDistanceMax &&
                                     wideAt(largest + 1) > room.throwDistanceMax);
            benchmark::DoNotOptimize(teleAt(smallest) >= room.throwDistanceMin &&
                                     teleAt(smallest - 1) < room.throwDistanceMin);
            row.figures[6] = smallest;
            row.figures[7] = largest;
            const double sizes[2] = {smallest, largest};
            for (int end = 0; end < 2; ++end) {
                row.figures[8 + end] = Base::Round(sizes[end] * inchesPerUnit, decimals);
                row.figures[10 + end] = Base::Round(sizes[end] * widthShare, decimals);
                row.figures[12 + end] = Base::Round(sizes[end] * heightShare, decimals);
            }
            rows.push_back(row);
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const BareRow& a, const BareRow& b) {
        const int bySeries = std::strcmp(a.series, b.series);
        return bySeries != 0 ? bySeries < 0 : std::strcmp(a.model, b.model) < 0;
    });
    benchmark::DoNotOptimize(rows.data());
    return rows.size();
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
    // Both sides find the same lenses, or the floor does other work than the search.
    std::printf("finder search, 10,000 models: %zu lenses fit, %zu on the floor\n", finderSearch(bytes, room),
                bareSearch(bytes, room));
    bench::report("finder search, 10,000 models", result, 1.5,
                  "the bare parse and a bare loop of the same arithmetic");
    return 0;
}
