// The finder's window: the search off the window's thread answers only the room the form states
// last, an incomplete room starts no search, and a saved room reads back as the same room.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "projector/plan/file/PlanFile.h"
#include "projector/shell/finder/FinderPdf.h"
#include "projector/shell/finder/FinderTable.h"
#include "projector/shell/finder/FinderView.h"

namespace projector::shell::finder {
namespace {

// The fixture's floor room: a 100 inch 16:9 screen, 0.5 m to the image's edge.
projector::finder::Room floorRoom(double nearest, double farthest) {
    // Fields not set here keep the Room's own defaults, so the tests below also rest on those:
    // metres as the unit and 16:9 for the aspects.
    projector::finder::Room room;
    room.ceiling = false;
    room.screenSize = 100;
    room.distance = 0.5;
    room.throwDistanceMin = nearest;
    room.throwDistanceMax = farthest;
    return room;
}

// qWaitFor runs the event loop while it polls, so a result posted to the window's thread can
// arrive. It gives up after five seconds and returns false, which is why callers assert on it
// before reading rows.
bool settled(const FinderView& view) {
    return QTest::qWaitFor([&view] { return !view.isSearching(); }, 5000);
}

// GoogleTest builds a new fixture for each test, so no room or pending search carries over from
// one test to the next.
struct FinderViewTest : ::testing::Test {
    FinderView view{QStringLiteral(PLANNER_TEST_DATA_DIR "/finder")};
};

TEST_F(FinderViewTest, OnlyTheLatestRoomIsAnswered) {
    // Three rooms typed faster than a search: the answers of the first two never show.
    view.setRoom(floorRoom(20, 30));
    view.setRoom(floorRoom(6, 10));
    view.setRoom(floorRoom(3.5, 3.5));
    ASSERT_TRUE(settled(view));
    EXPECT_EQ(view.countText(), QStringLiteral("1 of the catalogue's 7 lenses fit; lengths in m."));
    // Asserted rather than expected, because the next lines index row 0.
    ASSERT_EQ(view.shownRows().size(), 1U);
    EXPECT_EQ(view.shownRows()[0].model, "F-Fits");
    // The room's single distance of 3.5 m lies within this range, 3.13 <= 3.5 <= 4.68, which is
    // what makes the lens fit.
    EXPECT_EQ(view.shownRows()[0].distanceText, "3.13 to 4.68");
    // The lens row, then one violet row for each of the six floor models left out.
    const auto* table = view.findChild<FinderTable*>(QStringLiteral("finderTable"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->lensRows(), 1);
    // lensRows counts the fitting lenses alone, while rowCount adds the models left out: 1 + 6 =
    // 7.
    EXPECT_EQ(table->rowCount(), 7);
    const auto* reason = table->row(5)->findChild<QLabel*>(QStringLiteral("reason"));
    ASSERT_NE(reason, nullptr);
    EXPECT_TRUE(reason->text().endsWith(QStringLiteral("No lens of the model projects from 3.5 m.")))
        << reason->text().toStdString();
}

TEST_F(FinderViewTest, TheAspectListsAreTheCataloguesOnceItIsRead) {
    // The fixture's screen entries are 16:9 and 4:3, in that order; the room's 16:9 stays chosen.
    view.setRoom(floorRoom(3.5, 3.5));
    ASSERT_TRUE(settled(view));
    for (const char* name : {"screenAspect", "imageAspect"}) {
        SCOPED_TRACE(name);
        const auto* box = view.findChild<QComboBox*>(QLatin1String(name));
        ASSERT_NE(box, nullptr);
        QStringList items;
        for (int i = 0; i < box->count(); ++i) {
            items << box->itemText(i);
        }
        // Comparing the whole list in order also catches a repeated or leftover entry, which a
        // search for each item would miss.
        EXPECT_EQ(items, (QStringList{QStringLiteral("16:9"), QStringLiteral("4:3")}));
        EXPECT_EQ(box->currentText(), QStringLiteral("16:9"));
    }
}

TEST_F(FinderViewTest, AnIncompleteRoomStartsNoSearchAndSaysWhatIsMissing) {
    view.setRoom(floorRoom(3.5, 3.5));
    ASSERT_TRUE(settled(view));
    struct Case {
        const char* name;
        const char* field;
        const char* text;
    };
    // The last case is made of valid numbers in the wrong order: the nearest distance stays 3.5
    // while the farthest becomes 2.
    for (const Case& c : {Case{"no-size", "screenSize", ""}, Case{"size-no-number", "screenSize", "1x"},
                          Case{"farthest-before-nearest", "throwFarthest", "2"}}) {
        SCOPED_TRACE(c.name);
        // Each case starts from a complete room, so only one field is wrong at a time. A search
        // started here is not waited for, so the check after the edit also demands that none is
        // left running.
        view.setRoom(floorRoom(3.5, 3.5));
        // setText emits textChanged but not textEdited; a form listening for the latter alone
        // would miss this change.
        view.findChild<QLineEdit*>(QLatin1String(c.field))->setText(QLatin1String(c.text));
        EXPECT_FALSE(view.isSearching());
        EXPECT_FALSE(view.room().has_value());
        EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("finderCount"))->text(),
                  QStringLiteral("Type the screen size and the throw distance to see what fits."));
    }
}

TEST_F(FinderViewTest, ARowOpensAsAPlanOfTheWizardWithTheRoomsFigures) {
    view.setRoom(floorRoom(3.5, 3.5));
    ASSERT_TRUE(settled(view));
    // The row index refers to the answer on show, so the search must have settled first. Model and
    // lens come from that row, screen size and distance from the room.
    const Plan plan = view.planForRow(0);
    EXPECT_EQ(plan.installation, "Floor");
    EXPECT_EQ(plan.series, "S-One");
    EXPECT_EQ(plan.modelId, 1);
    EXPECT_EQ(plan.modelName, "F-Fits");
    EXPECT_EQ(plan.lensId, 1);
    EXPECT_EQ(plan.lensName, "Zoom");
    EXPECT_EQ(plan.screenSize, 100);
    EXPECT_EQ(plan.distance, 0.5);
    EXPECT_FALSE(plan.isRoom()) << "the wizard's plan names no throw distance";
}

// No view is needed: the room goes through planOf and writePlanFile, then back through
// readPlanFile and roomOf.
TEST(FinderRoomFile, ASavedRoomReadsBackAsTheSameRoom) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("room.plan.json"));
    // The two distances differ, so an exchange of nearest and farthest would show. These values
    // are exact in binary, which lets the checks below compare with plain equality.
    projector::finder::Room room = floorRoom(4, 5.5);
    room.unit = "F";
    room.screenAspect = "16:10";
    room.imageAspect = "4:3";
    room.fit = "3";
    // The first member is the axis, false meaning horizontal, followed by the position and its own
    // unit.
    room.fixed = projector::finder::Room::Fixed{false, 0.25, "F"};
    QString error;
    ASSERT_TRUE(writePlanFile(path, planOf(room), &error)) << error.toStdString();
    const PlanRead read = readPlanFile(path);
    ASSERT_TRUE(read.plan.has_value()) << read.error.toStdString();
    EXPECT_TRUE(read.notes.isEmpty());
    // A room names no model or lens, so reading it back must not fill these in.
    EXPECT_TRUE(read.plan->modelName.empty());
    EXPECT_TRUE(read.plan->lensName.empty());
    const projector::finder::Room back = roomOf(*read.plan);
    EXPECT_FALSE(back.ceiling);
    EXPECT_EQ(back.unit, "F");
    EXPECT_EQ(back.screenAspect, "16:10");
    EXPECT_EQ(back.imageAspect, "4:3");
    EXPECT_EQ(back.fit, "3");
    EXPECT_EQ(back.screenSize, 100);
    EXPECT_EQ(back.distance, 0.5);
    EXPECT_EQ(back.throwDistanceMin, 4);
    EXPECT_EQ(back.throwDistanceMax, 5.5);
    ASSERT_TRUE(back.fixed.has_value());
    EXPECT_FALSE(back.fixed->vertical);
    EXPECT_EQ(back.fixed->position, 0.25);
    EXPECT_EQ(back.fixed->unit, "F");
}

}  // namespace
}  // namespace projector::shell::finder
