/*
 * Checks what a projector reports once a screen, a model record and lenses are joined. Tests load
 * the model, add lenses, attach a calculated screen and enter distances with a unit; Build then
 * derives the reference distance and image centre, which the lenses use for their own positions.
 * Getters convert the results to the asked unit and limit the decimals, so many expected figures
 * show whether a value was truncated, rounded to nearest or rounded up. The lens tests cover how
 * lenses are stored, replaced and looked up by id.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "SimFixtures.h"
#include "projector/sim/CProjector.h"

namespace projector::sim {
namespace {

using test::addLens;
using test::digits;
using test::initProjector;
using test::makeScreen;
using test::TestLens;
using test::TestModel;

// 200 inch 16:9 screen, image and panel: the panel image is 2.4905270973333997 m high.
CScreen wideScreen() {
    return makeScreen(200, 16, 9, 16, 9, 16, 9);
}

// The vertical limits are percentages of the panel image height and lopsided, 60 one way and 20
// the other, so swapped directions change a result. The horizontal limits are equal, so a test
// that must tell left from right sets its own.
TestLens shiftLens(int id = 1) {
    TestLens s;
    s.id = id;
    s.shift = true;
    s.vMax = 60;
    s.vMin = -20;
    s.hMax = 25;
    s.hMin = -25;
    s.wideIntercept = 3.21;
    s.taleIntercept = 4;
    s.pi02 = 246.78;
    return s;
}

// The projector keeps using the caller's screen after SetScreen, so the two live together, and the
// screen is declared first, which makes it the last to be destroyed. A copy's projector could
// still refer to the screen of the object it was copied from.
struct Installed {
    CScreen screen = wideScreen();
    CProjector projector;

    explicit Installed(const TestModel& model, const TestLens& lens = shiftLens()) {
        // The model goes in before the lens because loading a model drops the lenses held so far,
        // and an added lens takes over the loaded model's variant and coefficients.
        initProjector(projector, model);
        addLens(projector, lens);
        projector.SetScreen(screen);
    }
};

TestModel floorModel(const std::string& variant = "0") {
    TestModel m;
    // Type 1 measures from the floor. The default in TestModel is 2, which measures from the
    // ceiling.
    m.type = 1;
    m.variant = variant;
    return m;
}

TestModel ceilingModel(const std::string& variant = "0") {
    TestModel m;
    m.variant = variant;
    return m;
}

// The image centre lies half a panel height below the image top: 0.5 + 2.4905270973333997 / 2 =
// 1.7452635486666999 m, or 68.7 in. Reading 1.74 and 68 instead of 1.75 and 69 shows that decimals
// are dropped.
TEST(CProjectorBuild, CeilingReferencesAreTruncated) {
    Installed in(ceilingModel());
    EXPECT_EQ(digits(in.screen.PanelImageHeight.M), "2.4905270973333997");
    in.projector.SetCellingCenterOfScreen(0.5, "M");
    in.projector.Build();
    EXPECT_EQ(digits(in.projector.ceiling_center_of_screen.M), "1.7452635486666999");
    EXPECT_EQ(in.projector.getCeilingCenterOfScreen("M"), 1.74);
    EXPECT_EQ(in.projector.getCeilingCenterOfScreen("I"), 68);
    EXPECT_EQ(in.projector.getCeilingTopOfTheScreen("M"), "0.5");
    EXPECT_EQ(in.projector.getCeilingTopOfTheScreen("I"), "19");
    // The lenses are built from the ceiling centre: 60 % up and 20 % down of the panel height.
    EXPECT_EQ(in.projector.getVerticalLensShift(1, "M", "MIN"), 0.25);
    // MIN and MAX are distances from the ceiling, not offsets, so MIN is the highest lens
    // position. Raising by 60 % gives 1.7453 - 1.4943 = 0.2509 m and lowering by 20 % gives 1.7453
    // + 0.4981 = 2.2434 m.
    EXPECT_EQ(in.projector.getVerticalLensShift(1, "M", "MAX"), 2.24);
    EXPECT_EQ(in.projector.getInitialVerticalPosition(1, "M"), 1.74);
    EXPECT_EQ(in.projector.getHorizontalLensShift(1, "M", "MAX"), 1.1);
}

// Entering the same 0.5 m as the ceiling test gives the same centre, 1.7452635 m, so only the
// rounding rule differs: here 1.75 m, 69 in and 20 in.
TEST(CProjectorBuild, FloorReferencesAreRoundedToNearest) {
    Installed in(floorModel());
    in.projector.SetFloorBottomOfScreen(0.5, "M");
    in.projector.Build();
    EXPECT_EQ(in.projector.getFloorCenterOfScreen("M"), 1.75);
    EXPECT_EQ(in.projector.getFloorCenterOfScreen("I"), 69);
    EXPECT_EQ(in.projector.getFloorBottomOfTheScreen("M"), "0.5");
    EXPECT_EQ(in.projector.getFloorBottomOfTheScreen("I"), "20");
    EXPECT_EQ(in.projector.getInitialVerticalPosition(1, "M"), 1.74);  // lens read-outs truncate
}

// Build starts from the unit of entry and derives the others from it. From inches, metres are
// inches × 0.0254; from feet, inches are feet × 12. The comparisons are exact, so going round
// through another unit could change the last digits and fail them.
TEST(CProjectorBuild, EntryUnitsSetTheConversionPath) {
    Installed in(floorModel());
    in.projector.SetFloorBottomOfScreen(20, "I");
    in.projector.Build();
    EXPECT_EQ(in.projector.floor_coefficient.M, 20 * 0.0254);
    EXPECT_EQ(in.projector.floor_center_of_screen.I, in.screen.PanelImageHeight.I / 2 + 20);
    EXPECT_EQ(in.projector.floor_center_of_screen.M, in.projector.floor_center_of_screen.I * 0.0254);

    in.projector.SetFloorBottomOfScreen(2, "F");
    in.projector.Build();
    EXPECT_EQ(in.projector.floor_coefficient.M, 2 / 3.280839895);
    EXPECT_EQ(in.projector.floor_center_of_screen.F, in.screen.PanelImageHeight.F / 2 + 2);
    EXPECT_EQ(in.projector.floor_center_of_screen.I, in.projector.floor_center_of_screen.F * 12);

    // A unit that is not exactly one of the codes keeps the previous references.
    const UnitValue before = in.projector.floor_center_of_screen;
    // The setter takes a lower-case m and stores the figure, while Build compares the unit exactly
    // and leaves its results alone. The stored input and the built centre therefore belong to
    // different entries after this Build.
    in.projector.SetFloorBottomOfScreen(1, "m");
    EXPECT_EQ(in.projector.floor_bottom_of_image.M, 1);
    in.projector.Build();
    EXPECT_EQ(in.projector.floor_center_of_screen, before);

    in.projector.SetFloorBottomOfScreen(1, "yard");
    EXPECT_TRUE(std::isnan(in.projector.floor_bottom_of_image.M));
    EXPECT_TRUE(std::isnan(in.projector.floor_bottom_of_image.I));
}

// Figures per unit: inch, metre, feet.
struct InUnits {
    double I, M, F;
};

void expectInUnits(const char* what, const std::function<double(const std::string&)>& get, InUnits expected) {
    EXPECT_EQ(get("I"), expected.I) << what << " in inches";
    EXPECT_EQ(get("M"), expected.M) << what << " in metres";
    EXPECT_EQ(get("F"), expected.F) << what << " in feet";
}

TEST(CProjectorBuild, DistancesEnteredInFeetAndInchesReadBackInEveryUnit) {
    // Ceiling 1.5 ft above the image, the lens held 60 in below the ceiling and 0.5 ft right of the
    // centre line, on the 200 inch screen (panel image 98.0522479265118 in high).
    Installed in(ceilingModel());
    CProjector& p = in.projector;
    p.SetCellingCenterOfScreen(1.5, "F");
    p.SetDistanceFromCeiling(60, "I");
    p.SetCenterPosition(0.5, "F");
    p.Build();
    // Converted directly from feet: 18 in, 0.4572000000001829 m.
    EXPECT_EQ(p.getCeilingTopOfTheScreen("I"), "18");
    EXPECT_EQ(p.getCeilingTopOfTheScreen("M"), "0.45");
    EXPECT_EQ(p.getCeilingTopOfTheScreen("F"), "1.5");
    expectInUnits("ceiling to image centre",
                  [&](const std::string& u) { return p.getCeilingCenterOfScreen(u); }, {67, 1.7, 5.5});
    // The fixed positions are read back through metres: 60 in is 1.524 m, 59.99988 in and
    // 4.99999999998 ft; 0.5 ft is 0.1524000000006096 m and 5.999988000024 in.
    expectInUnits("ceiling to lens centre",
                  [&](const std::string& u) { return p.getCeilingBottomCabinet(1, u); }, {59, 1.52, 4.9});
    expectInUnits("image centre to lens centre",
                  [&](const std::string& u) { return p.getCenterOfTheScreenCenterOfTheLens(u); },
                  {5, 0.15, 0.5});
    // The lens converts them directly from their own units.
    expectInUnits("available sideways",
                  [&](const std::string& u) { return p.getAvailableHorizontalLensShift(1, u, "MAX"); },
                  {38, 0.97, 3.1});
    // The lens sits 60 in below the ceiling, 7.0261 in above the image centre. That is 11.94 % of
    // its 58.8313 in upward range, and the sideways range shrinks by the same share: 43.5788 ×
    // 0.8806 = 38.37 in. The 6 in offset to the right is not subtracted, so left and right stay
    // equal.
    expectInUnits("available sideways, left",
                  [&](const std::string& u) { return p.getAvailableHorizontalLensShift(1, u, "MIN"); },
                  {-38, -0.97, -3.1});
    // Likewise 6 in sideways uses 13.77 % of the 43.5788 in range, leaving 86.23 % of the vertical
    // one: 67.0261 - 50.731 = 16.3 in at the top.
    expectInUnits("available up",
                  [&](const std::string& u) { return p.getAvailableVerticalLensShift(1, u, "MIN"); },
                  {16, 0.41, 1.3});
    expectInUnits("available down",
                  [&](const std::string& u) { return p.getAvailableVerticalLensShift(1, u, "MAX"); },
                  {83, 2.13, 6.9});

    // Floor 30 in below the image: 0.762 m and 2.5 ft, the centre 79.0261239632559 in above it.
    Installed floor(floorModel());
    floor.projector.SetFloorBottomOfScreen(30, "I");
    floor.projector.Build();
    EXPECT_EQ(floor.projector.getFloorBottomOfTheScreen("I"), "30");
    EXPECT_EQ(floor.projector.getFloorBottomOfTheScreen("M"), "0.76");
    EXPECT_EQ(floor.projector.getFloorBottomOfTheScreen("F"), "2.5");
    // 6.5855 ft reads 6.6 and 2.0073 m reads 2.01: the floor centre rounds to nearest, whereas the
    // ceiling centre of 5.5855 ft above reads 5.5.
    expectInUnits("floor to image centre",
                  [&](const std::string& u) { return floor.projector.getFloorCenterOfScreen(u); },
                  {79, 2.01, 6.6});
}

// A variant can blank the reference distance, the image centre, both or neither, and the rule
// differs between floor and ceiling: variant 3 clears the centre for a floor model but leaves a
// ceiling model alone.
TEST(CProjectorBuild, VariantZeroings) {
    struct Case {
        const char* name;
        TestModel model;
        bool referenceZero;
        bool centreZero;
    };
    const std::vector<Case> cases = {
        {"ceiling-variant-1-zeroes-both", ceilingModel("1"), true, true},
        {"ceiling-variant-3-keeps-both", ceilingModel("3"), false, false},
        {"floor-variant-1-zeroes-centre", floorModel("1"), false, true},
        {"floor-variant-3-zeroes-centre", floorModel("3"), false, true},
        {"floor-variant-0-keeps-both", floorModel("0"), false, false},
    };
    for (const auto& c : cases) {
        Installed in(c.model);
        // Both distances are set whatever the type, and to the same value, so a centre that is
        // kept gives the lens 1.74 in floor and ceiling cases alike.
        in.projector.SetCellingCenterOfScreen(0.5, "M");
        in.projector.SetFloorBottomOfScreen(0.5, "M");
        in.projector.Build();
        const bool floor = c.model.type == 1;
        const UnitValue& reference =
            floor ? in.projector.floor_coefficient : in.projector.ceiling_coefficient;
        const UnitValue& centre =
            floor ? in.projector.floor_center_of_screen : in.projector.ceiling_center_of_screen;
        EXPECT_EQ(reference.M == 0, c.referenceZero) << c.name;
        EXPECT_EQ(centre == UnitValue{}, c.centreZero) << c.name;
        EXPECT_EQ(in.projector.getInitialVerticalPosition(1, "M"), c.centreZero ? 0 : 1.74) << c.name;
    }
}

TEST(CProjectorBuild, VariantOnePositionsShowOneMoreDecimal) {
    Installed in(floorModel("1"));
    in.projector.SetFloorBottomOfScreen(0.1234, "M");
    in.projector.SetDistanceFromCeiling(1.23456, "M");
    in.projector.SetCenterPosition(-0.45678, "M");
    in.projector.Build();
    EXPECT_EQ(in.projector.getFloorBottomOfTheScreen("M"), "0.123");
    EXPECT_EQ(in.projector.getFloorBottomOfTheScreen("I"), "4.9");
    EXPECT_EQ(in.projector.getFloorCenterOfScreen("M"), 0);
    EXPECT_EQ(in.projector.getCeilingBottomCabinet(1, "M"), 1.234);
    // Negative positions are cut towards zero: -0.45678 gives -0.456, not -0.457, and -1.4986 ft
    // gives -1.49.
    EXPECT_EQ(in.projector.getCenterOfTheScreenCenterOfTheLens("M"), -0.456);
    EXPECT_EQ(in.projector.getCenterOfTheScreenCenterOfTheLens("F"), -1.49);

    Installed standard(floorModel("0"));
    standard.projector.SetFloorBottomOfScreen(0.1234, "M");
    standard.projector.SetCenterPosition(-0.45678, "M");
    standard.projector.Build();
    EXPECT_EQ(standard.projector.getFloorBottomOfTheScreen("M"), "0.12");
    EXPECT_EQ(standard.projector.getCenterOfTheScreenCenterOfTheLens("M"), -0.45);
}

TEST(CProjectorBuild, SeesLaterScreenChangesAndNeedsAScreen) {
    CScreen screen = wideScreen();
    CProjector projector;
    initProjector(projector, ceilingModel());
    addLens(projector, shiftLens());
    projector.Build();  // no screen yet: nothing happens
    // A lens that has not been calculated yet answers 0, unlike an unknown id, which answers NaN.
    EXPECT_EQ(projector.getThrowDistance(1, "M", "MIN"), 0);

    projector.SetScreen(screen);
    projector.SetCellingCenterOfScreen(0.5, "M");
    projector.Build();
    const double before = projector.getCeilingCenterOfScreen("M");
    // The screen is not handed over again. The projector still refers to the same object, so the
    // next Build picks up the new size.
    screen.Calc(100, "I", "D", "1");
    projector.Build();
    EXPECT_LT(projector.getCeilingCenterOfScreen("M"), before);
    EXPECT_EQ(projector.getCeilingCenterOfScreen("M"), 1.12);  // 0.5 + 1.2452635486666999 / 2
}

TEST(CProjectorBuild, FixedPositionsReachEveryLens) {
    Installed in(ceilingModel());
    addLens(in.projector, shiftLens(2));
    in.projector.SetCellingCenterOfScreen(0.5, "M");
    in.projector.SetDistanceFromCeiling(1.7452635486666999, "M");  // at the centre: full width
    in.projector.SetCenterPosition(0, "M");
    in.projector.Build();
    for (const int id : {1, 2}) {
        EXPECT_EQ(in.projector.getAvailableHorizontalLensShift(id, "M", "MAX"), 1.1) << id;
        EXPECT_EQ(in.projector.getAvailableHorizontalLensShift(id, "M", "MIN"), -1.1) << id;
        EXPECT_EQ(in.projector.getAvailableVerticalLensShift(id, "M", "MIN"), 0.25) << id;
        EXPECT_EQ(in.projector.getAvailableVerticalLensShift(id, "M", "MAX"), 2.24) << id;
    }
}

TEST(CProjectorLenses, ModelLoadReplacesLenses) {
    CProjector projector;
    initProjector(projector, ceilingModel(), "First");
    TestLens first = shiftLens(1);
    first.model = "first";
    addLens(projector, first);
    TestLens again = shiftLens(1);
    again.model = "second";
    again.adaptor = "AD-1";
    addLens(projector, again);
    EXPECT_EQ(projector.getLensModel(1), "second");
    EXPECT_EQ(projector.getLensAdaptor(1), "AD-1");
    EXPECT_EQ(projector.objLens.size(), 1u);

    initProjector(projector, ceilingModel(), "Second");
    EXPECT_FALSE(projector.hasLens(1));
    EXPECT_EQ(projector.getLensModel(1), "");
    EXPECT_EQ(projector.getModel(), "Second");
    EXPECT_EQ(projector.getModelInfo(), "info");
    EXPECT_EQ(projector.getTopImageFile(), "top.png");
    EXPECT_EQ(projector.getFrontImageFile(), "front.png");
    EXPECT_TRUE(projector.checkEnableLensShiftRangeSimModel());
    EXPECT_EQ(projector.getType(), 2);
    EXPECT_EQ(projector.getValiationFlag(), "0");

    addLens(projector, shiftLens(5));
    addLens(projector, shiftLens(3));
    // Ids come back in ascending order, not in the order of insertion.
    EXPECT_EQ(projector.lensIds(), (std::vector<int>{3, 5}));
}

// The answer depends on the kind of getter: NaN for a number, empty for text and false for a flag.
// A caller has to test numbers with isnan, since NaN does not equal itself. A lookup that created
// a default entry would raise the size checked at the end to 2.
TEST(CProjectorLenses, UnknownIdAnswersNothingAndCreatesNoLens) {
    Installed in(ceilingModel());
    in.projector.Build();
    const CProjector& p = in.projector;
    const int id = 99;
    EXPECT_TRUE(std::isnan(p.getThrowDistance(id, "M", "MIN")));
    EXPECT_TRUE(std::isnan(p.getVerticalLensShift(id, "M", "MIN")));
    EXPECT_TRUE(std::isnan(p.getHorizontalLensShift(id, "M", "MAX")));
    EXPECT_TRUE(std::isnan(p.getAvailableVerticalLensShift(id, "M", "MIN")));
    EXPECT_TRUE(std::isnan(p.getAvailableHorizontalLensShift(id, "M", "MIN")));
    EXPECT_TRUE(std::isnan(p.getInitialVerticalPosition(id, "M")));
    EXPECT_TRUE(std::isnan(p.getInitialHorizontalPosition(id, "M")));
    EXPECT_TRUE(std::isnan(p.getDistanceFromScreenTcMountHoles(id, "M", "MIN")));
    EXPECT_TRUE(std::isnan(p.getCeilingBottomCabinet(id, "M")));
    EXPECT_TRUE(std::isnan(p.getProjectorMinScreen(id)));
    EXPECT_TRUE(std::isnan(p.getProjectorMaxScreen(id)));
    EXPECT_TRUE(std::isnan(p.getProjectorInformation05(id)));
    EXPECT_TRUE(std::isnan(p.getProjectorInformation01PosX(id)));
    EXPECT_EQ(p.getProjectorInformation01mm(id), "");
    EXPECT_EQ(p.getProjectorInformation04inch(id), "");
    EXPECT_EQ(p.getLensAdaptor(id), "");
    EXPECT_FALSE(p.getIsShortFocusFixation(id));
    EXPECT_FALSE(p.getEnableLensShift(id));
    EXPECT_FALSE(p.checkEnableScreen(id, 100));
    EXPECT_EQ(p.objLens.size(), 1u);
}

TEST(CProjectorLenses, ForwardsTheLensRecord) {
    CProjector projector;
    initProjector(projector, ceilingModel());
    TestLens s = shiftLens(4);
    s.fixedFocus = true;
    s.pi01 = 123.5;
    s.pi01Inch = "4.86";
    s.pi03X = 12;
    s.pi06Y = 7;
    s.pi04 = "15";
    s.pi05 = 2;
    addLens(projector, s);
    EXPECT_TRUE(projector.getIsShortFocusFixation(4));
    EXPECT_TRUE(projector.getEnableLensShift(4));
    EXPECT_EQ(projector.getProjectorInformation01mm(4), "123.5");
    EXPECT_EQ(projector.getProjectorInformation02mm(4), "246.78");
    EXPECT_EQ(projector.getProjectorInformation01inch(4), "4.86");
    EXPECT_EQ(projector.getProjectorInformation04mm(4), "15");
    EXPECT_EQ(projector.getProjectorInformation03PosX(4), 12);
    EXPECT_EQ(projector.getProjectorInformation06PosY(4), 7);
    EXPECT_EQ(projector.getProjectorInformation05(4), 2);
    // The model's variant and coefficients reach the lens.
    TestModel two = ceilingModel("2");
    two.coefficientA = 0.5;
    two.coefficientB = 0.25;
    initProjector(projector, two);
    addLens(projector, s);
    EXPECT_EQ(projector.objLens.at(4).valiation_flag, "2");
    EXPECT_EQ(projector.objLens.at(4).coefficient_a, 0.5);
    EXPECT_EQ(projector.objLens.at(4).coefficient_b, 0.25);
}

// When the model has no shift but the lens does, the result is a signed percentage of the rounded
// screen size, not a distance from the ceiling, so this case needs no reference distance. Here MAX
// is positive and MIN negative: 98 in × 50 % = 49.
TEST(CProjectorLenses, ShiftAsAPercentOfTheScreenWhenTheModelHasNone) {
    TestModel model = ceilingModel();
    model.shift = false;
    TestLens lens = shiftLens();
    lens.vMax = 50;
    lens.vMin = -10;
    Installed in(model, lens);
    in.projector.Build();
    EXPECT_EQ(in.projector.getVerticalLensShift(1, "I", "MAX"), 49);
    EXPECT_EQ(in.projector.getVerticalLensShift(1, "I", "MIN"), -10);  // -9.8 rounded up
    // An empty direction gives the same as MAX, and so does lower-case max in the next line, where
    // a lower-case unit is accepted too.
    EXPECT_EQ(in.projector.getVerticalLensShift(1, "I", ""), 49);
    EXPECT_EQ(in.projector.getVerticalLensShift(1, "m", "max"), 1.25);
    EXPECT_EQ(in.projector.getVerticalLensShift(1, "M", "MIN"), -0.25);
    EXPECT_EQ(in.projector.getHorizontalLensShift(1, "I", "MAX"), 44);  // 174 × 25 %
    EXPECT_EQ(in.projector.getHorizontalLensShift(1, "I", "MIN"), -44);

    TestLens fixedLens = shiftLens();
    fixedLens.shift = false;
    // With shift off in both model and lens there is no range, so the answer is the centre
    // position: 0.5 + 1.2453 = 1.7453 m, cut to 1.74.
    Installed without(model, fixedLens);
    without.projector.SetCellingCenterOfScreen(0.5, "M");
    without.projector.Build();
    EXPECT_EQ(without.projector.getVerticalLensShift(1, "M", "MAX"), 1.74);  // the lens answers
}

TEST(CProjectorLenses, ShiftOfTheScreenRoundsUpEachDirectionOnItsOwn) {
    // The rounded screen is 98 x 174 in, 2.49 x 4.43 m, 8.2 x 14.5 ft; every percentage differs, and
    // most products lie where rounding up and rounding to nearest part (29.4 gives 30, not 29).
    TestModel model = ceilingModel();
    model.shift = false;
    TestLens lens = shiftLens();
    lens.vMax = 30;
    lens.vMin = -26;
    lens.hMax = 22;
    lens.hMin = -7;
    Installed in(model, lens);
    in.projector.Build();
    const CProjector& p = in.projector;
    // Each unit is worked out from the rounded size in that unit: 98 × 30 % = 29.4, 2.49 × 30 % =
    // 0.747 and 8.2 × 30 % = 2.46. Converting the finished 30 in would give 0.762 m instead, and
    // so 0.77.
    expectInUnits("up", [&](const std::string& u) { return p.getVerticalLensShift(1, u, "MAX"); },
                  {30, 0.75, 2.5});
    // Rounding up means away from zero here: -25.48 becomes -26, although -25 is the larger
    // number.
    expectInUnits("down", [&](const std::string& u) { return p.getVerticalLensShift(1, u, "MIN"); },
                  {-26, -0.65, -2.2});
    expectInUnits("right", [&](const std::string& u) { return p.getHorizontalLensShift(1, u, "MAX"); },
                  {39, 0.98, 3.2});
    expectInUnits("left", [&](const std::string& u) { return p.getHorizontalLensShift(1, u, "MIN"); },
                  {-13, -0.32, -1.1});
}

TEST(CProjectorLenses, MountHoleDistanceKeepsMoreDecimals) {
    Installed in(ceilingModel());
    in.projector.Build();
    EXPECT_EQ(in.projector.getThrowDistance(1, "M", "MIN"), 3.21);
    // The throw distance and the lens's pi02 in millimetres add up to 3.21 + 0.24678 = 3.45678 m,
    // which keeps four decimals and is cut, not rounded. Inches keep two (136.093) and feet three
    // (11.3411).
    EXPECT_EQ(in.projector.getDistanceFromScreenTcMountHoles(1, "M", "MIN"), 3.4567);
    EXPECT_EQ(in.projector.getDistanceFromScreenTcMountHoles(1, "i", "MIN"), 136.09);
    EXPECT_EQ(in.projector.getDistanceFromScreenTcMountHoles(1, "F", "MIN"), 11.341);
    EXPECT_EQ(in.projector.getDistanceFromScreenTcMountHoles(1, "M", "MAX"), 4.2467);
    // An unknown unit returns the metre value with its decimals intact; it is not NaN here.
    EXPECT_EQ(digits(in.projector.getDistanceFromScreenTcMountHoles(1, "X", "MIN")), "3.45678");
}

}  // namespace
}  // namespace projector::sim
