// The plan as a whole in the window: the notice that says what happened and goes by itself, the
// file Save proposes, New plan and Open plan with their question about unsaved changes, "Find for
// this room" on the result screen, and inputs that open with nothing selected.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "JsonValue.h"
#include "MainState.h"
#include "plan_fixture.h"
#include "projector/shell/PlanDetailsDialog.h"
#include "projector/shell/finder/FinderView.h"

using namespace Qt::StringLiterals;

namespace projector::testing {
namespace {

// The ceiling model ZRN-80WU walked to its result screen through the fixed vertical panel, at the
// panel's own starting position (2.34 m to the lens centre).
const QString toFixedVertical = QStringLiteral(
    "click agreeButton\nclick startButton\nclick ceilingInstallation\nclick next\nclick ZRN-80 Series\n"
    "pick modelPicker 0\nclick next\nclick next\nclick next\nclick next\nexpect-view Fixed Vertical\n");
// ZRN-10X, a ceiling model without the shift range simulation, at its first screen aspect (4:3).
const QString toResultOfZrn10x = QStringLiteral(
    "click agreeButton\nclick startButton\nclick ceilingInstallation\nclick next\nclick ZRN-10 Series\n"
    "pick modelPicker 0\nclick next\nclick next\nclick next\nexpect-view Simulatino Result\n");

QTimer* noticeTimer(PlannerRun& run) {
    return run.actions().findChild<QTimer*>();
}

QWidget* windowPart(PlannerRun& run, const QString& name) {
    return run.shell.findChild<QWidget*>(name);
}

TEST(PlanNotice, StandsInTheTitleBandBesideTheStripAndGoesByItself) {
    PlannerRun run;
    ASSERT_TRUE(run.play(toFixedVertical));
    QLabel* notice = run.actions().notice();
    QWindow* window = run.shell.windowHandle();
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), u"Copied the lens table."_s);
    // In the band (56 high), clear of the strip, and so clear of the panel's shift-limit line in
    // the footer and of every figure.
    const QRect at = notice->geometry();
    EXPECT_LE(at.bottom(), 55);
    EXPECT_LT(at.right(), windowPart(run, u"planActions"_s)->x());
    auto* envelope = run.currentView()->findChild<QWidget*>(u"shiftEnvelope"_s);
    ASSERT_NE(envelope, nullptr);
    EXPECT_FALSE(at.intersects(QRect(envelope->mapTo(&run.shell, QPoint()), envelope->size())));
    QTimer* timer = noticeTimer(run);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 6000);
    timer->start(0);
    EXPECT_TRUE(QTest::qWaitFor([notice] { return !notice->isVisible(); }, 2000));
}

TEST(PlanNotice, GoesAtTheNextKeyOrClickAndByItsCloseControl) {
    PlannerRun run;
    ASSERT_TRUE(run.play(toFixedVertical));
    QLabel* notice = run.actions().notice();
    QWindow* window = run.shell.windowHandle();
    auto* close = notice->findChild<QToolButton*>(u"closeNotice"_s);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->accessibleName(), u"Close the notice"_s);
    EXPECT_TRUE(close->focusPolicy() & Qt::TabFocus);

    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(notice->isVisible());
    QTest::keyClick(window, Qt::Key_Left);
    EXPECT_FALSE(notice->isVisible());

    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(notice->isVisible());
    QTest::mouseClick(run.currentView()->findChild<QWidget*>(u"input"_s), Qt::LeftButton);
    EXPECT_FALSE(notice->isVisible());

    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(notice->isVisible());
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(notice->isVisible());
    EXPECT_FALSE(noticeTimer(run)->isActive());

    // Tab moves the focus, which is no action yet: it reaches the close control after the strip.
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(notice->isVisible());
    for (int tab = 0; tab < 12 && QApplication::focusWidget() != close; ++tab) {
        QTest::keyClick(window, Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), close);
    ASSERT_TRUE(notice->isVisible());
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_FALSE(notice->isVisible());
}

TEST(PlanNotice, OfAProblemStaysLonger) {
    PlannerRun run;
    ASSERT_TRUE(run.play(toResultOfZrn10x));
    QTest::keyClick(run.shell.windowHandle(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(run.actions().notice()->text(), u"This action asks in a dialog, which needs a display."_s);
    EXPECT_TRUE(noticeTimer(run)->isActive());
    EXPECT_EQ(noticeTimer(run)->interval(), 10000);
}

TEST(PlanSave, ProposesTheFileOpenedOrSavedLastForTheRestOfTheRun) {
    const QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"other"_s));
    PlannerRun run;
    EXPECT_EQ(run.actions().proposedPlanFile(), u"plan.plan.json"_s);
    ASSERT_TRUE(run.play(toResultOfZrn10x));
    run.main.setPlanName("Hall");
    EXPECT_EQ(run.actions().proposedPlanFile(), u"Hall.plan.json"_s);
    const QString first = dir.filePath(u"first"_s);
    ASSERT_TRUE(run.actions().savePlan(first));
    EXPECT_EQ(run.actions().proposedPlanFile(), dir.filePath(u"first.plan.json"_s));
    const QString other = dir.filePath(u"other/second.plan.json"_s);
    ASSERT_TRUE(QFile::copy(dir.filePath(u"first.plan.json"_s), other));
    ASSERT_TRUE(run.actions().openPlan(other));
    EXPECT_EQ(run.actions().proposedPlanFile(), other);
    // A new plan keeps the folder; the name is the new plan's.
    run.actions().newPlan();
    EXPECT_EQ(run.actions().proposedPlanFile(), dir.filePath(u"other/plan.plan.json"_s));
}

