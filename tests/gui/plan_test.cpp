// Plans end to end over the shipped catalogue: a saved plan reopens to the same screens, a plan the
// catalogue no longer matches opens as far as it goes and says what it did not find, the report
// holds every figure the screens show and is drawn from the state alone, the plan actions answer
// their keys, and the headless report answers with an exit status on a machine without a display.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>
#include <cmath>
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

#include "case_names.h"
#include "plan_fixture.h"
#include "projector/plan/apply/PlanApply.h"
#include "projector/plan/file/PlanFile.h"
#include "projector/plan/report/PlanReport.h"
#include "projector/plan/report/PlanText.h"
#include "projector/plan/report/ReportFigures.h"

namespace projector::testing {
namespace {

// The walk ends on the result list, so the list is recorded first and the result screen after one
// step back. The second planner meets them in the opposite order: the plan opens on "Simulatino
// Result", and one step forward gives the list. Both maps are declared outside the first run's
// scope because they must outlive it.
TEST(PlanReopen, EveryShippedModelReopensToTheSameResultScreenAndList) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const PlanModel& m : planModels()) {
        SCOPED_TRACE(m.id);
        const QString path = dir.filePath(QStringLiteral("%1.plan.json").arg(m.id));
        std::map<QString, QString> list;
        std::map<QString, QString> result;
        {
            // This scope destroys the first planner before the second is built, so what the second
            // shows has to come from the plan file.
            PlannerRun before;
            ASSERT_TRUE(before.walk(m.id));
            ASSERT_EQ(before.main.currentProcess(), "Simulatino Result List");
            list = before.shown();
            // Saved while the result list is showing, yet the plan is expected to reopen one
            // screen earlier, on the result.
            ASSERT_TRUE(before.actions().savePlan(path));
            before.main.back();
            result = before.shown();
        }
        PlannerRun after;
        // A fresh planner starts before the agreement, which has to be accepted before a plan can
        // be opened on it.
        ASSERT_TRUE(after.play(QStringLiteral("click agreeButton")));
        ASSERT_TRUE(after.actions().openPlan(path));
        // The notice and the screens are read once the planner is idle, so the comparison does not
        // catch a step that is still under way.
        ASSERT_TRUE(after.waitIdle());
        EXPECT_EQ(after.actions().notice()->text(),
                  QStringLiteral("Opened the plan %1.plan.json.").arg(m.id));
        ASSERT_EQ(after.main.currentProcess(), "Simulatino Result");
        EXPECT_EQ(after.shown(), result);
        after.main.next();
        EXPECT_EQ(after.shown(), list);
    }
}

// The file is well-formed JSON with the right format name, so it is the version alone that is
// refused: 7, where this planner reads 2. The screen name and the shown texts are both compared
// with those taken before the attempt.
TEST(PlanOpen, ABadFileSaysWhyAndLeavesTheScreenAsItWas) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PlannerRun run;
    ASSERT_TRUE(run.walk(221));
    const auto before = run.shown();
    const QString damaged = dir.filePath(QStringLiteral("damaged.plan.json"));
    {
        // The file object goes out of scope before the plan is opened, which flushes its buffered
        // bytes to disk; otherwise the planner could read an empty file.
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\"format\": \"projector-installation-plan\", \"version\": 7}");
    }
    EXPECT_FALSE(run.actions().openPlan(damaged));
    ASSERT_TRUE(run.waitIdle());
    EXPECT_EQ(
        run.actions().notice()->text(),
        QStringLiteral("The file damaged.plan.json was written by a newer planner (plan version 7; this one "
                       "reads version 2). Nothing was changed."));
    EXPECT_EQ(run.main.currentProcess(), "Simulatino Result List");
    EXPECT_EQ(run.shown(), before);
}

