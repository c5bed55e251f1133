// The shift range simulation: the choice screen, the two fixed-position panels and their
// availability tables, and how they drive the available lens list and Next.

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "distance_fixture.h"
#include "projector/process/distance/ProjectionDistance.h"
#include "projector/process/shift/AvailableShiftRangeTabel.h"
#include "projector/process/shift/EnterDistanceFromCeiling.h"
#include "projector/process/shift/InputTheHorizontalPosition.h"
#include "projector/process/shift/ShiftRangeSimulation.h"
#include "projector/sim/NumberText.h"
#include "projector/ui/ShiftEnvelope.h"

using namespace Qt::StringLiterals;

namespace projector::testing {
namespace {

using process::EnterDistanceFromCeiling;
using process::InputTheHorizontalPosition;
using process::ShiftRangeSimulation;

// Each string is both the process name given to open() and the value fixedDirection() holds after
// a choice, so one constant serves both uses. They are C strings, so the tests wrap one side in
// std::string to compare the text and not the pointers.
constexpr const char* vertical = "Fixed Vertical";
constexpr const char* horizontal = "Fixed Horizontal";

// Walks the wizard up to the choice screen: the distance screen sets the installation height and
// builds the projector, then the choice screen seeds the fixed position.
class ShiftRangeTest : public ::testing::Test {
  protected:
    // Both screens are temporaries, destroyed at the end of their statement, so what they leave
    // behind is the state they wrote to main. The order matters because the choice screen takes
    // its start value from what the distance screen prepared. A false result means the model was
    // not set up, so callers wrap the call in ASSERT_TRUE.
    bool enter(const std::string& howToUse, int index) {
        if (!f.setUpModel(howToUse, index)) {
            return false;
        }
        f.open<process::ProjectionDistance>("Projection Distance");
        f.open<ShiftRangeSimulation>("Shift Range Simulation");
        return true;
    }

    // Reads the play left in the other direction once the fixed position is entered; the cell
    // reads NA when the lens cannot reach that position.
    QString available(const QWidget* panel, int row) const {
        return textOf(panel, QStringLiteral("table/%1/availableValue").arg(row));
    }
    // Reads the range the lens covers in the fixed direction itself, or a single number for a lens
    // without shift.
    QString fixedValue(const QWidget* panel, int row) const {
        return textOf(panel, QStringLiteral("table/%1/fixedValue").arg(row));
    }
    // Keeps the list's own order, so a comparison with {11, 12} checks the order of the lenses as
    // well as which ones are offered.
    std::vector<int> availableIds() const {
        std::vector<int> ids;
        for (const auto& e : f.main.availableLensList()) {
            ids.push_back(e.id());
        }
        return ids;
    }

