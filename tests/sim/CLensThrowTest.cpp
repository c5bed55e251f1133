/*
 * Checks the range of distances at which a lens fills a given screen, from the stored coefficients
 * to the figures shown. A lens is initialised from plain test values, CalcThrowDistance works out
 * the nearest and farthest distance for a screen, and the getters round them by unit, end and
 * variant. The ordinary model is a straight line in the first screen diagonal, while variants "5"
 * and "6" work from the second and take their coefficients from the extension text. Computed
 * values and read-outs are tested separately, because rounding can hide a wrong coefficient.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SimFixtures.h"
#include "projector/sim/CLens.h"

namespace projector::sim {
namespace {

using test::digits;
using test::initLens;
using test::screenWithDiagonals;
using test::TestLens;
using test::TestModel;

// Wide coefficients give the minimum distance and tale ones the maximum. The inch values are a fit
// of their own, not the metre values converted, so the two units can differ slightly.
TestLens linearLens() {
    TestLens s;
    s.wideSlope = 0.0301;
    s.wideIntercept = -0.047;
    s.taleSlope = 0.0452;
    s.taleIntercept = -0.044;
    s.wideSlopeInch = 1.185;
    s.wideInterceptInch = -1.85;
    s.taleSlopeInch = 1.7795;
    s.taleInterceptInch = -1.73;
    return s;
}

// Initialising must come first, since CalcThrowDistance reads the coefficients, flags and variant
// it stores. Screen and lens values are not needed after this returns for the checks below.
CLens built(const TestLens& lensValues, const TestModel& model, const CScreen& screen) {
    CLens lens;
    initLens(lens, lensValues, model);
    lens.CalcThrowDistance(screen);
    return lens;
}

struct ReadOut {
    const char* unit;
    double min;
    double max;
};

TEST(CLensThrow, LinearModelNarrowsTheRangeToDisplayPrecision) {
    // At diagonal 120 the wide end is 120 * 0.0301 - 0.047 = 3.565 m and the tale end 120 * 0.0452
    // - 0.044 = 5.38 m. Inches come from their own line, 120 * 1.185 - 1.85 = 140.35, and feet are
    // those inches divided by 12, not converted metres.
    const CLens lens = built(linearLens(), {}, screenWithDiagonals(120, 0));
    EXPECT_EQ(digits(lens.ThrowDistanceMin.M), "3.5649999999999995");
    EXPECT_EQ(digits(lens.ThrowDistanceMax.M), "5.38");
    EXPECT_EQ(digits(lens.ThrowDistanceMin.I), "140.35000000000002");
    EXPECT_EQ(digits(lens.ThrowDistanceMax.I), "211.81000000000003");
    EXPECT_EQ(digits(lens.ThrowDistanceMin.F), "11.695833333333335");
    EXPECT_EQ(digits(lens.ThrowDistanceMax.F), "17.650833333333335");
    // The minimum is rounded up and the maximum down, so the displayed range stays inside the
    // computed one: 140.35 in becomes 141 and 17.65 ft becomes 17.6.
    for (const ReadOut& r : {ReadOut{"M", 3.57, 5.38}, ReadOut{"I", 141, 211}, ReadOut{"F", 11.7, 17.6}}) {
        EXPECT_EQ(lens.get_thow_distance(r.unit, "MIN"), r.min) << r.unit;
        EXPECT_EQ(lens.get_thow_distance(r.unit, "max"), r.max) << r.unit;
    }
    // Any other end reads the minimum to nearest.
    EXPECT_EQ(lens.get_thow_distance("M", ""), 3.56);
    // The end may be in either case, but the unit may not; a lower-case unit gives NaN.
    EXPECT_TRUE(std::isnan(lens.get_thow_distance("m", "MIN")));
}

TEST(CLensThrow, VariantOneShowsOneMoreDecimal) {
    TestModel model;
    model.variant = "1";
    // The distances are those of the ordinary model; only the display places grow, to three for
    // metres, one for inches and two for feet. Rounding still goes inwards, so 140.35 in reads
    // 140.4 and 211.81 reads 211.8.
    const CLens lens = built(linearLens(), model, screenWithDiagonals(120, 0));
    for (const ReadOut& r :
         {ReadOut{"M", 3.565, 5.38}, ReadOut{"I", 140.4, 211.8}, ReadOut{"F", 11.7, 17.65}}) {
        EXPECT_EQ(lens.get_thow_distance(r.unit, "MIN"), r.min) << r.unit;
        EXPECT_EQ(lens.get_thow_distance(r.unit, "MAX"), r.max) << r.unit;
    }
}

TEST(CLensThrow, FixedFocusReadsOneDistanceFromMetres) {
    TestLens lensValues = linearLens();
    // A fixed focus leaves one distance per screen, so the end is ignored and the wide metre value
    // serves alone. It is rounded to nearest, there being no range to keep inside:
    // 3.5649999999999995 m reads 3.56, where the minimum of a zoom lens reads 3.57.
    lensValues.fixedFocus = true;
    const CLens lens = built(lensValues, {}, screenWithDiagonals(120, 0));
    EXPECT_EQ(digits(lens.a_wide_min * 39.37), "140.35404999999997");
    for (const char* end : {"MAX", "MIN", ""}) {
        EXPECT_EQ(lens.get_thow_distance("M", end), 3.56) << end;
        EXPECT_EQ(lens.get_thow_distance("I", end), 140) << end;  // 140.35404999999997, not the inch fit
        EXPECT_EQ(lens.get_thow_distance("F", end), 11.7) << end;
    }
    EXPECT_TRUE(std::isnan(lens.get_thow_distance("X", "MIN")));
}

TEST(CLensThrow, MinimumRisesOnATrailingDigit) {
    TestLens lensValues;
    // 100 * 0.029 is 2.9000000000000004 in a double. Rounding up reads that last digit, so the
    // minimum is shown a centimetre higher than the 2.9 one would expect.
    lensValues.wideSlope = 0.029;
    const CLens lens = built(lensValues, {}, screenWithDiagonals(100, 0));
    EXPECT_EQ(digits(lens.ThrowDistanceMin.M), "2.9000000000000004");
    EXPECT_EQ(lens.get_thow_distance("M", "MIN"), 2.91);
}

TEST(CLensThrow, AspectOverridesReplaceOnlyNonEmptyValues) {
    TestLens lensValues = linearLens();
    // An empty value leaves the stored coefficient alone, though as a number it would read 0. The
    // wide end is therefore 120 * 0.03 - 0.047 = 3.553, with the original intercept.
    lensValues.extension = "16:9_WIDE_SLOPE_M=0.03/16:9_WIDE_INTERCEPT_M=/16:9_TALE_SLOPE_INCH=0";
    const CLens lens = built(lensValues, {}, screenWithDiagonals(120, 0));
    EXPECT_EQ(lens.a_wide_min, 120 * 0.03 + -0.047);
    EXPECT_EQ(lens.a_tale_max_inch, 120 * 0.0 + -1.73);  // "0" overrides with 0

    // The keys carry the aspect they apply to, so a 4:3 image ignores the 16:9 overrides and falls
    // back to the stored coefficients.
    CScreen fourThree = screenWithDiagonals(120, 0);
    fourThree.SetImage(1, 4, 3);
    const CLens other = built(lensValues, {}, fourThree);
    EXPECT_EQ(digits(other.a_wide_min), "3.5649999999999995");
}

TEST(CLensThrow, EachAspectOverrideReplacesItsOwnCoefficient) {
    // Panel diagonal 120: without overrides 3.57 to 5.38 m, 141 to 211 in, 11.7 to 17.6 ft.
    struct Case {
        const char* extension;
        double minM, maxM, minI, maxI, minF, maxF;
    };
    // A metre override moves only its own metre column. An inch override moves inches and feet
    // together, since feet derive from inches: a wide slope of 1.2 gives 142.15 in, shown as 143,
    // and 11.85 ft, shown as 11.9. With the wide intercept at -3 the feet come to 11.6 plus a
    // trailing digit, which is enough to show 11.7.
    const std::vector<Case> cases = {
        {"16:9_WIDE_SLOPE_M=0.031", 3.68, 5.38, 141, 211, 11.7, 17.6},      // 3.673
        {"16:9_WIDE_INTERCEPT_M=-0.1", 3.52, 5.38, 141, 211, 11.7, 17.6},   // 3.512
        {"16:9_TALE_SLOPE_M=0.05", 3.57, 5.95, 141, 211, 11.7, 17.6},       // 5.956
        {"16:9_TALE_INTERCEPT_M=0.1", 3.57, 5.52, 141, 211, 11.7, 17.6},    // 5.524
        {"16:9_WIDE_SLOPE_INCH=1.2", 3.57, 5.38, 143, 211, 11.9, 17.6},     // 142.15 in
        {"16:9_WIDE_INTERCEPT_INCH=-3", 3.57, 5.38, 140, 211, 11.7, 17.6},  // 139.2 in
        {"16:9_TALE_SLOPE_INCH=1.8", 3.57, 5.38, 141, 214, 11.7, 17.8},     // 214.27 in
        {"16:9_TALE_INTERCEPT_INCH=0", 3.57, 5.38, 141, 213, 11.7, 17.7},   // 213.54 in
    };
    for (const Case& c : cases) {
        TestLens lensValues = linearLens();
        lensValues.extension = c.extension;
        const CLens lens = built(lensValues, {}, screenWithDiagonals(120, 120));
        EXPECT_EQ(lens.get_thow_distance("M", "MIN"), c.minM) << c.extension;
        EXPECT_EQ(lens.get_thow_distance("M", "MAX"), c.maxM) << c.extension;
        EXPECT_EQ(lens.get_thow_distance("I", "MIN"), c.minI) << c.extension;
        EXPECT_EQ(lens.get_thow_distance("I", "MAX"), c.maxI) << c.extension;
        EXPECT_EQ(lens.get_thow_distance("F", "MIN"), c.minF) << c.extension;
        EXPECT_EQ(lens.get_thow_distance("F", "MAX"), c.maxF) << c.extension;
    }
}

TEST(CLensThrow, MillimetreAndCentimetreLenses) {
    TestLens mm;
    // Millimetre coefficients are divided by 1000 before use, so 30 and 50 give 100 * 0.03 + 0.05
    // = 3.05 m.
    mm.inputUnit = "mm";
    mm.wideSlope = 30;
    mm.wideIntercept = 50;
    const CLens lens = built(mm, {}, screenWithDiagonals(100, 0));
    EXPECT_EQ(lens.wide_slope, 0.03);
    EXPECT_EQ(lens.wide_intercept, 0.05);
    EXPECT_EQ(lens.a_wide_min, 100 * 0.03 + 0.05);

    // An override is taken to be in metres already and replaces the scaled slope, while the
    // intercept keeps its scaling.
    mm.extension = "16:9_WIDE_SLOPE_M=0.04";
    EXPECT_EQ(built(mm, {}, screenWithDiagonals(100, 0)).a_wide_min, 100 * 0.04 + 0.05);  // undivided

    TestLens cm = linearLens();
    cm.inputUnit = "cm";
    const CLens cmLens = built(cm, {}, screenWithDiagonals(120, 0));
    // Here the division applies to the finished metre result, not to the coefficients, and the
    // inch fit with the feet derived from it is left out.
    EXPECT_EQ(cmLens.a_wide_min, (120 * 0.0301 + -0.047) / 1000);
    EXPECT_EQ(digits(cmLens.ThrowDistanceMin.I), "140.35000000000002");  // inches untouched
    EXPECT_EQ(digits(cmLens.ThrowDistanceMin.F), "11.695833333333335");
}

const char* kVariantFive =
    "16:9_MIN_A_M=400/16:9_MIN_B_M=20/16:9_MAX_A_M=350/16:9_MAX_B_M=10/16:9_LIMIT_A_M=300/16:9_LIMIT_B_M=30";

TEST(CLensThrow, VariantFiveTakesTheSmallerTeleCandidate) {
    TestLens lensValues;
    lensValues.extension = kVariantFive;
    TestModel model;
    model.variant = "5";
    // A distance is (diagonal - B) / A. The wide end is (100 - 20) / 400 = 0.2 m; the tele
    // candidates are (100 - 10) / 350 = 0.257 and, from the limit pair, (100 - 30) / 300 = 0.233,
    // and the smaller one wins. Inches are these metres times 39.37, and feet are the inches
    // divided by 12.
    const CLens lens = built(lensValues, model, screenWithDiagonals(0, 100));
    EXPECT_EQ(digits(lens.ThrowDistanceMin.M), "0.2");
    EXPECT_EQ(digits(lens.ThrowDistanceMax.M), "0.23333333333333334");
    EXPECT_EQ(digits(lens.ThrowDistanceMin.I), "7.874");
    EXPECT_EQ(digits(lens.ThrowDistanceMax.I), "9.186333333333334");
    EXPECT_EQ(digits(lens.ThrowDistanceMin.F), "0.6561666666666667");
    EXPECT_EQ(digits(lens.ThrowDistanceMax.F), "0.7655277777777778");
    for (const ReadOut& r : {ReadOut{"M", 0.2, 0.23}, ReadOut{"I", 8, 9}, ReadOut{"F", 0.7, 0.8}}) {
        EXPECT_EQ(lens.get_thow_distance(r.unit, "MIN"), r.min) << r.unit;
        EXPECT_EQ(lens.get_thow_distance(r.unit, "MAX"), r.max) << r.unit;
    }
    lensValues.inputUnit = "mm";
    // The input unit affects the read-out as well: 0.7655 ft is shown as 0.8 above but as 0.7 for
    // a lens given in millimetres.
    EXPECT_EQ(built(lensValues, model, screenWithDiagonals(0, 100)).get_thow_distance("F", "MAX"), 0.7);
}

// Negative distances become zero, whether from the wide end, (100 - 110) / 100, or from either
// tele candidate. In the last of these the limit gives (100 - 130) / 300, which beats the ordinary
// 0.25 and ends at zero. Without a limit pair the first candidate stands. A zero A divides to
// infinity and missing keys give NaN, so callers can receive either.
TEST(CLensThrow, VariantFiveEdges) {
    TestModel model;
    model.variant = "5";
    struct Case {
        const char* name;
        const char* extension;
        const char* wide;
        const char* tele;
    };
    const std::vector<Case> cases = {
        {"negative-wide-is-zero", "16:9_MIN_A_M=100/16:9_MIN_B_M=110/16:9_MAX_A_M=100/16:9_MAX_B_M=0", "0",
         "1"},
        {"no-limit-pair-keeps-first", "16:9_MIN_A_M=400/16:9_MIN_B_M=20/16:9_MAX_A_M=350/16:9_MAX_B_M=30",
         "0.2", "0.2"},
        {"equal-candidates",
         "16:9_MIN_A_M=400/16:9_MIN_B_M=20/16:9_MAX_A_M=400/16:9_MAX_B_M=20/"
         "16:9_LIMIT_A_M=400/16:9_LIMIT_B_M=20",
         "0.2", "0.2"},
        {"zero-slope-is-infinite", "16:9_MIN_A_M=0/16:9_MIN_B_M=0/16:9_MAX_A_M=100/16:9_MAX_B_M=0",
         "Infinity", "1"},
        {"negative-tele-is-zero", "16:9_MIN_A_M=400/16:9_MIN_B_M=20/16:9_MAX_A_M=100/16:9_MAX_B_M=150", "0.2",
         "0"},
        {"negative-limit-tele-is-zero",
         "16:9_MIN_A_M=400/16:9_MIN_B_M=20/16:9_MAX_A_M=320/16:9_MAX_B_M=20/"
         "16:9_LIMIT_A_M=300/16:9_LIMIT_B_M=130",
         "0.2", "0"},
        {"missing-keys-are-nan", "", "NaN", "NaN"},
    };
    for (const auto& c : cases) {
        TestLens lensValues;
        lensValues.extension = c.extension;
        const CLens lens = built(lensValues, model, screenWithDiagonals(0, 100));
        EXPECT_EQ(digits(lens.a_wide_min), c.wide) << c.name;
        EXPECT_EQ(digits(lens.a_tale_max), c.tele) << c.name;
    }
}

TEST(CLensThrow, VariantSixGivesOneDistance) {
    TestLens lensValues;
    lensValues.extension = "16:9_HW_A=22.14/16:9_HW_B=0/16:9_A_M=0.2/16:9_B_M=5";
    // With the division that "cm" brings in the ordinary model, the distance would be a thousandth
    // of the value expected below.
    lensValues.inputUnit = "cm";  // never divided under this variant
    TestModel model;
    model.variant = "6";
    const CLens lens = built(lensValues, model, screenWithDiagonals(0, 100));
    EXPECT_EQ(digits(lens.ThrowDistanceMin.M), "0.4928");
    EXPECT_EQ(digits(lens.ThrowDistanceMin.I), "19.401536");
    EXPECT_EQ(digits(lens.ThrowDistanceMin.F), "1.6167946666666666");
    // Both ends share one value, and inches and feet follow from its metres: 0.4928 * 39.37 =
    // 19.401536, then divided by 12.
    EXPECT_EQ(lens.ThrowDistanceMax, lens.ThrowDistanceMin);
    for (const char* end : {"MIN", "MAX"}) {
        // The minimum is not rounded up here; doing so would show 0.5 m, 20 in and 1.7 ft at one
        // end and break the single distance.
        EXPECT_EQ(lens.get_thow_distance("M", end), 0.49);
        EXPECT_EQ(lens.get_thow_distance("I", end), 19);
        EXPECT_EQ(lens.get_thow_distance("F", end), 1.6);
    }
}

TEST(CLensRecord, DimensionsAndStoredValues) {
    TestLens lensValues;
    lensValues.pi01 = 123.5;
    lensValues.pi02 = 80;
    lensValues.pi01Inch = "4.86";
    lensValues.pi04 = "12.5";
    lensValues.pi04Inch = "0.49";
    lensValues.pi01X = 10;
    lensValues.pi06Y = -4;
    lensValues.pi05 = 3;
    lensValues.vMax = 60;
    lensValues.vMin = -20;
    lensValues.minScreen = "60";
    CLens lens;
    // No calculation is run: these getters depend on initialising alone.
    initLens(lens, lensValues);
    // The first dimensions are held as numbers and turned into text, so an unset one reads "0",
    // whereas the fourth is returned as the text it was given.
    EXPECT_EQ(lens.get_projector_information01mm(), "123.5");
    EXPECT_EQ(lens.get_projector_information02mm(), "80");
    EXPECT_EQ(lens.get_projector_information03mm(), "0");
    EXPECT_EQ(lens.get_projector_information04mm(), "12.5");
    EXPECT_EQ(lens.get_projector_information01inch(), "4.86");
    EXPECT_EQ(lens.get_projector_information04inch(), "0.49");
    EXPECT_EQ(lens.get_projector_information01_pos_x(), 10);
    EXPECT_EQ(lens.get_projector_information06_pos_y(), -4);
    EXPECT_EQ(lens.get_projector_information05(), 3);
    // Lengths by unit start from the millimetres, 123.5 / 1000 = 0.1235 m, and convert from there;
    // the stored inch text "4.86" plays no part.
    EXPECT_EQ(lens.get_projector_information01("M"), 0.1235);
    EXPECT_EQ(lens.get_projector_information01("I"), 0.1235 * 39.37);
    EXPECT_EQ(lens.get_projector_information01("F"), 0.1235 * 3.280839895);
    EXPECT_TRUE(std::isnan(lens.get_projector_information01("m")));
    for (const char* u : {"I", "M", "F"}) {
        EXPECT_EQ(lens.get_projector_information03(u), 0) << u;
    }
    // The upper limit is kept as a fraction, 60 / 100, but this lower one as the raw percentage
    // with its sign, so the two cannot be combined directly.
    EXPECT_EQ(lens.image_circle_v_max, 0.6);
    EXPECT_EQ(lens.in_image_circle_v_min, -20);
    EXPECT_EQ(lens.get_min_screen_size_inch(), "60");
    EXPECT_EQ(lens.get_max_screen_size_inch(), "");
}

}  // namespace
}  // namespace projector::sim
