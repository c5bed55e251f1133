/*
 * Checks how far a lens can move the image, first over its full range and then with the other axis
 * held at a given position. Percentages of the image size become distances, which are laid around
 * the screen centre; the held position then narrows the range on a rhombus but not on a rectangle.
 * Stored results keep full double precision and are compared as text, while the getters cut them
 * to display places. The tests share one set of inputs and change a single condition each time, so
 * a difference can be traced to that condition.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SimFixtures.h"
#include "projector/sim/CLens.h"

namespace projector::sim {
namespace {

using test::digits;
using test::initLens;
using test::TestLens;
using test::TestModel;

// The lens of the worked example: image 1.5 m high and 2.6 m wide, screen centre 1.25 m below the
// ceiling; 60 % up, 20 % down, 25 % either side. Inch and feet inputs are the metre ones scaled.
struct ShiftCase {
    // Both members stay open to change until run is called, so a test can alter one limit and
    // leave the rest of the example as it is.
    TestLens lensValues;
    TestModel model;

    // Upward and rightward limits are positive, downward and leftward ones negative; some tests
    // below change these signs or set a limit to zero.
    ShiftCase() {
        lensValues.shift = true;
        lensValues.vMax = 60;
        lensValues.vMin = -20;
        lensValues.hMax = 25;
        lensValues.hMin = -25;
    }

    // The order matters: the full ranges are worked out first because the available ones are
    // shares of them. The two last calls cross over, as a fixed vertical position limits
    // horizontal travel and a fixed horizontal position limits vertical travel. Lengths are passed
    // as inches, metres, feet, and swapping them would compile without complaint.
    CLens run(double fixedVertical, double fixedHorizontal, const std::string& unit = "M") const {
        CLens lens;
        initLens(lens, lensValues, model);
        lens.CalcVLensShift(1.5 * 39.37, 1.5, 1.5 * 3.28, 1.25 * 39.37, 1.25, 1.25 * 3.28);
        lens.CalcHLensShift(2.6 * 39.37, 2.6, 2.6 * 3.28);
        lens.CalcAvailableHLensShift(1.25 * 39.37, 1.25, 1.25 * 3.28, fixedVertical, unit);
        lens.CalcAvailableVLensShift(1.25 * 39.37, 1.25, 1.25 * 3.28, fixedHorizontal, unit);
        return lens;
    }
};

TEST(CLensShift, RhombusWorkedExample) {
    // Up is 60 % of 1.5 = 0.9 and down 0.3, so the centre may lie from 1.25 - 0.9 = 0.35 to 1.25 +
    // 0.3 = 1.55 m below the ceiling. Holding it at 1.0 uses 0.25 of the 0.9 upwards, leaving 0.65
    // * (1 - 0.25 / 0.9) = 0.4694 sideways. Holding it 0.2 to the side leaves 1 - 0.2 / 0.65 =
    // 0.6923 of the vertical shifts, hence 0.6269 to 1.4577.
    const CLens lens = ShiftCase().run(1.0, 0.2);
    EXPECT_EQ(digits(lens.fix_lens_shift_v_max.M), "0.8999999999999999");
    EXPECT_EQ(digits(lens.fix_lens_shift_v_min.M), "0.30000000000000004");
    EXPECT_EQ(digits(lens.fix_lens_shift_h_max.M), "0.65");
    EXPECT_EQ(digits(lens.fix_lens_shift_h_min.M), "-0.65");
    EXPECT_EQ(digits(lens.VLensShiftMin.M), "0.3500000000000001");
    EXPECT_EQ(digits(lens.VLensShiftMax.M), "1.55");
    EXPECT_EQ(digits(lens.AvailableHLensShiftMax.M), "0.46944444444444444");
    EXPECT_EQ(digits(lens.AvailableHLensShiftMin.M), "-0.46944444444444444");
    EXPECT_EQ(digits(lens.AvailableVLensShiftMin.M), "0.6269230769230769");
    EXPECT_EQ(digits(lens.AvailableVLensShiftMax.M), "1.4576923076923078");

    // Getters truncate toward zero, so 0.6269 reads 0.62 and -0.4694 reads -0.46. The shown
    // horizontal range thus never exceeds the computed one.
    EXPECT_EQ(lens.get_vertical_lens_shift("M", "MIN"), 0.35);
    EXPECT_EQ(lens.get_vertical_lens_shift("M", "max"), 1.55);
    EXPECT_EQ(lens.get_horizontal_lens_shift("M", "MIN"), -0.65);
    EXPECT_EQ(lens.get_horizontal_lens_shift("M", "MAX"), 0.65);
    EXPECT_EQ(lens.get_available_horizontal_lens_shift("M", "MIN"), -0.46);
    EXPECT_EQ(lens.get_available_horizontal_lens_shift("M", "MAX"), 0.46);
    EXPECT_EQ(lens.get_available_vertical_lens_shift("M", "MIN"), 0.62);
    EXPECT_EQ(lens.get_available_vertical_lens_shift("M", "MAX"), 1.45);
    EXPECT_EQ(lens.get_available_vertical_lens_shift("M", "other"), 0.62);  // any other end is the minimum
    EXPECT_EQ(lens.get_initial_vertical_position("m"), 1.25);
    EXPECT_EQ(lens.get_initial_horizontal_position("M"), 0);
    EXPECT_TRUE(std::isnan(lens.get_initial_vertical_position("X")));
    EXPECT_EQ(lens.input_distance_from_ceiling, 1.0);
    EXPECT_EQ(lens.input_center_position_unit, "M");
}

// The held positions lie off centre on both axes, where a rhombus would lose range; a rectangle
// must give the full limits regardless.
TEST(CLensShift, RectangleKeepsFullRangesEverywhere) {
    ShiftCase c;
    c.lensValues.rectangle = true;
    for (const double fixed : {0.0, 0.2, -0.5}) {
        const CLens lens = c.run(1.0 + fixed, fixed);
        EXPECT_EQ(digits(lens.AvailableHLensShiftMax.M), "0.65") << fixed;
        EXPECT_EQ(digits(lens.AvailableHLensShiftMin.M), "-0.65") << fixed;
        EXPECT_EQ(lens.AvailableVLensShiftMin.M, lens.VLensShiftMin.M) << fixed;
        EXPECT_EQ(lens.AvailableVLensShiftMax.M, lens.VLensShiftMax.M) << fixed;
    }
}

TEST(CLensShift, RhombusEdgesOfTheArea) {
    const ShiftCase c;
    // With no offset on either axis the share left is 1, so the available range equals the full
    // one to the last digit.
    const CLens atCentreLine = c.run(1.25, 0);
    EXPECT_EQ(atCentreLine.AvailableVLensShiftMin.M, atCentreLine.VLensShiftMin.M);
    EXPECT_EQ(atCentreLine.AvailableVLensShiftMax.M, atCentreLine.VLensShiftMax.M);
    EXPECT_EQ(digits(atCentreLine.AvailableHLensShiftMax.M), "0.65");

    // At the top of the area the lens cannot move sideways.
    const CLens atTop = c.run(1.25 - 0.8999999999999999, 0);
    // The whole 0.9 is used up, so the share is zero. Reading through the getters keeps a leftover
    // trailing digit from mattering.
    EXPECT_EQ(atTop.get_available_horizontal_lens_shift("M", "MIN"), 0);
    EXPECT_EQ(atTop.get_available_horizontal_lens_shift("M", "MAX"), 0);

    // Either side of the centre line gives the same vertical range.
    const CLens left = c.run(1.0, -0.2);
    const CLens right = c.run(1.0, 0.2);
    EXPECT_EQ(left.AvailableVLensShiftMin, right.AvailableVLensShiftMin);
    EXPECT_EQ(left.AvailableVLensShiftMax, right.AvailableVLensShiftMax);
}

TEST(CLensShift, CatalogueSignsOfTheLimits) {
    ShiftCase c;
    // The vertical minimum is used as a magnitude, so 20 and -20 give the same 0.3 m, but the
    // horizontal one carries its sign into the result.
    c.lensValues.vMin = 20;
    c.lensValues.hMin = 25;
    const CLens lens = c.run(1.0, 0.2);
    EXPECT_EQ(digits(lens.fix_lens_shift_v_min.M), "0.30000000000000004");  // same as -20
    EXPECT_EQ(digits(lens.fix_lens_shift_h_min.M), "0.65");                 // sign kept
    EXPECT_EQ(lens.get_shift_per_down(), 20);
    EXPECT_EQ(lens.get_shift_per_left(), 25);

    ShiftCase noRight;
    // A zero right limit closes both sides, even though the left limit is still -25. The vertical
    // amount stays at its full 0.9, so the 0.2 held sideways takes nothing from it.
    noRight.lensValues.hMax = 0;
    const CLens still = noRight.run(1.0, 0.2);
    EXPECT_EQ(still.AvailableHLensShiftMax.M, 0);
    EXPECT_EQ(still.AvailableHLensShiftMin.M, 0);
    EXPECT_EQ(digits(still.lens_shift_vertical_max.M), "0.8999999999999999");  // full upward amount
}

// Unlike a zero right limit, a zero upward limit does not yield zero travel. The NaN passes
// through the getters, so callers must be ready for it.
TEST(CLensShift, NoUpwardShiftOnARhombusIsNotANumber) {
    ShiftCase c;
    c.lensValues.vMax = 0;
    const CLens lens = c.run(1.0, 0.2);
    EXPECT_TRUE(std::isnan(lens.get_available_horizontal_lens_shift("M", "MAX")));
    EXPECT_TRUE(std::isnan(lens.get_available_horizontal_lens_shift("I", "MIN")));
}

TEST(CLensShift, LensWithoutShiftStaysAtTheCentre) {
    ShiftCase c;
    // The percentages remain set, which shows that the flag alone switches the shift off: both
    // ends collapse onto the centre and the percentage getters report 0.
    c.lensValues.shift = false;
    const CLens lens = c.run(1.0, 0.2);
    for (const char* end : {"MIN", "MAX"}) {
        EXPECT_EQ(lens.get_vertical_lens_shift("M", end), 1.25) << end;
        EXPECT_EQ(lens.get_horizontal_lens_shift("M", end), 0) << end;
        EXPECT_EQ(lens.get_available_horizontal_lens_shift("M", end), 0) << end;
        EXPECT_EQ(lens.get_available_vertical_lens_shift("M", end), 1.25) << end;
    }
    EXPECT_EQ(lens.get_shift_per_up(), 0);
    EXPECT_EQ(lens.get_shift_per_down(), 0);
    EXPECT_EQ(lens.get_shift_per_right(), 0);
    EXPECT_EQ(lens.get_shift_per_left(), 0);
    EXPECT_EQ(lens.fix_lens_shift_v_max, UnitValue{});
    EXPECT_EQ(lens.input_distance_from_ceiling, 1.25);  // the initial position, not the entry
    EXPECT_EQ(lens.input_center_position, 0);
}

// The range is no longer a distance from the ceiling: 0.9 up is -0.9 and 0.3 down is 0.3, without
// the 1.25. Holding the lens 0.2 sideways scales both by 0.6923. Truncation shows here, as
// -0.8999999999999999 reads -0.89.
TEST(CLensShift, VariantTwoMeasuresFromTheCoefficientPoint) {
    ShiftCase c;
    c.model.variant = "2";
    c.model.coefficientA = 0.5;
    const CLens lens = c.run(1.0, 0.2);
    EXPECT_EQ(digits(lens.VLensShiftMin.M), "-0.8999999999999999");
    EXPECT_EQ(digits(lens.VLensShiftMax.M), "0.30000000000000004");
    EXPECT_EQ(lens.get_vertical_lens_shift("M", "MIN"), -0.89);
    EXPECT_EQ(lens.get_vertical_lens_shift("M", "MAX"), 0.3);
    EXPECT_EQ(digits(lens.AvailableVLensShiftMin.M), "-0.6230769230769231");
    EXPECT_EQ(digits(lens.AvailableVLensShiftMax.M), "0.20769230769230773");
    EXPECT_EQ(lens.get_available_vertical_lens_shift("M", "MIN"), -0.62);
    EXPECT_EQ(lens.get_available_vertical_lens_shift("M", "MAX"), 0.2);
}

TEST(CLensShift, FixedPositionUnitsAndVariantOneDecimals) {
    const ShiftCase c;
    // A position in inches is converted to metres by 0.0254 and to feet by 12.
    const CLens inches = c.run(39.37, 0.2 * 39.37, "I");
    // Exact equality holds only if the code converts by these same operations: 39.37 * 0.0254 is
    // 0.999998, so the offset is about 0.250002 and not 0.25.
    EXPECT_EQ(inches.distance_from_ceiling_fix_v_value.M, std::fabs(1.25 - 39.37 * 0.0254));
    EXPECT_EQ(inches.distance_from_ceiling_fix_v_value.F, std::fabs(1.25 * 3.28 - 39.37 / 12));
    const CLens feet = c.run(3.28, 0, "F");
    EXPECT_EQ(feet.distance_from_ceiling_fix_v_value.M, std::fabs(1.25 - 3.28 / 3.280839895));
    EXPECT_EQ(feet.distance_from_ceiling_fix_v_value.I, std::fabs(1.25 * 39.37 - 3.28 * 12));

    // An unknown unit leaves the previous offsets in place.
    CLens lens = c.run(1.0, 0.2);
    // The entry is recorded even though its unit is not recognised, so the stored input and the
    // offsets can disagree. Lower case counts as unknown here, while the initial position getter
    // accepts "m".
    lens.CalcAvailableHLensShift(1.25 * 39.37, 1.25, 1.25 * 3.28, 0.5, "m");
    lens.CalcAvailableVLensShift(1.25 * 39.37, 1.25, 1.25 * 3.28, 0.5, "x");
    EXPECT_EQ(digits(lens.AvailableHLensShiftMax.M), "0.46944444444444444");
    EXPECT_EQ(digits(lens.AvailableVLensShiftMin.M), "0.6269230769230769");
    EXPECT_EQ(lens.input_distance_from_ceiling, 0.5);

    ShiftCase one;
    one.model.variant = "1";
    // Variant "1" adds a decimal to throw distances, but shift distances keep their usual places.
    EXPECT_EQ(one.run(1.0, 0.2).get_vertical_lens_shift("M", "MIN"), 0.35);  // still two places
}

}  // namespace
}  // namespace projector::sim
