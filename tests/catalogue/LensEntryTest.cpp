// A lens entry read into the record the model takes: every path and conversion, and what an entry
// without them gives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "projector/catalogue/Document.h"
#include "projector/catalogue/LensEntry.h"
#include "projector/catalogue/ModelEntry.h"
#include "projector/sim/NumberText.h"

namespace projector::catalogue {
namespace {

// Nearly every value of the first lens is a number of its own, so a field filled from the wrong
// path shows up as a wrong figure. The odd forms matter to the cases below: blanks around the
// model and before 300, "True" with a capital, 24.0 with its decimal, and a processing instruction
// named pi02 just ahead of the element pi02. The second lens is bare, without attributes or
// children.
constexpr std::string_view kLenses = R"(<c><projector_info><projector><lens_info>
  <lens id="12" short_focus_fix="true" enable_lens_shift="True" is_image_tetragon="true" input_unit="mm"
        extension="16:9_A_M=1" min_screen_inch="60" max_screen_inch=" 300">
    <model> ZRNL-7150 </model>
    <adaptor>AD-1</adaptor>
    <throw_distance_m><wide_slope>3</wide_slope><wide_intercept>4</wide_intercept>
      <tale_slope>5</tale_slope><tale_intercept>6</tale_intercept></throw_distance_m>
    <throw_distance_inch><wide_slope>7</wide_slope><wide_intercept>8</wide_intercept>
      <tale_slope>9</tale_slope><tale_intercept>10</tale_intercept></throw_distance_inch>
    <projector_information>
      <pi01 pos_x="14" pos_y="15">11</pi01><pi01_inch>0.43</pi01_inch><pi01_inch_number>13</pi01_inch_number>
      <?pi02 a processing instruction of the same name is no element?><pi02 pos_x="18" pos_y="19">16</pi02><pi02_inch>0.63</pi02_inch>
      <pi03 pos_x="22" pos_y="23">20</pi03><pi03_inch>0.79</pi03_inch>
      <pi04>24.0</pi04><pi04_inch>0.94</pi04_inch><pi05>26</pi05>
      <pi06 pos_x="29" pos_y="30">27</pi06><pi06_inch>1.06</pi06_inch>
      <whd>1 x 2 x 3</whd>
    </projector_information>
    <image_circle><vertical_max>31</vertical_max><vertical_min>-32</vertical_min>
      <horizontal_max>33</horizontal_max><horizontal_min>-34</horizontal_min></image_circle>
  </lens>
  <lens/>
</lens_info></projector></projector_info></c>)";

// Reads both lenses of the text above: the full one is compared field by field through a table of
// named cases, the bare one directly against zero, false and empty text.
TEST(LensEntry, EveryFigureFromItsPath) {
    const LoadResult loaded = Document::parse(kLenses);
    ASSERT_TRUE(loaded.ok()) << loaded.message;
    // The size is asserted before anything is indexed, since lenses[0] and lenses[1] are both read
    // below.
    const EntryList lenses = loaded.document->projectors().at(0).children("lens_info/lens");
    ASSERT_EQ(lenses.size(), 2U);
    const sim::LensRecord r = lensRecordOf(lenses[0]);
    // Taking a double lets the same helper serve whole numbers, fractions and flags; a flag
    // converts to 1 or 0 on the way in. With the figures as text, several fields fit into one
    // comparison.
    const auto n = [](double v) { return sim::numberText(v); };
    struct Case {
        const char* name;
        std::string actual;
        std::string expected;
    };
    // Fields that belong together are joined into one text, so 3, 4, 5 and 6 in order give "3456"
    // and two swapped fields give another text. The flags come out as "101" because "true" counts
    // as set and "True" does not. The model loses its surrounding blanks, while " 300" keeps its
    // leading one, and the fourth dimension stays the text "24.0" and is not turned into a number.
    const std::vector<Case> cases = {
        {"id", n(r.lens_id), "12"},
        {"model-trimmed", r.model, "ZRNL-7150"},
        {"fits-in-metres", n(r.wide_slope) + n(r.wide_intercept) + n(r.tale_slope) + n(r.tale_intercept),
         "3456"},
        {"fits-in-inches",
         n(r.wide_slope_inch) + " " + n(r.wide_intercept_inch) + " " + n(r.tale_slope_inch) + " " +
             n(r.tale_intercept_inch),
         "7 8 9 10"},
        {"dimension-1", n(r.pi01) + " " + r.pi01_inch + " " + n(r.pi01_inch_number), "11 0.43 13"},
        {"dimension-1-label", n(r.pi01_pos_x) + " " + n(r.pi01_pos_y), "14 15"},
        {"dimension-2", n(r.pi02) + " " + r.pi02_inch + " " + n(r.pi02_pos_x) + " " + n(r.pi02_pos_y),
         "16 0.63 18 19"},
        {"dimension-3", n(r.pi03) + " " + r.pi03_inch + " " + n(r.pi03_pos_x) + " " + n(r.pi03_pos_y),
         "20 0.79 22 23"},
        {"dimension-4-as-text", r.pi04 + " " + r.pi04_inch, "24.0 0.94"},
        {"type-number", n(r.pi05), "26"},
        {"dimension-6", n(r.pi06) + " " + r.pi06_inch + " " + n(r.pi06_pos_x) + " " + n(r.pi06_pos_y),
         "27 1.06 29 30"},
        {"image-circle",
         n(r.image_circle_vertical_max) + " " + n(r.image_circle_vertical_min) + " " +
             n(r.image_circle_horizontal_max) + " " + n(r.image_circle_horizontal_min),
         "31 -32 33 -34"},
        {"flags-exact", n(r.is_short_focus_fixation) + n(r.enable_lens_shift) + n(r.is_image_tetragon),
         "101"},
        {"texts-as-written",
         r.input_unit + "|" + r.lens_adaptor + "|" + r.extension + "|" + r.min_screen_size + "|" +
             r.max_screen_size,
         "mm|AD-1|16:9_A_M=1|60| 300"},
    };
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run names every case
    // that differs.
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.name;
    }

