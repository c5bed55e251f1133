/*
 * Checks the state rules of Main: its starting values, which setters carry over into other fields,
 * how the available lens list drives Next and the lens selection, and how initScreen turns aspect
 * texts into numbers. Each test builds its own Main, and the table tests build one per row, so
 * nothing leaks between checks. Setters go before initScreen and screenSizeCalculate, which work
 * on the values already stored.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <cmath>

#include "AppTestSupport.h"
#include "Main.h"
#include "projector/catalogue/Document.h"

namespace projector {
namespace {

TEST(MainState, StartsWithTheDocumentedDefaults) {
    Main main(test::fixtureRoot("basic"));
    EXPECT_EQ(main.currentProcess(), "Select How To Use");
    EXPECT_EQ(main.howToUse(), "");
    EXPECT_EQ(main.selectedUnit(), "M");
    EXPECT_EQ(main.unitString(), " m");
    EXPECT_EQ(main.fixedUnit(), "M");
    EXPECT_EQ(main.fixedDirection(), "Fixed Vertical");
    // The fixed distance starts as NaN, which is unequal even to itself, so EXPECT_EQ could not
    // test for it.
    EXPECT_TRUE(std::isnan(main.fixedDistance()));
    EXPECT_EQ(main.distance(), 1);
    EXPECT_EQ(main.screenSize(), 200);
    EXPECT_EQ(main.selectedType(), "1");
    EXPECT_EQ(main.selectedDirection(), "D");
    EXPECT_EQ(main.selectedScreenSizeUnit(), "I");
    EXPECT_FALSE(main.NextFlag());
    EXPECT_FALSE(main.isNextShown());
    EXPECT_FALSE(main.isBusy());
    EXPECT_EQ(main.projectorXML(), nullptr);
    EXPECT_TRUE(main.topImageData().isNull());
    EXPECT_EQ(main.inputTextFormat().font, QStringLiteral("ITC Avant Garde Std Bk"));
    EXPECT_EQ(main.inputTextFormat().size, 23);
}

TEST(MainState, ScreenAspectSetsTheFitAgainstTheImageAspectExactly) {
    struct Case {
        const char* name;
        std::string image;
        std::string screen;
        std::string type;
    };
    // The fit comes from comparing the two texts, not the ratios: "16.0:9" and "16:9" are the same
    // shape yet give "2", while two empty texts are equal and give "1".
    const Case cases[] = {
        {"same-aspect-fills", "16:9", "16:9", "1"},         {"other-aspect-as-wide", "4:3", "16:9", "2"},
        {"no-image-aspect-yet", "", "16:9", "2"},           {"both-empty-are-equal", "", "", "1"},
        {"equal-number-other-text", "16.0:9", "16:9", "2"},
    };
    for (const auto& c : cases) {
        Main main(test::fixtureRoot("basic"));
        // Starts from "3", which no row expects: the default is already "1", so a setter that did
        // nothing would otherwise pass the rows for equal aspects.
        main.setSelectedType("3");
        main.setImageAspect(c.image);
        main.setScreenAspect(c.screen);
        EXPECT_EQ(main.selectedType(), c.type) << c.name;
        EXPECT_EQ(main.screenAspect(), c.screen) << c.name;
    }
}

TEST(MainState, SelectedUnitCarriesToTheFixedUnitAndTheUnitText) {
    struct Case {
        const char* name;
        std::string code;
        std::string unitString;
    };
    const Case cases[] = {
        {"feet", "F", " feet"},
        {"inch", "I", " inch"},
        {"metre", "M", " m"},
        {"unknown-code-keeps-text", "x", " before"},
        {"lower-case-is-unknown", "f", " before"},
    };
    for (const auto& c : cases) {
        Main main(test::fixtureRoot("basic"));
        // A text no unit code yields, so the rows for "x" and "f" show that an unknown code leaves
        // the text alone, although both unit fields still store the code.
        main.setUnitString(" before");
        main.setSelectedUnit(c.code);
        EXPECT_EQ(main.selectedUnit(), c.code) << c.name;
        EXPECT_EQ(main.fixedUnit(), c.code) << c.name;
        EXPECT_EQ(main.unitString(), c.unitString) << c.name;
    }
}

// The links between fields run one way: setSelectedUnit sets the fixed unit, but setFixedUnit does
// not reach back, and a new image aspect alone leaves the type as it was.
TEST(MainState, PlainSettersChangeNothingElse) {
    Main main(test::fixtureRoot("basic"));
    main.setImageAspect("4:3");
    main.setFixedUnit("I");
    main.setUnitString(" feet");
    EXPECT_EQ(main.selectedType(), "1");
    EXPECT_EQ(main.selectedUnit(), "M");
    EXPECT_EQ(main.unitString(), " feet");
}

TEST(MainState, AvailableLensListShowsNextAndSelectsItsFirstLens) {
    auto doc = catalogue::Document::parse("<r><lens id='31'/><lens id='32'/><lens id='33'/></r>").document;
    ASSERT_NE(doc, nullptr);
    const auto lenses = doc->root().children("lens");
    Main main(test::fixtureRoot("basic"));
    // The spy records from its construction on, so it has to exist before the first list is set,
    // or the change to shown would be missed.
    QSignalSpy shown(&main, &Main::nextShownChanged);

    main.setSelectedLensIndex(2);
    main.setAvailableLensList(lenses);
    EXPECT_TRUE(main.isNextShown());
    EXPECT_EQ(main.selectedLensID(), 31);
    EXPECT_EQ(main.selectedLensIndex(), 0);
    EXPECT_EQ(test::ids(main.availableLensList()), (std::vector<int>{31, 32, 33}));

    // Setting the index does not look up a lens: the id stays 31 although row 1 holds lens 32. The
    // empty list that follows must leave this pair as it is.
    main.setSelectedLensIndex(1);
    main.setAvailableLensList({});
    EXPECT_FALSE(main.isNextShown());
    EXPECT_TRUE(main.availableLensList().empty());
    EXPECT_EQ(main.selectedLensID(), 31) << "an empty list keeps the selection";
    EXPECT_EQ(main.selectedLensIndex(), 1);

    // The signal reports changes only: shown once, hidden once, and a second hide is silent.
    main.setAvailableLensList({});
    ASSERT_EQ(shown.count(), 2);
    EXPECT_TRUE(shown.at(0).at(0).toBool());
    EXPECT_FALSE(shown.at(1).at(0).toBool());
}

// A row of the result screen's picker chooses the lens of that row of the available list, by id
// and name; a row outside the list changes nothing.
TEST(MainState, AnAvailableLensRowChoosesThatLens) {
    auto doc = catalogue::Document::parse(
                   "<r><lens id='31'><model>L-31</model></lens><lens id='32'><model>L-32</model></lens></r>")
                   .document;
    ASSERT_NE(doc, nullptr);
    Main main(test::fixtureRoot("basic"));
    main.setAvailableLensList(doc->root().children("lens"));
    main.chooseAvailableLens(1);
    EXPECT_EQ(main.selectedLensIndex(), 1);
    EXPECT_EQ(main.selectedLensID(), 32);
    EXPECT_EQ(main.selectedLensName(), "L-32");
    // Two lenses make rows 0 and 1 valid, so 2 and -1 are the nearest rows outside.
    main.chooseAvailableLens(2);
    main.chooseAvailableLens(-1);
    EXPECT_EQ(main.selectedLensIndex(), 1);
    EXPECT_EQ(main.selectedLensID(), 32);
}

TEST(MainState, InitScreenSplitsTheThreeAspects) {
    struct Case {
        const char* name;
        std::string aspect;
        double width;
        double height;  // NaN: not a number expected
    };
    const double nan = std::nan("");
    // A missing part and an empty part differ: ":" splits into two empty parts that read as 0 and
    // 0, whereas "16" has no second part and gives a NaN height. Blanks around a part are ignored,
    // so " 2.35 : 1 " gives 2.35 and 1.
    const Case cases[] = {
        {"plain", "16:9", 16, 9},
        {"decimals-and-blanks", " 2.35 : 1 ", 2.35, 1},
        {"empty-parts-read-zero", ":", 0, 0},
        {"no-colon-has-no-height", "16", 16, nan},
        {"empty-text", "", 0, nan},
        {"third-part-ignored", "4:3:7", 4, 3},
        {"not-a-number", "a:3", nan, 3},
    };
    // NaN never equals NaN, so an expected NaN needs its own check.
    const auto same = [](double a, double b) { return std::isnan(b) ? std::isnan(a) : a == b; };
    for (const auto& c : cases) {
        Main main(test::fixtureRoot("basic"));
        main.setScreenID(3);
        main.setScreenAspect(c.aspect);
        main.setImageAspect(c.aspect);
        main.setPanelAspect(c.aspect);
        main.initScreen();
        const auto& s = main.screen();
        EXPECT_EQ(s.screen_id, 3) << c.name;
        EXPECT_EQ(s.image_id, 3) << c.name << ": the image is identified by the screen id";
        EXPECT_TRUE(same(s.screen_width, c.width) && same(s.screen_height, c.height)) << c.name;
        EXPECT_TRUE(same(s.image_width, c.width) && same(s.image_height, c.height)) << c.name;
        EXPECT_TRUE(same(s.panel_width, c.width) && same(s.panel_height, c.height)) << c.name;
    }
}

// Three different texts reveal a mix-up between the fields, which the table above cannot, since it
// gives one text to all three.
TEST(MainState, InitScreenKeepsTheThreeAspectsApart) {
    Main main(test::fixtureRoot("basic"));
    main.setScreenID(3);
    main.setScreenAspect("16:9");
    main.setImageAspect("4:3");
    main.setPanelAspect("16:10");
    main.initScreen();
    const auto& s = main.screen();
    EXPECT_EQ(s.screen_aspect, "16:9");
    EXPECT_EQ(s.image_aspect, "4:3");
    EXPECT_EQ(s.panel_aspect, "16:10");
}

TEST(MainState, ScreenSizeCalculateAlwaysTakesAnInchDiagonal) {
    Main main(test::fixtureRoot("basic"));
    main.setImageAspect("4:3");
    main.setScreenAspect("16:9");
    main.setPanelAspect("16:9");
    main.initScreen();
    main.setScreenSize(120);
    main.setSelectedType("2");
    // Unit and direction are moved off their defaults "I" and "D" to show that they do not count
    // here: 120 still ends up unconverted in ScreenDiagonal.I.
    main.setSelectedScreenSizeUnit("M");
    main.setSelectedDirection("W");
    main.screenSizeCalculate();
    EXPECT_EQ(main.screen().ScreenDiagonal.I, 120);
    EXPECT_EQ(main.screen().throw_type, "2");
}

}  // namespace
}  // namespace projector
