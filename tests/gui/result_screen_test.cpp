// The result screen: the view of each installation case, the lens choice, the tabs, and the
// thirteen texts of a lens.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

#include "basic_test_support.h"
#include "case_names.h"
#include "distance_fixture.h"
#include "projector/component/Roulette.h"
#include "projector/process/result/SimulatinoResult.h"
#include "result_fixture.h"

using namespace Qt::StringLiterals;

namespace {

using projector::process::SimulatinoResult;
using projector::testing::ResultFixture;
using projector::testing::stateOf;
using projector::testing::textOf;

// Presses and releases at one global point, 20 right and 10 down from the row's corner, so the
// pick takes the path of a real click. The index is the row's place in the picker, not the lens
// ID.
void pickRow(SimulatinoResult& screen, int index) {
    QWidget* row = reinterpret_cast<QWidget*>(screen.lensPicker()->item(index));
    const QPointF g = row->mapToGlobal(QPointF(20, 10));
    basic_test::mouse(row, QEvent::MouseButtonPress, g);
    basic_test::mouse(row, QEvent::MouseButtonRelease, g);
}

// One expectation: the use, the model's index for that use and the series go into the fixture, and
// view is the state name the screen must open in. The index is read together with the other two,
// so index 0 stands for a different case under Ceiling, Floor and another series.
struct ViewCase {
    const char* name;
    const char* howToUse;
    int index;
    const char* series;
    const char* view;
};

// Test lists show the case name rather than the bytes of the case.
void PrintTo(const ViewCase& c, std::ostream* os) {
    *os << c.name;
}

class ResultDefaultView : public ::testing::TestWithParam<ViewCase> {};

// The view is read as the state of the child named resultView, and no lens is picked, so this
// covers only the view the screen chooses by itself on opening.
TEST_P(ResultDefaultView, FollowsInstallationShiftVariantAndSeries) {
    const ViewCase& c = GetParam();
    ResultFixture f;
    // The assertion ends the test here if the fixture cannot be prepared, so no screen is opened
    // on incomplete data.
    ASSERT_TRUE(f.setUp(c.howToUse, c.index, c.series));
    auto screen = f.open<SimulatinoResult>("Simulatino Result");
    EXPECT_EQ(stateOf(screen.get(), QStringLiteral("resultView")).toStdString(), c.view);
}

// The expected names are compared as plain strings, so their spelling, "valiation" included, has
// to match the screen's state names. The series matters as well as the variant: variant 3 gives
// result_NonShift_valiation3 in the ZRN-20 row, but the ZRN-10 ceiling row expects
// result_NonShift_valiation4, the view that variant 4 has.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultDefaultView,
    ::testing::Values(
        ViewCase{"shift-ceiling", "Ceiling", 0, "ZRN-20 Series", "result"},
        ViewCase{"shift-floor", "Floor", 0, "ZRN-20 Series", "resultFloor"},
        ViewCase{"no-shift-ceiling", "Ceiling", 4, "ZRN-20 Series", "result_NonShift"},
        ViewCase{"no-shift-floor", "Floor", 1, "ZRN-20 Series", "result_NonShiftFloor"},
        ViewCase{"variant-1", "Ceiling", 3, "ZRN-20 Series", "result_spider"},
        ViewCase{"variant-3-other-series", "Ceiling", 1, "ZRN-20 Series", "result_NonShift_valiation3"},
        ViewCase{"variant-4", "Ceiling", 5, "ZRN-20 Series", "result_NonShift_valiation4"},
        ViewCase{"variant-3-zrn10-ceiling", "Ceiling", 0, "ZRN-10 Series", "result_NonShift_valiation4"},
        ViewCase{"variant-3-zrn10-floor", "Floor", 0, "ZRN-10 Series", "result_NonShiftFloor_valiation4"},
        ViewCase{"variant-6", "Ceiling", 2, "ZRN-20 Series", "result_qmx4"}),
    projector::testing::CaseNameOf());