    // An entry without any of them reads as the empty record.
    const sim::LensRecord empty = lensRecordOf(lenses[1]);
    // Absent numbers read as 0, an absent flag as false and absent text as empty, so a caller
    // cannot tell a missing figure from one written as 0 by the record alone.
    EXPECT_EQ(empty.lens_id, 0);
    EXPECT_EQ(empty.wide_slope, 0);
    EXPECT_EQ(empty.pi01_pos_x, 0);
    EXPECT_EQ(empty.image_circle_horizontal_min, 0);
    EXPECT_FALSE(empty.enable_lens_shift);
    EXPECT_EQ(empty.pi04, "");
}

// A reader of figures alone gets every figure, and the drawing dimensions at their defaults. An
// element given twice is read from its first place, as every path reads it.
TEST(LensEntry, FiguresAloneAndTheFirstOfTwoElements) {
    const LoadResult loaded = Document::parse(kLenses);
    ASSERT_TRUE(loaded.ok()) << loaded.message;
    const sim::LensRecord r =
        lensRecordOf(loaded.document->projectors().at(0).children("lens_info/lens").at(0), LensPart::Figures);
    const auto n = [](double v) { return sim::numberText(v); };
    EXPECT_EQ(n(r.lens_id) + " " + r.model, "12 ZRNL-7150");
    // The eight fits 3 to 10 joined without a separator: 3, 4, 5, 6 for metres, then 7, 8, 9, 10
    // for inches.
    EXPECT_EQ(n(r.wide_slope) + n(r.wide_intercept) + n(r.tale_slope) + n(r.tale_intercept) +
                  n(r.wide_slope_inch) + n(r.wide_intercept_inch) + n(r.tale_slope_inch) +
                  n(r.tale_intercept_inch),
              "345678910");
    EXPECT_EQ(n(r.image_circle_vertical_max) + " " + n(r.image_circle_horizontal_min), "31 -34");
    EXPECT_EQ(r.input_unit + "|" + r.lens_adaptor + "|" + r.extension + "|" + r.min_screen_size,
              "mm|AD-1|16:9_A_M=1|60");
    // The document holds 11, 13, 14, 26, 27 and 30 for these six fields, so six zeros mean that
    // none of them was filled. The type number pi05 is left out together with the dimensions.
    EXPECT_EQ(n(r.pi01) + n(r.pi01_inch_number) + n(r.pi01_pos_x) + n(r.pi05) + n(r.pi06) + n(r.pi06_pos_y),
              "000000");
    // The joined text is empty only if all three parts are.
    EXPECT_EQ(r.pi01_inch + r.pi04 + r.pi06_inch, "");

    // Doubles at two levels: wide_slope twice within one parent, and the parent throw_distance_m
    // twice. The second parent also holds a tale_slope that the first one lacks, which shows
    // whether a path that fails in the first parent goes on to the next.
    const LoadResult twice = Document::parse(
        "<c><projector_info><projector><lens_info><lens id=\"1\">"
        "<throw_distance_m><wide_slope>2</wide_slope><wide_slope>3</wide_slope></throw_distance_m>"
        "<throw_distance_m><wide_slope>4</wide_slope><tale_slope>5</tale_slope></throw_distance_m>"
        "<projector_information><pi01>6</pi01><pi01>7</pi01></projector_information>"
        "</lens></lens_info></projector></projector_info></c>");
    ASSERT_TRUE(twice.ok()) << twice.message;
    // Without a LensPart argument the dimensions are read as well, which the check of pi01 below
    // relies on.
    const sim::LensRecord t =
        lensRecordOf(twice.document->projectors().at(0).children("lens_info/lens").at(0));
    EXPECT_EQ(t.wide_slope, 2);
    EXPECT_EQ(t.tale_slope, 0);  // only in the second throw_distance_m
    EXPECT_EQ(t.pi01, 6);
}