// The plan actions are the window's, with the platform's standard keys (Ctrl+E for the export); their
// keys and the strip's buttons both trigger them.
TEST(PlanActionKeys, TheStandardKeysAndTheButtonsTriggerTheActions) {
    PlannerRun run;
    ASSERT_TRUE(run.walk(201));
    // Each row pairs an action's object name, by which the window's children are searched, with
    // one key it must answer.
    const struct {
        const char* action;
        const char* key;
    } keys[] = {{"newPlanAction", "Ctrl+N"},   {"openPlanAction", "Ctrl+O"}, {"savePlanAction", "Ctrl+S"},
                {"exportPdfAction", "Ctrl+E"}, {"printAction", "Ctrl+P"},    {"copyAction", "Ctrl+C"}};
    for (const auto& k : keys) {
        const auto* action = run.shell.findChild<QAction*>(QString::fromLatin1(k.action));
        ASSERT_NE(action, nullptr) << k.action;
        // The test asks whether the key is among the shortcuts rather than the sole one, because a
        // platform may give a standard action several keys.
        EXPECT_TRUE(action->shortcuts().contains(QKeySequence(QString::fromLatin1(k.key)))) << k.action;
        // A shortcut works through the widgets its action was added to. Being a child of the shell
        // is not enough, so its presence in the shell's own action list is checked too.
        EXPECT_TRUE(run.shell.actions().contains(action)) << k.action;
    }
    QWindow* window = run.shell.windowHandle();
    // Sent to the window and not to a chosen widget, so the key has to find its action through
    // Qt's shortcut handling. The notice is read at once, without waiting, so the copy must be
    // done when the key event returns.
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(run.actions().notice()->text(), QStringLiteral("Copied the result list."));
    // Offscreen nobody can answer the export's dialogs; the key reaches the action all the same.
    QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(run.actions().notice()->text(),
              QStringLiteral("This action asks in a dialog, which needs a display."));
    // Hidden first, so that the visibility check at the end shows that the button's click brought
    // the notice back.
    run.actions().notice()->hide();
    auto* copyButton = run.shell.findChild<QAbstractButton*>(QStringLiteral("copy"));
    ASSERT_NE(copyButton, nullptr);
    copyButton->click();
    EXPECT_EQ(run.actions().notice()->text(), QStringLiteral("Copied the result list."));
    EXPECT_TRUE(run.actions().notice()->isVisible());
}

// A plan of the shipped ceiling model "ZRN-10X", as the planner saves it.
Plan ceilingPlan() {
    // Fields not set here, such as the screen size and the distance, keep the defaults of Plan.
    // The tests below start from this plan and spoil one field at a time, so what goes wrong can
    // be put down to that field.
    Plan p;
    p.installation = "Ceiling";
    p.series = "ZRN-10 Series";
    p.modelId = 201;
    p.modelName = "ZRN-10X";
    p.screenAspect = "4:3";
    p.imageAspect = "4:3";
    p.lensId = 1;
    p.lensName = "ZRN-10X Zoom Lens";
    return p;
}

// One change to the valid ceiling plan together with its expected outcome. The change is a
// function on the plan, so a row can alter whichever field it needs.
struct PartialPlan {
    const char* name;
    std::function<void(Plan&)> change;
    const char* reached;  // the screen the plan gets to
    const char* problem;  // what the planner says it did not find
};

class PlanOpensAsFarAsItGoes : public ::testing::TestWithParam<PartialPlan> {};

// The plan goes straight to applyPlan and not through the open action, because the returned result
// carries the list of problems and the flag that are checked here. Every case has its own planner
// and its own copy of the plan.
TEST_P(PlanOpensAsFarAsItGoes, AndSaysWhatWasNotFound) {
    Plan plan = ceilingPlan();
    GetParam().change(plan);
    PlannerRun run;
    ASSERT_TRUE(run.play(QStringLiteral("click agreeButton")));
    const plan::ApplyResult applied = plan::applyPlan(run.main, plan);
    // There is no wait between applying and checking: applyPlan has to finish its work before it
    // returns.
    EXPECT_FALSE(run.main.isBusy());
    // The process held in the state and the view shown by the window are checked separately, since
    // a plan that stops halfway must leave the two in step.
    EXPECT_EQ(run.main.currentProcess(), GetParam().reached);
    EXPECT_EQ(run.shell.currentViewName().toStdString(), GetParam().reached);
    // The flag must be true exactly for the rows that end on the result screen, including those
    // that got there with a replaced value. Making one side a std::string compares the characters
    // and not the two pointers.
    EXPECT_EQ(applied.reachedResult, GetParam().reached == std::string("Simulatino Result"));
    // The problems are joined so that the expected words may stand in whichever of them. The empty
    // text of the whole-plan row is contained in every string, so that row rests on the screen it
    // reaches.
    EXPECT_TRUE(applied.problems.join(QLatin1Char(' ')).contains(QString::fromUtf8(GetParam().problem)))
        << applied.problems.join(QLatin1Char(' ')).toStdString();
}