// Both uses are walked because the special lens has one view for the ceiling and another for the
// floor. Each round has its own fixture, so the lens picked for the ceiling is not the starting
// lens for the floor.
TEST(ResultScreen, SpecialLensHasItsOwnViewAndThePickIsWrittenBack) {
    for (const char* howToUse : {"Ceiling", "Floor"}) {
        SCOPED_TRACE(howToUse);
        ResultFixture f;
        ASSERT_TRUE(f.setUp(howToUse, 0));
        auto screen = f.open<SimulatinoResult>("Simulatino Result");
        const bool ceiling = std::string(howToUse) == "Ceiling";
        // Row 1 holds the lens with ID 12, so the checks below can tell whether the index and the
        // ID are written back each in its own place.
        pickRow(*screen, 1);
        EXPECT_EQ(screen->resultView()->view(), ceiling ? u"result_zrnl7150"_s : u"result_zrnl7150_floor"_s);
        EXPECT_EQ(f.main.selectedLensID(), 12);
        EXPECT_EQ(f.main.selectedLensIndex(), 1);
        EXPECT_EQ(f.main.selectedLensName(), "ZRNL-7150");
        // Going back to row 0 shows that the view follows the current lens: the special view must
        // not stick once it has been shown.
        pickRow(*screen, 0);
        EXPECT_EQ(screen->resultView()->view(), ceiling ? u"result"_s : u"resultFloor"_s);
        EXPECT_EQ(f.main.selectedLensName(), "R-Zoom");
    }
}

TEST(ResultScreen, StartsOnMainsLensWithoutTreatingTheHighlightAsAPick) {
    ResultFixture f;
    ASSERT_TRUE(f.setUp("Ceiling", 0));
    // The ID and the index have to name the same lens, here ID 12 at place 1. They are set before
    // the screen opens because the test is about what it starts on. The name is not set, yet
    // ZRNL-7150 is expected below.
    f.main.setSelectedLensID(12);
    f.main.setSelectedLensIndex(1);
    auto screen = f.open<SimulatinoResult>("Simulatino Result");
    EXPECT_EQ(screen->resultView()->view(), u"result_zrnl7150"_s);
    // Row 1 must be drawn as chosen though nobody clicked it, and the two checks after this one
    // show that Main still holds the same lens.
    EXPECT_EQ(stateOf(screen.get(), QStringLiteral("lensPicker/1/bg")), u"2"_s);
    EXPECT_EQ(f.main.selectedLensIndex(), 1);
    EXPECT_EQ(f.main.selectedLensName(), "ZRNL-7150");
    // Two lenses: the narrower place.
    EXPECT_EQ(screen->lensPicker()->mapToParent(QPoint(0, 0)) + QPoint(7, 7), QPoint(28, 122));
}

// Follows one screen through three steps: open the option tab, pick a lens there, return to the
// result tab. The steps build on each other, so their order matters.
TEST(ResultScreen, OptionTabSurvivesLensChoicesAndResultTabReturnsToTheLastLens) {
    ResultFixture f;
    ASSERT_TRUE(f.setUp("Ceiling", 0));
    auto screen = f.open<SimulatinoResult>("Simulatino Result");
    auto* result = projector::testing::part<QAbstractButton>(screen.get(), QStringLiteral("resultButton"));
    auto* option = projector::testing::part<QAbstractButton>(screen.get(), QStringLiteral("optionButton"));
    auto* frame = projector::testing::part(screen.get(), QStringLiteral("resultFrame"));
    // The button of the open tab is disabled and the other one enabled; the pair swaps with each
    // change of tab.
    EXPECT_FALSE(result->isEnabled());
    EXPECT_TRUE(option->isEnabled());

    // In Qt click() does nothing on a disabled button, so this step relies on the option button
    // being enabled, as checked just before.
    option->click();
    EXPECT_EQ(screen->resultView()->view(), u"option"_s);
    EXPECT_EQ(stateOf(screen.get(), QStringLiteral("optionButton")), u"selected"_s);
    EXPECT_EQ(stateOf(screen.get(), QStringLiteral("resultButton")), u"dimmed"_s);
    EXPECT_TRUE(result->isEnabled());
    EXPECT_FALSE(option->isEnabled());
    // Stacking: the inactive tab directly behind the frame, the active one on top.
    const QObjectList& order = screen->children();
    // The list is a reference to the live children, and Qt keeps siblings in it from bottom to
    // top. The same variable therefore shows the new stacking after the result tab is clicked at
    // the end.
    EXPECT_EQ(order.indexOf(result) + 1, order.indexOf(frame));
    EXPECT_EQ(order.last(), option);
    // The zoom lens hides pi03 (position 999); the special lens shows it.
    EXPECT_EQ(textOf(screen.get(), QStringLiteral("resultView/projectorInfo03")), u""_s);

    // With the option tab open a pick changes the texts but not the view: pi03 goes from empty to
    // 25 mm, which is 25 / 25.4 = 0.98 inch.
    pickRow(*screen, 1);
    EXPECT_EQ(screen->resultView()->view(), u"option"_s);
    EXPECT_EQ(textOf(screen.get(), QStringLiteral("resultView/projectorInfo03")), u"25 mm(0.98 inch)"_s);

    result->click();
    // The lens picked under the option tab decides the view here, so it is result_zrnl7150 and not
    // the "result" the screen opened with.
    EXPECT_EQ(screen->resultView()->view(), u"result_zrnl7150"_s);
    EXPECT_FALSE(result->isEnabled());
    EXPECT_EQ(order.indexOf(option) + 1, order.indexOf(frame));
}