// Records each question asked and answers it as told.
struct Asked {
    QStringList questions;
    bool answer = false;
    shell::PlanActions::Asker asker() {
        return [this](const QString& question) {
            questions << question;
            return answer;
        };
    }
};

TEST(NewPlan, AsksAboutUnsavedChangesThenStartsAfresh) {
    PlannerRun run;
    Asked asked;
    run.actions().setAsker(asked.asker());
    ASSERT_TRUE(run.play(u"click agreeButton\n"_s));
    const QString fresh = drive::mainState(run.main).toJson();
    EXPECT_FALSE(run.actions().hasUnsavedChanges());
    ASSERT_TRUE(run.play(toResultOfZrn10x.mid(toResultOfZrn10x.indexOf(u"click startButton"_s))));
    const auto walked = run.shown();
    EXPECT_TRUE(run.actions().hasUnsavedChanges());

    QWindow* window = run.shell.windowHandle();
    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(asked.questions,
              QStringList{u"This plan has changes that are not saved. Start a new plan without them?"_s});
    EXPECT_EQ(run.viewName(), u"Simulatino Result"_s);

    asked.answer = true;
    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(run.viewName(), u"start"_s);
    EXPECT_FALSE(run.actions().hasUnsavedChanges());
    // Nothing of the dropped plan is left: the state is that of a fresh start, and the same walk
    // shows the same result screen.
    EXPECT_EQ(drive::mainState(run.main).toJson(), fresh);
    ASSERT_TRUE(run.play(toResultOfZrn10x.mid(toResultOfZrn10x.indexOf(u"click startButton"_s))));
    EXPECT_EQ(run.shown(), walked);
    EXPECT_EQ(run.shown().at(u"resultView/projectionDistance"_s), u"6 to 7.21  m"_s);
}

TEST(NewPlan, AsksNothingOfASavedPlanAndWorksFromTheStripOfEveryScreen) {
    const QTemporaryDir dir;
    PlannerRun run;
    Asked asked;
    run.actions().setAsker(asked.asker());
    ASSERT_TRUE(run.play(toResultOfZrn10x));
    ASSERT_TRUE(run.actions().savePlan(dir.filePath(u"saved"_s)));
    EXPECT_FALSE(run.actions().hasUnsavedChanges());
    ASSERT_TRUE(run.play(u"click newPlan\nexpect-view start\nexpect-hidden newPlan\n"_s));
    EXPECT_TRUE(asked.questions.isEmpty());

    // On the first wizard screen, before any choice, there is nothing to lose either.
    ASSERT_TRUE(run.play(u"click startButton\nexpect-visible newPlan\nclick newPlan\nexpect-view start\n"_s));
    EXPECT_TRUE(asked.questions.isEmpty());
}

TEST(OpenPlan, OnAWizardScreenAsksFirstAndKeepsThePlanUntilAFileIsChosen) {
    PlannerRun run;
    Asked asked;
    run.actions().setAsker(asked.asker());
    ASSERT_TRUE(run.play(toFixedVertical + u"expect-visible openPlan\n"_s));
    QWindow* window = run.shell.windowHandle();
    QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(asked.questions,
              QStringList{u"This plan has changes that are not saved. Open another plan without them?"_s});
    EXPECT_EQ(run.viewName(), u"Fixed Vertical"_s);
    EXPECT_FALSE(run.actions().notice()->isVisible());
    // Agreed, the file dialog comes next, which needs a display; the plan stays as it was.
    asked.answer = true;
    QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(run.actions().notice()->text(), u"This action asks in a dialog, which needs a display."_s);
    EXPECT_EQ(run.viewName(), u"Fixed Vertical"_s);
    EXPECT_TRUE(run.actions().hasUnsavedChanges());
}

// Whether the clipboard holds a line that begins so.
bool clipboardHasLineStarting(const QString& start) {
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    return std::any_of(lines.begin(), lines.end(),
                       [&start](const QString& line) { return line.startsWith(start); });
}

TEST(PlanCopy, TheDistanceScreenAndThePanelsCarryTheCopyButton) {
    PlannerRun run;
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(run.play(toFixedVertical.left(toFixedVertical.indexOf(u"click next\nclick next\nexpect"_s)) +
                         u"expect-view Projection Distance\nexpect-visible copy\nclick copy\n"_s));
    EXPECT_TRUE(clipboardHasLineStarting(u"Model\tZRN-80WU"_s));
    EXPECT_TRUE(clipboardHasLineStarting(u"ZRNL-7100\t5.95 to 9.56\t"_s));
    EXPECT_EQ(run.actions().notice()->text(), u"Copied the lens table."_s);
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(
        run.play(u"click next\nclick next\nexpect-view Fixed Vertical\nexpect-visible copy\nclick copy\n"_s));
    EXPECT_TRUE(clipboardHasLineStarting(u"ZRNL-7110\t3.43 to 4.28\t"_s));
    EXPECT_EQ(run.actions().notice()->text(), u"Copied the lens table."_s);
}