// Where a plan stops depends on the choice that fails. A bad series stays on the series screen, a
// bad model or screen aspect on the first data screen, and a bad image aspect on the second. A bad
// lens, size or model name does not stop it: a replacement is used and named, so a size of 5000
// inch becomes 300 inch and the result is still reached.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanOpensAsFarAsItGoes,
    ::testing::Values(
        PartialPlan{"whole-plan", [](Plan&) {}, "Simulatino Result", ""},
        PartialPlan{"unknown-series", [](Plan& p) { p.series = "ZRN-11 Series"; }, "Select Projector Series",
                    "The series \"ZRN-11 Series\" is not in the catalogue."},
        PartialPlan{"path-in-series", [](Plan& p) { p.series = "../../xml/projector.xml"; },
                    "Select Projector Series",
                    "The series \"../../xml/projector.xml\" is not in the catalogue."},
        PartialPlan{"floor-only-series-on-ceiling", [](Plan& p) { p.series = "ZRN-90 Series"; },
                    "Select Projector Series", "is not offered for ceiling installation"},
        PartialPlan{"unknown-model", [](Plan& p) { p.modelId = 999; }, "Input Basic Data 1",
                    "The model \"ZRN-10X\" (id 999) is not in the catalogue for ceiling installation."},
        PartialPlan{"floor-model-on-ceiling", [](Plan& p) { p.modelId = 101; }, "Input Basic Data 1",
                    "(id 101) is not in the catalogue"},
        PartialPlan{"unknown-screen-aspect", [](Plan& p) { p.screenAspect = "../x:1"; }, "Input Basic Data 1",
                    "The screen aspect \"../x:1\" is not offered"},
        PartialPlan{"unknown-image-aspect", [](Plan& p) { p.imageAspect = "7:3"; }, "Input Basic Data 2",
                    "The image aspect \"7:3\" is not offered"},
        PartialPlan{
            "unknown-lens", [](Plan& p) { p.lensId = 77; }, "Simulatino Result",
            "The lens \"ZRN-10X Zoom Lens\" (id 77) is not available; the first available lens is shown."},
        PartialPlan{"size-outside-the-model", [](Plan& p) { p.screenSize = 5000; }, "Simulatino Result",
                    "The screen size 5000 inch is outside what the model takes; 300 inch is used."},
        PartialPlan{"model-name-of-another-model", [](Plan& p) { p.modelName = "ZRN-20Y"; },
                    "Simulatino Result",
                    "The plan names the model \"ZRN-20Y\", but its id 201 is the model \"ZRN-10X\" in the "
                    "catalogue, which is used."}),
    CaseNameOf{});

// Whitespace runs read as one blank: a cell's text may wrap in the PDF.
QString flat(QString text) {
    // Line breaks and tabs count as whitespace too, and both ends are trimmed. An expected text
    // has to pass through here as well as the extracted one, or a label with a double blank would
    // not be found.
    return text.simplified();
}