TEST(ResultScreen, OptionViewTexts) {
    ResultFixture f;
    ASSERT_TRUE(f.setUp("Ceiling", 0));
    f.main.setSelectedLensID(12);
    f.main.setSelectedLensIndex(1);
    auto screen = f.open<SimulatinoResult>("Simulatino Result");
    projector::testing::part<QAbstractButton>(screen.get(), QStringLiteral("optionButton"))->click();
    // Looks a label up by its path below resultView, so the callers give only the last part of the
    // name.
    const auto at = [&](const char* name) {
        return textOf(screen.get(), QStringLiteral("resultView/") + QLatin1String(name));
    };
    // The inch figure is the millimetres divided by 25.4 and rounded to two places: 52 gives 2.05
    // and 60 gives 2.36. These two break the line before the bracket, while pi03 keeps both
    // figures on one line.
    EXPECT_EQ(at("projectorInfo01"), u"52 mm\n(2.05 inch)"_s);
    EXPECT_EQ(at("projectorInfo02"), u"60 mm\n(2.36 inch)"_s);
    EXPECT_EQ(at("projectorInfo04"), u"12 mm"_s);
    EXPECT_EQ(at("projectorInfo05"), u"TYPE2"_s);
    EXPECT_EQ(at("projectorInfo06"), u""_s);  // position 0, 0
    EXPECT_EQ(at("txtWHD"), u"W x H x D : 302 x 96 x 240 mm"_s);
    // Placed at the catalogue's positions.
    EXPECT_EQ(projector::testing::part(screen.get(), QStringLiteral("resultView/projectorInfo01"))->pos(),
              QPoint(180, 250));
}

