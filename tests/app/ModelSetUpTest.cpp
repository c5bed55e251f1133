/*
 * Checks how a picked projector model flows from the fixture catalogue into Main: initProjector
 * brings the model and its lenses into projector(), rebuilds the aspect lists and sets the flags.
 * A model without shift range simulation then offers its own lenses, while one with it leaves the
 * available list to the fixed-position screens. Most tests go through pick(), which stores the
 * choice before initProjector reads it, and some pick twice to see what an earlier model leaves
 * behind. The last ones cover aspect queries and the fixed position taken from a lens.
 */
#include <gtest/gtest.h>
#include <memory>

#include "AppTestSupport.h"
#include "Main.h"

namespace projector {
namespace {

using test::ids;

// A Main over the fixture catalogue with the series read; each test sets up the models it needs.
class ModelSetUp : public ::testing::Test {
  protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a read
    // catalogue. Reading it already sets up the first floor model, so Main is not blank when a
    // test starts.
    void SetUp() override { ASSERT_TRUE(test::readCatalogue(main)); }

    // What the model picker does: the installation, the picked position and the picked model's id.
    void pick(const std::string& howToUse, int index, int projectorId) {
        // Index and id must name the same model: "Floor" 0 goes with 7, "Floor" 1 with 12 and
        // "Ceiling" 0 with 8. initProjector comes last because it works from the stored values.
        main.setHowToUse(howToUse);
        main.setSelectedModelIndex(index);
        main.setProjectorID(projectorId);
        main.initProjector();
    }