// Runs a command to its end and returns what it printed. The failures are recorded without
// stopping the test, because a function that returns a value cannot use the fatal assertions; a
// failed run therefore still hands back whatever output there was.
QString runTool(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    EXPECT_TRUE(p.waitForFinished(30000)) << tool.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << tool.toStdString() << ": " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A few shipped models that between them show every kind of report: ceiling and floor, with and
// without the shift range simulation, and the rear-surface models.
std::vector<PlanModel> reportModels() {
    std::vector<PlanModel> chosen;
    // Adds the first shipped model that satisfies the condition and then leaves the lambda, so one
    // call adds at most one model. If nothing matches, the list is simply shorter, which the
    // report test notices by asking for exactly four.
    const auto take = [&](auto pick) {
        for (const PlanModel& m : planModels()) {
            if (pick(m)) {
                chosen.push_back(m);
                return;
            }
        }
    };
    // The four conditions exclude one another, so no model is chosen twice. The two ceiling
    // conditions are kept apart by the variant: "0" here, "5" or "6" in the last.
    take([](const PlanModel& m) { return m.ceiling && m.shiftSim && m.variant == "0"; });
    take([](const PlanModel& m) { return !m.ceiling && m.shiftSim; });
    take([](const PlanModel& m) { return !m.ceiling && !m.shiftSim; });
    take([](const PlanModel& m) { return m.ceiling && (m.variant == "5" || m.variant == "6"); });
    return chosen;
}

TEST(PlanReport, HoldsEveryFigureOfTheResultListAndTheDistanceTableAsSelectableText) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    ASSERT_FALSE(pdftotext.isEmpty())
        << "pdftotext (poppler-utils) is needed; scripts/install-deps.sh installs it";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto models = reportModels();
    // Without this check, a catalogue change that left a kind of report without a model would
    // quietly shrink the test.
    ASSERT_EQ(models.size(), 4u);
    for (const PlanModel& m : models) {
        SCOPED_TRACE(m.id);
        PlannerRun run;
        ASSERT_TRUE(run.walk(m.id));
        // Name and notes are set before detailsOf reads the state, and both are looked for in the
        // finished PDF below.
        run.main.setPlanName("Hall B");
        run.main.setPlanNotes("Beam at 3.2 m");
        const QString path = dir.filePath(QStringLiteral("%1.pdf").arg(m.id));
        // The report is drawn from the state alone: it builds no screen and leaves the state as it was.
        const qsizetype widgets = QApplication::allWidgets().size();
        // The widget count, the process and the lens are noted before the report is written and
        // compared straight after it.
        const std::string process = run.main.currentProcess();
        const int lens = run.main.selectedLensID();
        QString error;
        ASSERT_TRUE(plan::writeReportPdf(run.main, path, plan::detailsOf(run.main), &error))
            << error.toStdString();
        EXPECT_EQ(QApplication::allWidgets().size(), widgets);
        EXPECT_EQ(run.main.currentProcess(), process);
        EXPECT_EQ(run.main.selectedLensID(), lens);

        // In raw mode pdftotext gives the text in the order it was drawn, which keeps the cells of
        // a table row next to each other; the check of whole distance rows below relies on that.
        // The final dash sends the text to standard output.
        const QString text = flat(runTool(pdftotext, {QStringLiteral("-raw"), path, QStringLiteral("-")}));
        for (const char* fixed :
             {"Projector Installation Planner", "Hall B", "Beam at 3.2 m", "Catalogue file of"}) {
            EXPECT_TRUE(text.contains(QString::fromLatin1(fixed))) << fixed;
        }
        for (const plan::ResultSection& section : plan::resultListOf(run.main)) {
            EXPECT_TRUE(text.contains(section.title)) << section.title.toStdString();
            for (const projector::readout::ResultListRecord& row : section.rows) {
                EXPECT_TRUE(text.contains(flat(QString::fromStdString(row.label)))) << row.label;
                // A row holds either one text or a set of sizes. The diagonal, width and height
                // are looked up one by one, so the report is free to set them apart.
                if (const auto* value = std::get_if<std::string>(&row.data)) {
                    EXPECT_TRUE(text.contains(flat(QString::fromStdString(*value)))) << *value;
                } else {
                    const auto& s = std::get<projector::readout::ResultListSizes>(row.data);
                    for (const std::string& v : {s.diagonal, s.width, s.height}) {
                        EXPECT_TRUE(text.contains(flat(QString::fromStdString(v)))) << v;
                    }
                }
            }
        }
        const plan::ReportFigures figures = plan::collectFigures(run.main);
        // One row for each lens of the selected model. The loop below checks just the rows that
        // exist, so a lens left out has to be caught here.
        ASSERT_EQ(figures.distances.rows.size(), run.main.selectedModelLensList().size());
        for (const QStringList& row : figures.distances.rows) {
            // A row reads in order: lens, distance, vertical and horizontal shift.
            EXPECT_TRUE(text.contains(flat(row.join(QLatin1Char(' ')))))
                << row.join(QLatin1Char('|')).toStdString();
        }

        const QString info = runTool(pdfinfo, {path});
        // Takes the number from the "Pages:" line of pdfinfo. With a count of 3, the loop then
        // looks for "page 1 of 3", "page 2 of 3" and "page 3 of 3", so the total printed in the
        // report must agree with the file.
        const QRegularExpressionMatch pages =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
        ASSERT_TRUE(pages.hasMatch());
        const int count = pages.captured(1).toInt();
        EXPECT_GE(count, 2);
        for (int page = 1; page <= count; ++page) {
            EXPECT_TRUE(text.contains(QStringLiteral("page %1 of %2").arg(page).arg(count))) << page;
        }
        // A4 measured in points, rounded to whole ones.
        EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts (A4)"))) << info.toStdString();
    }
}

