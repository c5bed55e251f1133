// The lens record and the two positional forms that forward to it: every argument must land in the
// field the record gives it, and the projector must insert its own variant code and coefficients.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "projector/sim/CLens.h"
#include "projector/sim/CProjector.h"
#include "projector/sim/LensRecord.h"
#include "projector/sim/NumberText.h"

namespace projector::sim {
namespace {

// Every stored catalogue value of a lens, in one list, so two lenses compare field by field.
std::vector<std::string> storedValues(const CLens& l) {
    // Everything becomes text so that numbers, flags and strings fit one vector. The order is
    // fixed, so the index of a mismatch leads to its field: 0 to 19 are the doubles, 20 to 28 the
    // integers, 29 to 31 the flags and 32 to 44 the strings. A field left out here is not compared
    // by the test below.
    std::vector<std::string> v;
    for (double x : {l.wide_slope,
                     l.wide_intercept,
                     l.tale_slope,
                     l.tale_intercept,
                     l.wide_slope_inch,
                     l.wide_intercept_inch,
                     l.tale_slope_inch,
                     l.tale_intercept_inch,
                     l.pi01,
                     l.pi01_inch_number,
                     l.pi02,
                     l.pi03,
                     l.pi05,
                     l.pi06,
                     l.in_image_circle_v_max,
                     l.in_image_circle_v_min,
                     l.in_image_circle_h_max,
                     l.in_image_circle_h_min,
                     l.coefficient_a,
                     l.coefficient_b}) {
        v.push_back(numberText(x));
    }
    for (int x : {l.lens_id, l.pi01_pos_x, l.pi01_pos_y, l.pi02_pos_x, l.pi02_pos_y, l.pi03_pos_x,
                  l.pi03_pos_y, l.pi06_pos_x, l.pi06_pos_y}) {
        v.push_back(std::to_string(x));
    }
    for (bool x : {l.is_short_focus_fixation, l.enable_lens_shift, l.is_image_tetragon}) {
        v.push_back(x ? "true" : "false");
    }
    // Goes through pointers because a braced list of strings would copy each one.
    for (const std::string* x : {&l.model, &l.pi01_inch, &l.pi02_inch, &l.pi03_inch, &l.pi04, &l.pi04_inch,
                                 &l.pi06_inch, &l.input_unit, &l.lens_adaptor, &l.valiation_flag,
                                 &l.extension, &l.min_screen_size, &l.max_screen_size}) {
        v.push_back(*x);
    }
    return v;
}

// Each value is its argument's position in AddLens, so any two swapped arguments show.
LensRecord numberedRecord() {
    // Texts carry a "t" before their position, so the record's strings differ from one another as
    // its numbers do.
    LensRecord r;
    r.lens_id = 1;
    r.model = "t2";
    r.wide_slope = 3;
    r.wide_intercept = 4;
    r.tale_slope = 5;
    r.tale_intercept = 6;
    r.wide_slope_inch = 7;
    r.wide_intercept_inch = 8;
    r.tale_slope_inch = 9;
    r.tale_intercept_inch = 10;
    r.pi01 = 11;
    r.pi01_inch = "t12";
    r.pi01_inch_number = 13;
    r.pi01_pos_x = 14;
    r.pi01_pos_y = 15;
    r.pi02 = 16;
    r.pi02_inch = "t17";
    r.pi02_pos_x = 18;
    r.pi02_pos_y = 19;
    r.pi03 = 20;
    r.pi03_inch = "t21";
    r.pi03_pos_x = 22;
    r.pi03_pos_y = 23;
    r.pi04 = "t24";
    r.pi04_inch = "t25";
    r.pi05 = 26;
    r.pi06 = 27;
    r.pi06_inch = "t28";
    r.pi06_pos_x = 29;
    r.pi06_pos_y = 30;
    r.image_circle_vertical_max = 31;
    r.image_circle_vertical_min = 32;
    r.image_circle_horizontal_max = 33;
    r.image_circle_horizontal_min = 34;
    // A flag cannot hold its position, so the neighbours 35 and 36 get opposite values and a swap
    // of the two shows.
    r.is_short_focus_fixation = true;
    r.enable_lens_shift = false;
    r.input_unit = "t37";
    r.lens_adaptor = "t38";
    r.is_image_tetragon = true;
    r.extension = "t40";
    r.min_screen_size = "t41";
    r.max_screen_size = "t42";
    return r;
}

TEST(LensRecord, PositionalFormsPlaceEveryArgumentWhereTheRecordDoes) {
    const LensRecord r = numberedRecord();
    CLens byRecord;
    // The last three arguments are not part of the record. They are named after their places in
    // the positional `InitLens`, where the variant code is the 39th argument and the coefficients
    // are the 41st and 42nd.
    byRecord.InitLens(r, "v39", 41.5, 42.5);
    const std::vector<std::string> expected = storedValues(byRecord);
    // The comparisons below only show that the forms agree. These fixed values also tie the
    // reference itself to the numbers in the record, from the first position to the last.
    EXPECT_EQ(byRecord.lens_id, 1);
    EXPECT_EQ(byRecord.pi06_pos_y, 30);
    EXPECT_EQ(byRecord.valiation_flag, "v39");
    EXPECT_EQ(byRecord.max_screen_size, "t42");

    CLens byPosition;
    // Takes 45 values, three more than `AddLens`: the variant code stands before the tetragon flag
    // and the two coefficients right after it.
    byPosition.InitLens(1, "t2", 3, 4, 5, 6, 7, 8, 9, 10, 11, "t12", 13, 14, 15, 16, "t17", 18, 19, 20, "t21",
                        22, 23, "t24", "t25", 26, 27, "t28", 29, 30, 31, 32, 33, 34, true, false, "t37",
                        "t38", "v39", true, 41.5, 42.5, "t40", "t41", "t42");
    EXPECT_EQ(storedValues(byPosition), expected);

    // The projector inserts its variant code and coefficients where the lens takes them.
    CProjector projector;
    // Uses the same variant code and coefficients as the direct calls above; with others the
    // projector's lens could not equal `expected`.
    projector.InitProjector(7, 2, "P", "", "", "", "", "", "v39", 41.5, 42.5, "", true, true, 60, 300, "to");
    projector.AddLens(1, "t2", 3, 4, 5, 6, 7, 8, 9, 10, 11, "t12", 13, 14, 15, 16, "t17", 18, 19, 20, "t21",
                      22, 23, "t24", "t25", 26, 27, "t28", 29, 30, 31, 32, 33, 34, true, false, "t37", "t38",
                      true, "t40", "t41", "t42");
    // Stops the test here if the lens is missing, since `at(1)` would otherwise throw.
    ASSERT_TRUE(projector.hasLens(1));
    EXPECT_EQ(storedValues(projector.objLens.at(1)), expected);
    // Adds id 1 a second time, now by record; the lens found under that id must still match in
    // every listed value.
    projector.AddLens(r);
    EXPECT_EQ(storedValues(projector.objLens.at(1)), expected);
}

}  // namespace
}  // namespace projector::sim