// The texts of one lens, per installation case. u is metres, so U is " m".
TEST(ResultScreen, TextsOfALens) {
    // A case names its model by use and index and its lens by the place in that model's list. The
    // check runs once the screen has opened on that lens.
    struct Case {
        const char* name;
        const char* howToUse;
        int index;
        int lensIndex;
        std::function<void(ResultFixture&, SimulatinoResult&)> check;
    };
    // The screen is a parameter because every case opens its own. The checks capture this helper
    // by reference, which holds since it is declared before the table and outlives it.
    const auto at = [](SimulatinoResult& s, const char* name) {
        return textOf(&s, QStringLiteral("resultView/") + QLatin1String(name)).toStdString();
    };
    const std::vector<Case> cases{
        {"shift-simulation-fixed-vertical", "Ceiling", 0, 0,
         [&](ResultFixture&, SimulatinoResult& s) {
             // The two spaces are intended: one follows the number and the other is the first
             // character of the unit " m".
             EXPECT_EQ(at(s, "ceilingToTopOfImage"), "0.5  m");
             EXPECT_EQ(at(s, "ceilingToCenterOfImage"), "1.24  m");
             EXPECT_EQ(at(s, "ceilingToCenterOfLens"), "1.2  m");
             EXPECT_EQ(at(s, "centerOfImageToCenterOfLens"), "-0.62 to 0.62  m");
             EXPECT_EQ(at(s, "projectionDistance"), "3.57 to 5.38  m");
             EXPECT_EQ(textOf(&s, QStringLiteral("lensAdapter")), u"RA-1 Adapter"_s);
         }},
        {"short-focus-lens-single-distance-and-empty-adapter", "Ceiling", 0, 1,
         [&](ResultFixture&, SimulatinoResult& s) {
             // This lens has one distance, so the text is a single number where the zoom lens of
             // the case above gives "3.57 to 5.38". An adapter without a name is shown as " - ".
             EXPECT_EQ(at(s, "projectionDistance"), "2.1  m");
             EXPECT_EQ(textOf(&s, QStringLiteral("lensAdapter")), u" - "_s);
         }},
        {"variant-1-one-space-and-no-image-centre", "Ceiling", 3, 0,
         [&](ResultFixture&, SimulatinoResult& s) {
             // Only one space here, unlike the "0.5  m" of the first case, so the two forms must
             // not be merged.
             EXPECT_EQ(at(s, "ceilingToTopOfImage"), "0.364 m");
             EXPECT_EQ(at(s, "ceilingToCenterOfImage"), "");
         }},
        {"variant-6-repeats-the-edge-and-drops-the-shift", "Ceiling", 2, 0,
         [&](ResultFixture&, SimulatinoResult& s) {
             EXPECT_EQ(at(s, "centerDistance"), "0.42  m");
             // These two are read from texts() and not from a label, so the check does not depend
             // on what the view displays.
             EXPECT_TRUE(s.resultView()->texts().ceilingToCenterOfLensText.empty());
             EXPECT_TRUE(s.resultView()->texts().CenterToCenterText.empty());
         }},
        {"variant-3-lens-centre-to-edge", "Ceiling", 1, 0,
         [&](ResultFixture&, SimulatinoResult& s) { EXPECT_EQ(at(s, "centerDistance"), "0.29  m"); }},
        {"lens-with-shift-on-model-without-shift", "Ceiling", 4, 0,
         [&](ResultFixture&, SimulatinoResult& s) {
             // This case and the next use the same model without shift. Lens 0 leaves the lens
             // centre text empty, while lens 1 has to give "1.24  m".
             EXPECT_TRUE(s.resultView()->texts().ceilingToCenterOfLensText.empty());
             EXPECT_TRUE(s.resultView()->texts().CenterToCenterText.empty());
         }},
        {"lens-without-shift-uses-initial-position", "Ceiling", 4, 1,
         [&](ResultFixture&, SimulatinoResult& s) {
             EXPECT_EQ(s.resultView()->texts().ceilingToCenterOfLensText, "1.24  m");
         }},
        {"floor-uses-the-floor-getters", "Floor", 0, 0,
         [&](ResultFixture&, SimulatinoResult& s) {
             // The label names say ceiling for the floor too. The top edge is 0.5 in both uses, so
             // it is the centre, 1.25 here against 1.24 for the ceiling, that tells the two apart.
             EXPECT_EQ(at(s, "ceilingToTopOfImage"), "0.5  m");
             EXPECT_EQ(at(s, "ceilingToCenterOfImage"), "1.25  m");
         }},
    };
    // Each case gets a new fixture and the lens is set before the screen opens, so no case depends
    // on the one before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultFixture f;
        ASSERT_TRUE(f.setUp(c.howToUse, c.index));
        const auto& lens = f.main.availableLensList()[static_cast<std::size_t>(c.lensIndex)];
        f.main.setSelectedLensID(lens.id());
        f.main.setSelectedLensIndex(c.lensIndex);
        auto screen = f.open<SimulatinoResult>("Simulatino Result");
        c.check(f, *screen);
    }
}

TEST(ResultScreen, AnyNumberSeenIsANumber) {
    // Every lens of every fixture model, ceiling and floor, on the fixed-vertical path: no text of
    // the result tab reads NaN (the folded lens needs its own offset figures for this).
    const std::vector<std::pair<const char*, int>> models{{"Ceiling", 6}, {"Floor", 2}};
    // The counts are written by hand, six ceiling and two floor models; a model added to the
    // fixture is walked only when its count is raised.
    for (const auto& [howToUse, count] : models) {
        for (int index = 0; index < count; ++index) {
            ResultFixture f;
            ASSERT_TRUE(f.setUp(howToUse, index));
            f.main.setFixedDirection("Fixed Vertical");
            const auto lenses = f.main.availableLensList();
            for (std::size_t lens = 0; lens < lenses.size(); ++lens) {
                SCOPED_TRACE(std::string(howToUse) + " model " + std::to_string(index) + " lens " +
                             std::to_string(lens));
                f.main.setSelectedLensID(lenses[lens].id());
                f.main.setSelectedLensIndex(static_cast<int>(lens));
                // A new screen for each lens tests the texts made on opening, not those made by a
                // pick.
                auto screen = f.open<SimulatinoResult>("Simulatino Result");
                for (const QLabel* label : screen->resultView()->findChildren<QLabel*>()) {
                    // isVisible() is true only if every ancestor is shown as well, so this check
                    // needs a screen that is really shown. Hidden labels may hold anything.
                    if (label->isVisible()) {
                        EXPECT_FALSE(label->text().contains(QStringLiteral("NaN")))
                            << label->objectName().toStdString();
                    }
                }
            }
        }
    }
}

}  // namespace