// A plan applied to Main alone, with no window and no widget, gives the report of the same walk made
// through the screens: the same words and figures on the same pages.
TEST(PlanReport, OfAPlanAppliedWithoutAWindowIsTheReportOfTheWalk) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(pdftotext.isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const PlanModel& m : reportModels()) {
        SCOPED_TRACE(m.id);
        const QString walked = dir.filePath(QStringLiteral("walked.pdf"));
        const QString applied = dir.filePath(QStringLiteral("applied.pdf"));
        Plan plan;
        plan::ReportDetails details;
        QString error;
        {
            PlannerRun run;
            ASSERT_TRUE(run.walk(m.id));
            // Steps back from the list to the result screen, which is also where applyPlan ends,
            // so both reports are drawn from the same point of the walk.
            run.main.back();
            plan = planOf(run.main);
            // The same details go into both reports, so a difference between them can only come
            // from the planner's state.
            details = plan::detailsOf(run.main);
            ASSERT_TRUE(plan::writeReportPdf(run.main, walked, details, &error)) << error.toStdString();
        }
        // Counted after the walked planner and its window are gone. An equal count at the end
        // shows that neither applying the plan nor writing the report left a widget behind.
        const qsizetype widgets = QApplication::allWidgets().size();
        Main main(QStringLiteral(PLANNER_SOURCE_DIR "/data"));
        const plan::ApplyResult result = plan::applyPlan(main, plan);
        ASSERT_TRUE(result.reachedResult) << result.problems.join(QLatin1Char(' ')).toStdString();
        ASSERT_TRUE(plan::writeReportPdf(main, applied, details, &error)) << error.toStdString();
        EXPECT_EQ(QApplication::allWidgets().size(), widgets);
        // Layout mode keeps the positions on the page as columns of blanks, so a figure that moved
        // shows up as well as one that changed.
        const QString text = runTool(pdftotext, {QStringLiteral("-layout"), applied, QStringLiteral("-")});
        // Two empty outputs would also be equal; this makes sure there is text to compare.
        EXPECT_TRUE(text.contains(QStringLiteral("page 1 of")));
        EXPECT_EQ(text, runTool(pdftotext, {QStringLiteral("-layout"), walked, QStringLiteral("-")}));
    }
}

