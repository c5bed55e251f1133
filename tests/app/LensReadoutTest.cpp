// The read-out: the texts every screen, the result list and a report show for a lens, checked with
// the figures a person reads, on two small fixture catalogues.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "Main.h"
#include "projector/readout/LensReadout.h"

namespace projector {
namespace {

// Used in two ways: as an entered position that must reach nothing, and in the tables as the mark
// for a figure that is absent or not checked. NaN is unequal even to itself, so the tests ask
// std::isnan before they compare.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// A model set up as the wizard leaves it: a 16:9 screen of `size` inches with a 16:9 image handed
// to the projector on leaving "Input Basic Data 2", the installation distance in metres, then the
// fixed vertical and horizontal positions entered on their panels.
struct ModelSetup {
    const char* root;  // below tests/data/
    const char* howToUse;
    const char* series;
    int index;
    double size = 120;
    // Measured to the near edge of the image. With an image 1.494 m high the centre lies at 0.5 +
    // 0.747 = 1.247 m, the figure behind the 1.24 and 1.25 in the tables below.
    double distance = 0.5;
    double vertical = 1.2;
    double horizontal = 0.1;
};

// Takes a new Main through the wizard's steps in their order and leaves it on the "Fixed
// Horizontal" panel. It returns false when the catalogue cannot be read, the drawings do not
// finish loading or the last panel is not reached, so callers assert on it before they read any
// figure.
bool setUpModel(Main& main, const ModelSetup& s) {
    main.setHowToUse(s.howToUse);
    if (!test::readCatalogue(main, s.series)) {
        return false;
    }
    main.setSelectedModelIndex(s.index);
    main.initProjector();
    // initProjector starts loading the drawings, which complete later; the wizard goes on once
    // Main is idle again.
    if (!test::waitIdle(main)) {
        return false;
    }
    main.setScreenID(1);
    main.setImageAspect("16:9");
    main.setScreenAspect("16:9");
    main.setPanelAspect("16:9");
    main.setScreenSize(s.size);
    main.initScreen();
    main.setDistance(s.distance);
    main.setNextFlag(true);
    main.showNext();
    main.setCurrentProcess("Input Basic Data 2");
    main.next();  // the screen computed and handed over, the model built with the distance
    // One setter serves both axes, and the panel navigated to next settles which of them the value
    // is for. Each setFixedDistance must therefore stay directly before its navigateTo; the result
    // tests read both positions back, 1.2 and 0.1.
    main.setFixedDistance(s.vertical);
    main.navigateTo("Fixed Vertical");
    main.setFixedDistance(s.horizontal);
    main.navigateTo("Fixed Horizontal");
    return main.currentProcess() == "Fixed Horizontal";
}

// The macro is a string literal joined to "/" at compile time, so the path does not depend on the
// working directory as long as the macro holds an absolute one.
QString root(const char* folder) {
    return QStringLiteral(PLANNER_TEST_DATA_DIR "/") + QString::fromLatin1(folder);
}

// tests/data/gui/distance, ceiling: 0 C-Three (lenses 11 zoom with shift, 12 fixed without shift,
// 13 for screens of 150 inches and more), 4 C-Equal (a zoom whose ends agree), 7 C-NoShift.
const ModelSetup distanceModel{"gui/distance", "Ceiling", "ZRN-10 Series", 0};

TEST(LensReadout, ProjectionDistanceRows) {
    struct Case {
        const char* name;
        ModelSetup setup;
        // An id from the catalogue, or 0 for the first lens in the model's list.
        int lens;
        std::string unit;
        readout::DistanceRowTexts expected;  // with `serves`, which shades the row
    };
    // The shift limits are cut toward zero in the unit shown, starting from the unrounded length:
    // 0.3506 m reads 0.35 in metres and, being 13.8 inches, 13 in inches; 1.546 m reads 1.54 and,
    // being 60.9 inches, 60. A lens without shift on a model with it still gives a range, with
    // equal ends, while the last case gives "NA" for both shifts. That last row serves the screen
    // all the same, so "NA" in a shift column does not mean the lens is unusable.
    const std::vector<Case> cases{
        {"zoom-range-and-shift-ranges",
         distanceModel,
         11,
         "M",
         {"3.57 to 5.38", "0.35 to 1.54", "-0.66 to 0.66", true}},
        {"the-same-in-inches", distanceModel, 11, "I", {"141 to 211", "13 to 60", "-26 to 26", true}},
        {"fixed-lens-one-number", distanceModel, 12, "M", {"2.1", "1.24 to 1.24", "0 to 0", true}},
        {"outside-the-lens-screen-range-all-na", distanceModel, 13, "M", {"NA", "NA", "NA", false}},
        {"equal-ends-one-number",
         {"gui/distance", "Ceiling", "ZRN-10 Series", 4},
         0,
         "M",
         {"3.75", "1.24 to 1.24", "0 to 0", true}},
        {"model-and-lens-without-shift-na-yet-serving",
         {"gui/distance", "Ceiling", "ZRN-10 Series", 7},
         0,
         "M",
         {"3.57 to 5.38", "NA", "NA", true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Main main(root(c.setup.root));
        ASSERT_TRUE(setUpModel(main, c.setup));
        // The unit is chosen after the set-up, whose sizes and positions are entered in inches and
        // metres; it affects how the figures are shown, not what was entered.
        main.setSelectedUnit(c.unit);
        const int id = c.lens != 0 ? c.lens : main.selectedModelLensList().front().id();
        const readout::DistanceRowTexts row = main.readout().distanceRow(id);
        EXPECT_EQ(row.distance, c.expected.distance);
        EXPECT_EQ(row.verticalShift, c.expected.verticalShift);
        EXPECT_EQ(row.horizontalShift, c.expected.horizontalShift);
        EXPECT_EQ(row.serves, c.expected.serves);
        // The row's own flag and the direct question must agree, since either may be used to tell
        // whether a lens fits the screen.
        EXPECT_EQ(main.readout().servesScreen(id), c.expected.serves);
    }
}

TEST(LensReadout, PositionRows) {
    struct Case {
        const char* name;
        int lens;
        readout::FixedAxis axis;
        double position;
        readout::PositionRowTexts expected;
        // Expected both of the row's flag and of reachesPosition, so the two cannot drift apart.
        bool reaches;
    };
    // The fixed value is the range on the axis being entered, the available value what is left on
    // the other one. The latter is "NA" out of reach, while the distance and the fixed range stay.
    // At 1.2 and at 0.35 the sideways range is the same, -0.62 to 0.62, because it belongs to the
    // model as built at 1.2 m and is not worked out anew for the position asked about. For the
    // lens without shift the comparison uses the shown 1.24, so 1.25 is already out of reach,
    // although the unrounded centre is 1.247.
    const std::vector<Case> cases{
        {"inside-the-vertical-range",
         11,
         readout::FixedAxis::Vertical,
         1.2,
         {"3.57 to 5.38", "0.35 to 1.54", "-0.62 to 0.62"},
         true},
        {"at-the-lower-end",
         11,
         readout::FixedAxis::Vertical,
         0.35,
         {"3.57 to 5.38", "0.35 to 1.54", "-0.62 to 0.62"},
         true},
        {"beyond-the-range",
         11,
         readout::FixedAxis::Vertical,
         9,
         {"3.57 to 5.38", "0.35 to 1.54", "NA"},
         false},
        {"not-a-number-reaches-nothing",
         11,
         readout::FixedAxis::Horizontal,
         notANumber,
         {"3.57 to 5.38", "-0.66 to 0.66", "NA"},
         false},
        {"lens-without-shift-at-its-one-position",
         12,
         readout::FixedAxis::Vertical,
         1.24,
         {"2.1", "1.24", "0"},
         true},
        {"lens-without-shift-sideways-shows-its-height",
         12,
         readout::FixedAxis::Horizontal,
         0,
         {"2.1", "0", "1.24"},
         true},
        {"lens-without-shift-elsewhere",
         12,
         readout::FixedAxis::Vertical,
         1.25,
         {"2.1", "1.24", "NA"},
         false},
        {"outside-the-lens-screen-range", 13, readout::FixedAxis::Vertical, 1.2, {"NA", "NA", "NA"}, false},
    };
    // One Main serves the whole table: the cases differ in their questions, not in the set-up, and
    // asking leaves the model as it is.
    Main main(root(distanceModel.root));
    ASSERT_TRUE(setUpModel(main, distanceModel));
    const readout::LensReadout readout = main.positionReadout();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const readout::PositionRowTexts row = readout.positionRow(c.lens, c.axis, c.position);
        EXPECT_EQ(row.distance, c.expected.distance);
        EXPECT_EQ(row.fixedValue, c.expected.fixedValue);
        EXPECT_EQ(row.availableValue, c.expected.availableValue);
        EXPECT_EQ(row.available, c.reaches);
        EXPECT_EQ(readout.reachesPosition(c.lens, c.axis, c.position), c.reaches);
    }
}

// The envelope of the zoom lens 11 on the 120-inch 16:9 screen, 0.5 m below the ceiling: the image
// is 1.494 m high and 2.657 m wide, its centre 1.24 m down; the lens centre shifts 60 % of the height
// up and 20 % down from 1.247 m (0.35 to 1.54) and a quarter of the width to either side.
TEST(LensReadout, PanelEnvelope) {
    struct Case {
        const char* name;
        int lens;
        readout::FixedAxis axis;
        double position;
        bool reachable;
        // The reach is what the model, as built at 1.2 m, leaves on the other axis (NaN: not
        // checked); the headroom NaN: none.
        double reachLow, reachHigh, headroom;
        std::string text;
    };
    // The headroom is the smaller of the two steps to the limits. At 1.2 these are 1.2 - 0.35 =
    // 0.85 and 1.54 - 1.2 = 0.34, so 0.34 counts; "lower limit" in the name means lower in the
    // room, as the figures run downward from the ceiling. Sideways at -0.5 the nearer limit is
    // -0.66, which leaves 0.16. A lens without shift has no headroom even where it is reachable,
    // unlike a zoom standing on its limit, which has 0.
    const Case cases[] = {
        {"inside-nearer-the-lower-limit", 11, readout::FixedAxis::Vertical, 1.2, true, -0.62, 0.62, 0.34,
         "0.34 m to the nearest shift limit"},
        {"on-a-limit-has-no-headroom", 11, readout::FixedAxis::Vertical, 1.54, true, notANumber, notANumber,
         0, "0 m to the nearest shift limit"},
        {"beyond-the-range", 11, readout::FixedAxis::Vertical, 9, false, notANumber, notANumber, notANumber,
         "Out of reach at this position"},
        {"sideways-inside", 11, readout::FixedAxis::Horizontal, -0.5, true, notANumber, notANumber, 0.16,
         "0.16 m to the nearest shift limit"},
        {"lens-without-shift-at-its-position", 12, readout::FixedAxis::Vertical, 1.24, true, 0, 0, notANumber,
         "No lens shift: the lens stays at its one position"},
        {"lens-without-shift-elsewhere", 12, readout::FixedAxis::Vertical, 1.3, false, notANumber, notANumber,
         notANumber, "No lens shift: out of reach at this position"},
    };
    Main main(root(distanceModel.root));
    ASSERT_TRUE(setUpModel(main, distanceModel));
    const readout::LensReadout readout = main.positionReadout();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const readout::ShiftEnvelopeFigures f = readout.envelope(c.lens, c.axis, c.position);
        EXPECT_EQ(f.fixed, c.axis);
        EXPECT_EQ(f.value, c.position);
        EXPECT_EQ(f.reachable, c.reachable);
        if (!std::isnan(c.reachLow)) {
            // Compared exactly, not within a tolerance: the reach must be the rounded figure that
            // the texts show, -0.62 and not a longer value near it.
            EXPECT_EQ(f.reachLow, c.reachLow);
            EXPECT_EQ(f.reachHigh, c.reachHigh);
        }
        // Whether there is a headroom is checked before its size, so a figure that is missing, or
        // present where none is expected, fails here. The size is then compared as text, because a
        // difference such as 1.54 - 1.2 need not be the very double that 0.34 stands for.
        EXPECT_EQ(std::isnan(f.headroom), std::isnan(c.headroom));
        if (!std::isnan(c.headroom)) {
            EXPECT_EQ(readout::LensReadout::numberText(f.headroom),
                      readout::LensReadout::numberText(c.headroom));
        }
        EXPECT_EQ(f.text, c.text);
    }

    const readout::ShiftEnvelopeFigures zoom = readout.envelope(11, readout::FixedAxis::Vertical, 1.2);
    EXPECT_EQ(zoom.lens, "Z-Zoom");
    EXPECT_TRUE(zoom.hasShift);
    EXPECT_FALSE(zoom.rectangle);
    // The figures are measured from the ceiling, so larger values lie further down.
    EXPECT_FALSE(zoom.upward);
    EXPECT_EQ(zoom.vLow, 0.35);
    EXPECT_EQ(zoom.vHigh, 1.54);
    EXPECT_EQ(zoom.hLow, -0.66);
    EXPECT_EQ(zoom.hHigh, 0.66);
    EXPECT_EQ(zoom.vWidest, 1.24) << "widest where the lens sits without shift";
    // The image is placed around the rounded centre of 1.24 m, not from the 0.5 m entered: 1.24 -
    // 0.747 = 0.493 for the near edge and 1.24 + 0.747 = 1.987 for the far one. Half of the 2.657
    // m width gives 1.328.
    EXPECT_NEAR(zoom.imageNear, 0.493, 0.001);
    EXPECT_NEAR(zoom.imageFar, 1.987, 0.001);
    EXPECT_NEAR(zoom.imageHalfWidth, 1.328, 0.001);
    EXPECT_FALSE(readout.envelope(12, readout::FixedAxis::Vertical, 1.24).hasShift);
}

TEST(LensReadout, HeadroomIsTheStepToTheNearestLimitInTheUnitsPlaces) {
    struct Case {
        const char* name;
        double value, low, high;
        const char* unit;
        double headroom;  // NaN: outside the range
    };
    // Both steps are taken and the smaller one wins: 2.34 lies 1.48 above 0.86 and 0.41 below
    // 2.75, so the first case gives 0.41. With the upper limit moved to 3.9 that step becomes 1.56
    // and the lower one decides. In the feet case -1.2 is 0.9 from -2.1 and 2.9 from 1.7. The
    // limits belong to the range, so a value on one of them has a headroom of 0, not NaN.
    const Case cases[] = {
        // 2.34 - 0.86 is 1.4799999999999998 in doubles; cut toward zero it would read 1.47.
        {"metres-nearest-the-upper-limit", 2.34, 0.86, 2.75, "M", 0.41},
        {"metres-a-step-that-rounds-badly", 2.34, 0.86, 3.9, "M", 1.48},
        {"on-a-limit-has-none-left", 0.86, 0.86, 2.75, "M", 0},
        {"inches-whole", 40, 12, 100, "I", 28},
        {"feet-one-place", -1.2, -2.1, 1.7, "F", 0.9},
        {"outside-the-range", 3, 0.86, 2.75, "M", notANumber},
        {"not-a-number", notANumber, 0.86, 2.75, "M", notANumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Called without a Main or a model: the result depends on the four arguments alone.
        const double got = readout::LensReadout::shiftHeadroom(c.value, c.low, c.high, c.unit);
        if (std::isnan(c.headroom)) {
            EXPECT_TRUE(std::isnan(got));
        } else {
            EXPECT_EQ(readout::LensReadout::numberText(got), readout::LensReadout::numberText(c.headroom));
        }
    }
}

// The 120-inch 16:9 screen with a 16:9 image that fills it: 104.59 by 58.83 inches.
TEST(LensReadout, ScreenSizesAndDimensionRows) {
    Main main(root(distanceModel.root));
    ASSERT_TRUE(setUpModel(main, distanceModel));
    const readout::LensReadout readout = main.readout();
    // Sizes are rounded to the nearest step of the unit, whole inches, hundredths of a metre or
    // tenths of a foot: 104.59 inches give 105, where cutting would give 104.
    EXPECT_EQ(readout.screenSize("I", readout::sizeDirection::width), 105);
    EXPECT_EQ(readout.screenSize("M", readout::sizeDirection::height), 1.49);
    EXPECT_EQ(readout.screenSize("F", readout::sizeDirection::diagonal), 10);
    // The rows come in the order diagonal, width, height, and each holds inches, metres and feet
    // side by side, whatever unit is selected.
    const auto rows = readout.screenDimensionRows();
    const std::array<std::string, 3> diagonal{"120 inch", "3.05 m", "10 feet"};
    const std::array<std::string, 3> width{"105 inch", "2.66 m", "8.7 feet"};
    const std::array<std::string, 3> height{"59 inch", "1.49 m", "4.9 feet"};
    EXPECT_EQ(rows[0].screen, diagonal);
    EXPECT_EQ(rows[1].screen, width);
    EXPECT_EQ(rows[2].screen, height);
    EXPECT_EQ(rows[2].image, height) << "the image fills the screen";
}

// tests/data/scenarios/result_fixture, series "ZRN-20 Series": ceiling 0 R-Shift (11 R-Zoom, 12 the
// folded lens), 1 R-Fixed3, 2 R-Ust6, 3 R-Spider, 4 R-Plain (51 with shift, 52 without); floor 0
// R-ShiftFloor.
ModelSetup resultModel(const char* howToUse, int index) {
    // Names just the usage and the index; the screen size, the distance and the two positions keep
    // the defaults of ModelSetup, which the expected texts rely on.
    return {"scenarios/result_fixture", howToUse, "ZRN-20 Series", index};
}

TEST(LensReadout, ResultTexts) {
    struct Case {
        const char* name;
        ModelSetup setup;
        int lens;
        std::string fixedDirection;
        readout::ResultTexts expected;  // whd and the dimension texts are checked below
    };
    // The fixed direction decides which axis shows the entered position and which the range left
    // by it. Fixed vertically, the lens text is the entered 1.2 and the offset from the image
    // centre is -0.62 to 0.62; fixed horizontally, the height becomes 0.48 to 1.5 and the offset
    // the entered 0.1. The folded lens shows 0.15, a height of its own, in place of the 1.2. The
    // image centre at 1.247 m reads 1.24 from the ceiling and 1.25 from the floor. Most texts have
    // two blanks before the unit, and the first text of variant 1 has one.
    const std::vector<Case> cases{
        {"shift-simulation-fixed-vertical",
         resultModel("Ceiling", 0),
         11,
         "Fixed Vertical",
         {"0.5  m", "1.24  m", "1.2  m", "3.57 to 5.38  m", "-0.62 to 0.62  m", {}, "", ""}},
        {"shift-simulation-fixed-horizontal",
         resultModel("Ceiling", 0),
         11,
         "Fixed Horizontal",
         {"0.5  m", "1.24  m", "0.48 to 1.5  m", "3.57 to 5.38  m", "0.1  m", {}, "", ""}},
        {"fixed-lens-one-distance",
         resultModel("Ceiling", 0),
         12,
         "Fixed Vertical",
         {"0.5  m", "1.24  m", "0.15  m", "2.1  m", "-0.62 to 0.62  m", {}, "", ""}},
        {"floor",
         resultModel("Floor", 0),
         11,
         "Fixed Vertical",
         {"0.5  m", "1.25  m", "1.2  m", "3.57 to 5.38  m", "-0.62 to 0.62  m", {}, "", ""}},
        {"variant-1-one-blank-and-no-image-centre",
         resultModel("Ceiling", 3),
         41,
         "Fixed Vertical",
         {"0.364 m", "", "0  m", "2.1  m", "0  m", {}, "", ""}},
        {"variant-3-lens-centre-to-edge",
         resultModel("Ceiling", 1),
         21,
         "Fixed Vertical",
         {"0.5  m", "1.24  m", "1.24  m", "3.57 to 5.38  m", "0  m", {}, "0.29  m", ""}},
        {"variant-6-repeats-the-edge-and-drops-the-shift",
         resultModel("Ceiling", 2),
         31,
         "Fixed Vertical",
         {"0.42  m", "1.24  m", "", "0.52  m", "", {}, "0.42  m", ""}},
        {"lens-with-shift-on-a-model-without",
         resultModel("Ceiling", 4),
         51,
         "Fixed Vertical",
         {"0.5  m", "1.24  m", "", "3.57 to 5.38  m", "", {}, "", ""}},
        {"lens-without-shift-stays-where-it-is",
         resultModel("Ceiling", 4),
         52,
         "Fixed Vertical",
         {"0.5  m", "1.24  m", "1.24  m", "3.57 to 5.38  m", "0  m", {}, "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Main main(root(c.setup.root));
        ASSERT_TRUE(setUpModel(main, c.setup));
        // Set after the set-up, which entered a position on both panels; this picks the one that
        // the result holds fixed.
        main.setFixedDirection(c.fixedDirection);
        const readout::ResultTexts t = main.readout().resultTexts(c.lens);
        EXPECT_EQ(t.ceilingToTopText, c.expected.ceilingToTopText);
        EXPECT_EQ(t.ceilingToCenterOfImageText, c.expected.ceilingToCenterOfImageText);
        EXPECT_EQ(t.ceilingToCenterOfLensText, c.expected.ceilingToCenterOfLensText);
        EXPECT_EQ(t.projectionDistanceText, c.expected.projectionDistanceText);
        EXPECT_EQ(t.CenterToCenterText, c.expected.CenterToCenterText);
        EXPECT_EQ(t.centerDistanceText, c.expected.centerDistanceText);
    }
}

TEST(LensReadout, ResultEnvelope) {
    struct Case {
        const char* name;
        int model;
        int lens;
        std::string fixedDirection;
        bool shown;
        // Empty where an envelope is drawn without a line for a fixed position; the three figures
        // below it are then not compared.
        std::optional<readout::FixedAxis> fixed;
        double value, reachLow, reachHigh;  // where fixed
        std::string text;
    };
    // At 0.1 sideways the nearer limit of -0.66 to 0.66 is 0.66 - 0.1 = 0.56 away. The reach
    // repeats the ranges of the result texts, 0.48 to 1.5 for the height. The folded lens still
    // has an envelope, with a general caption, because its height is not the position entered; a
    // model without shift has none.
    const Case cases[] = {
        {"fixed-vertical-as-the-texts-give-it", 0, 11, "Fixed Vertical", true, readout::FixedAxis::Vertical,
         1.2, -0.62, 0.62, "0.34 m to the nearest shift limit"},
        {"fixed-horizontal-as-the-texts-give-it", 0, 11, "Fixed Horizontal", true,
         readout::FixedAxis::Horizontal, 0.1, 0.48, 1.5, "0.56 m to the nearest shift limit"},
        {"the-folded-lens-has-no-fixed-line", 0, 12, "Fixed Vertical", true, std::nullopt, 0, 0, 0,
         "Where the lens centre can go by lens shift"},
        {"model-without-shift-shows-none", 4, 51, "Fixed Vertical", false, std::nullopt, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Main main(root("scenarios/result_fixture"));
        ASSERT_TRUE(setUpModel(main, resultModel("Ceiling", c.model)));
        main.setFixedDirection(c.fixedDirection);
        const std::optional<readout::ShiftEnvelopeFigures> f = main.readout().resultEnvelope(c.lens);
        // This has to stop the case on a mismatch: the lines below read through the optional.
        ASSERT_EQ(f.has_value(), c.shown);
        if (!f) {
            continue;
        }
        EXPECT_EQ(f->fixed, c.fixed);
        if (c.fixed) {
            EXPECT_TRUE(f->reachable);
            EXPECT_EQ(f->value, c.value);
            EXPECT_EQ(f->reachLow, c.reachLow);
            EXPECT_EQ(f->reachHigh, c.reachHigh);
        }
        EXPECT_EQ(f->text, c.text);
    }
}

// What the result drawing is placed from beyond the texts: the folded lens's height said to be its
// own at a fixed vertical position, and a lens with shift on a model without it drawn with its shift.
TEST(LensReadout, DrawingFiguresSayWhatTheTextsLeaveOut) {
    struct Case {
        const char* name;
        int model;
        int lens;
        std::string fixedDirection;
        bool fitted;     // the folded lens's own height
        bool shiftBand;  // a vertical range to draw
    };
    // A fixed vertical position leaves a single height, hence no band; a fixed horizontal one
    // leaves a range of heights. The folded lens follows that pattern too, but its single height
    // is marked as fitted to the image. The last case breaks it: the model's result holds no
    // vertical position for the lens, so its own shift range is drawn even with the vertical
    // direction fixed.
    const Case cases[] = {
        {"folded-lens-at-a-fixed-vertical-position", 0, 12, "Fixed Vertical", true, false},
        {"folded-lens-at-a-fixed-horizontal-position", 0, 12, "Fixed Horizontal", false, true},
        {"zoom-lens-at-a-fixed-vertical-position", 0, 11, "Fixed Vertical", false, false},
        {"zoom-lens-at-a-fixed-horizontal-position", 0, 11, "Fixed Horizontal", false, true},
        {"lens-with-shift-on-a-model-without", 4, 51, "Fixed Vertical", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Main main(root("scenarios/result_fixture"));
        ASSERT_TRUE(setUpModel(main, resultModel("Ceiling", c.model)));
        main.setFixedDirection(c.fixedDirection);
        const readout::DrawingFigures f = main.readout().drawingFigures(c.lens);
        EXPECT_EQ(f.heightFittedToImage, c.fitted);
        // The low and high ends are equal where the lens has one height, so a strict comparison
        // tells a band from a line.
        EXPECT_EQ(f.lensLow < f.lensHigh, c.shiftBand) << f.lensLow << " " << f.lensHigh;
        // No unit was selected in this test, so the figures are in metres and the factor is 1.
        EXPECT_EQ(f.metresPerUnit, 1);
    }
}

// A panel's input starts with the position's text; a 0 reads "0.00" on the model whose lens sits at a
// distance from the image edge (R-Spider, variant "1").
TEST(LensReadout, PositionInputText) {
    Main spider(root("scenarios/result_fixture"));
    ASSERT_TRUE(setUpModel(spider, resultModel("Ceiling", 3)));
    EXPECT_EQ(spider.positionReadout().positionInputText(0), "0.00");
    // The two decimals belong to zero alone: 0.5 is not padded to "0.50" on this model either.
    EXPECT_EQ(spider.positionReadout().positionInputText(0.5), "0.5");
    Main plain(root("scenarios/result_fixture"));
    ASSERT_TRUE(setUpModel(plain, resultModel("Ceiling", 0)));
    EXPECT_EQ(plain.positionReadout().positionInputText(0), "0");
    EXPECT_EQ(plain.positionReadout().positionInputText(-1.25), "-1.25");
}

TEST(LensReadout, DimensionTextsAndAdapter) {
    Main main(root("scenarios/result_fixture"));
    ASSERT_TRUE(setUpModel(main, resultModel("Ceiling", 0)));
    const readout::LensReadout readout = main.readout();
    const readout::ResultTexts t = readout.resultTexts(11);
    // Dimensions 3 and 6 have no place on this lens's drawing (a position of 999 or 0).
    const std::array<std::string, 6> expected{
        "52 mm\n(2.05 inch)", "60 mm\n(2.36 inch)", "", "12 mm", "TYPE2", ""};
    // A dimension that is not shown keeps its slot as an empty text, so dimension n stays at index
    // n - 1. The inches are worked out from the millimetres, 52 / 25.4 = 2.05, and the entries "12
    // mm" and "TYPE2" carry no inch figure.
    EXPECT_EQ(t.pi, expected);
    EXPECT_EQ(t.whd, "302 x 96 x 240 mm");
    EXPECT_EQ(readout.lensAdapterText(11), "RA-1 Adapter");
    EXPECT_EQ(readout.lensAdapterText(12), " - ");
}

// tests/data/app/readout: a ceiling model of the standard variant without lens shift of its own but
// with the shift range simulation on, a combination the shipped catalogue lacks. Its lens with shift
// shows its shift as shares of the screen, not the simulation's figures. By hand, for the 120-inch
// 16:9 screen: 58.83 x 104.59 inch, 1.49 x 2.66 m once rounded; 60 % up is 0.894 m and 20 % down
// 0.298 m, rounded up to 0.9 and -0.3; 25 % sideways is 0.665 m, rounded up to 0.67.
TEST(LensReadout, ShiftSimulationOnAModelWithoutLensShift) {
    const ModelSetup setup{"app/readout", "Ceiling", "ZRN-20 Series", 0};
    // Both directions expect the same texts: without a position held for the lens, the choice of
    // axis has nothing to act on.
    for (const std::string direction : {"Fixed Vertical", "Fixed Horizontal"}) {
        SCOPED_TRACE(direction);
        Main main(root(setup.root));
        ASSERT_TRUE(setUpModel(main, setup));
        main.setFixedDirection(direction);
        const readout::LensReadout readout = main.readout();
        const readout::DistanceRowTexts row = readout.distanceRow(51);
        EXPECT_EQ(row.verticalShift, "-0.3 to 0.9");
        EXPECT_EQ(row.horizontalShift, "-0.67 to 0.67");
        const readout::ResultPositions at = readout.resultPositions(51);
        // Neither axis has a position for this lens. That is why the lens height and the offset
        // from the image centre come out blank below, while the distance and the image's own place
        // are still given.
        EXPECT_FALSE(at.vertical.has_value());
        EXPECT_FALSE(at.horizontal.has_value());
        const readout::ResultTexts t = readout.resultTexts(51);
        EXPECT_EQ(t.ceilingToTopText, "0.5  m");
        EXPECT_EQ(t.ceilingToCenterOfImageText, "1.24  m");
        EXPECT_EQ(t.ceilingToCenterOfLensText, "");
        EXPECT_EQ(t.projectionDistanceText, "3.57 to 5.38  m");
        EXPECT_EQ(t.CenterToCenterText, "");
        std::vector<std::pair<std::string, std::string>> rows;
        for (const readout::ResultListRecord& r : readout.calculationRows(51)) {
            rows.emplace_back(r.label, std::get<std::string>(r.data));
        }
        // With no positions to list, the two shift ranges stand where the ceiling and centre rows
        // would be. The last row lies 0.06 m beyond each end of the projection distance, and
        // 5.4399 is expected as it stands: it is not rounded to 5.44.
        const std::vector<std::pair<std::string, std::string>> expected = {
            {"Projection distance", "3.57 to 5.38 m"},
            {"Vertical lens shift", "-0.3 to 0.9 m"},
            {"Horizontal lens shift", "-0.67 to 0.67 m"},
            {"The nearest mount hole to lens - Center of the projected image", "3.63 to 5.4399 m"}};
        EXPECT_EQ(rows, expected);
    }
}

// A dimension text shows only where both of its label positions are neither 0 nor 999: lens 51 has
// one coordinate 0 or 999 and the other not for each of dimensions 1, 2, 3 and 6, lens 52 none.
TEST(LensReadout, ADimensionWithOnePositionZeroOrNineHundredNinetyNineIsNotShown) {
    Main main(root("app/readout"));
    ASSERT_TRUE(setUpModel(main, {"app/readout", "Ceiling", "ZRN-20 Series", 0}));
    const readout::LensReadout readout = main.readout();
    EXPECT_EQ(readout.resultTexts(51).pi, (std::array<std::string, 6>{"", "", "", "12 mm", "TYPE2", ""}));
    // The third dimension is written on one line, while the first, second and sixth break before
    // the inches, so the line break is part of what is compared.
    EXPECT_EQ(readout.resultTexts(52).pi,
              (std::array<std::string, 6>{"52 mm\n(2.05 inch)", "60 mm\n(2.36 inch)", "25 mm(0.98 inch)",
                                          "12 mm", "TYPE2", "70 mm\n(2.76 inch)"}));
}

TEST(LensReadout, ResultListRows) {
    struct Case {
        const char* name;
        ModelSetup setup;
        int lens;
        std::string unit;
        std::vector<std::pair<std::string, std::string>> calculation;
    };
    // Lengths are cut to the unit's places, not rounded: 0.5 m is 19.7 inches and reads 19, and
    // 5.38 m is 17.65 feet and reads 17.6. The mount hole row ignores the selected unit. Variants
    // 3 and 6 swap the ceiling and centre rows for their own, so the set of rows depends on the
    // model as well as on the unit. There is one blank before the unit here, against the two in
    // most result texts.
    const std::vector<Case> cases{
        {"ceiling-standard-fixed-vertical",
         resultModel("Ceiling", 0),
         11,
         "M",
         {{"Projection distance", "3.57 to 5.38 m"},
          {"Ceiling - Center of the lens", "1.2 m"},
          {"Ceiling - Top of the projected image", "0.5 m"},
          {"Ceiling - Center of the projected image", "1.24 m"},
          {"Center of the projected image - Center of the lens", "-0.62 to 0.62 m"},
          {"The nearest mount hole to lens - Center of the projected image", "3.63 to 5.4399 m"}}},
        {"mount-hole-row-stays-in-metres",
         resultModel("Ceiling", 0),
         11,
         "I",
         {{"Projection distance", "141 to 211 inch"},
          {"Ceiling - Center of the lens", "47 inch"},
          {"Ceiling - Top of the projected image", "19 inch"},
          {"Ceiling - Center of the projected image", "49 inch"},
          {"Center of the projected image - Center of the lens", "-24 to 24 inch"},
          {"The nearest mount hole to lens - Center of the projected image", "3.63 to 5.4399 m"}}},
        {"floor-without-mount-hole-row",
         resultModel("Floor", 0),
         11,
         "M",
         {{"Projection distance", "3.57 to 5.38 m"},
          {"Floor - Center of the lens", "1.2 m"},
          {"Floor - Bottom of the projected image", "0.5 m"},
          {"Floor - Center of the projected image", "1.25 m"},
          {"Center of the projected image - Center of the lens", "-0.62 to 0.62 m"}}},
        {"variant-6-rear-surface",
         resultModel("Ceiling", 2),
         31,
         "M",
         {{"Distance between projection image and rear surface of projector", "0.52 m"},
          {"Distance between top of projection image and top surface of projector", "0.42 m"},
          {"The nearest mount hole to lens - Center of the projected image", "0.58 to 0.58 m"}}},
        {"variant-3-lens-centre-to-top",
         resultModel("Ceiling", 1),
         21,
         "F",
         {{"Projection distance", "11.7 to 17.6 feet"},
          {"The nearest mount hole to lens - Center of the projected image", "3.63 to 5.4399 m"},
          {"From center of the lens to top of the projected image", "0.9 feet"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Main main(root(c.setup.root));
        ASSERT_TRUE(setUpModel(main, c.setup));
        main.setSelectedUnit(c.unit);
        std::vector<std::pair<std::string, std::string>> rows;
        for (const readout::ResultListRecord& r : main.readout().calculationRows(c.lens)) {
            // The data of a row is either a text or a set of sizes. Asking for the text throws if
            // a row holds sizes, so this also checks that the calculation rows are plain texts.
            rows.emplace_back(r.label, std::get<std::string>(r.data));
        }
        // Comparing the whole list checks the order and number of the rows along with their texts.
        EXPECT_EQ(rows, c.calculation);
    }
}

TEST(LensReadout, ResultListDimensionAndLensRows) {
    Main main(root("scenarios/result_fixture"));
    ASSERT_TRUE(setUpModel(main, resultModel("Ceiling", 0)));
    main.setSelectedUnit("I");
    const readout::LensReadout readout = main.readout();
    const auto rows = readout.projectorDimensionRows(12);
    // An assert, because the lines below index into the rows.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].label, "Model Name");
    EXPECT_EQ(std::get<std::string>(rows[0].data), "R-Shift/Fixture R-Shift");
    // The list joins the millimetres and inches on one line, where the drawing's text for the same
    // dimension has a line break between them.
    EXPECT_EQ(std::get<std::string>(rows[1].data), "52 mm(2.05 inch)");
    EXPECT_EQ(std::get<std::string>(rows[4].data), "12 mm");
    // This row holds the three screen sizes instead of a text. They are joined into one string so
    // that a failure shows them together, and they follow the selected unit, inches.
    const auto& size = std::get<readout::ResultListSizes>(rows[5].data);
    EXPECT_EQ(size.diagonal + "|" + size.width + "|" + size.height, "120 inch|105 inch|59 inch");
    const auto lens = readout.lensRows(12);
    ASSERT_EQ(lens.size(), 2u);
    // The dash has two blanks on either side here, while lensAdapterText gives the same lens a
    // dash with one.
    EXPECT_EQ(std::get<std::string>(lens[1].data), "  -  ");

    Main floor(root("scenarios/result_fixture"));
    ASSERT_TRUE(setUpModel(floor, resultModel("Floor", 0)));
    EXPECT_EQ(floor.readout().projectorDimensionRows(11).size(), 3u) << "no numbered rows for the floor";
}

}  // namespace
}  // namespace projector
