// The set-up notes and the throw ratio, on a small fixture catalogue (tests/data/app/setup): a
// ceiling and a floor model with a zoom lens, the folded lens and a lens whose wide end reads a
// negative distance, every cabinet 130 mm from its bottom to the lens centre. The expected figures
// are worked by hand from the fixture's 120-inch 16:9 image, 2.65656 m wide and 1.49431 m high.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "Main.h"
#include "projector/readout/LensReadout.h"
#include "projector/readout/SetupNotes.h"

namespace projector {
namespace {

using Notes = std::vector<std::string>;

constexpr int ceilingZoom = 11;
constexpr int ceilingFolded = 12;
constexpr int ceilingNear = 13;
constexpr int floorZoom = 21;
constexpr int floorFolded = 22;

// The model of the installation set up as the wizard leaves it on a fixed-position panel: a 120-inch
// 16:9 screen and image, `distance` from the surface to the image's near edge in `unit`, and the
// lens centre fixed at `position` on `axis`.
bool setUp(Main& main, const char* howToUse, double distance, const std::string& unit = "M",
           double position = 1.2, readout::FixedAxis axis = readout::FixedAxis::Vertical) {
    main.setHowToUse(howToUse);
    if (!test::readCatalogue(main)) {
        return false;
    }
    main.setSelectedModelIndex(0);
    main.initProjector();
    if (!test::waitIdle(main)) {
        return false;
    }
    main.setScreenID(1);
    main.setImageAspect("16:9");
    main.setScreenAspect("16:9");
    main.setPanelAspect("16:9");
    main.setScreenSize(120);
    main.initScreen();
    main.setDistance(distance);
    main.setSelectedUnit(unit);
    main.setNextFlag(true);
    main.showNext();
    main.setCurrentProcess("Input Basic Data 2");
    main.next();
    const char* panel = axis == readout::FixedAxis::Vertical ? "Fixed Vertical" : "Fixed Horizontal";
    main.setFixedDistance(position);
    main.navigateTo(panel);
    return main.currentProcess() == panel;
}

// The installation, the distance to the image's near edge and the unit a case is set up with.
struct Room {
    const char* howToUse;
    double distance;
    const char* unit;
};

TEST(SetupNotes, DistanceRows) {
    struct Case {
        const char* name;
        Room room;
        int lens;
        Notes expected;
    };
    const std::vector<Case> cases{
        {"a-range-clear-of-the-cabinet-says-nothing", {"Ceiling", 0.5, "M"}, ceilingZoom, {}},
        {"a-range-crossing-the-ceiling",
         {"Ceiling", 0, "M"},
         ceilingZoom,
         {"Part of this range puts the lens centre above the ceiling: only 0.13 to 1.04 m can be used."}},
        {"a-range-whose-near-end-puts-the-cabinet-through",
         {"Ceiling", 0.2, "M"},
         ceilingZoom,
         {"Part of this range puts the cabinet through the ceiling: only 0.13 to 1.24 m can be used."}},
        // 0 inch to the image: -5 to 41; 130 mm is 5.12 inch, rounded up to 6.
        {"inches-round-the-cabinet-up",
         {"Ceiling", 0, "I"},
         ceilingZoom,
         {"Part of this range puts the lens centre above the ceiling: only 6 to 41 inch can be used."}},
        {"a-floor-range-crossing-the-floor",
         {"Floor", 0, "M"},
         floorZoom,
         {"Part of this range puts the lens centre below the floor: only 0.13 to 1.04 m can be used."}},
        // The folded lens: 0.2 - (0.0025 x 120 + 0.05) = -0.15, whatever its shift range says.
        {"the-folded-lens-above-the-ceiling",
         {"Ceiling", 0.2, "M"},
         ceilingFolded,
         {"The lens centre would be 0.15 m above the ceiling: "
          "hang the image at least 0.35 m below it for this lens."}},
        // In feet: 0.5 - (0.098425 x 120 + 1.9685) / 12 = 0.5 - 1.1483 = -0.6483, shown as -0.6; the
        // image has to hang 1.1483 feet down, so "at least" is 1.2, not the 1.1 the shown figure gives.
        {"the-folded-lens-above-the-ceiling-in-feet",
         {"Ceiling", 0.5, "F"},
         ceilingFolded,
         {"The lens centre would be 0.6 feet above the ceiling: "
          "hang the image at least 1.2 feet below it for this lens."}},
        {"the-folded-lens-below-the-floor",
         {"Floor", 0.2, "M"},
         floorFolded,
         {"The lens centre would be 0.15 m below the floor: "
          "raise the image at least 0.35 m above it for this lens."}},
        {"a-wide-end-at-a-negative-distance",
         {"Ceiling", 0.5, "M"},
         ceilingNear,
         {"The shortest projection distance, -0.1 m, puts the lens at or behind the screen."}},
        // With the image top 1.1 m above the ceiling the range is -1.24 to -0.05.
        {"a-range-wholly-above-the-ceiling",
         {"Ceiling", -1.1, "M"},
         ceilingZoom,
         {"The lens centre would be above the ceiling at every position of this range."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Main main(test::fixtureRoot("setup"));
        ASSERT_TRUE(setUp(main, c.room.howToUse, c.room.distance, c.room.unit));
        const readout::LensReadout r = main.readout();
        EXPECT_EQ(readout::SetupNotes(r).distanceRow(c.lens), c.expected);
    }
}

TEST(SetupNotes, FixedPositionRows) {
    struct Case {
        const char* name;
        Room room;
        int lens;
        readout::FixedAxis axis;
        double position;  // typed on the panel, in the room's unit
        Notes expected;
    };
    constexpr auto vertical = readout::FixedAxis::Vertical;
    constexpr auto horizontal = readout::FixedAxis::Horizontal;
    const std::vector<Case> cases{
        {"a-position-clear-of-the-cabinet", {"Ceiling", 0.2, "M"}, ceilingZoom, vertical, 0.5, {}},
        {"a-position-above-the-ceiling-the-lens-reaches",
         {"Ceiling", 0, "M"},
         ceilingZoom,
         vertical,
         -0.1,
         {"The lens centre would be 0.1 m above the ceiling: keep the lens centre at least 0.13 m below the "
          "ceiling."}},
        {"a-position-that-puts-the-cabinet-through",
         {"Ceiling", 0.2, "M"},
         ceilingZoom,
         vertical,
         0.05,
         {"The cabinet would reach 0.08 m through the ceiling: "
          "keep the lens centre at least 0.13 m below the ceiling."}},
        {"a-position-into-the-floor-in-inches",
         {"Floor", 0, "I"},
         floorZoom,
         vertical,
         0.5,
         {"The cabinet would reach 5.5 inch through the floor: "
          "keep the lens centre at least 6 inch above the floor."}},
        {"a-position-the-lens-cannot-reach-has-no-note",
         {"Ceiling", 0.5, "M"},
         ceilingZoom,
         vertical,
         -0.1,
         {}},
        // Available by its shift range, yet placed by its own height.
        {"the-folded-lens-available-at-a-sound-position",
         {"Ceiling", 0.2, "M"},
         ceilingFolded,
         vertical,
         0.5,
         {"The lens centre would be 0.15 m above the ceiling: "
          "hang the image at least 0.35 m below it for this lens.",
          "Fitted to the image, not the fixed position: ceiling to lens centre -0.15 m."}},
        {"the-folded-lens-available-below-the-ceiling",
         {"Ceiling", 1, "M"},
         ceilingFolded,
         vertical,
         1.3,
         {"Fitted to the image, not the fixed position: ceiling to lens centre 0.65 m."}},
        // Fixed on the image's centre line, the lens keeps its whole vertical range.
        {"a-vertical-range-left-at-a-sideways-position",
         {"Ceiling", 0, "M"},
         ceilingZoom,
         horizontal,
         0,
         {"Part of this range puts the lens centre above the ceiling: only 0.13 to 1.04 m can be used."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Main main(test::fixtureRoot("setup"));
        ASSERT_TRUE(setUp(main, c.room.howToUse, c.room.distance, c.room.unit, c.position, c.axis));
        const readout::LensReadout r = main.positionReadout();
        EXPECT_EQ(readout::SetupNotes(r).positionRow(c.lens, c.axis, c.position), c.expected);
    }
}

// The rows the result list adds after its calculation results: the throw ratio and the notes the
// result screen shows.
TEST(SetupNotes, RowsAfterTheCalculationResults) {
    struct Case {
        const char* name;
        Room room;
        int lens;
        std::vector<std::pair<std::string, std::string>> tail;  // caption and value
    };
    const std::vector<Case> cases{
        // 3.57 / 2.65656 = 1.344 and 5.38 / 2.65656 = 2.025.
        {"a-zoom-lens-a-range", {"Ceiling", 0.5, "M"}, ceilingZoom, {{"Throw ratio", "1.34 to 2.03"}}},
        {"the-ratio-reads-the-same-in-feet",
         {"Ceiling", 0.5, "F"},
         ceilingZoom,
         {{"Throw ratio", "1.34 to 2.03"}}},
        // 1.01 / 2.65656 = 0.380.
        {"a-fixed-lens-one-number-then-its-note",
         {"Ceiling", 0.2, "M"},
         ceilingFolded,
         {{"Throw ratio", "0.38"},
          {"Set-up note",
           "The lens centre would be 0.15 m above the ceiling: "
           "hang the image at least 0.35 m below it for this lens."}}},
        {"an-image-above-the-ceiling",
         {"Ceiling", -0.3, "M"},
         ceilingFolded,
         {{"Throw ratio", "0.38"},
          {"Set-up note", "The image top would be 0.3 m above the ceiling."},
          {"Set-up note", "The lens centre would be 0.65 m above the ceiling."}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Main main(test::fixtureRoot("setup"));
        ASSERT_TRUE(setUp(main, c.room.howToUse, c.room.distance, c.room.unit));
        const readout::LensReadout r = main.readout();
        std::vector<std::pair<std::string, std::string>> tail;
        Notes notes;
        for (const readout::ResultListRecord& row : readout::SetupNotes(r).resultListRows(c.lens)) {
            tail.emplace_back(row.label, std::get<std::string>(row.data));
            if (row.label == "Set-up note") {
                notes.push_back(std::get<std::string>(row.data));
            }
        }
        EXPECT_EQ(tail, c.tail);
        EXPECT_EQ(readout::SetupNotes(r).result(c.lens), notes);
    }
}

}  // namespace
}  // namespace projector