// The installation distance stands among the report's inputs as the projection distance screen
// shows it: the typed distance, or the figure the screen computes in its place, under the screen's
// caption; a model whose screen shows neither has none. The expected figures are those of the
// reports made from the screens themselves.
TEST(PlanReport, NamesTheInstallationDistanceAsTheDistanceScreenShowsIt) {
    // Models 221 and 105 show a single distance, 219 and 120 a range, and 101 has no such input at
    // all.
    const struct {
        int model;
        const char* caption;  // empty: no installation distance among the inputs
        const char* value;
    } cases[] = {
        {221, "Ceiling to top of image", "1 m"},
        {105, "Floor to bottom of image", "1 m"},
        {219, "Top edge of image to projector", "0.23 to 0.3 m"},
        {120, "Bottom edge of image to top of projector", "0.21 to 0.28 m"},
        {101, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        PlannerRun run;
        ASSERT_TRUE(run.walk(c.model));
        const plan::ReportFigures figures = plan::collectFigures(run.main);
        std::vector<plan::Figure> distances;
        for (const plan::Figure& f : figures.inputs) {
            // Picks the distance by words in its caption, with case respected. "Ceiling to top of
            // image" matches the first test and "Top edge of image to projector" both, but a
            // figure is added once either way. The exact count below fails if another input's
            // caption starts to match.
            if (f.caption.contains(QLatin1String(" of image")) ||
                f.caption.contains(QLatin1String("projector"))) {
                distances.push_back(f);
            }
        }
        if (*c.caption == '\0') {
            EXPECT_TRUE(distances.empty());
            continue;
        }
        ASSERT_EQ(distances.size(), 1u);
        EXPECT_EQ(distances[0].caption, QString::fromLatin1(c.caption));
        EXPECT_EQ(distances[0].value, QString::fromLatin1(c.value));
    }
}

struct Paper {
    const char* name;
    QLocale locale;
    QPageSize::PageSizeId size;
};

class ReportPaper : public ::testing::TestWithParam<Paper> {};

// The country decides, not the language: French in Canada gives Letter, while English in the
// United Kingdom gives A4. The C locale, which names no country, gives A4.
TEST_P(ReportPaper, FollowsTheLocale) {
    EXPECT_EQ(plan::pageSizeFor(GetParam().locale), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportPaper,
    ::testing::Values(
        Paper{"united-states", QLocale(QLocale::English, QLocale::UnitedStates), QPageSize::Letter},
        Paper{"canada", QLocale(QLocale::French, QLocale::Canada), QPageSize::Letter},
        Paper{"germany", QLocale(QLocale::German, QLocale::Germany), QPageSize::A4},
        Paper{"united-kingdom", QLocale(QLocale::English, QLocale::UnitedKingdom), QPageSize::A4},
        Paper{"c-locale", QLocale::c(), QPageSize::A4}),
    CaseNameOf{});

struct Headless {
    int exitCode;
    QString out;
    QString err;
};

// How the planner's standard output is given to it.
enum class Output { Read, Full, Closed };

// The planner run as on a machine without a display: no display and no platform named for Qt.
Headless runPlanner(const QStringList& args, const QString& runtimeDir, Output output = Output::Read) {
    // Starts the real program as a child process and waits for it, so that exit status, standard
    // output and standard error can be checked together.
    QProcess p;
    // Without a runtime folder Qt notes one on standard error, which must hold only the message.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    // These are removed even if the machine running the tests sets them, since an inherited
    // platform name or display would let the window open.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(name));
    }
    // The leak checker crashes at the child's exit on a stale dynamic thread-local block some library
    // leaves behind (a fault of the checker, not of the planner). Applying the plan and the report are
    // leak-checked in this process by the tests above; the child runs without the leak check.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    // Has to come before the start, because a process takes its environment when it is launched.
    p.setProcessEnvironment(env);
    // The device /dev/full refuses every write with "No space left on device", the reason the
    // message is expected to give. With the output sent there, the text returned as standard
    // output is empty.
    if (output == Output::Full) {
        p.setStandardOutputFile(QStringLiteral("/dev/full"));
    }
    // The shell closes standard output and then replaces itself with the planner, so the exit
    // status is the planner's own. The first argument after the script becomes $0, here the
    // program, and the rest arrive unchanged as "$@", blanks included.
    if (output == Output::Closed) {
        p.start(QStringLiteral("/bin/sh"),
                QStringList{QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\" >&-"),
                            QStringLiteral(PLANNER_PROGRAM)} +
                    args);
    } else {
        p.start(QStringLiteral(PLANNER_PROGRAM), args);
    }
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// With no arguments the planner wants its window. Status 2 sets this apart from a report that
// failed, which ends with 1.
TEST(PlannerWithoutDisplay, SaysSoInOneLineAndEndsWithStatusTwo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Headless run = runPlanner({}, dir.path());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err, QStringLiteral("projector-planner: no display for the window (neither DISPLAY nor "
                                      "WAYLAND_DISPLAY is set)\n"));
}

