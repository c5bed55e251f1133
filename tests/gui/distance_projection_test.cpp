// The projection distance screen: its rows, pictures, captions and notes, and the recomputation on
// every edit and unit change.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include <QLineEdit>
#include <QtTest/QTest>

#include "case_names.h"
#include "distance_fixture.h"
#include "projector/process/distance/ProjectionDistance.h"
#include "projector/process/distance/ProjectionDistanceImage.h"
#include "projector/process/distance/ProjectionDistanceTable.h"
#include "projector/ui/NumericInput.h"

using namespace Qt::StringLiterals;

namespace projector::testing {
namespace {

using process::ProjectionDistance;

constexpr const char* distanceProcess = "Projection Distance";

// The texts of one row as the user sees them. Comparing strings instead of numbers makes a change
// of format or rounding fail as well.
struct RowTexts {
    QString distance, lens, vertical, horizontal;
    bool operator==(const RowTexts&) const = default;
};

// GoogleTest finds this through the argument's namespace, so it must stay in the namespace of
// RowTexts for failures to show readable rows.
void PrintTo(const RowTexts& r, std::ostream* os) {
    *os << "{" << r.distance.toStdString() << " | " << r.lens.toStdString() << " | "
        << r.vertical.toStdString() << " | " << r.horizontal.toStdString() << "}";
}

// Reads the row through object names. A part that cannot be found yields a "<missing ...>" text
// with its path, so a comparison with literal texts fails visibly and does not dereference null.
RowTexts rowOf(const QWidget* screen, int i) {
    const QString row = QStringLiteral("table/%1/").arg(i);
    return {textOf(screen, row + u"distance"_s), textOf(screen, row + u"lens"_s),
            textOf(screen, row + u"verticalShift"_s), textOf(screen, row + u"horizontalShift"_s)};
}

// Copies the texts out, so the result stays usable after the screen is gone or has been
// recomputed. Tests rely on this when they compare tables from different screens.
std::vector<RowTexts> rowsOf(const ProjectionDistance& screen) {
    std::vector<RowTexts> rows;
    for (int i = 0; i < screen.table()->rowCount(); ++i) {
        rows.push_back(rowOf(&screen, i));
    }
    return rows;
}

// The row must exist, because the result of item(i) is used without a check. For a table that may
// be empty, look at rowCount first.
const process::ProjectionDistanceImage* pictureOf(const ProjectionDistance& screen, int i) {
    return screen.table()->item(i)->image();
}

class ProjectionDistanceTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so units and distances stored in Main do not
    // leak between tests. A screen opened as a local in the test body is destroyed before this
    // member.
    DistanceFixture f;
};

TEST_F(ProjectionDistanceTest, RowsShowRangesFixedLensesAndUnusableLenses) {
    ASSERT_TRUE(f.setUpModel("Ceiling", 0));
    auto screen = f.open<ProjectionDistance>(distanceProcess);
    ASSERT_EQ(screen->table()->rowCount(), 3);

    const RowTexts zoom = rowOf(screen.get(), 0);
    EXPECT_EQ(zoom.distance, u"3.57 to 5.38"_s);
    EXPECT_EQ(zoom.lens, u"Z-Zoom"_s);
    EXPECT_TRUE(zoom.vertical.contains(u" to "_s)) << zoom.vertical.toStdString();
    EXPECT_EQ(zoom.horizontal, u"-0.66 to 0.66"_s);
    EXPECT_EQ(stateOf(screen.get(), u"table/0"_s), u"usable"_s);

    // A fixed-focus lens shows its one distance; the model's lens shift gives it shift ranges.
    const RowTexts fixed = rowOf(screen.get(), 1);
    EXPECT_EQ(fixed.distance, u"2.1"_s);
    EXPECT_TRUE(fixed.vertical.contains(u" to "_s));

    // A lens that cannot serve this screen keeps its row and its name; the distance and both
    // shifts read "NA", and so does the row's state.
    EXPECT_EQ(rowOf(screen.get(), 2), (RowTexts{u"NA"_s, u"Z-Large"_s, u"NA"_s, u"NA"_s}));
    EXPECT_EQ(stateOf(screen.get(), u"table/2"_s), u"NA"_s);
}

TEST_F(ProjectionDistanceTest, PicturesScaleEveryLensToTheLongestTeleDistance) {
    ASSERT_TRUE(f.setUpModel("Ceiling", 0));
    auto screen = f.open<ProjectionDistance>(distanceProcess);

    // Top = 5.38: the zoom lens's bar ends at its wide distance, the range runs to the tele end and
    // the icon sits halfway.
    const auto* zoom = pictureOf(*screen, 0);
    // The scale is 200 pixels for 5.38, so the bar is 200 * 3.57 / 5.38 = 132.7 wide and the range
    // takes the remaining 67.3. Halfway along the range is 132.7 + 33.6, about the 166.4 expected
    // for the projector.
    EXPECT_NEAR(zoom->distanceBarWidth(), 200 * 3.57 / 5.38, 0.05);
    EXPECT_NEAR(zoom->zoomRangeWidth(), 200 - 200 * 3.57 / 5.38, 0.05);
    EXPECT_NEAR(zoom->projectorX(), 166.4, 0.05);
    EXPECT_TRUE(zoom->zoomRange()->isVisible());
    EXPECT_FALSE(zoom->fixedMark()->isVisible());

    const auto* fixed = pictureOf(*screen, 1);
    // The same scale applies to the fixed lens: 200 * 2.1 / 5.38 = 78.1. Its mark and the
    // projector share that position, and the mark takes the place of the zoom range.
    EXPECT_NEAR(fixed->projectorX(), 78.1, 0.05);
    EXPECT_NEAR(fixed->fixedX(), 78.1, 0.05);
    EXPECT_TRUE(fixed->fixedMark()->isVisible());
    EXPECT_FALSE(fixed->zoomRange()->isVisible());

    // The lens that is "NA" for this screen still gets its picture from its distances.
    const auto* unusable = pictureOf(*screen, 2);
    // The equal bar width shows that this lens is drawn on the scale shared by the whole table,
    // although its row reads "NA".
    EXPECT_NEAR(unusable->distanceBarWidth(), zoom->distanceBarWidth(), 1e-9);
    EXPECT_TRUE(unusable->distanceBar()->isVisible());
}

TEST_F(ProjectionDistanceTest, PicturesWithoutAnyTeleDistanceShowOnlyTheProjectorAtTheScreen) {
    ASSERT_TRUE(f.setUpModel("Ceiling", 1));  // seven lenses, every distance 0
    auto screen = f.open<ProjectionDistance>(distanceProcess);
    for (int i = 0; i < screen->table()->rowCount(); ++i) {
        const auto* picture = pictureOf(*screen, i);
        EXPECT_FALSE(picture->distanceBar()->isVisible()) << i;
        EXPECT_FALSE(picture->zoomRange()->isVisible()) << i;
        EXPECT_FALSE(picture->fixedMark()->isVisible()) << i;
        EXPECT_TRUE(picture->projectorIcon()->isVisible()) << i;
        // With a longest distance of 0 there is nothing to scale by. A division by it would give
        // NaN, which fails this comparison.
        EXPECT_EQ(picture->projectorX(), 0) << i;
    }
}

// Builds the picture directly, without a model or a table, because the layout depends on the
// constructor's two values alone here.
TEST(ProjectionDistanceImageTest, APictureWiderThanItsBaseIsSqueezedToTheBase) {
    // A fixed lens at the longest distance: the icon would stick out past the base.
    process::ProjectionDistanceImage picture(1.0, 1.0);
    EXPECT_LT(picture.squeeze(), 1.0);
    // The icon's width shrinks by the same factor as the picture, so its right edge lands exactly
    // on the base.
    EXPECT_NEAR(picture.projectorX() + process::ProjectionDistanceImage::iconWidth * picture.squeeze(),
                process::ProjectionDistanceImage::BASE, 1e-9);
    EXPECT_LE(picture.fixedMark()->geometry().right(), process::ProjectionDistanceImage::BASE);
}

TEST_F(ProjectionDistanceTest, EqualReadOutsOfAZoomLensShowOneNumber) {
    ASSERT_TRUE(f.setUpModel("Ceiling", 4));
    auto screen = f.open<ProjectionDistance>(distanceProcess);
    // The wide and tele ends read the same, so the row shows "3.75" and not "3.75 to 3.75", and
    // the picture has no range to draw. The same must hold after the change to inches.
    EXPECT_EQ(textOf(screen.get(), u"table/0/distance"_s), u"3.75"_s);
    EXPECT_FALSE(pictureOf(*screen, 0)->zoomRange()->isVisible());
    QTest::mouseClick(part(screen.get(), u"unit/inch"_s), Qt::LeftButton);
    EXPECT_EQ(textOf(screen.get(), u"table/0/distance"_s), u"150"_s);
}

// Typing recomputes after every character, and gives the table that entering the screen with the
// typed distance already stored gives.
TEST_F(ProjectionDistanceTest, EveryEditRecomputesAsIfTheScreenWereEnteredWithTheTypedDistance) {
    ASSERT_TRUE(f.setUpModel("Ceiling", 0));
    // Gives the reference table for a distance: it is stored first, then a new screen reads it on
    // entry. That screen is a temporary which goes away at the end of the statement, after rowsOf
    // has copied its texts.
    auto tableFor = [this](double distance) {
        f.main.setDistance(distance);
        return rowsOf(*f.open<ProjectionDistance>(distanceProcess));
    };
    const auto at1 = tableFor(1);
    const auto at15 = tableFor(1.5);
    const auto at0 = tableFor(0);
    // If both distances gave the same table, the comparisons below could not tell whether typing
    // had recomputed anything.
    ASSERT_NE(at1, at15);

    // Differs from each distance typed below, so a table left over from entering the screen is not
    // mistaken for a recomputed one.
    f.main.setDistance(7);
    auto screen = f.open<ProjectionDistance>(distanceProcess);
    EXPECT_EQ(textOf(screen.get(), u"input"_s), u"7"_s);
    retype(screen.get(), u"1"_s);
    EXPECT_EQ(rowsOf(*screen), at1);
    QTest::keyClick(part(screen.get(), u"input"_s), Qt::Key_Period);
    EXPECT_EQ(f.main.distance(), 1) << "1. reads as 1";
    EXPECT_EQ(rowsOf(*screen), at1);
    // Continues the text "1." to "1.5", so the table has to follow a single added character and
    // not just a full replacement.
    QTest::keyClick(part(screen.get(), u"input"_s), Qt::Key_5);
    EXPECT_EQ(f.main.distance(), 1.5);
    EXPECT_EQ(rowsOf(*screen), at15);
    // An emptied input counts as distance 0, unlike a lone point, which is no number.
    retype(screen.get(), u""_s);
    EXPECT_EQ(f.main.distance(), 0);
    EXPECT_EQ(rowsOf(*screen), at0);
}

TEST_F(ProjectionDistanceTest, TextThatIsNoNumberGivesNaNShiftsAndKeepsTheDistances) {
    ASSERT_TRUE(f.setUpModel("Ceiling", 0));
    auto screen = f.open<ProjectionDistance>(distanceProcess);
    // A lone point, a second point and a space between digits each make the text unreadable as a
    // number. It stays in the input as typed, and the distance column keeps its values because it
    // does not depend on the typed distance.
    for (const char* text : {".", "1.2.3", "1 2"}) {
        retype(screen.get(), QString::fromLatin1(text));
        EXPECT_EQ(textOf(screen.get(), u"input"_s), QString::fromLatin1(text));
        EXPECT_EQ(textOf(screen.get(), u"table/0/verticalShift"_s), u"NaN to NaN"_s) << text;
        EXPECT_EQ(textOf(screen.get(), u"table/0/distance"_s), u"3.57 to 5.38"_s) << text;
    }
    // Spaces around a number are ignored when it is read, unlike the one inside "1 2".
    retype(screen.get(), u" 2 "_s);
    EXPECT_EQ(f.main.distance(), 2);

    // Coming back to the screen, the input still tells that the stored distance is no number, as
    // the table does; the first keystroke replaces it.
    retype(screen.get(), u"."_s);
    // The new screen is opened before the assignment destroys the old one, so for a moment both
    // exist on the same Main.
    screen = f.open<ProjectionDistance>(distanceProcess);
    EXPECT_EQ(textOf(screen.get(), u"input"_s), u"NaN"_s);
    EXPECT_EQ(textOf(screen.get(), u"table/0/verticalShift"_s), u"NaN to NaN"_s);
    // Moving the cursor must not count as the replacing keystroke, nor may the digit be appended
    // after it: the result is "2", not "NaN2".
    QTest::keyClick(part(screen.get(), u"input"_s), Qt::Key_End);
    QTest::keyClick(part(screen.get(), u"input"_s), Qt::Key_2);
    EXPECT_EQ(textOf(screen.get(), u"input"_s), u"2"_s);
    EXPECT_EQ(f.main.distance(), 2);
}

TEST_F(ProjectionDistanceTest, TheInputTakesOnlyDigitsPointAndSpace) {
    ASSERT_TRUE(f.setUpModel("Ceiling", 0));
    auto screen = f.open<ProjectionDistance>(distanceProcess);
    // The minus sign and both letters are dropped one by one while the space stays, which leaves
    // "1.5 ". The trailing space does not affect the value of 1.5.
    retype(screen.get(), u"-1a.5 x"_s);
    EXPECT_EQ(textOf(screen.get(), u"input"_s), u"1.5 "_s);
    EXPECT_EQ(f.main.distance(), 1.5);
}

// A decimal comma is the decimal point, typed or pasted, never dropped (which read "1,5" as 15); a
// paste longer than the input takes is cut at its limit instead of reading as an endless number.
TEST_F(ProjectionDistanceTest, ACommaIsThePointAndALongPasteIsCut) {
    ASSERT_TRUE(f.setUpModel("Ceiling", 0));
    auto screen = f.open<ProjectionDistance>(distanceProcess);
    auto* input = part<QLineEdit>(screen.get(), QStringLiteral("input"));
    retype(screen.get(), u"1,5"_s);
    EXPECT_EQ(input->text(), u"1.5"_s);
    EXPECT_EQ(f.main.distance(), 1.5);

    input->selectAll();
    // insert replaces the selection in one go, as a paste does. Read in full, 400 nines exceed the
    // range of a double and would become infinity, hence the checks for a finite distance and for
    // no "Infinity" in the table.
    input->insert(QString(400, QLatin1Char('9')));
    EXPECT_EQ(input->text(), QString(ui::NumericInput::maxInputCharacters, QLatin1Char('9')));
    EXPECT_TRUE(std::isfinite(f.main.distance()));
    EXPECT_FALSE(textOf(screen.get(), u"table/0/verticalShift"_s).contains(u"Infinity"_s));
    // A paste into the middle keeps what stood around it and loses only what does not fit.
    retype(screen.get(), u"12345678901234"_s);
    input->setCursorPosition(2);
    // The 14 digits leave room for two more characters, so of "0,5,7" just "0," goes in, with its
    // comma turned into a point: 12, then 0., then 345678901234.
    input->insert(QStringLiteral("0,5,7"));
    EXPECT_EQ(input->text(), u"120.345678901234"_s);
}

// A unit change keeps the typed number and reads it in the new unit.
TEST_F(ProjectionDistanceTest, AUnitChangeReadsTheTypedNumberInTheNewUnit) {
    ASSERT_TRUE(f.setUpModel("Ceiling", 0));
    f.main.setSelectedUnit("I");
    f.main.setDistance(1);
    // The reference: the table of a screen entered with inches already selected and 1 already
    // stored.
    const auto inInches = rowsOf(*f.open<ProjectionDistance>(distanceProcess));
    EXPECT_EQ(inInches[0].distance, u"141 to 211"_s);

    // Back to metres before the screen opens, so that the click on inches below is a real change
    // of unit.
    f.main.setSelectedUnit("M");
    auto screen = f.open<ProjectionDistance>(distanceProcess);
    retype(screen.get(), u"1"_s);
    QTest::mouseClick(part(screen.get(), u"unit/inch"_s), Qt::LeftButton);
    EXPECT_EQ(textOf(screen.get(), u"input"_s), u"1"_s);
    EXPECT_EQ(f.main.distance(), 1);
    // The unit is held by Main in two places and by the screen in a third, and a click has to
    // bring all three into step.
    EXPECT_EQ(f.main.selectedUnit(), "I");
    EXPECT_EQ(f.main.fixedUnit(), "I");
    EXPECT_EQ(screen->selectedUnit(), "I");
    EXPECT_EQ(rowsOf(*screen), inInches);
}

// One model and what its screen should show. howToUse and index pick the model from the lists in
// DistanceFixture, where Ceiling and Floor are numbered separately.
struct CaptionCase {
    const char* name;
    const char* howToUse;
    int index;
    // The expected state of the caption, or null when the caption must be hidden.
    const char* ceilingToTop;
    const char* verticalShift;
    bool input;
    const char* spyderText;  // null: hidden
    // Object names of the notes that must be visible; the test requires the other known notes to
    // be hidden.
    std::set<std::string> notes;
    const char* txtDistance;
};

// Test lists show the case name rather than the bytes of the case.
void PrintTo(const CaptionCase& c, std::ostream* os) {
    *os << c.name;
}

const char* const projectionDistance = "Projection distance";
const char* const rearSurface = "Distance between projection image \nand rear surface of projector";

// Case names must stay unique after CaseNameOf has turned their dashes into underscores, since
// GoogleTest rejects duplicates. A "NaN" in the spyderText column is an expected visible text;
// hiding is expressed by null.
const CaptionCase captionCases[] = {
    {"ceiling-plain", "Ceiling", 0, "1", "1", true, nullptr, {}, projectionDistance},
    {"floor-plain", "Floor", 0, "2", "2", true, nullptr, {}, projectionDistance},
    {"ceiling-variant-1-shows-lens-to-edge", "Ceiling", 5, "3", "1", false, "0.9", {}, projectionDistance},
    {"floor-variant-1", "Floor", 1, "4", "1", false, "0.9", {}, projectionDistance},
    {"no-shift-model-has-no-input",
     "Ceiling",
     7,
     nullptr,
     "1",
     false,
     nullptr,
     {"withKeystoneText", "disableLensShiftText", "disableLensReplaceText"},
     projectionDistance},
    {"variant-6-without-shift-keeps-its-caption", "Ceiling", 9, "5", "1", false, "NaN", {}, rearSurface},
    {"variant-5-ceiling-note",
     "Ceiling",
     10,
     "5",
     "1",
     false,
     "NaN to NaN",
     {"withKeystoneText", "disableLensReplaceText", "kvd2CeilingText"},
     rearSurface},
};

class ProjectionDistanceCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

// Opens the screen of one model and compares caption states, visible notes and the input with the
// case, then measures the layout of the notes and the base of the first picture.
TEST_P(ProjectionDistanceCaptionTest, CaptionsNotesAndInputFollowInstallationAndVariant) {
    const CaptionCase& c = GetParam();
    DistanceFixture f;
    ASSERT_TRUE(f.setUpModel(c.howToUse, c.index));
    auto screen = f.open<ProjectionDistance>(distanceProcess);
    QWidget* caption = part(screen.get(), u"ceilingToTopText"_s);
    // isVisible is true in Qt only when the parents are shown too, so these checks need the screen
    // itself to be on display.
    EXPECT_EQ(caption->isVisible(), c.ceilingToTop != nullptr);
    if (c.ceilingToTop) {
        EXPECT_EQ(stateOf(screen.get(), u"ceilingToTopText"_s), QLatin1String(c.ceilingToTop));
        EXPECT_FALSE(textOf(screen.get(), u"ceilingToTopText"_s).isEmpty());
    }
    EXPECT_EQ(stateOf(screen.get(), u"verticalShiftRangeText"_s), QLatin1String(c.verticalShift));
    EXPECT_EQ(part(screen.get(), u"input"_s)->isVisible(), c.input);
    EXPECT_EQ(part(screen.get(), u"forSpyderText"_s)->isVisible(), c.spyderText != nullptr);
    if (c.spyderText) {
        EXPECT_EQ(textOf(screen.get(), u"forSpyderText"_s), QLatin1String(c.spyderText));
    }
    for (const char* note : {"withKeystoneText", "disableLensShiftText", "disableLensReplaceText",
                             "kvd2CeilingText", "kvd2FloorText"}) {
        EXPECT_EQ(part(screen.get(), QLatin1String(note))->isVisible(), c.notes.count(note) == 1) << note;
    }
    // However many notes a model carries, they stand side by side within the screen.
    int right = 16;
    for (const char* note : {"withKeystoneText", "disableLensShiftText", "disableLensReplaceText",
                             "kvd2CeilingText", "kvd2FloorText"}) {
        const QWidget* w = part(screen.get(), QLatin1String(note));
        if (w->isVisible()) {
            // Mapped into the screen's coordinates, so notes can be compared even if they do not
            // share a direct parent.
            const QRect r(w->mapTo(screen.get(), QPoint(0, 0)), w->size());
            EXPECT_GE(r.left(), right) << note;
            EXPECT_GE(r.width(), w->sizeHint().width()) << note << " is cut short";
            // QRect::right() is left + width - 1, so the first free pixel is one further: a note
            // at 16 with a width of 100 gives 115 + 1 = 116.
            right = r.right() + 1;
        }
    }
    EXPECT_LE(right, screen->width() - 16);
    EXPECT_EQ(textOf(screen.get(), u"txtDistance"_s), QLatin1String(c.txtDistance));
    // Index 5 is used with Ceiling alone in the cases, so it needs no check of the installation.
    // Index 1 does, because Ceiling 1 is a different model from Floor 1.
    if (c.index == 5 || (c.index == 1 && std::string(c.howToUse) == "Floor")) {
        EXPECT_EQ(pictureOf(*screen, 0)->base(), 100) << "variant 1 draws on the smaller base";
    } else if (screen->table()->rowCount() > 0) {
        EXPECT_EQ(pictureOf(*screen, 0)->base(), 200);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, ProjectionDistanceCaptionTest, ::testing::ValuesIn(captionCases),
                         CaseNameOf());

TEST_F(ProjectionDistanceTest, VariantOneFollowsTheUnitWithOneMoreDecimal) {
    ASSERT_TRUE(f.setUpModel("Ceiling", 5));
    auto screen = f.open<ProjectionDistance>(distanceProcess);
    // The distance column shows whole inches for other models, such as "141 to 211", so the
    // decimal expected here is the extra one.
    QTest::mouseClick(part(screen.get(), u"unit/inch"_s), Qt::LeftButton);
    // 0.9 m = 35.433 inches, shown with one decimal under this variant.
    EXPECT_EQ(textOf(screen.get(), u"forSpyderText"_s), u"35.4"_s);
}

TEST_F(ProjectionDistanceTest, AModelWithoutLensesShowsAnEmptyTableWithANotice) {
    ASSERT_TRUE(f.setUpModel("Ceiling", 6));
    auto screen = f.open<ProjectionDistance>(distanceProcess);
    EXPECT_EQ(screen->table()->rowCount(), 0);
    EXPECT_TRUE(part(screen.get(), u"noLensNotice"_s)->isVisible());
    // Typing and changing the unit both recompute the table, which must also work when there is no
    // row to fill.
    retype(screen.get(), u"2"_s);
    QTest::mouseClick(part(screen.get(), u"unit/feet"_s), Qt::LeftButton);
    EXPECT_EQ(f.main.selectedUnit(), "F");
}

}  // namespace
}  // namespace projector::testing