    // googletest builds a new test object for each test, so each starts from its own fixture.
    // Tests that loop over several models create a local one per case instead, so that no case
    // inherits the position or unit of the one before.
    DistanceFixture f;
};

// The 42 is a marker no lens would give: reading 1.74 afterwards proves that opening the screen
// overwrites an earlier position. The chosen button is disabled and the other stays clickable, so
// a click always means a change of direction, and that change seeds the position again, here with
// 0 for horizontal.
TEST_F(ShiftRangeTest, TheChoiceScreenReseedsThePositionAndHighlightsTheChosenDirection) {
    ASSERT_TRUE(f.setUpModel("Ceiling", 0));
    f.open<process::ProjectionDistance>("Projection Distance");
    f.main.setFixedDistance(42);
    auto screen = f.open<ShiftRangeSimulation>("Shift Range Simulation");
    EXPECT_EQ(f.main.fixedDistance(), 1.74) << "the first lens's initial vertical position";
    EXPECT_EQ(stateOf(screen.get(), u"chooseVertical"_s), u"selected"_s);
    EXPECT_FALSE(part(screen.get(), u"chooseVertical"_s)->isEnabled());
    EXPECT_EQ(stateOf(screen.get(), u"chooseHorizontal"_s), u"dimmed"_s);
    EXPECT_TRUE(part(screen.get(), u"chooseHorizontal"_s)->isEnabled());

    QTest::mouseClick(part(screen.get(), u"chooseHorizontal"_s), Qt::LeftButton);
    EXPECT_EQ(f.main.fixedDirection(), horizontal);
    EXPECT_EQ(f.main.fixedDistance(), 0);
    EXPECT_EQ(stateOf(screen.get(), u"chooseHorizontal"_s), u"selected"_s);
    EXPECT_FALSE(part(screen.get(), u"chooseHorizontal"_s)->isEnabled());
    EXPECT_EQ(stateOf(screen.get(), u"chooseVertical"_s), u"dimmed"_s);

    // The direction chosen last is highlighted on the next visit.
    auto again = f.open<ShiftRangeSimulation>("Shift Range Simulation");
    EXPECT_EQ(stateOf(again.get(), u"chooseHorizontal"_s), u"selected"_s);
}

// The look joins two independent facts, the installation and a suffix for the variant: ceiling
// model 5 gives ceiling-1, while ceiling model 0 gives plain ceiling. Both buttons must carry the
// same look.
TEST_F(ShiftRangeTest, ChoiceButtonsTakeTheLookOfInstallationAndVariant) {
    const struct {
        const char* howToUse;
        int index;
        const char* look;
    } cases[] = {{"Ceiling", 0, "ceiling"},
                 {"Floor", 0, "floor"},
                 {"Ceiling", 5, "ceiling-1"},
                 {"Floor", 1, "floor-1"}};
    for (const auto& c : cases) {
        DistanceFixture g;
        ASSERT_TRUE(g.setUpModel(c.howToUse, c.index));
        auto screen = g.open<ShiftRangeSimulation>("Shift Range Simulation");
        EXPECT_EQ(part(screen.get(), u"chooseVertical"_s)->property("look").toString(),
                  QLatin1String(c.look));
        EXPECT_EQ(part(screen.get(), u"chooseHorizontal"_s)->property("look").toString(),
                  QLatin1String(c.look));
    }
}

// The start value 1.74 lies within the zoom lens's 0.85 to 2.04, so that row is available with
// play to both sides. The lens without shift has one position instead of a range, and 1.74 is
// exactly that.
TEST_F(ShiftRangeTest, TheVerticalPanelStartsFromTheFirstLensInitialPosition) {
    ASSERT_TRUE(enter("Ceiling", 0));
    auto panel = f.open<EnterDistanceFromCeiling>(vertical);
    EXPECT_EQ(textOf(panel.get(), u"input"_s), u"1.74"_s);
    EXPECT_EQ(stateOf(panel.get(), u"enterDistanceText"_s), u"ceiling"_s);

    // The zoom lens with shift: its vertical range, and the sideways play left at the position.
    EXPECT_EQ(textOf(panel.get(), u"table/0/lens"_s), u"Z-Zoom"_s);
    EXPECT_EQ(textOf(panel.get(), u"table/0/distance"_s), u"3.57 to 5.38"_s);
    EXPECT_EQ(fixedValue(panel.get(), 0), u"0.85 to 2.04"_s);
    EXPECT_EQ(available(panel.get(), 0), u"-0.65 to 0.65"_s);
    EXPECT_EQ(stateOf(panel.get(), u"table/0"_s), u"available"_s);
    // The lens without shift sits exactly at the initial position: no sideways play.
    EXPECT_EQ(textOf(panel.get(), u"table/1/distance"_s), u"2.1"_s);
    EXPECT_EQ(fixedValue(panel.get(), 1), u"1.74"_s);
    EXPECT_EQ(available(panel.get(), 1), u"0"_s);
    // The lens whose screen range excludes the screen.
    EXPECT_EQ(fixedValue(panel.get(), 2), u"NA"_s);
    EXPECT_EQ(available(panel.get(), 2), u"NA"_s);
    EXPECT_EQ(stateOf(panel.get(), u"table/2"_s), u"NA"_s);

    // The third lens keeps its row in the table but is left out of the list handed on. One
    // available lens is enough for Next to stay.
    EXPECT_EQ(availableIds(), (std::vector<int>{11, 12}));
    EXPECT_TRUE(f.main.isNextShown());
    EXPECT_FALSE(part(panel.get(), u"noLensAvailableText"_s)->isVisible());
}

// The cases sit on and just beyond each end of 0.85 to 2.04: 0.85 and 2.04 match, 0.84 and 2.05 do
// not. 1.7401 would show as 1.74 at two decimals, yet must miss the fixed lens, so the match is on
// the number and not on its rounded text.
TEST_F(ShiftRangeTest, BothEndsOfTheRangeCountAndALensWithoutShiftMatchesByNumber) {
    ASSERT_TRUE(enter("Ceiling", 0));
    auto panel = f.open<EnterDistanceFromCeiling>(vertical);
    const struct {
        const char* typed;
        bool zoom;
        bool fixed;
    } cases[] = {
        {"0.85", true, false},   {"2.04", true, false}, {"0.84", false, false},
        {"2.05", false, false},  {"1.740", true, true},  // 1.740 reads as the fixed lens's 1.74
        {"1.7401", true, false},
    };
    for (const auto& c : cases) {
        retype(panel.get(), QString::fromLatin1(c.typed));
        EXPECT_EQ(available(panel.get(), 0) != u"NA"_s, c.zoom) << c.typed;
        EXPECT_EQ(available(panel.get(), 1), c.fixed ? u"0"_s : u"NA"_s) << c.typed;
        // The typed number reaches main even when no lens can serve it, as with 2.05.
        EXPECT_EQ(f.main.fixedDistance(), sim::textToNumber(c.typed));
    }
}

TEST_F(ShiftRangeTest, TheEnvelopeShowsTheRowPointedAtElseTheRowClickedElseTheFirstAvailable) {
    ASSERT_TRUE(enter("Ceiling", 0));
    auto panel = f.open<EnterDistanceFromCeiling>(vertical);
    auto* table = panel->table();
    ASSERT_GE(table->rowCount(), 3);
    // Rows are 30 pixels high, so 15 is half a row: row 2 gives y = 75. The point is in the
    // table's coordinates and holds only while the table is not scrolled.
    const auto rowCentre = [](int row) {
        return QPoint(100, row * projector::ui::ScrollingRowList::rowHeight + 15);
    };
    const auto shownLens = [&] { return QString::fromStdString(panel->shiftEnvelope()->figures().lens); };
    const auto lensOf = [&](int row) { return QString::fromStdString(table->item(row)->lensText()); };

    retype(panel.get(), u"1.740"_s);  // the zoom lens and the fixed lens both reach it
    EXPECT_EQ(panel->envelopeRow(), 0);
    EXPECT_EQ(panel->shiftEnvelope()->state(), lensOf(0) + u": reachable"_s);
    QTest::mouseMove(table, rowCentre(1));
    EXPECT_EQ(panel->envelopeRow(), 1);
    EXPECT_EQ(shownLens(), lensOf(1));
    // The leave event is sent by hand to end the pointing. With no row clicked yet, the envelope
    // falls back to row 0, the first available one.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(table, &leave);
    EXPECT_EQ(panel->envelopeRow(), 0);

    // The click also leaves the pointer on row 2, so the leave event must follow before the check;
    // otherwise pointing alone could explain the result. Row 2 differs from the first available
    // row, which shows that the click takes precedence.
    QTest::mouseClick(table, Qt::LeftButton, {}, rowCentre(2));
    QApplication::sendEvent(table, &leave);
    EXPECT_EQ(panel->envelopeRow(), 2);
    EXPECT_EQ(shownLens(), lensOf(2));
    // Typing elsewhere keeps the clicked row and shows whether it reaches the new position.
    retype(panel.get(), u"0.84"_s);
    EXPECT_EQ(panel->envelopeRow(), 2);
    EXPECT_EQ(panel->shiftEnvelope()->figures().reachable, table->item(2)->isAvailable());
}

// Here the roles swap: the fixed column holds the sideways range and the available column the
// vertical one. A lens without shift matches only at 0, and its vertical answer is then the single
// figure 1.74. Typing 0.5 stays inside -0.66 to 0.66, so the zoom lens remains while the fixed
// lens drops out, and -0.00 must count as 0 to bring it back.
TEST_F(ShiftRangeTest, TheHorizontalPanelGivesALensWithoutShiftItsVerticalPosition) {
    ASSERT_TRUE(enter("Ceiling", 0));
    auto choice = f.open<ShiftRangeSimulation>("Shift Range Simulation");
    QTest::mouseClick(part(choice.get(), u"chooseHorizontal"_s), Qt::LeftButton);
    choice.reset();
    auto panel = f.open<InputTheHorizontalPosition>(horizontal);
    EXPECT_EQ(textOf(panel.get(), u"input"_s), u"0"_s);
    EXPECT_EQ(fixedValue(panel.get(), 0), u"-0.66 to 0.66"_s);
    EXPECT_EQ(fixedValue(panel.get(), 1), u"0"_s);
    // On entry and after every edit that matches its one position.
    EXPECT_EQ(available(panel.get(), 1), u"1.74"_s);
    retype(panel.get(), u"0.5"_s);
    EXPECT_EQ(available(panel.get(), 1), u"NA"_s);
    EXPECT_NE(available(panel.get(), 0), u"NA"_s);
    retype(panel.get(), u"-0.00"_s);
    EXPECT_EQ(available(panel.get(), 1), u"1.74"_s);
    EXPECT_EQ(availableIds(), (std::vector<int>{11, 12}));
}

// A sign or a point alone is not a number yet, so it must not be taken for a position: the rows
// turn NA, the message appears, Next hides and the list empties.
TEST_F(ShiftRangeTest, ALoneSignOrPointMakesEveryRowNAAndBackShowsNextAgain) {
    ASSERT_TRUE(enter("Ceiling", 0));
    auto panel = f.open<EnterDistanceFromCeiling>(vertical);
    for (const char* text : {"-", "."}) {
        retype(panel.get(), QString::fromLatin1(text));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(available(panel.get(), i), u"NA"_s) << text << " row " << i;
        }
        EXPECT_TRUE(part(panel.get(), u"noLensAvailableText"_s)->isVisible()) << text;
        EXPECT_FALSE(f.main.isNextShown()) << text;
        EXPECT_TRUE(f.main.availableLensList().empty());
    }
    // Deleting everything reads as 0, which no lens reaches either.
    retype(panel.get(), u""_s);
    // Zero lies below the zoom lens's 0.85 and is not the fixed lens's 1.74, so Next is still
    // hidden when back() is called. That makes the checks after it meaningful.
    EXPECT_EQ(f.main.fixedDistance(), 0);