TEST(PlanReportCommand, WritesTheReportOrSaysInOneLineWhatIsWrong) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString planPath = dir.filePath(QStringLiteral("hall.plan.json"));
    QString error;
    ASSERT_TRUE(writePlanFile(planPath, ceilingPlan(), &error));

    // A dash in place of the report file asks for the report as text on standard output, with its
    // fields separated by tabs.
    const Headless text = runPlanner({QStringLiteral("--report"), planPath, QStringLiteral("-")}, dir.path());
    EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.startsWith(QStringLiteral("Model\tZRN-10X\nLens\tZRN-10X Zoom Lens\n")));
    // A range is written twice: once as shown, "6 to 7.21 m", and then split into its low end 6,
    // its high end 7.21 and the unit m, so a script can use the numbers without taking the text
    // apart.
    EXPECT_TRUE(text.out.contains(
        QStringLiteral("Calculation Results\tProjection distance\t6 to 7.21 m\t6\t7.21\tm\n")))
        << text.out.toStdString();

    const QString pdf = dir.filePath(QStringLiteral("hall.pdf"));
    const Headless report = runPlanner({QStringLiteral("--report"), planPath, pdf}, dir.path());
    EXPECT_EQ(report.exitCode, 0) << report.err.toStdString();
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The first five bytes of a PDF file; the contents are checked by the report tests above.
    EXPECT_TRUE(written.read(5) == "%PDF-");

    const QString broken = dir.filePath(QStringLiteral("broken.plan.json"));
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Forty bytes end in the middle of the plan, so what is left is not complete JSON.
        f.write(planToJson(ceilingPlan()).left(40));
    }
    Plan elsewhere = ceilingPlan();
    elsewhere.modelId = 999;
    const QString unknown = dir.filePath(QStringLiteral("unknown.plan.json"));
    ASSERT_TRUE(writePlanFile(unknown, elsewhere, &error));
    // Three ways to fail: a file that cannot be parsed, one that parses but names a model the
    // catalogue lacks, and one that does not exist. They share the status, the empty standard
    // output and a message of one line that begins with the program and the path.
    for (const QString& bad : {broken, unknown, dir.filePath(QStringLiteral("absent.plan.json"))}) {
        const Headless failed =
            runPlanner({QStringLiteral("--report"), bad, QStringLiteral("-")}, dir.path());
        EXPECT_EQ(failed.exitCode, 1) << bad.toStdString();
        EXPECT_TRUE(failed.out.isEmpty());
        EXPECT_TRUE(failed.err.startsWith(QStringLiteral("projector-planner: ") + bad + QStringLiteral(": ")))
            << failed.err.toStdString();
        EXPECT_EQ(failed.err.count(QLatin1Char('\n')), 1) << failed.err.toStdString();
    }
}

