// The choices of the two basic data screens, made through Main alone: entering "Input Basic Data 1"
// and "2" picks what the state holds, and each operation applies the rules of a pick (the size held
// within the model's or the aspect's range, the aspect preselected, the short-throw cabinet's one
// aspect, the fit reset by an image aspect). Fixture: tests/data/app/choices, series "S" with
// Alpha (40-300 inches; screens 4:3, 16:9, 16:10, default 16:9; images 16:9, 16:10, default
// 16:10), Bravo (short-throw, 16:9 from 60 to 250 inches, 16:10 from 70 to 200), Charlie (4:3 only,
// from 30.5 inches).

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "Main.h"

namespace projector {
namespace {

using test::ids;

// Each test starts with a Main of its own on the first basic data screen, with the floor
// installation chosen and series "S" read.
struct BasicChoices : ::testing::Test {
    Main main{test::fixtureRoot("choices")};

    void SetUp() override {
        main.chooseInstallation(installation::Floor);
        // The installation is chosen before this read, because the read's completion enters the
        // screen and picks a model for that installation. A failed assertion here keeps the test
        // body from running.
        ASSERT_TRUE(test::readCatalogue(main, "S"));
        ASSERT_EQ(main.currentProcess(), "Input Basic Data 1");
    }

    // The screen's sizes in inches, rounded as the read-out shows them: diagonal, width, height.
    std::vector<double> inches() const {
        return {main.screen().getScreenSize("I", "D", true), main.screen().getScreenSize("I", "W", true),
                main.screen().getScreenSize("I", "H", true)};
    }
};

TEST_F(BasicChoices, EnteringTheFirstScreenPicksTheModelWithItsDefaultAspects) {
    EXPECT_EQ(main.projectorID(), 1);
    EXPECT_EQ(main.selectedModelXML().text("model"), "Alpha");
    // Ids and indexes are separate numbers: 16:9 has id 2 in the catalogue but stands at index 1
    // in Alpha's list, since indexes count from 0.
    EXPECT_EQ(main.screenID(), 2);
    EXPECT_EQ(main.screenAspect(), "16:9");
    EXPECT_EQ(main.selectedScreenAspectIndex(), 1);
    EXPECT_EQ(main.selectedImageAspectIndex(), 1) << "Alpha's default image aspect, 16:10";
    ASSERT_TRUE(main.screenSizeRange());
    EXPECT_EQ(main.screenSizeRange()->min, 40);
    EXPECT_EQ(main.screenSizeRange()->max, 300);
    EXPECT_EQ(main.screenSize(), 200);
    // A 16:9 screen with a diagonal of 200 is 174.3 wide and 98.1 high, read out as 174 and 98.
    EXPECT_EQ(inches(), (std::vector<double>{200, 174, 98}));
    EXPECT_TRUE(main.isNextShown());
}

// The size is chosen first and the model after it, so the model's pick is what brings the size
// into range. The range keeps the exact position while the stored size is whole: 12 under a range
// from 30.5 is held at 30.5 and stored as 30.
TEST_F(BasicChoices, TheSizeIsHeldWithinTheModelsRangeInWholeInches) {
    struct Case {
        const char* name;
        int model;
        double size;
        double held;    // within the range, as the slider stands
        double stored;  // in whole inches
    };
    const Case cases[] = {
        {"above-the-range", 0, 350, 300, 300},
        {"below-the-range", 0, 12, 40, 40},
        {"below-a-range-starting-between-inches", 2, 12, 30.5, 30},
        {"inside-the-range", 2, 99, 99, 99},
    };
    // The cases share one Main. In the third, 12 is chosen while Alpha, whose range starts at 40,
    // is still the model; the expected 30.5 holds only if the size was not raised to 40 at that
    // moment.
    for (const Case& c : cases) {
        main.chooseScreenSize(c.size);
        main.chooseModel(c.model);
        ASSERT_TRUE(main.screenSizeRange()) << c.name;
        EXPECT_EQ(main.screenSizeRange()->held, c.held) << c.name;
        EXPECT_EQ(main.screenSize(), c.stored) << c.name;
    }
}

TEST_F(BasicChoices, AShortThrowCabinetTakesTheRangeAndTheImageOfEachScreenAspect) {
    // Above both of Bravo's ranges, so the size comes down twice: to 250 with 16:9, then to 200
    // with 16:10.
    main.chooseScreenSize(280);
    main.chooseModel(1);  // Bravo; the 16:9 chosen before is preselected
    EXPECT_EQ(main.screenAspect(), "16:9");
    EXPECT_EQ(main.screenSizeRange()->min, 60);
    EXPECT_EQ(main.screenSizeRange()->max, 250);
    EXPECT_EQ(main.screenSize(), 250);
    EXPECT_EQ(ids(main.imageAspectXML()), (std::vector<int>{2}));
    EXPECT_EQ(main.imageAspect(), "16:9");
    // The image list has a single entry, so the index is 0 although the entry's id is 2.
    EXPECT_EQ(main.selectedImageAspectIndex(), 0);
    EXPECT_EQ(inches(), (std::vector<double>{250, 218, 123}));

    main.chooseScreenAspect(1);  // 16:10
    EXPECT_EQ(main.screenID(), 3);
    EXPECT_EQ(main.screenSizeRange()->min, 70);
    EXPECT_EQ(main.screenSizeRange()->max, 200);
    EXPECT_EQ(main.screenSize(), 200);
    EXPECT_EQ(ids(main.imageAspectXML()), (std::vector<int>{3}));
    EXPECT_EQ(main.imageAspect(), "16:10");

    main.next();
    ASSERT_EQ(main.currentProcess(), "Input Basic Data 2");
    EXPECT_EQ(main.imageAspect(), "16:10");
    EXPECT_EQ(main.selectedType(), "1") << "the image in the screen's own aspect fills it";
}

// The 16:9 picked on entering is missing from Charlie's list, so the choice falls back to index 0,
// which here is the entry with id 1.
TEST_F(BasicChoices, AModelWithoutTheChosenAspectPicksItsFirst) {
    main.chooseModel(2);  // Charlie offers 4:3 only
    EXPECT_EQ(main.selectedScreenAspectIndex(), 0);
    EXPECT_EQ(main.screenID(), 1);
    EXPECT_EQ(main.screenAspect(), "4:3");
}

// Walks the fit through both situations. With unequal aspects "2" and "3" can be chosen and "1" is
// refused; with equal aspects "1" is set and "2" is refused.
TEST_F(BasicChoices, EnteringTheSecondScreenPicksTheImageAspectAndEachPickResetsTheFit) {
    main.next();
    ASSERT_EQ(main.currentProcess(), "Input Basic Data 2");
    EXPECT_EQ(main.imageAspect(), "16:10");
    EXPECT_EQ(main.selectedType(), "2") << "another aspect than the screen's: as wide as the screen";

    main.chooseFit("3");
    EXPECT_EQ(main.selectedType(), "3");
    main.chooseFit("1");
    EXPECT_EQ(main.selectedType(), "3") << "filling comes only with an equal aspect";

    main.chooseImageAspect(0);  // 16:9, the screen's own
    EXPECT_EQ(main.imageAspect(), "16:9");
    EXPECT_EQ(main.selectedImageAspectIndex(), 0);
    EXPECT_EQ(main.selectedType(), "1");
    main.chooseFit("2");
    EXPECT_EQ(main.selectedType(), "1") << "no other fit for an equal aspect";

    main.chooseImageAspect(1);
    // Back on 16:10 the fit is "2" and not the "3" chosen earlier: a pick starts the fit again and
    // does not bring back the old one.
    EXPECT_EQ(main.selectedType(), "2");
}

TEST_F(BasicChoices, TheUnitAndDirectionChangeOnlyHowTheSizeReads) {
    main.chooseScreenSizeUnit("M");
    main.chooseScreenSizeDirection("W");
    EXPECT_EQ(main.selectedScreenSizeUnit(), "M");
    EXPECT_EQ(main.selectedDirection(), "W");
    EXPECT_EQ(main.screenSize(), 200);
    // The stored size stays in inches: the width of 174.3 inches times 0.0254 is 4.43 metres, and
    // the diagonal of 200 is 5.08.
    EXPECT_EQ(main.screen().getScreenSize("M", "W", true), 4.43);
    EXPECT_EQ(main.screen().getScreenSize("M", "D", true), 5.08);
}

TEST_F(BasicChoices, ASeriesWithoutModelsPicksNothingAndHidesNext) {
    main.setFloorProjectorXML({});
    // Enters the screen once more, so that the pick runs against the list just emptied.
    main.navigateTo("Input Basic Data 1");
    EXPECT_FALSE(main.screenSizeRange());
    EXPECT_FALSE(main.isNextShown());
    EXPECT_EQ(main.projectorID(), 1) << "the model picked before stays";
}

// An offer depends on the installation as well as the name: "ZRN-90 Series" is accepted for the
// floor and refused for the ceiling. Names must match exactly, including case.
TEST(SeriesChoice, OnlyTheOfferedSeriesAreChosen) {
    struct Case {
        const char* name;
        std::string_view installation;
        std::string series;
        bool offered;
    };
    const Case cases[] = {
        {"floor-only-series-on-floor", installation::Floor, "ZRN-90 Series", true},
        {"floor-only-series-on-ceiling", installation::Ceiling, "ZRN-90 Series", false},
        {"a-series-shown-off-is-chosen", installation::Ceiling, "ZRN-40 Series", true},
        {"unknown-series", installation::Floor, "ZRN-11 Series", false},
        {"a-series-name-differing-in-case", installation::Floor, "ZRN-10 series", false},
    };
    for (const Case& c : cases) {
        Main main(test::fixtureRoot("basic"));
        main.chooseInstallation(c.installation);
        main.setCurrentProcess("Select Projector Series");
        EXPECT_EQ(main.offersSeries(c.series), c.offered) << c.name;
        main.chooseSeries(c.series);
        // Has to be checked before anything waits: the read completes later, and after the wait
        // Main would be idle for an offered series too.
        EXPECT_EQ(main.isBusy(), c.offered) << c.name << ": the catalogue is read for an offered series";
        EXPECT_EQ(main.selectedModelSeries(), c.offered ? c.series : "") << c.name;
        // Lets a started read finish before this case's Main is destroyed; for a refused series it
        // returns at once.
        ASSERT_TRUE(test::waitIdle(main));
    }
}

}  // namespace
}  // namespace projector
