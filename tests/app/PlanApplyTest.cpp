// A plan applied through Main alone, with no window: the walk reaches the result screen with the
// plan's choices, or stops where the catalogue no longer matches and says why. Fixture:
// tests/data/app/basic, floor model 7 "F-Seven" of "ZRN-10 Series" with lenses 11, 12 and 13.

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "Main.h"
#include "projector/plan/apply/PlanApply.h"

namespace projector {
namespace {

// A plan the fixture can follow to the end; the mismatch cases each spoil a copy of it. The screen
// aspect 4:3 differs from the image aspect 16:9 on purpose: with equal aspects the fit "3" is not
// offered.
Plan floorPlan() {
    Plan p;
    p.installation = "Floor";
    p.series = "ZRN-10 Series";
    p.modelId = 7;
    p.modelName = "F-Seven";
    p.screenAspect = "4:3";
    p.screenSize = 120;
    p.imageAspect = "16:9";
    p.fit = "3";
    p.distance = 4;
    p.unit = "M";
    p.lensId = 12;
    p.lensName = "L-Twelve";
    return p;
}

TEST(PlanApply, AWholePlanReachesTheResultWithItsChoices) {
    Main main(test::fixtureRoot("basic"));
    const plan::ApplyResult applied = plan::applyPlan(main, floorPlan());
    EXPECT_TRUE(applied.problems.isEmpty()) << applied.problems.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(applied.reachedResult);
    // applyPlan returns only after the walk is finished: nothing here waits for Main, so it must
    // already be idle when its state is read.
    EXPECT_FALSE(main.isBusy());
    EXPECT_EQ(main.currentProcess(), "Simulatino Result");
    EXPECT_EQ(main.howToUse(), "Floor");
    EXPECT_EQ(main.projectorID(), 7);
    EXPECT_EQ(main.screenAspect(), "4:3");
    EXPECT_EQ(main.screenSize(), 120);
    EXPECT_EQ(main.imageAspect(), "16:9");
    EXPECT_EQ(main.selectedType(), "3");
    EXPECT_EQ(main.distance(), 4);
    EXPECT_EQ(main.selectedLensID(), 12);
    EXPECT_EQ(main.selectedLensName(), "L-Twelve");
}

TEST(PlanApply, APlanTheCatalogueNoLongerMatchesStopsWhereItGoesNoFurther) {
    // `problems` is the whole text, not a part of it: the problems are joined with blanks and
    // compared for equality, so an extra sentence fails the case too.
    struct Case {
        const char* name;
        std::function<void(Plan&)> change;
        const char* reached;
        const char* problems;
    };
    // Two kinds of mismatch: a choice with no substitute stops the walk on the screen that asks
    // for it, while a size or lens that cannot be had is replaced and the walk goes on. A size of
    // 20 inch becomes 40, and the result is still reached.
    const Case cases[] = {
        {"floor-only-series-on-ceiling",
         [](Plan& p) {
             p.installation = "Ceiling";
             p.series = "ZRN-90 Series";
         },
         "Select Projector Series", "The series \"ZRN-90 Series\" is not offered for ceiling installation."},
        {"size-outside-the-model", [](Plan& p) { p.screenSize = 20; }, "Simulatino Result",
         "The screen size 20 inch is outside what the model takes; 40 inch is used."},
        {"image-aspect-not-offered", [](Plan& p) { p.imageAspect = "4:3"; }, "Input Basic Data 2",
         "The image aspect \"4:3\" is not offered for the model \"F-Seven\"."},
        {"fit-of-an-equal-aspect", [](Plan& p) { p.screenAspect = "16:9"; }, "Input Basic Data 2",
         "The image fit \"3\" is not offered for these aspects."},
        {"lens-gone", [](Plan& p) { p.lensId = 99; }, "Simulatino Result",
         "The lens \"L-Twelve\" (id 99) is not available; the first available lens is shown."},
    };
    for (const Case& c : cases) {
        // A fresh Main for each case, so that no choice of the case before is still set.
        Main main(test::fixtureRoot("basic"));
        Plan plan = floorPlan();
        c.change(plan);
        const plan::ApplyResult applied = plan::applyPlan(main, plan);
        EXPECT_EQ(main.currentProcess(), c.reached) << c.name;
        // A problem alone does not mean failure: "lens-gone" reports one and still has
        // reachedResult true.
        EXPECT_EQ(applied.reachedResult, std::string(c.reached) == "Simulatino Result") << c.name;
        EXPECT_EQ(applied.problems.join(QLatin1Char(' ')).toStdString(), c.problems) << c.name;
    }
}

}  // namespace
}  // namespace projector