TEST(PlanReportCommand, WritesOnlyWhereAWholeReportCanGoAndSaysWhereItCannot) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString planPath = dir.filePath(QStringLiteral("hall.plan.json"));
    QString error;
    ASSERT_TRUE(writePlanFile(planPath, ceilingPlan(), &error));
    QFile planFile(planPath);
    ASSERT_TRUE(planFile.open(QIODevice::ReadOnly));
    // The bytes of the plan before any run, compared at the end to show that the attempt to write
    // a report onto it changed nothing.
    const QByteArray plan = planFile.readAll();
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    // No process holds the other end of the pipe, so a plain open for reading or writing would
    // block. The planner has to look at the kind of file first, or the run would end in the
    // timeout of runPlanner.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    Plan noDistance = ceilingPlan();
    // The file itself can be written and read. When a report is asked for, a replaced value counts
    // as a failure, so the message about the starting distance of 1 m comes with status 1 and no
    // report.
    noDistance.distance = std::nan("");
    const QString noDistancePath = dir.filePath(QStringLiteral("nodistance.plan.json"));
    ASSERT_TRUE(writePlanFile(noDistancePath, noDistance, &error));

    struct Case {
        const char* name;
        QStringList args;
        Output output;
        QString err;  // the one line on standard error
    };
    const QString program = QStringLiteral("projector-planner: ");
    const Case cases[] = {
        {"report-onto-its-plan",
         {QStringLiteral("--report"), planPath, planPath},
         Output::Read,
         program + planPath +
             QStringLiteral(": cannot be written (it is the plan the report is made from)\n")},
        {"report-onto-a-pipe",
         {QStringLiteral("--report"), planPath, pipe},
         Output::Read,
         program + pipe + QStringLiteral(": cannot be written (it is not a regular file)\n")},
        {"plan-that-is-a-pipe",
         {QStringLiteral("--report"), pipe, QStringLiteral("-")},
         Output::Read,
         program + pipe + QStringLiteral(": cannot be read (it is not a regular file)\n")},
        {"full-standard-output",
         {QStringLiteral("--report"), planPath, QStringLiteral("-")},
         Output::Full,
         program + QStringLiteral("standard output: cannot take the report (No space left on device)\n")},
        {"closed-standard-output",
         {QStringLiteral("--report"), planPath, QStringLiteral("-")},
         Output::Closed,
         program + QStringLiteral("standard output: cannot take the report (it is closed)\n")},
        {"distance-that-is-no-number",
         {QStringLiteral("--report"), noDistancePath, QStringLiteral("-")},
         Output::Read,
         program + noDistancePath +
             QStringLiteral(": is not reported: The distance of the plan is no number; the starting distance "
                            "1 m is used.\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Headless failed = runPlanner(c.args, dir.path(), c.output);
        EXPECT_EQ(failed.exitCode, 1);
        // The whole of standard error is compared, so an extra line from a library fails the case
        // as well.
        EXPECT_EQ(failed.err, c.err);
        EXPECT_TRUE(failed.out.isEmpty());
    }
    // The earlier read left the position at the end, so the file is rewound before it is read
    // again.
    ASSERT_TRUE(planFile.seek(0));
    EXPECT_EQ(planFile.readAll(), plan);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &info), 0);
    // The pipe must still be a pipe, and not have been replaced by a regular file of the same
    // name.
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST(PlanReport, AnExportOntoAFullDiskKeepsTheEarlierReport) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PlannerRun run;
    ASSERT_TRUE(run.walk(221));
    const QString pdf = dir.filePath(QStringLiteral("hall.pdf"));
    ASSERT_TRUE(run.actions().exportPdf(pdf));
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray before = written.readAll();
    // The largest file the process may write stands in for a full disk (its signal ignored).
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    // A write beyond the limit normally ends the process with the signal; with the signal ignored
    // the write fails with "File too large", the reason expected in the notice. Just the soft
    // limit is lowered, because a process without privileges may raise it again up to the hard
    // one.
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    // In bytes, and smaller than either the report or the plan, so both writes must fail.
    small.rlim_cur = 200;
    ::setrlimit(RLIMIT_FSIZE, &small);
    // Both outcomes are kept in variables and checked after the limit and the signal handler are
    // restored, so that the checks and whatever they write run under normal conditions.
    const bool exported = run.actions().exportPdf(pdf);
    // The name is given without an ending; the notice shows that the planner completes it to
    // hall.plan.json. As the later of the two actions, this is the one whose message is left in
    // the notice.
    const bool saved = run.actions().savePlan(dir.filePath(QStringLiteral("hall")));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, handler);
    EXPECT_FALSE(exported);
    EXPECT_FALSE(saved);
    EXPECT_EQ(run.actions().notice()->text(),
              QStringLiteral("The plan hall.plan.json cannot be written (File too large)."));
    ASSERT_TRUE(written.seek(0));
    EXPECT_EQ(written.readAll(), before);
    // Hidden files are listed too, so a temporary file left by either failed write would be found,
    // as would a partly written plan.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("hall.pdf")});
}

}  // namespace
}  // namespace projector::testing