// A model set up again takes its lenses from the document it is read from, never from the one the
// last set-up read, even where both hold the same element in the same place.
TEST(LensEntry, SetUpReadsEachDocumentsOwnLenses) {
    const LoadResult first = Document::parse(kLenses);
    std::string changed(kLenses);
    // The new model name has the same nine characters as the old one, so everything behind it
    // keeps its offset and the two documents differ in nothing but this name.
    changed.replace(changed.find("ZRNL-7150"), 9, "ZRNL-9000");
    const LoadResult second = Document::parse(changed);
    ASSERT_TRUE(first.ok() && second.ok());
    // Each call sets up a new projector, so a lens left over from an earlier call cannot come from
    // the projector object itself. The ids and models are joined in the order lensIds() gives
    // them, which puts 0 before 12 although lens 12 stands first in the document.
    const auto lensModels = [](const LoadResult& loaded) {
        sim::CProjector projector;
        setUpProjector(projector, loaded.document->projectors().at(0), 1);
        std::string models;
        for (const int id : projector.lensIds()) {
            models += std::to_string(id) + ":" + projector.getLensModel(id) + " ";
        }
        return models;
    };
    EXPECT_EQ(lensModels(first), "0:Lens 0 12:ZRNL-7150 ");
    // The same document a second time, then the other one, then the first again: a result
    // remembered by an element's place instead of its document would give the wrong model at one
    // of these changes.
    EXPECT_EQ(lensModels(first), "0:Lens 0 12:ZRNL-7150 ");
    EXPECT_EQ(lensModels(second), "0:Lens 0 12:ZRNL-9000 ");
    EXPECT_EQ(lensModels(first), "0:Lens 0 12:ZRNL-7150 ");
    // Documents read and dropped one after another may come to lie where the last one lay.
    for (const std::string model : {"ZRNL-0001", "ZRNL-0002"}) {
        std::string text(kLenses);
        text.replace(text.find("ZRNL-7150"), 9, model);
        // The parsed document is a temporary that lasts until lensModels has returned and is gone
        // before the next round parses its own, so the next one may be given the same memory. A
        // result remembered by address would then show the model of the round before.
        EXPECT_EQ(lensModels(Document::parse(text)), "0:Lens 0 12:" + model + " ");
    }
}

}  // namespace
}  // namespace projector::catalogue
