#include <gtest/gtest.h>
#include <QSignalSpy>
#include <limits>

#include "AppTestSupport.h"
#include "Main.h"

namespace projector {
namespace {

// One press: the first fields are the state before it, the last two what must hold after it. The
// initialisers in the tables are positional, so the order of the fields must not change without
// the tables.
struct FlowCase {
    const char* name;
    std::string current;
    bool enableShiftSim;
    std::string fixedDirection;
    bool nextFlag;
    bool nextShown;
    std::string expected;  // empty: the press does nothing
    // Compared after a press that does nothing too, so such a row must repeat the state Next was
    // already in.
    bool nextShownAfter;
};

// Puts a Main on a process with the given flow state, the Next control shown or hidden: a ceiling
// installation chosen and the series' catalogue read, as on the way there, but without the lenses
// of the model that entering "Input Basic Data 1" picked.
void prepare(Main& main, const FlowCase& c) {
    main.setHowToUse("Ceiling");
    ASSERT_TRUE(test::readCatalogue(main));
    main.setSelectedModelLensList({});
    main.setCurrentProcess(c.current);
    main.setEnableShiftSim(c.enableShiftSim);
    main.setFixedDirection(c.fixedDirection);
    main.setNextFlag(c.nextFlag);
    if (c.nextShown) {
        main.showNext();
    } else {
        main.hideNext();
    }
}

// Takes the press as a member pointer so that Next and Back share one set of checks. Expects main
// to be in the state prepare gave it, as a refused press is compared with c.current.
void expectStep(Main& main, const FlowCase& c, void (Main::*press)()) {
    QSignalSpy shown(&main, &Main::processShown);
    // The new screen reads currentProcess while it is built, so it must already hold the target.
    std::string processWhenShown;
    // The lambda writes to a local by reference while the connection lasts as long as main, so
    // nothing may make this main emit processShown once the function has returned. The tables keep
    // to this by using one Main for one press.
    QObject::connect(&main, &Main::processShown, &main,
                     [&main, &processWhenShown] { processWhenShown = main.currentProcess(); });
    (main.*press)();
    // A refused press must leave the process alone and also stay silent: showing the same screen a
    // second time would fail on the signal count.
    if (c.expected.empty()) {
        EXPECT_EQ(main.currentProcess(), c.current) << c.name;
        EXPECT_EQ(shown.count(), 0) << c.name;
    } else {
        EXPECT_EQ(main.currentProcess(), c.expected) << c.name;
        // Stops here unless there was exactly one signal, because the next check reads the
        // arguments of the first emission.
        ASSERT_EQ(shown.count(), 1) << c.name;
        EXPECT_EQ(shown.at(0).at(0).toString().toStdString(), c.expected) << c.name;
        EXPECT_EQ(processWhenShown, c.expected) << c.name;
    }
    EXPECT_EQ(main.isNextShown(), c.nextShownAfter) << c.name;
}

// The shift range setting decides the way on from Projection Distance: with it on, Next leads to
// Shift Range Simulation, with it off straight to Simulatino Result. From Shift Range Simulation
// the target is the fixedDirection string itself. A press needs both the next flag and a shown
// Next; the last three rows take away one of them at a time.
TEST(Navigation, NextFollowsItsTable) {
    const FlowCase cases[] = {
        {"how-to-use", "Select How To Use", false, "Fixed Vertical", true, true, "Select Projector Series",
         true},
        {"series-screen-moves-on-by-its-buttons", "Select Projector Series", false, "Fixed Vertical", true,
         true, "", true},
        {"basic-data-1", "Input Basic Data 1", false, "Fixed Vertical", true, true, "Input Basic Data 2",
         true},
        {"basic-data-2", "Input Basic Data 2", false, "Fixed Vertical", true, true, "Projection Distance",
         true},
        // Main holds no model here: the shift range screens, which start from the first lens, are
        // entered with nothing to offer and leave Next hidden.
        {"distance-with-shift-sim", "Projection Distance", true, "Fixed Vertical", true, true,
         "Shift Range Simulation", false},
        {"distance-without-shift-sim", "Projection Distance", false, "Fixed Vertical", true, true,
         "Simulatino Result", true},
        {"shift-sim-to-vertical", "Shift Range Simulation", true, "Fixed Vertical", true, true,
         "Fixed Vertical", false},
        {"shift-sim-to-horizontal", "Shift Range Simulation", true, "Fixed Horizontal", true, true,
         "Fixed Horizontal", false},
        {"fixed-vertical", "Fixed Vertical", true, "Fixed Vertical", true, true, "Simulatino Result", true},
        {"fixed-horizontal", "Fixed Horizontal", true, "Fixed Horizontal", true, true, "Simulatino Result",
         true},
        {"result", "Simulatino Result", true, "Fixed Vertical", true, true, "Simulatino Result List", true},
        {"result-list-is-the-last", "Simulatino Result List", true, "Fixed Vertical", true, true, "", true},
        {"ignored-while-next-flag-false", "Select How To Use", false, "Fixed Vertical", false, true, "",
         true},
        {"ignored-while-hidden", "Input Basic Data 1", false, "Fixed Vertical", true, false, "", false},
        {"hidden-on-fixed-screen", "Fixed Vertical", true, "Fixed Vertical", true, false, "", false},
    };
    for (const auto& c : cases) {
        // A new Main for each row, so that a row cannot pass or fail because of what an earlier
        // one left behind.
        Main main(test::fixtureRoot("basic"));
        prepare(main, c);
        expectStep(main, c, &Main::next);
    }
}

TEST(Navigation, BackFollowsItsTable) {
    const FlowCase cases[] = {
        {"series-to-how-to-use", "Select Projector Series", false, "Fixed Vertical", true, true,
         "Select How To Use", true},
        {"how-to-use-has-no-back", "Select How To Use", false, "Fixed Vertical", false, false, "", false},
        {"basic-data-1", "Input Basic Data 1", false, "Fixed Vertical", true, true, "Select Projector Series",
         true},
        {"basic-data-2", "Input Basic Data 2", false, "Fixed Vertical", true, true, "Input Basic Data 1",
         true},
        {"distance", "Projection Distance", true, "Fixed Vertical", true, true, "Input Basic Data 2", true},
        {"shift-sim", "Shift Range Simulation", true, "Fixed Vertical", true, true, "Projection Distance",
         true},
        // Main holds no model here, so the shift range screens are entered without a lens and leave
        // Next hidden; Back showing Next again is below, with a model.
        {"fixed-vertical", "Fixed Vertical", true, "Fixed Vertical", true, false, "Shift Range Simulation",
         false},
        {"fixed-horizontal", "Fixed Horizontal", true, "Fixed Horizontal", true, true,
         "Shift Range Simulation", false},
        {"result-to-fixed-horizontal", "Simulatino Result", true, "Fixed Horizontal", true, true,
         "Fixed Horizontal", false},
        {"result-to-fixed-vertical", "Simulatino Result", true, "Fixed Vertical", true, true,
         "Fixed Vertical", false},
        {"result-without-shift-sim", "Simulatino Result", false, "Fixed Horizontal", true, true,
         "Projection Distance", true},
        {"result-list", "Simulatino Result List", false, "Fixed Vertical", true, true, "Simulatino Result",
         true},
        // Entering "Input Basic Data 1" picks the model again; one with lenses leads on.
        {"back-is-not-gated-by-next-flag", "Input Basic Data 2", false, "Fixed Vertical", false, false,
         "Input Basic Data 1", true},
        // The choice screen of a model without lenses hides Next; the screens before it still lead on.
        {"shift-sim-without-lenses-shows-next-again", "Shift Range Simulation", true, "Fixed Vertical", true,
         false, "Projection Distance", true},
        {"distance-shows-next-again", "Projection Distance", true, "Fixed Vertical", true, false,
         "Input Basic Data 2", true},
        {"other-screens-leave-next-hidden", "Simulatino Result List", false, "Fixed Vertical", true, false,
         "Simulatino Result", false},
    };
    for (const auto& c : cases) {
        Main main(test::fixtureRoot("basic"));
        prepare(main, c);
        expectStep(main, c, &Main::back);
    }
}

TEST(Navigation, BackFromAFixedPositionScreenShowsNextAgain) {
    Main main(test::fixtureRoot("basic"));
    main.setHowToUse("Ceiling");
    ASSERT_TRUE(test::readCatalogue(main));
    main.setSelectedModelIndex(0);  // L-TwentyOne and L-TwentyTwo, with the shift range simulation
    main.initProjector();
    ASSERT_TRUE(test::waitIdle(main));
    // Makes sure the model really has lenses. Without them Next would be hidden for that reason,
    // and the test would say nothing about the position.
    ASSERT_EQ(test::ids(main.selectedModelLensList()), (std::vector<int>{21, 22}));
    main.setNextFlag(true);
    main.navigateTo("Fixed Vertical");
    // Comparisons with NaN are false, so it lies within no lens's range whatever the fixture's
    // numbers are. That makes it a sure way to hide Next while lenses exist.
    main.changeFixedPosition(std::numeric_limits<double>::quiet_NaN());
    ASSERT_FALSE(main.isNextShown()) << "no lens reaches a position that is no number";

    main.back();
    EXPECT_EQ(main.currentProcess(), "Shift Range Simulation");
    // The table row for the same step expects Next to stay hidden, as no model is set up there;
    // here two lenses are on offer again.
    EXPECT_TRUE(main.isNextShown());
}

TEST(Navigation, LeavingBasicData2ByNextHandsTheComputedScreenToTheProjector) {
    Main main(test::fixtureRoot("basic"));
    main.setHowToUse("Ceiling");
    ASSERT_TRUE(test::readCatalogue(main));
    main.setScreenAspect("16:9");
    main.setImageAspect("16:9");
    main.setPanelAspect("16:9");
    main.initScreen();
    main.setScreenSize(150);
    main.setNextFlag(true);
    main.showNext();
    main.setCurrentProcess("Input Basic Data 2");

    EXPECT_EQ(main.projector().Screen, nullptr) << "nothing is handed over before Next";
    main.next();
    EXPECT_EQ(main.screen().ScreenDiagonal.I, 150);
    EXPECT_EQ(main.projector().Screen, &main.screen());
}

// The fixed-position processes and fixedDirection name the fixed axis; nothing else does.
TEST(Navigation, FixedAxisOfAProcessName) {
    EXPECT_EQ(fixedAxisOf("Fixed Vertical"), readout::FixedAxis::Vertical);
    EXPECT_EQ(fixedAxisOf("Fixed Horizontal"), readout::FixedAxis::Horizontal);
    EXPECT_EQ(fixedAxisOf("fixed vertical"), std::nullopt);
    EXPECT_EQ(fixedAxisOf("Shift Range Simulation"), std::nullopt);
    EXPECT_EQ(processNameOf(readout::FixedAxis::Vertical), "Fixed Vertical");
    EXPECT_EQ(processNameOf(readout::FixedAxis::Horizontal), "Fixed Horizontal");
}

TEST(Navigation, StartShowsHowToUse) {
    Main main(test::fixtureRoot("basic"));
    // Starts from a later screen, so that the move to the first one can be seen.
    main.setCurrentProcess("Projection Distance");
    QSignalSpy shown(&main, &Main::processShown);
    main.start();
    EXPECT_EQ(main.currentProcess(), "Select How To Use");
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), QStringLiteral("Select How To Use"));
}

}  // namespace
}  // namespace projector
