/*
 * Checks the installation distances and size limits that a projector derives from its model, its
 * lens and the screen diagonal in inches. The variant chooses the formula, and its parameters come
 * from coefficients or from extension text made of KEY=value pairs split by slashes. The figures
 * are worked out when asked for: Build runs in just one loop, and the same getters are also called
 * without it. Results are converted and rounded by unit, as text or as a number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SimFixtures.h"
#include "projector/sim/CProjector.h"

namespace projector::sim {
namespace {

using test::addLens;
using test::initProjector;
using test::makeScreen;
using test::TestLens;
using test::TestModel;

// A 100 inch 16:9 screen, image and panel, so every diagonal the formulas read is 100.
struct Model {
    CScreen screen = makeScreen(100, 16, 9, 16, 9, 16, 9);
    CProjector projector;

    explicit Model(const TestModel& lensValues, const TestLens& lens = {}) {
        initProjector(projector, lensValues);
        addLens(projector, lens);
        projector.SetScreen(screen);
    }
};

TestModel model(const std::string& variant, const std::string& extension = "", int type = 2) {
    TestModel m;
    m.variant = variant;
    m.extension = extension;
    m.type = type;
    return m;
}

// Near-side heights 350 and 500 mm, far-side heights 300 and 300 mm at the diagonal of 100, 80 mm body.
const std::string kNearAndFar =
    "16:9_H_FMIN_A_M=0.01/16:9_H_FMIN_B_M=1/16:9_H_FMIN_C_M=150/16:9_H_FMAX_A_M=3/16:9_H_FMAX_B_M=200/"
    "16:9_H_BMIN_A_M=2/16:9_H_BMIN_B_M=100/16:9_H_BMAX_A_M=0.01/16:9_H_BMAX_B_M=2/16:9_H_BMAX_C_M=0/"
    "BODY_H=80/";

// Heights in millimetres follow from the diagonal, less BODY_H. Near side: 0.01 × 100² + 1 × 100 +
// 150 = 350 and 3 × 100 + 200 = 500, which the 80 mm body reduces to 0.27 and 0.42 m. Far side: 2
// × 100 + 100 = 300 and 0.01 × 100² + 2 × 100 = 300, or 0.22 m twice. Minimum and maximum have
// separate thresholds, so one can be near while the other is far.
TEST(Installation, ImageEdgeToProjectorTopUnderVariantsFiveAndSix) {
    struct Case {
        const char* name;
        TestModel lensValues;
        const char* metres;
    };
    const std::vector<Case> cases = {
        {"five-near-both-thresholds",
         model("5",
               "16:9_H_FMIN_A_M=0.01/16:9_H_FMIN_B_M=1/16:9_H_FMIN_C_M=150/16:9_H_FMAX_A_M=3/"
               "16:9_H_FMAX_B_M=200/16:9_H_LIMIT_MIN_D=120/16:9_H_LIMIT_MAX_D=120/BODY_H=80"),
         "0.27 to 0.42"},
        {"five-beyond-both-thresholds",
         model("5",
               "16:9_H_BMIN_A_M=2/16:9_H_BMIN_B_M=100/16:9_H_BMAX_A_M=0.01/16:9_H_BMAX_B_M=2/"
               "16:9_H_BMAX_C_M=0/16:9_H_LIMIT_MIN_D=90/16:9_H_LIMIT_MAX_D=90/BODY_H=0"),
         "0.3 to 0.3"},
        // A diagonal equal to a threshold still takes the formula for the near side.
        {"five-at-both-thresholds", model("5", kNearAndFar + "16:9_H_LIMIT_MIN_D=100/16:9_H_LIMIT_MAX_D=100"),
         "0.27 to 0.42"},
        {"five-at-the-lower-threshold",
         model("5", kNearAndFar + "16:9_H_LIMIT_MIN_D=100/16:9_H_LIMIT_MAX_D=99.99"), "0.27 to 0.22"},
        {"five-at-the-upper-threshold",
         model("5", kNearAndFar + "16:9_H_LIMIT_MIN_D=99.99/16:9_H_LIMIT_MAX_D=100"), "0.22 to 0.42"},
        {"five-missing-keys", model("5", "BODY_H=80"), "NaN to NaN"},
        {"six-one-height", model("6", "16:9_HW_A=2/16:9_HW_B=0/16:9_H_A_M=3/16:9_H_B_M=40/BODY_H=100"),
         "0.9"},
    };
    for (const auto& c : cases) {
        Model m(c.lensValues);
        m.projector.Build();
        // No distance from floor or ceiling is entered: under these variants both getters answer
        // from the extension and the diagonal, so they agree.
        EXPECT_EQ(m.projector.getFloorBottomOfTheScreen("M"), c.metres) << c.name;
        EXPECT_EQ(m.projector.getCeilingTopOfTheScreen("M"), c.metres) << c.name;
    }
    // The lookups by position need the variant 6 case to stay last and the near-side case first
    // when rows are added.
    Model six(cases.back().lensValues);
    EXPECT_EQ(six.projector.getFloorBottomOfTheScreen("I"), "35");  // 0.9 × 39.37
    EXPECT_EQ(six.projector.getFloorBottomOfTheScreen("F"), "3");   // 2.95...
    // Variant 6 answers 0 for an unknown unit, while variant 5 answers NaN, even for lower-case i.
    EXPECT_EQ(six.projector.getFloorBottomOfTheScreen("X"), "0");
    Model five(cases[0].lensValues);
    EXPECT_EQ(five.projector.getFloorBottomOfTheScreen("I"), "11 to 17");
    EXPECT_EQ(five.projector.getFloorBottomOfTheScreen("i"), "NaN to NaN");
}

// Variant 1 takes HMIN × diagonal - DMIN: 0.01 × 100 - 0.3 = 0.7 m. With the far keys a second
// figure follows, 0.012 × 100 - 0.25 = 0.95 m. Inches show one decimal, metres and feet up to two.
TEST(Installation, LensCentreToImageEdge) {
    struct Case {
        const char* name;
        TestModel lensValues;
        const char* m;
        const char* i;
        const char* f;
    };
    TestModel byCoefficients = model("1");
    byCoefficients.coefficientA = 0.01;
    // Negative because coefficientB is added where DMIN is subtracted: 0.01 × 100 - 0.3 gives the
    // same 0.7 m as the keyed case.
    byCoefficients.coefficientB = -0.3;
    TestModel three = model("3");
    three.coefficientA = 0.004;
    TestModel four = three;
    four.variant = "4";
    const std::vector<Case> cases = {
        {"one-near-only", model("1", "HMIN=0.01/DMIN=0.3"), "0.7", "27.6", "2.3"},
        {"one-near-and-far", model("1", "HMIN=0.01/DMIN=0.3/HMAX=0.012/DMAX=0.25"), "0.7 to 0.95",
         "27.6 to 37.4", "2.3 to 3.12"},
        {"one-later-key-wins", model("1", "HMIN=0.02/HMIN=0.01/DMIN=0.3"), "0.7", "27.6", "2.3"},
        {"one-bare-far-key-is-nan", model("1", "HMIN=0.01/DMIN=0.3/HMAX"), "0.7 to NaN", "27.6 to NaN",
         "2.3 to NaN"},
        {"one-bare-near-key-is-nan", model("1", "HMIN/DMIN=0.3"), "NaN", "NaN", "NaN"},
        {"one-unnamed-keys-are-zero", model("1", "DMIN=0.3/OTHER=1"), "-0.3", "-11.8", "-0.98"},
        {"one-without-extension-uses-coefficients", byCoefficients, "0.7", "27.6", "2.3"},
        {"three-coefficient-times-diagonal", three, "0.4", "16", "1.3"},
        {"four-coefficient-times-diagonal", four, "0.4", "16", "1.3"},
        {"zero-has-none", model("0"), "", "", ""},
        {"two-has-none", model("2"), "", "", ""},
        {"five-has-none", model("5"), "", "", ""},
        {"six-has-none", model("6"), "", "", ""},
    };
    for (const auto& c : cases) {
        Model m(c.lensValues);
        EXPECT_EQ(m.projector.getCenterOfLensFromEdgeOfScreen("M"), c.m) << c.name;
        EXPECT_EQ(m.projector.getCenterOfLensFromEdgeOfScreen("i"), c.i) << c.name;
        EXPECT_EQ(m.projector.getCenterOfLensFromEdgeOfScreen("F"), c.f) << c.name;
    }
    // An unknown unit leaves the metre value unrounded.
    TestModel odd = model("1", "HMIN=0.0123/DMIN=0");
    EXPECT_EQ(Model(odd).projector.getCenterOfLensFromEdgeOfScreen("X"), "1.23");

    // A panel wider than the image measures along the panel image diagonal.
    CScreen tall = makeScreen(100, 4, 3, 4, 3, 16, 9);
    CProjector p;
    initProjector(p, three);
    p.SetScreen(tall);
    // At an equal height of 60 in, the 16:9 panel is 122.38 in across against 100 in for the
    // image, so the expected figure is about 0.49 and not 0.4. No lens is added, as this figure
    // needs none.
    const double panelDiagonal = tall.getPanelImageSize("I", "D", false);
    EXPECT_GT(panelDiagonal, 100);
    EXPECT_EQ(p.getCenterOfLensFromEdgeOfScreen("X"), numberText(0.004 * panelDiagonal));
}

// With this lens the offset follows a line over the diagonal, slope × 100 + intercept, and is
// taken off the reference distance: 0.5 - 0.15 = 0.35 m. Inches have their own line, 0.04 × 100 +
// 2 = 6, and feet use those 6 in as 0.5 ft.
TEST(Installation, LineFitLensCentreHeight) {
    TestLens lens;
    lens.model = "ZRNL-7150";
    lens.extension = "H_M_SLOPE=0.001/H_M_INTERCEPT=0.05/H_I_SLOPE=0.04/H_I_INTERCEPT=2";
    Model ceiling(model("0"), lens);
    ceiling.projector.SetCellingCenterOfScreen(0.5, "M");
    ceiling.projector.SetFloorBottomOfScreen(2, "M");
    ceiling.projector.SetDistanceFromCeiling(9, "M");  // not read for this lens
    EXPECT_EQ(ceiling.projector.getCeilingBottomCabinet(1, "M"), 0.35);
    EXPECT_EQ(ceiling.projector.getCeilingBottomCabinet(1, "I"), 14);   // 19.685 - 6
    EXPECT_EQ(ceiling.projector.getCeilingBottomCabinet(1, "F"), 1.1);  // 1.64... - 0.5

    // A floor model takes the offset off the floor distance instead: 2 - 0.15 = 1.85. The two
    // references differ, so the result shows which one was read.
    Model floor(model("0", "", 1), lens);
    floor.projector.SetCellingCenterOfScreen(0.5, "M");
    floor.projector.SetFloorBottomOfScreen(2, "M");
    EXPECT_EQ(floor.projector.getCeilingBottomCabinet(1, "m"), 1.85);

    TestLens other;
    Model plain(model("0"), other);
    plain.projector.SetDistanceFromCeiling(1.23456, "M");
    EXPECT_EQ(plain.projector.getCeilingBottomCabinet(1, "M"), 1.23);
    EXPECT_EQ(plain.projector.getCeilingBottomCabinet(1, "I"), 48);  // 48.6046... truncated
}

TEST(Installation, ScreenSizeLimitsOfModelAndLens) {
    // Keys for an aspect come before the model's general range. An empty value counts as 0, but a
    // key with no equals sign counts as absent and falls back to 60.
    TestModel lensValues = model("5", "16:9_SCREEN_MIN=80/16:9_SCREEN_MAX=/4:3_SCREEN_MIN");
    lensValues.fromScreen = 60;
    lensValues.toScreen = 300;
    TestLens ranged;
    ranged.id = 1;
    ranged.minScreen = "60";
    ranged.maxScreen = "300";
    Model m(lensValues, ranged);
    CProjector& p = m.projector;
    EXPECT_EQ(p.getLimitScreenSize("16:9", "MIN"), 80);
    EXPECT_EQ(p.getLimitScreenSize("16:9", "MAX"), 0);  // present but empty
    EXPECT_EQ(p.getLimitScreenSize("4:3", "MIN"), 60);  // key without a value
    EXPECT_EQ(p.getLimitScreenSize("1:1", "MAX"), 300);
    // The request is answered with the maximum, which is the empty 16:9 entry, hence 0 and not 80.
    EXPECT_EQ(p.getLimitScreenSize("16:9", "min"), 0);  // only "MIN" asks for the minimum

    CProjector unloaded;
    EXPECT_TRUE(std::isnan(unloaded.getLimitScreenSize("16:9", "MIN")));

    struct Case {
        double size;
        bool enabled;
    };
    for (const Case c : {Case{59, false}, Case{60, true}, Case{300, true}, Case{301, false}}) {
        EXPECT_EQ(p.checkEnableScreen(1, c.size), c.enabled) << c.size;
    }
    TestLens modelRange;
    modelRange.id = 2;
    addLens(p, modelRange);
    EXPECT_EQ(p.getProjectorMinScreen(2), 60);
    EXPECT_EQ(p.getProjectorMaxScreen(2), 300);
    // This takes effect without adding the lens again: for a lens with no limits of its own, the
    // model's range is read at the time of the call.
    p.from_screen = 100;
    EXPECT_FALSE(p.checkEnableScreen(2, 99));
    EXPECT_TRUE(p.checkEnableScreen(2, 100));
}

}  // namespace
}  // namespace projector::sim