    Main main{test::fixtureRoot("basic")};
};

TEST_F(ModelSetUp, FloorModelValuesReachTheProjector) {
    pick("Floor", 0, 7);
    const auto& p = main.projector();
    EXPECT_EQ(p.projector_id, 7);
    EXPECT_EQ(p.type, 1);
    EXPECT_EQ(p.model, "F-Seven");
    EXPECT_EQ(p.projector_image, "seven.png");
    EXPECT_EQ(p.top_image, "one_top.png");
    EXPECT_EQ(p.front_image, "one_front.png");
    EXPECT_EQ(p.model_category, "Cat-Seven");
    EXPECT_EQ(p.model_info, "Info-Seven");
    EXPECT_EQ(p.valiation_flag, "3");
    EXPECT_EQ(p.coefficient_a, 1.25);
    EXPECT_EQ(p.coefficient_b, -0.5);
    EXPECT_EQ(p.extension, "HMIN=1/DMIN=2");
    EXPECT_TRUE(p.enable_lens_shift) << "model flags are read in any case";
    EXPECT_FALSE(p.enable_shift_range_sim);
    EXPECT_EQ(p.from_screen, 40);
    EXPECT_EQ(p.to_screen, 300);
    EXPECT_EQ(p.to_text, "to");
    EXPECT_EQ(p.lensIds(), (std::vector<int>{11, 12, 13}));
}

TEST_F(ModelSetUp, LensValuesReachTheProjectorInTheirPlaces) {
    pick("Floor", 0, 7);
    const auto& lenses = main.projector().objLens;
    ASSERT_EQ(lenses.count(11), 1u);
    const auto& l = lenses.at(11);
    EXPECT_EQ(l.lens_id, 11);
    EXPECT_EQ(l.model, "L-Eleven");
    // The comparison is exact, and 1.1 has no exact binary form, so a value that passed through
    // float on its way would fail. Four distinct numbers also expose swapped fields.
    EXPECT_EQ((std::vector<double>{l.wide_slope, l.wide_intercept, l.tale_slope, l.tale_intercept}),
              (std::vector<double>{1.1, 1.2, 1.3, 1.4}));
    EXPECT_EQ((std::vector<double>{l.wide_slope_inch, l.wide_intercept_inch, l.tale_slope_inch,
                                   l.tale_intercept_inch}),
              (std::vector<double>{2.1, 2.2, 2.3, 2.4}));
    EXPECT_EQ(l.pi01, 120.5);
    // The inch size exists as display text and as a number of its own, which may carry more
    // digits: "4.7 in" beside 4.74.
    EXPECT_EQ(l.pi01_inch, "4.7 in");
    EXPECT_EQ(l.pi01_inch_number, 4.74);
    EXPECT_EQ((std::vector<int>{l.pi01_pos_x, l.pi01_pos_y, l.pi02_pos_x, l.pi02_pos_y, l.pi03_pos_x,
                                l.pi03_pos_y, l.pi06_pos_x, l.pi06_pos_y}),
              (std::vector<int>{12, 40, 13, 41, 14, 42, 999, 43}));
    EXPECT_EQ(l.pi02, 246.78);
    EXPECT_EQ(l.pi02_inch, "9.7 in");
    EXPECT_EQ(l.pi03, 33);
    EXPECT_EQ(l.pi03_inch, "1.3 in");
    EXPECT_EQ(l.pi04, "55.50") << "dimension 4 stays text";
    EXPECT_EQ(l.pi04_inch, "2.2 in");
    EXPECT_EQ(l.pi05, 3);
    EXPECT_EQ(l.pi06, 66);
    EXPECT_EQ(l.pi06_inch, "2.6 in");
    EXPECT_EQ((std::vector<double>{l.in_image_circle_v_max, l.in_image_circle_v_min, l.in_image_circle_h_max,
                                   l.in_image_circle_h_min}),
              (std::vector<double>{50, -10, 20, -15}));
    EXPECT_FALSE(l.is_short_focus_fixation) << "lens flags are exact: True is not true";
    EXPECT_TRUE(l.enable_lens_shift);
    EXPECT_FALSE(l.is_image_tetragon);
    EXPECT_EQ(l.input_unit, "cm");
    EXPECT_EQ(l.lens_adaptor, "AD-1");
    EXPECT_EQ(l.extension, "K=1");
    EXPECT_EQ(l.min_screen_size, "50");
    // The leading blank is kept: this limit is stored as untrimmed text, so code that uses it must
    // cope with the blank.
    EXPECT_EQ(l.max_screen_size, " 250");
    EXPECT_EQ(l.valiation_flag, "3");
    EXPECT_EQ(l.coefficient_a, 1.25);
    EXPECT_TRUE(lenses.at(12).is_short_focus_fixation);
    EXPECT_EQ(lenses.at(13).model, "L-Thirteen");
}

TEST_F(ModelSetUp, FloorModelFillsTheStateAndOffersEveryLens) {
    // This text has to be gone afterwards, which shows that a model with lenses overwrites whd
    // even with an empty value.
    main.setWhd("from before");
    pick("Floor", 0, 7);
    EXPECT_EQ(main.selectedModelXML().id(), 7);
    EXPECT_EQ(ids(main.selectedModelLensList()), (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(main.selectModelType(), "ZRN-10 Series");
    // No screen_id: screen 4 is offered twice to model 7, screen 3 not at all.
    EXPECT_EQ(ids(main.screenAspectXML()), (std::vector<int>{1, 2, 4, 4}));
    EXPECT_EQ(ids(main.imageAspectXML()), (std::vector<int>{1, 4}));
    EXPECT_EQ(main.imageAspect(), "4:3 std") << "the display text of the default screen entry";
    EXPECT_EQ(main.panelAspect(), "16:10");
    EXPECT_FALSE(main.enableShiftSim());
    EXPECT_TRUE(main.shiftFlag());
    EXPECT_FALSE(main.enableLensReplace());
    EXPECT_TRUE(main.keystone());
    EXPECT_EQ(main.spiderFlag(), "3");
    EXPECT_EQ(main.projectorValiationFlag(), "3");
    EXPECT_EQ(main.whd(), "") << "the last lens decides, even without a value";
    // Without shift range simulation the model's own lenses become the available list, and filling
    // that list selects the first lens and shows Next.
    EXPECT_EQ(ids(main.availableLensList()), (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(main.selectedLensID(), 11);
    EXPECT_EQ(main.selectedLensIndex(), 0);
    EXPECT_TRUE(main.isNextShown());
}

TEST_F(ModelSetUp, CeilingModelWithShiftSimulationReplacesTheEarlierModel) {
    // Leaves the lenses, flags and lists of model 7 in place, so the checks below can tell
    // replacing from adding.
    pick("Floor", 0, 7);
    pick("Ceiling", 0, 8);
    EXPECT_EQ(main.selectedModelXML().id(), 8);
    EXPECT_EQ(main.projector().type, 2) << "type written with a leading blank";
    EXPECT_EQ(main.projector().lensIds(), (std::vector<int>{21, 22})) << "the earlier lenses are gone";
    // screen_id "3,1": catalogue order, and entry 3's own model restriction is not consulted.
    EXPECT_EQ(ids(main.screenAspectXML()), (std::vector<int>{1, 3}));
    // image_screen_id "5, 1": the piece " 1" names no entry.
    EXPECT_EQ(ids(main.imageAspectXML()), (std::vector<int>{5}));
    EXPECT_EQ(main.imageAspect(), "") << "default_screen_id names no offered entry";
    EXPECT_EQ(main.panelAspect(), "16:9");
    EXPECT_TRUE(main.enableShiftSim());
    EXPECT_FALSE(main.shiftFlag());
    EXPECT_TRUE(main.enableLensReplace());
    EXPECT_FALSE(main.keystone());
    EXPECT_EQ(main.spiderFlag(), "0");
    EXPECT_EQ(main.whd(), "");
    // With shift range simulation the fixed-position screens choose the lenses.
    EXPECT_EQ(ids(main.availableLensList()), (std::vector<int>{11, 12, 13}));
    EXPECT_TRUE(main.isNextShown());
}

TEST_F(ModelSetUp, ModelWithoutLensesOrFlagsHidesNext) {
    pick("Floor", 0, 7);
    // Set after the first pick, which itself empties whd.
    main.setWhd("kept");
    pick("Floor", 1, 12);
    EXPECT_EQ(main.selectedModelXML().id(), 12);
    EXPECT_FALSE(main.enableShiftSim());
    EXPECT_FALSE(main.shiftFlag());
    EXPECT_FALSE(main.enableLensReplace());
    EXPECT_FALSE(main.keystone());
    EXPECT_EQ(main.projectorValiationFlag(), "");
    EXPECT_EQ(main.projector().valiation_flag, "");
    EXPECT_TRUE(main.projector().lensIds().empty());
    EXPECT_EQ(ids(main.screenAspectXML()), (std::vector<int>{1, 2}));
    EXPECT_TRUE(main.availableLensList().empty());
    EXPECT_FALSE(main.isNextShown());
    EXPECT_EQ(main.selectedLensID(), 11) << "an empty list keeps the earlier selection";
    EXPECT_EQ(main.whd(), "kept") << "no lens entry: whd is left as it was";

    // A model with shift range simulation picked next must not inherit the hidden Next.
    pick("Ceiling", 0, 8);
    EXPECT_TRUE(main.availableLensList().empty()) << "the fixed-position screens set the lenses";
    // Next is shown here although the list is empty, so isNextShown does not tell whether lenses
    // are available.
    EXPECT_TRUE(main.isNextShown());
}

TEST_F(ModelSetUp, PositionOutsideTheListSetsUpNothing) {
    struct Case {
        const char* name;
        std::string howToUse;
        int index;
    };
    // Index 1 is a valid floor position (model 12) but lies past the single ceiling model, so that
    // row proves the bound follows the chosen installation.
    const Case cases[] = {
        {"past-the-floor-list", "Floor", 3},
        {"negative", "Floor", -1},
        {"past-the-ceiling-list", "Ceiling", 1},
        {"no-installation-yet-uses-floor", "", 3},
    };
    for (const auto& c : cases) {
        // Entering "Input Basic Data 1" has set up the first floor model, "F-Seven".
        Main fresh(test::fixtureRoot("basic"));
        ASSERT_TRUE(test::readCatalogue(fresh)) << c.name;
        const catalogue::Entry before = fresh.selectedModelXML();
        fresh.setHowToUse(c.howToUse);
        fresh.setSelectedModelIndex(c.index);
        fresh.initProjector();
        EXPECT_EQ(fresh.selectedModelXML(), before) << c.name;
        EXPECT_EQ(fresh.projector().model, "F-Seven") << c.name;
        EXPECT_FALSE(fresh.isBusy()) << c.name << ": no drawing is loaded";
    }
}

TEST_F(ModelSetUp, AspectQueriesSelectScreenEntries) {
    struct Case {
        const char* name;
        std::string kind;
        int projectorId;
        std::vector<int> expected;
    };
    // An unrestricted entry is offered even to id 0, a restricted one just to the models it lists.
    // Repeats are not merged, so callers can receive the same id twice, as model 7 does with entry
    // 4.
    const Case byModel[] = {
        {"listed-twice-offered-twice", "screen", 7, {1, 2, 4, 4}},
        {"restricted-entry-for-its-model", "screen", 99, {1, 2, 3}},
        {"unrestricted-only", "screen", 0, {1, 2}},
        {"image-kind", "image", 7, {1, 4, 4, 5}},
        {"kind-is-exact", "Screen", 7, {}},
    };
    for (const auto& c : byModel) {
        EXPECT_EQ(ids(main.getAspectXML(c.kind, c.projectorId)), c.expected) << c.name;
    }
    struct ListCase {
        const char* name;
        std::string kind;
        std::string idList;
        std::vector<int> expected;
    };
    // The id list acts as a filter over the catalogue: "3,1" comes back as 1, 3, and "1,1" gives
    // one entry, unlike the query by model above. An id must also be enabled for the kind, so
    // "2,4" for images leaves just 4.
    const ListCase byList[] = {
        {"catalogue-order", "screen", "3,1", {1, 3}}, {"blank-after-comma", "screen", "2, 5", {2}},
        {"not-enabled-for-kind", "screen", "5", {}},  {"image-kind", "image", "2,4", {4}},
        {"each-entry-once", "screen", "1,1", {1}},    {"empty-list", "screen", "", {}},
    };
    for (const auto& c : byList) {
        EXPECT_EQ(ids(main.getAspectXML4List(c.kind, c.idList)), c.expected) << c.name;
    }
    main.rebuildImageAspect("4,1");
    EXPECT_EQ(ids(main.imageAspectXML()), (std::vector<int>{1, 4}));
    // Without an argument the id list counts as empty, which clears the image aspects instead of
    // offering all of them.
    main.rebuildImageAspect();
    EXPECT_TRUE(main.imageAspectXML().empty());
    EXPECT_EQ(main.getAspectRatio(main.aspectXML(), 4), "21:9 cinema");
    EXPECT_EQ(main.getAspectRatio(main.aspectXML(), 6), "");
}

TEST_F(ModelSetUp, FixedDirectionSeedsTheFixedPositionFromTheFirstLens) {
    pick("Ceiling", 0, 8);
    // Written after pick(), since setting up a model replaces the lenses. Lenses 21 and 22 get
    // different values so that the source of the result can be told.
    auto& lenses = main.projector().objLens;
    lenses.at(21).initial_vertical_position.F = 1.5;
    lenses.at(21).initial_horizontal_position.F = 0.5;
    lenses.at(22).initial_vertical_position.F = 2.25;
    lenses.at(22).initial_horizontal_position.F = 0.75;
    main.setFixedUnit("F");
    // Lens 22 is selected on purpose: the expected 1.5 and 0.5 belong to lens 21, so the first
    // lens seeds the position, not the selected one.
    main.setSelectedLensID(22);
    main.setSelectedLensIndex(1);

    struct Case {
        const char* name;
        std::string direction;
        double expected;
    };
    const Case cases[] = {
        {"vertical", "Fixed Vertical", 1.5},
        {"horizontal", "Fixed Horizontal", 0.5},
        {"any-other-value-is-horizontal", "fixed vertical", 0.5},
    };
    for (const auto& c : cases) {
        // Reset to a value no row expects; otherwise the third row would pass on the 0.5 left by
        // the second.
        main.setFixedDistance(9);
        main.setFixedDirection(c.direction);
        EXPECT_EQ(main.fixedDirection(), c.direction) << c.name;
        EXPECT_EQ(main.fixedDistance(), c.expected) << c.name;
    }
}

TEST_F(ModelSetUp, FixedDirectionOfAModelWithoutLensesKeepsTheFixedPosition) {
    pick("Floor", 1, 12);
    main.setFixedDistance(4.25);
    // There is no first lens to read from, so the direction is stored and the distance stays at
    // 4.25.
    main.setFixedDirection("Fixed Horizontal");
    EXPECT_EQ(main.fixedDirection(), "Fixed Horizontal");
    EXPECT_EQ(main.fixedDistance(), 4.25);
}

}  // namespace
}  // namespace projector