    f.main.back();
    EXPECT_EQ(f.main.currentProcess(), "Shift Range Simulation");
    EXPECT_TRUE(f.main.isNextShown());
    f.open<ShiftRangeSimulation>("Shift Range Simulation");
    EXPECT_TRUE(f.main.isNextShown());
}

// The field itself is rewritten with a point, so the text shown and the number stored agree, and
// the leading minus survives the replacement.
TEST_F(ShiftRangeTest, TheSignedPanelsTakeACommaForThePoint) {
    ASSERT_TRUE(enter("Ceiling", 0));
    auto panel = f.open<EnterDistanceFromCeiling>(vertical);
    retype(panel.get(), u"-0,25"_s);
    EXPECT_EQ(part<QLineEdit>(panel.get(), QStringLiteral("input"))->text(), u"-0.25"_s);
    EXPECT_EQ(f.main.fixedDistance(), -0.25);
}

// The 9 is set after enter() because the choice screen would overwrite it. Nine metres is beyond
// 2.04, and so is nine feet, about 2.74 m, so the unit click finds no lens either. It counts as an
// edit, which is what brings up the message.
TEST_F(ShiftRangeTest, OnEntryWithoutAnAvailableLensNextHidesButTheMessageWaits) {
    ASSERT_TRUE(enter("Ceiling", 0));
    f.main.setFixedDistance(9);
    auto panel = f.open<EnterDistanceFromCeiling>(vertical);
    EXPECT_FALSE(f.main.isNextShown());
    EXPECT_FALSE(part(panel.get(), u"noLensAvailableText"_s)->isVisible());
    QTest::mouseClick(part(panel.get(), u"unit/feet"_s), Qt::LeftButton);
    EXPECT_TRUE(part(panel.get(), u"noLensAvailableText"_s)->isVisible());
}

// The panel's unit is only the fixed unit; the typed number is re-read in it, not converted.
TEST_F(ShiftRangeTest, AUnitChangeRereadsTheTypedNumberAndRewritesEveryValueCell) {
    // The first panel, opened in feet, supplies the expected texts; the second reaches the same
    // state by a click from metres. Six feet is about 1.83 m, inside 0.85 to 2.04, while 6 m is
    // not, so a stale or converted value would show up as a difference. The unit chosen for the
    // distance screen must stay at M throughout.
    ASSERT_TRUE(enter("Ceiling", 0));
    f.main.setFixedUnit("F");
    f.main.setFixedDistance(6);
    auto inFeet = f.open<EnterDistanceFromCeiling>(vertical);
    const QString feetDistance = textOf(inFeet.get(), u"table/0/distance"_s);
    const QString feetFixed = fixedValue(inFeet.get(), 0);
    const QString feetAvailable = available(inFeet.get(), 0);
    inFeet.reset();

    f.main.setFixedUnit("M");
    auto panel = f.open<EnterDistanceFromCeiling>(vertical);
    retype(panel.get(), u"6"_s);
    EXPECT_EQ(available(panel.get(), 0), u"NA"_s) << "6 m is far outside the range";
    QTest::mouseClick(part(panel.get(), u"unit/feet"_s), Qt::LeftButton);
    EXPECT_EQ(textOf(panel.get(), u"input"_s), u"6"_s);
    EXPECT_EQ(f.main.fixedUnit(), "F");
    EXPECT_EQ(f.main.selectedUnit(), "M");
    EXPECT_EQ(f.main.fixedDistance(), 6);
    EXPECT_EQ(textOf(panel.get(), u"table/0/distance"_s), feetDistance);
    EXPECT_EQ(fixedValue(panel.get(), 0), feetFixed);
    EXPECT_EQ(available(panel.get(), 0), feetAvailable);
    EXPECT_NE(feetAvailable, u"NA"_s) << "6 feet lies inside the range";
    EXPECT_TRUE(f.main.isNextShown());
}

// The position is set to 0 directly, without the choice screen, so that both panels start from the
// same value. Model 5 is the variant-one case and model 0 the plain one.
TEST_F(ShiftRangeTest, AStartAtZeroReadsWithTwoDecimalsOnlyUnderVariantOne) {
    const struct {
        int index;
        const char* panel;
        const char* text;
    } cases[] = {{5, vertical, "0.00"}, {5, horizontal, "0.00"}, {0, vertical, "0"}, {0, horizontal, "0"}};
    for (const auto& c : cases) {
        DistanceFixture g;
        ASSERT_TRUE(g.setUpModel("Ceiling", c.index));
        g.main.setFixedDistance(0);
        // The two calls return pointers to different panel types, so both are converted to a
        // QWidget pointer to give the conditional one type.
        auto panel = std::string(c.panel) == vertical
                         ? std::unique_ptr<QWidget>(g.open<EnterDistanceFromCeiling>(c.panel))
                         : std::unique_ptr<QWidget>(g.open<InputTheHorizontalPosition>(c.panel));
        EXPECT_EQ(textOf(panel.get(), u"input"_s), QLatin1String(c.text)) << c.index << " " << c.panel;
        if (c.index == 5 && std::string(c.panel) == vertical) {
            EXPECT_EQ(stateOf(panel.get(), u"enterDistanceText"_s), u"1"_s);
        }
    }
}

// The guard on the seeded value matters: if it were 0.29 already, the test could not tell the
// panel's own start value from the one in main. Until the first edit the two differ on purpose, so
// code that reads main at that point gets the seed and not the figure displayed.
TEST_F(ShiftRangeTest, UnderVariantTwoTheVerticalPanelStartsAtTheFirstLensLargestShift) {
    ASSERT_TRUE(enter("Ceiling", 8));
    const double seeded = f.main.fixedDistance();
    ASSERT_NE(seeded, 0.29);
    auto panel = f.open<EnterDistanceFromCeiling>(vertical);
    EXPECT_EQ(textOf(panel.get(), u"input"_s), u"0.29"_s) << "the first lens's largest vertical shift";
    // The typed figure is an offset from the image centre, so the caption says so, not the ceiling.
    EXPECT_EQ(stateOf(panel.get(), u"enterDistanceText"_s), u"2"_s);
    EXPECT_TRUE(textOf(panel.get(), u"enterDistanceText"_s).startsWith(u"Image centre to lens centre"_s));
    EXPECT_NE(available(panel.get(), 0), u"NA"_s);
    EXPECT_EQ(f.main.fixedDistance(), seeded) << "not written back before the first edit";
    retype(panel.get(), u"0.1"_s);
    EXPECT_EQ(f.main.fixedDistance(), 0.1);
    // Back from the result screen: still the largest shift, whatever was typed.
    auto again = f.open<EnterDistanceFromCeiling>(vertical);
    EXPECT_EQ(textOf(again.get(), u"input"_s), u"0.29"_s);
}

// Next is shown before each screen opens, so finding it hidden proves that the screen hid it and
// that it was not merely left hidden. Typing 1 then checks that an edit, which re-evaluates the
// lenses, does not bring Next back when there are none.
TEST_F(ShiftRangeTest, AModelWithoutLensesOffersNothingToSimulate) {
    ASSERT_TRUE(f.setUpModel("Ceiling", 6));
    f.main.showNext();
    auto choice = f.open<ShiftRangeSimulation>("Shift Range Simulation");
    EXPECT_TRUE(part(choice.get(), u"noLensNotice"_s)->isVisible());
    for (const QString& name : {u"chooseVertical"_s, u"chooseHorizontal"_s}) {
        QWidget* button = part(choice.get(), name);
        EXPECT_FALSE(button->isEnabled()) << name.toStdString();
        // The choices not offered say why, as the notice does.
        EXPECT_EQ(button->toolTip(), u"This model has no lens to simulate."_s) << name.toStdString();
        EXPECT_EQ(button->accessibleDescription(), u"This model has no lens to simulate."_s);
    }
    EXPECT_FALSE(f.main.isNextShown());
    choice.reset();

    f.main.setSpiderFlag("2");  // would need a first lens for its start value
    for (const char* process : {vertical, horizontal}) {
        f.main.showNext();
        auto panel = std::string(process) == vertical
                         ? std::unique_ptr<QWidget>(f.open<EnterDistanceFromCeiling>(process))
                         : std::unique_ptr<QWidget>(f.open<InputTheHorizontalPosition>(process));
        EXPECT_TRUE(part(panel.get(), u"noLensNotice"_s)->isVisible()) << process;
        EXPECT_FALSE(f.main.isNextShown()) << process;
        retype(panel.get(), u"1"_s);
        EXPECT_FALSE(f.main.isNextShown()) << process;
    }
}

}  // namespace
}  // namespace projector::testing