const shell::finder::FinderView* finderOf(PlannerRun& run) {
    return qobject_cast<const shell::finder::FinderView*>(run.currentView());
}

TEST(FindForThisRoom, CarriesTheRoomOverWithTheLensRangeAsItsThrowDistance) {
    PlannerRun run;
    ASSERT_TRUE(run.play(toResultOfZrn10x + u"expect-visible findForRoom\nclick findForRoom\n"_s));
    ASSERT_TRUE(QTest::qWaitFor([&run] { return !run.isBusy() && finderOf(run) != nullptr; }, 10000));
    const auto room = finderOf(run)->room();
    ASSERT_TRUE(room.has_value());
    EXPECT_TRUE(room->ceiling);
    EXPECT_EQ(room->screenAspect, "4:3");
    EXPECT_EQ(room->imageAspect, "4:3");
    EXPECT_EQ(room->screenSize, 200);
    EXPECT_EQ(room->unit, "M");
    EXPECT_EQ(room->distance, 1);
    EXPECT_EQ(room->throwDistanceMin, 6);
    EXPECT_EQ(room->throwDistanceMax, 7.21);
    EXPECT_FALSE(room->fixed.has_value());
    // The finder's Back returns to the result screen it came from, the plan as it was.
    ASSERT_TRUE(
        run.play(u"click finderBack\nexpect-view Simulatino Result\n"
                 "expect resultView/projectionDistance 6 to 7.21  m\n"_s));
}

TEST(FindForThisRoom, CarriesTheFixedPositionInTheRoomsUnit) {
    PlannerRun run;
    // The panel in feet, the results in metres: the position goes over in metres.
    ASSERT_TRUE(run.play(toFixedVertical +
                         u"click unit/feet\ntype input 7.5\nclick next\nexpect-view Simulatino Result\n"
                         "click findForRoom\n"_s));
    ASSERT_TRUE(QTest::qWaitFor([&run] { return !run.isBusy() && finderOf(run) != nullptr; }, 10000));
    const auto room = finderOf(run)->room();
    ASSERT_TRUE(room.has_value());
    EXPECT_EQ(room->screenAspect, "16:10");
    EXPECT_EQ(room->unit, "M");
    ASSERT_TRUE(room->fixed.has_value());
    EXPECT_TRUE(room->fixed->vertical);
    // 7.5 feet by the planner's feet factor (÷ 3.280839895) is 2.286 m to eleven places.
    EXPECT_NEAR(room->fixed->position, 2.286, 1e-9);
}

TEST(InputsOpen, WithNothingSelected) {
    PlannerRun run;
    run.actions().setAsker([](const QString&) { return true; });
    ASSERT_TRUE(run.play(toFixedVertical.left(toFixedVertical.indexOf(u"click next\nclick next\nexpect"_s))));
    const auto input = [&run] { return run.currentView()->findChild<QLineEdit*>(u"input"_s); };
    ASSERT_NE(input(), nullptr);
    EXPECT_TRUE(input()->hasFocus());
    EXPECT_FALSE(input()->hasSelectedText());
    EXPECT_EQ(input()->cursorPosition(), input()->text().size());
    ASSERT_TRUE(run.play(u"click next\nclick next\nexpect-view Fixed Vertical\n"_s));
    EXPECT_TRUE(input()->hasFocus());
    EXPECT_FALSE(input()->hasSelectedText());
    EXPECT_EQ(input()->text(), u"2.34"_s);
    // The first key typed replaces the untouched starting text, as a selection would have.
    QTest::keyClick(run.shell.windowHandle(), Qt::Key_3);
    EXPECT_EQ(input()->text(), u"3"_s);
    ASSERT_TRUE(run.play(u"click newPlan\nclick findButton\n"_s));
    auto* size = run.currentView()->findChild<QLineEdit*>(u"screenSize"_s);
    ASSERT_NE(size, nullptr);
    EXPECT_TRUE(size->hasFocus());
    EXPECT_FALSE(size->hasSelectedText());
    // A click touches the field: the key then goes where the cursor stands, beside the 100.
    QTest::mouseClick(size, Qt::LeftButton);
    QTest::keyClick(size, Qt::Key_0);
    EXPECT_EQ(size->text().size(), 4);

    shell::PlanDetailsDialog details(u"Lecture hall"_s, QString(), &run.shell);
    details.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&details));
    auto* name = details.findChild<QLineEdit*>(u"planName"_s);
    EXPECT_EQ(QApplication::focusWidget(), name);
    EXPECT_FALSE(name->hasSelectedText());
}

}  // namespace
}  // namespace projector::testing
