// The whole answer of the finder for a few rooms on a synthetic catalogue, every field of every row
// and every model's verdict, against a record made by an earlier search. The search may change how
// it goes about its work; what it answers may not. Four rooms: ceiling with a throw range in metres,
// floor at one distance in inches with a fixed height, a 16:9 image as high as a 4:3 screen
// with a range in feet and a fixed sideways offset, and a floor room in an aspect and at a size that
// many models do not offer.
//
// After a change that is meant to alter the answer, write the record anew and read the difference
// before committing it:
//   PLANNER_FINDER_RECORD_WRITE=1 build/test/bin/finder_tests --gtest_filter='FinderRecord*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "CatalogueSynth.h"
#include "projector/catalogue/Document.h"
#include "projector/finder/Finder.h"
#include "projector/sim/NumberText.h"

namespace projector::finder {
namespace {

constexpr const char* kRecord = PLANNER_TEST_DATA_DIR "/finder/synthetic-answers.txt";

std::string n(double v) {
    return sim::numberText(v);
}

void writeSizes(std::ostream& out, const char* name, const ImageSizes& s) {
    out << "  " << name << ' ' << (s.found ? "found" : "none") << ' ' << n(s.screenMin) << ' '
        << n(s.screenMax) << ' ' << n(s.diagonalMin) << ' ' << n(s.diagonalMax) << ' ' << n(s.widthMin) << ' '
        << n(s.widthMax) << ' ' << n(s.heightMin) << ' ' << n(s.heightMax) << '\n';
}

std::string dump(const Answer& answer) {
    std::ostringstream out;
    out << "lenses " << answer.lensCount << " rows " << answer.rows.size() << " models "
        << answer.models.size() << (answer.cancelled ? " cancelled" : "") << '\n';
    for (const LensRow& r : answer.rows) {
        out << r.series << " | " << r.model << " " << r.modelId << " | " << r.lens << " " << r.lensId
            << " | order " << r.order << '\n';
        out << "  distance " << r.distanceText << " | " << n(r.distanceMin) << ' ' << n(r.distanceMax)
            << " | ratio " << r.throwRatioText << " | " << n(r.throwRatioMin) << ' ' << n(r.throwRatioMax)
            << '\n';
        out << "  shift " << r.verticalShift << " | " << r.horizontalShift << '\n';
        out << "  fixed " << (r.fixed.offered ? "offered" : "-") << ' ' << (r.fixed.reaches ? "reaches" : "-")
            << " | " << r.fixed.fixedValue << " | " << r.fixed.availableValue << " | " << n(r.fixed.headroom)
            << " | " << r.fixed.headroomText << '\n';
        writeSizes(out, "image", r.image);
        writeSizes(out, "nearest", r.imageNearest);
        writeSizes(out, "farthest", r.imageFarthest);
    }
    for (const ModelVerdict& v : answer.models) {
        out << "model " << v.series << " | " << v.model << ' ' << v.modelId << " | "
            << static_cast<int>(v.missing) << ' ' << v.lenses << ' ' << v.fitting << " | " << v.reason
            << '\n';
    }
    return out.str();
}

std::string answers() {
    const catalogue::LoadResult loaded = catalogue::Document::parse(synth::synthesizeCatalogue(240));
    if (!loaded.ok()) {
        return "the catalogue could not be read\n";
    }
    const Finder finder(loaded.document);

    Room ceiling;
    ceiling.ceiling = true;
    ceiling.screenSize = 120;
    ceiling.unit = "M";
    ceiling.distance = 0.5;
    ceiling.throwDistanceMin = 150;
    ceiling.throwDistanceMax = 400;

    Room floor;
    floor.ceiling = false;
    floor.screenAspect = "16:10";
    floor.imageAspect = "16:9";
    floor.fit = "2";
    floor.screenSize = 150;
    floor.unit = "I";
    floor.distance = 20;
    floor.throwDistanceMin = floor.throwDistanceMax = 300;
    floor.fixed = Room::Fixed{true, 1.5, "M"};

    Room feet;
    feet.ceiling = true;
    feet.screenAspect = "4:3";
    feet.imageAspect = "16:9";
    feet.fit = "3";
    feet.screenSize = 90;
    feet.unit = "F";
    feet.distance = 2;
    feet.throwDistanceMin = 300;
    feet.throwDistanceMax = 1000;
    feet.fixed = Room::Fixed{false, 0.1, "M"};

    // The models with their own aspect lists do not offer 1.85:1, and some take no 280 inch screen.
    Room wide;
    wide.ceiling = false;
    wide.screenAspect = "1.85:1";
    wide.imageAspect = "1.85:1";
    wide.screenSize = 280;
    wide.unit = "M";
    wide.distance = 0.2;
    wide.throwDistanceMin = wide.throwDistanceMax = 500;

    std::string out;
    for (const auto& [name, room] : {std::pair<const char*, const Room&>{"ceiling, 150 to 400 m", ceiling},
                                     {"floor, 300 inch, fixed height", floor},
                                     {"ceiling, 300 to 1000 ft, fixed offset", feet},
                                     {"floor, 1.85:1 at 280 inch, 500 m", wide}}) {
        out += std::string("== ") + name + '\n' + dump(finder.search(room));
    }
    return out;
}

// The first line where the two differ, both sides.
std::string firstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream e(expected);
    std::istringstream a(actual);
    std::string el;
    std::string al;
    for (int line = 1;; ++line) {
        const bool moreE = static_cast<bool>(std::getline(e, el));
        const bool moreA = static_cast<bool>(std::getline(a, al));
        if (!moreE && !moreA) {
            return "no difference";
        }
        if (!moreE || !moreA || el != al) {
            return "line " + std::to_string(line) + ":\n  recorded: " + (moreE ? el : "(end)") +
                   "\n  now:      " + (moreA ? al : "(end)");
        }
    }
}

TEST(FinderRecord, TheAnswersOnASyntheticCatalogueAreTheRecordedOnes) {
    const std::string actual = answers();
    if (std::getenv("PLANNER_FINDER_RECORD_WRITE") != nullptr) {
        std::ofstream(kRecord, std::ios::binary) << actual;
        return;
    }
    std::ifstream file(kRecord, std::ios::binary);
    ASSERT_TRUE(file) << "no record; write it with PLANNER_FINDER_RECORD_WRITE=1";
    std::stringstream expected;
    expected << file.rdbuf();
    if (expected.str() != actual) {
        FAIL() << firstDifference(expected.str(), actual);
    }
}

}  // namespace
}  // namespace projector::finder
