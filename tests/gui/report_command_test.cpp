// The headless report as a person runs it: `projector-planner --report PLAN -` and
// `--report PLAN OUT.pdf` over hand-written plans, compared with literal texts. The figures are those
// of the recorded full walk (tests/data/walk/) for the same choices, or worked by hand beside the
// case; nothing here asks the planner's own code what to expect.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "case_names.h"
#include "plan_fixture.h"

namespace projector::testing {
namespace {

// What a finished child process left behind. runProgram fills it by position, so the order of the
// members must match its return statement: exit code, standard output, standard error.
struct ProgramRun {
    // The -1 stays only in a run that nothing filled; runProgram always puts the exit code that
    // QProcess reports in its place.
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a program to its end and collects both output streams, for the planner as well as for
// pdftotext. The arguments go to the child as a list and pass no shell, so a path with a blank in
// it needs no quoting.
ProgramRun runProgram(const QString& program, const QStringList& args, const QString& runtimeDir) {
    QProcess p;
    // The child's environment starts as a copy of the test's own, because setProcessEnvironment
    // replaces the whole set: a fresh one would lose PATH and whatever else the programs need to
    // start.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without a runtime folder Qt notes one on standard error, which must hold only the message.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    // The leak checker trips at the child's exit over a library's stale thread-local block; the
    // report is leak-checked in process by the plan tests.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    // This has to come before start(), which hands the environment to the child. The sanitizer
    // option was appended after those already set because the last one given wins; with the
    // variable unset the value is just ":detect_leaks=0".
    p.setProcessEnvironment(env);
    p.start(program, args);
    // The wait is limited to 60000 ms, so a child that hangs fails the test instead of blocking
    // the suite. It is an EXPECT because ASSERT returns without a value and cannot stand in a
    // function that returns a ProgramRun.
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    // QProcess keeps the two channels apart by default and goes on buffering them while it waits,
    // so both are complete here. The bytes are decoded as UTF-8.
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// A plan of the shipped ceiling model "ZRN-20U" (205) with the choices the wizard starts with, and a
// name and notes that hold a tab each; a case changes what it is about.
QJsonObject basePlan() {
    // The keys tie together. "screenSize" is the diagonal in inches whatever the unit and
    // direction say; those two only choose how the size is read out. "fixedPosition" is in
    // "fixedUnit", "distance" in "unit". The 2.21 is the image centre: a 200-inch 16:10 screen is
    // 4.308 m wide, a 16:9 image of that width is 2.423 m high, and 1 + 2.423 / 2 = 2.21. In the
    // expected Inputs, fit "1" reads "Fill the screen", "2" "Fit to screen width" and "3" "Fit to
    // screen height".
    return QJsonObject{
        {QStringLiteral("format"), QStringLiteral("projector-installation-plan")},
        {QStringLiteral("version"), 1},
        {QStringLiteral("installation"), QStringLiteral("Ceiling")},
        {QStringLiteral("series"), QStringLiteral("ZRN-20 Series")},
        {QStringLiteral("modelId"), 205},
        {QStringLiteral("modelName"), QStringLiteral("ZRN-20U")},
        {QStringLiteral("screenAspect"), QStringLiteral("16:10")},
        {QStringLiteral("screenSize"), 200},
        {QStringLiteral("screenSizeUnit"), QStringLiteral("I")},
        {QStringLiteral("screenSizeDirection"), QStringLiteral("D")},
        {QStringLiteral("imageAspect"), QStringLiteral("16:9")},
        {QStringLiteral("fit"), QStringLiteral("2")},
        {QStringLiteral("distance"), 1},
        {QStringLiteral("unit"), QStringLiteral("M")},
        {QStringLiteral("fixedDirection"), QStringLiteral("Fixed Vertical")},
        {QStringLiteral("fixedPosition"), 2.21},
        {QStringLiteral("fixedUnit"), QStringLiteral("M")},
        {QStringLiteral("lensId"), 1},
        {QStringLiteral("lensName"), QStringLiteral("ZRN-20U Zoom Lens")},
        {QStringLiteral("planName"), QStringLiteral("Hall\tB")},
        {QStringLiteral("notes"), QStringLiteral("Beam\tat 3.2 m")},
    };
}

// The shipped floor model "ZRN-10X" (101), without lens shift or shift simulation.
QJsonObject floorZrn10x(QJsonObject p) {
    // The plan is taken by value, so the caller's object stays as it was and the result must be
    // assigned or passed on. Screen and image are both 4:3, so with fit "1" the image is exactly
    // as large as the screen. The distance of 1 m stays in the plan, but the reports expected for
    // this model have no line for it.
    p[QStringLiteral("installation")] = QStringLiteral("Floor");
    p[QStringLiteral("series")] = QStringLiteral("ZRN-10 Series");
    p[QStringLiteral("modelId")] = 101;
    p[QStringLiteral("modelName")] = QStringLiteral("ZRN-10X");
    p[QStringLiteral("screenAspect")] = QStringLiteral("4:3");
    p[QStringLiteral("imageAspect")] = QStringLiteral("4:3");
    p[QStringLiteral("fit")] = QStringLiteral("1");
    // Null stands for a plan without a fixed position. The expected reports then hold no "Fixed
    // Vertical" input and no line for the lens centre, although "fixedDirection" is still in the
    // plan.
    p[QStringLiteral("fixedPosition")] = QJsonValue::Null;
    p[QStringLiteral("lensName")] = QStringLiteral("ZRN-10X Zoom Lens");
    return p;
}

// Saves the plan as NAME.plan.json in the given folder and returns its path. The file goes away
// with the folder, so the QTemporaryDir must outlive every run that reads it. The name also shows
// up in messages: "beyond" becomes "beyond.plan.json" in the window's notice.
QString writePlan(const QTemporaryDir& dir, const std::string& name, const QJsonObject& plan) {
    const QString path = dir.filePath(QString::fromStdString(name) + QStringLiteral(".plan.json"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes may still sit in QFile's buffer after this call. The destructor flushes and closes
    // the file when the function returns, so a child started afterwards reads the whole plan.
    f.write(QJsonDocument(plan).toJson());
    return path;
}

// The path is a macro that must expand to a plain string literal, since QStringLiteral takes
// nothing else. The same holds for the data folder below, where the compiler joins two adjacent
// literals.
const QString kProgram = QStringLiteral(PLANNER_PROGRAM);
// Given with --data in every run here except the one of the tab case, which brings a catalogue of
// its own. The expected figures belong to this data: a change to a model or lens used below
// changes them.
const QString kShippedData = QStringLiteral(PLANNER_SOURCE_DIR "/data");

// The four lines of "ZRN-20U"'s projector dimensions, the same for every choice.
#define ZRN20U_DIMENSIONS                                                                                \
    "Projector Dimensions\t1 Bottom of the cabinet - Center of the lens\t70 mm(2.76 inch)\t70\t70\tmm\n" \
    "Projector Dimensions\t2 The nearest mount hole to lens - Front of the lens\t80 mm(3.15 "            \
    "inch)\t80\t80\tmm\n"                                                                                \
    "Projector Dimensions\t3 The nearest mount hole to lens - Center of the lens\t30 mm(1.18 "           \
    "inch)\t30\t30\tmm\n"                                                                                \
    "Projector Dimensions\t4 Front of the lens - Front of the cabinet\t20 mm\t20\t20\tmm\n"

// One row of the parametrised test: how to change the base plan, and the three literal texts the
// program must then produce. The texts are plain pointers, so they have to point at string
// literals or at something else that lives as long as the test program.
struct ReportCase {
    // Also the stem of the plan's file name, so it must be unique among the cases and hold only
    // characters a file name may have.
    const char* name;
    // Gets a fresh basePlan() and returns the plan to write. A case that changes nothing returns
    // its argument as it came.
    std::function<QJsonObject(QJsonObject)> plan;
    // A head of label and value, an empty line, then a table of six cells a row parted by tabs. A
    // single figure stands in both From and To, as in "2.69 m, 2.69, 2.69, m"; a range puts its
    // ends there. Rows that hold words leave the last three cells empty, and the throw ratio,
    // having no unit, leaves only the last one empty.
    const char* text;    // what `--report PLAN -` writes
    const char* inputs;  // the Inputs section of the PDF, blanks run together
    const char* table;   // the projection distance table of the PDF, from its heading on
};

// GoogleTest finds this function by the type's namespace and uses it to name the parameter in its
// messages. Without it a failure would print the raw bytes of the struct, so it has to stay in the
// same namespace as ReportCase.
void PrintTo(const ReportCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds no state and only carries the parameter. The plain TESTs below use the same suite name
// without deriving from it; that does not clash because the instantiated suite is called
// "Cases/ReportOfAPlan". A filter of "ReportOfAPlan.*" therefore runs only the plain ones, and
// "*ReportOfAPlan*" runs all.
class ReportOfAPlan : public ::testing::TestWithParam<ReportCase> {};

// Runs the program twice over the same plan file, once to standard output and once to a PDF, and
// turns the PDF back into text with pdftotext. The text report must match as a whole; of the PDF
// the Inputs section, the start of the lens table, the plan name and the notes are compared.
TEST_P(ReportOfAPlan, WritesTheLiteralFiguresAsTextAndAsPdf) {
    const ReportCase& c = GetParam();
    // findExecutable searches PATH and gives an empty string when it finds nothing. The test then
    // fails rather than being skipped, so a machine without the tool cannot pass by leaving the
    // PDF unread.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(pdftotext.isEmpty())
        << "pdftotext (poppler-utils) is needed; scripts/install-deps.sh installs it";
    // Holds the plan and the PDF and serves as the child's runtime folder too. Qt wants that
    // folder open to its owner alone, which is how QTemporaryDir creates it. It is removed at the
    // end of the test.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Every case starts from a new base plan, so no case can see the changes of another and their
    // order does not matter.
    const QString plan = writePlan(dir, c.name, c.plan(basePlan()));

    // The "-" in place of a file name sends the report to standard output as text.
    const ProgramRun text = runProgram(
        kProgram,
        {QStringLiteral("--data"), kShippedData, QStringLiteral("--report"), plan, QStringLiteral("-")},
        dir.path());
    // A failed run ends the test here, with the program's own message, since comparing its output
    // would only add noise.
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    // The whole text is compared, so a new row, a changed order or another rounding breaks each
    // case it touches. Both sides are UTF-8 std::strings, for which GoogleTest prints a
    // line-by-line difference.
    EXPECT_EQ(text.out.toStdString(), c.text);

    // A path instead of "-" makes the same command write the PDF form.
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const ProgramRun written =
        runProgram(kProgram, {QStringLiteral("--data"), kShippedData, QStringLiteral("--report"), plan, pdf},
                   dir.path());
    ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
    // With -raw the words come in the order in which the PDF draws them, not arranged by their
    // place on the page, so a change to the drawing order changes this text. simplified() then
    // turns each run of blanks, tabs and line ends into one blank, so it does not matter where a
    // line wraps. If nothing could be read, the check for the headings below fails.
    const QString shown =
        runProgram(pdftotext, {QStringLiteral("-raw"), pdf, QStringLiteral("-")}, dir.path())
            .out.simplified();
    // The blanks around the heading keep it from matching inside a longer word. The heading cannot
    // be the very first word of the text either, as the search needs a blank before it.
    const qsizetype inputsAt = shown.indexOf(QStringLiteral(" Inputs "));
    const qsizetype resultAt = shown.indexOf(QStringLiteral(" Result: "));
    // Both headings must be there and in this order; otherwise mid() below would get a wrong start
    // or a negative length, which it takes as "to the end".
    ASSERT_TRUE(inputsAt >= 0 && resultAt > inputsAt) << shown.toStdString();
    // The cut leaves out the blank before each heading. With inputsAt 10 and resultAt 50 it takes
    // 39 characters from position 11, which end at 49, just before the blank at 50.
    EXPECT_EQ(shown.mid(inputsAt + 1, resultAt - inputsAt - 1).toStdString(), c.inputs);
    // The start of this heading is the same in every case; the screen size that follows it differs
    // and is part of the expected table text.
    const qsizetype tableAt = shown.indexOf(QStringLiteral("Projection distance of every lens"));
    ASSERT_GE(tableAt, 0) << shown.toStdString();
    // Only the beginning is compared, so a case does not fix what the PDF prints after the table.
    EXPECT_TRUE(shown.mid(tableAt).startsWith(QString::fromUtf8(c.table)))
        << shown.mid(tableAt).toStdString();
    // The tab of the name and notes reads as a blank.
    EXPECT_TRUE(shown.contains(QStringLiteral("Hall B Report date"))) << shown.toStdString();
    // No case changes the plan name or the notes, so these two checks hold the same literals for
    // all of them.
    EXPECT_TRUE(shown.contains(QStringLiteral("Notes Beam at 3.2 m"))) << shown.toStdString();
}

// Ceiling, "ZRN-80WU" (221), 200-inch 16:10 screen, 0.5 m to the image top, the folded lens: its
// lens centre would sit 0.5 - (0.0025 x 200 + 0.05) = -0.05 m from the ceiling. The text and the
// PDF keep the figure and say so in one sentence, after the throw ratio (1.67 m over 4.31 m).
TEST(ReportOfAPlan, SaysWhenTheLensWouldBeAboveTheCeiling) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(pdftotext.isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QJsonObject p = basePlan();
    p[QStringLiteral("series")] = QStringLiteral("ZRN-80 Series");
    p[QStringLiteral("modelId")] = 221;
    p[QStringLiteral("modelName")] = QStringLiteral("ZRN-80WU");
    // The image has the aspect of the screen, hence fit "1" in place of the base plan's fit to the
    // width.
    p[QStringLiteral("imageAspect")] = QStringLiteral("16:10");
    p[QStringLiteral("fit")] = QStringLiteral("1");
    p[QStringLiteral("distance")] = 0.5;
    // The image centre for this plan: the 16:10 image is 2.692 m high, and 0.5 + 2.692 / 2 =
    // 1.846, of which the panel's value keeps two decimals.
    p[QStringLiteral("fixedPosition")] = 1.84;
    p[QStringLiteral("lensId")] = 7;
    p[QStringLiteral("lensName")] = QStringLiteral("ZRNL-7150");
    const QString plan = writePlan(dir, "folded-lens-above-the-ceiling", p);
    // Both figures follow from the lens's offset of 0.0025 x 200 + 0.05 = 0.55 m above the image
    // top. At 0.5 m the centre is 0.05 m too high, and at 0.55 m it would be level with the
    // ceiling, the least distance the sentence names.
    const std::string sentence =
        "The lens centre would be 0.05 m above the ceiling: hang the image at least 0.55 m below it for this "
        "lens.";

    const ProgramRun text = runProgram(
        kProgram,
        {QStringLiteral("--data"), kShippedData, QStringLiteral("--report"), plan, QStringLiteral("-")},
        dir.path());
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    const std::string out = text.out.toStdString();
    // The figure keeps its minus sign in the table, while the sentence gives the amount without
    // it. Only the rows in question are searched for, each with its line end, so the rest of this
    // report is left open. The next search spans two rows in one string and so also fixes that the
    // note comes straight after the throw ratio.
    EXPECT_NE(out.find("Calculation Results\tCeiling - Center of the lens\t-0.05 m\t-0.05\t-0.05\tm\n"),
              std::string::npos);
    // The sentence is no number: its From, To and Unit cells stay empty.
    EXPECT_NE(out.find("Calculation Results\tThrow ratio\t0.39\t0.39\t0.39\t\n"
                       "Calculation Results\tSet-up note\t" +
                       sentence + "\t\t\t\n"),
              std::string::npos)
        << out;

    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    // Only the exit code matters here, as the report itself goes into the file.
    ASSERT_EQ(
        runProgram(kProgram, {QStringLiteral("--data"), kShippedData, QStringLiteral("--report"), plan, pdf},
                   dir.path())
            .exitCode,
        0);
    // The sentence is long enough to wrap on the page; simplified() joins the lines again so that
    // it can be looked for in one piece.
    const QString shown =
        runProgram(pdftotext, {QStringLiteral("-raw"), pdf, QStringLiteral("-")}, dir.path())
            .out.simplified();
    EXPECT_TRUE(shown.contains(QStringLiteral("Set-up note ") + QString::fromStdString(sentence)))
        << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportOfAPlan,
    ::testing::Values(
        // Ceiling, shift simulation, variant "0": walk 205, "vertical, lens 0, list".
        ReportCase{
            "ceiling-shift-simulation", [](QJsonObject p) { return p; },
            "Model\tZRN-20U\n"
            "Lens\tZRN-20U Zoom Lens\n"
            "Screen size\t200 inch diagonal\n"
            "Ceiling to top of image\t1 m\n"
            "Ceiling to lens centre\t2.21 m\n"
            "Unit\tm\n"
            "\n"
            "Section\tItem\tValue\tFrom\tTo\tUnit\n"
            "Projector Dimensions\tModel Name\tZRN-20U/4K UHD 5500lm\t\t\t\n" ZRN20U_DIMENSIONS
            "Projector Dimensions\tScreen size (Diagonal)\t5.08 m\t5.08\t5.08\tm\n"
            "Projector Dimensions\tScreen size (Width)\t4.31 m\t4.31\t4.31\tm\n"
            "Projector Dimensions\tScreen size (Height)\t2.69 m\t2.69\t2.69\tm\n"
            "Projector Dimensions\tProjection image size (Diagonal)\t4.94 m\t4.94\t4.94\tm\n"
            "Projector Dimensions\tProjection image size (Width)\t4.31 m\t4.31\t4.31\tm\n"
            "Projector Dimensions\tProjection image size (Height)\t2.42 m\t2.42\t2.42\tm\n"
            "Lens\tModel Name\tZRN-20U Zoom Lens\t\t\t\n"
            "Lens\tLens Adapter\t  -  \t\t\t\n"
            "Calculation Results\tProjection distance\t5.58 to 8.93 m\t5.58\t8.93\tm\n"
            "Calculation Results\tCeiling - Center of the lens\t2.21 m\t2.21\t2.21\tm\n"
            "Calculation Results\tCeiling - Top of the projected image\t1 m\t1\t1\tm\n"
            "Calculation Results\tCeiling - Center of the projected image\t2.21 m\t2.21\t2.21\tm\n"
            "Calculation Results\tCenter of the projected image - Center of the lens\t-0.64 to 0.64 "
            "m\t-0.64\t0.64\tm\n"
            "Calculation Results\tThe nearest mount hole to lens - Center of the projected image\t5.66 to "
            "9.01 m\t5.66\t9.01\tm\n"
            "Calculation Results\tThrow ratio\t1.3 to 2.07\t1.3\t2.07\t\n",
            "Inputs Installation Ceiling Series ZRN-20 Series Model ZRN-20U Screen aspect 16:10 Screen size "
            "200 inch diagonal Image aspect 16:9 Image fit Fit to screen width Ceiling to top of image 1 m "
            "Fixed Vertical 2.21 m Lens ZRN-20U Zoom Lens",
            "Projection distance of every lens at 200 inch diagonal Lens Projection distance (m) Vertical "
            "lens shift, lens centre position (m) Horizontal lens shift (m) ZRN-20U Zoom Lens 5.58 to 8.93 "
            "0.87 to 2.57 -0.64 to 0.64"},
        // Floor, shift simulation: walk 105, "vertical, lens 0, list".
        ReportCase{
            "floor-shift-simulation",
            [](QJsonObject p) {
                // The sizes and distances are those of the ceiling case, now measured from the
                // floor to the bottom of the image. What differs is the wording, and the numbered
                // mount dimensions and the mount hole row are absent.
                p[QStringLiteral("installation")] = QStringLiteral("Floor");
                // The id has to change along with the installation: 105 is the floor model and 205
                // the ceiling one, both with the same name and series.
                p[QStringLiteral("modelId")] = 105;
                return p;
            },
            "Model\tZRN-20U\n"
            "Lens\tZRN-20U Zoom Lens\n"
            "Screen size\t200 inch diagonal\n"
            "Floor to bottom of image\t1 m\n"
            "Floor to lens centre\t2.21 m\n"
            "Unit\tm\n"
            "\n"
            "Section\tItem\tValue\tFrom\tTo\tUnit\n"
            "Projector Dimensions\tModel Name\tZRN-20U/4K UHD 5500lm\t\t\t\n"
            "Projector Dimensions\tScreen size (Diagonal)\t5.08 m\t5.08\t5.08\tm\n"
            "Projector Dimensions\tScreen size (Width)\t4.31 m\t4.31\t4.31\tm\n"
            "Projector Dimensions\tScreen size (Height)\t2.69 m\t2.69\t2.69\tm\n"
            "Projector Dimensions\tProjection image size (Diagonal)\t4.94 m\t4.94\t4.94\tm\n"
            "Projector Dimensions\tProjection image size (Width)\t4.31 m\t4.31\t4.31\tm\n"
            "Projector Dimensions\tProjection image size (Height)\t2.42 m\t2.42\t2.42\tm\n"
            "Lens\tModel Name\tZRN-20U Zoom Lens\t\t\t\n"
            "Lens\tLens Adapter\t  -  \t\t\t\n"
            "Calculation Results\tProjection distance\t5.58 to 8.93 m\t5.58\t8.93\tm\n"
            "Calculation Results\tFloor - Center of the lens\t2.21 m\t2.21\t2.21\tm\n"
            "Calculation Results\tFloor - Bottom of the projected image\t1 m\t1\t1\tm\n"
            "Calculation Results\tFloor - Center of the projected image\t2.21 m\t2.21\t2.21\tm\n"
            "Calculation Results\tCenter of the projected image - Center of the lens\t-0.64 to 0.64 "
            "m\t-0.64\t0.64\tm\n"
            "Calculation Results\tThrow ratio\t1.3 to 2.07\t1.3\t2.07\t\n",
            "Inputs Installation Floor Series ZRN-20 Series Model ZRN-20U Screen aspect 16:10 Screen size "
            "200 inch diagonal Image aspect 16:9 Image fit Fit to screen width Floor to bottom of image 1 m "
            "Fixed Vertical 2.21 m Lens ZRN-20U Zoom Lens",
            "Projection distance of every lens at 200 inch diagonal Lens Projection distance (m) Vertical "
            "lens shift, floor to lens centre (m) Horizontal lens shift (m) ZRN-20U Zoom Lens 5.58 to 8.93 "
            "0.87 to 2.57 -0.64 to 0.64"},
        // Floor without shift simulation: walk 101, "start, lens 0, list"; the size read-out in metres
        // of the width: 200 inch at 4:3 is 160 inch wide, 4.064 m, shown 4.06.
        ReportCase{
            "floor-without-simulation-width-in-metres",
            [](QJsonObject p) {
                // The helper works on a copy, so its result is assigned back before the read-out
                // is changed.
                p = floorZrn10x(p);
                // Unit and direction change how the size is read out, in the head, the Inputs and
                // the table heading. The size itself is still 200, so the diagonal row stays at
                // 5.08 m. The distances do not move either: 6 / 4.064 = 1.476, shown as 1.48. A
                // lens without shift has NA in both shift columns.
                p[QStringLiteral("screenSizeUnit")] = QStringLiteral("M");
                p[QStringLiteral("screenSizeDirection")] = QStringLiteral("W");
                return p;
            },
            "Model\tZRN-10X\n"
            "Lens\tZRN-10X Zoom Lens\n"
            "Screen size\t4.06 m width\n"
            "Unit\tm\n"
            "\n"
            "Section\tItem\tValue\tFrom\tTo\tUnit\n"
            "Projector Dimensions\tModel Name\tZRN-10X/XGA 3600lm\t\t\t\n"
            "Projector Dimensions\tScreen size (Diagonal)\t5.08 m\t5.08\t5.08\tm\n"
            "Projector Dimensions\tScreen size (Width)\t4.06 m\t4.06\t4.06\tm\n"
            "Projector Dimensions\tScreen size (Height)\t3.05 m\t3.05\t3.05\tm\n"
            "Projector Dimensions\tProjection image size (Diagonal)\t5.08 m\t5.08\t5.08\tm\n"
            "Projector Dimensions\tProjection image size (Width)\t4.06 m\t4.06\t4.06\tm\n"
            "Projector Dimensions\tProjection image size (Height)\t3.05 m\t3.05\t3.05\tm\n"
            "Lens\tModel Name\tZRN-10X Zoom Lens\t\t\t\n"
            "Lens\tLens Adapter\t  -  \t\t\t\n"
            "Calculation Results\tProjection distance\t6 to 7.21 m\t6\t7.21\tm\n"
            "Calculation Results\tThrow ratio\t1.48 to 1.77\t1.48\t1.77\t\n",
            "Inputs Installation Floor Series ZRN-10 Series Model ZRN-10X Screen aspect 4:3 Screen size "
            "4.06 m width Image aspect 4:3 Image fit Fill the screen Lens ZRN-10X Zoom Lens",
            "Projection distance of every lens at 4.06 m width Lens Projection distance (m) Vertical "
            "lens shift, floor to lens centre (m) Horizontal lens shift (m) ZRN-10X Zoom Lens 6 to 7.21 NA "
            "NA"},
        // Ceiling, rear-surface variant "5": walk 219, "start, lens 0, list"; the read-out in feet of
        // the height: 140 inch at 16:10 is 74.2 inch high, 6.18 feet, shown 6.2.
        ReportCase{
            "ceiling-rear-surface-height-in-feet",
            [](QJsonObject p) {
                // For this model the report gives the distances to the rear and top surfaces
                // instead of a projection distance, and no throw ratio. The plan still holds the
                // base distance of 1 m, but the line for it gives way to "Top edge of image to
                // projector" with a computed range.
                p[QStringLiteral("series")] = QStringLiteral("ZRN-70 Series");
                p[QStringLiteral("modelId")] = 219;
                p[QStringLiteral("modelName")] = QStringLiteral("ZRN-70WU");
                p[QStringLiteral("imageAspect")] = QStringLiteral("16:10");
                p[QStringLiteral("fit")] = QStringLiteral("1");
                // Still a diagonal in inches, although the read-out below is a height in feet: 140
                // x 0.0254 = 3.556 m, shown as 3.56 in the diagonal row.
                p[QStringLiteral("screenSize")] = 140;
                // Feet apply to the screen size alone. The results follow "unit", which stays at
                // metres, so one report holds both "6.2 feet height" and a height row of 1.88 m.
                p[QStringLiteral("screenSizeUnit")] = QStringLiteral("F");
                p[QStringLiteral("screenSizeDirection")] = QStringLiteral("H");
                p[QStringLiteral("fixedPosition")] = QJsonValue::Null;
                p[QStringLiteral("lensName")] = QStringLiteral("ZRN-70 Mirror Lens");
                return p;
            },
            "Model\tZRN-70WU\n"
            "Lens\tZRN-70 Mirror Lens\n"
            "Screen size\t6.2 feet height\n"
            "Top edge of image to projector\t0.23 to 0.3 m\n"
            "Unit\tm\n"
            "\n"
            "Section\tItem\tValue\tFrom\tTo\tUnit\n"
            "Projector Dimensions\tModel Name\tZRN-70WU/WUXGA 4500lm ultra short throw\t\t\t\n"
            "Projector Dimensions\t1 Bottom of the cabinet - Center of the lens\t112 mm(4.41 "
            "inch)\t112\t112\tmm\n"
            "Projector Dimensions\t2 The nearest mount hole to lens - Front of the lens\t70 mm(2.76 "
            "inch)\t70\t70\tmm\n"
            "Projector Dimensions\t3 The nearest mount hole to lens - Center of the lens\t100 mm(3.94 "
            "inch)\t100\t100\tmm\n"
            "Projector Dimensions\t4 Front of the lens - Front of the cabinet\t0 mm\t0\t0\tmm\n"
            "Projector Dimensions\tScreen size (Diagonal)\t3.56 m\t3.56\t3.56\tm\n"
            "Projector Dimensions\tScreen size (Width)\t3.02 m\t3.02\t3.02\tm\n"
            "Projector Dimensions\tScreen size (Height)\t1.88 m\t1.88\t1.88\tm\n"
            "Projector Dimensions\tProjection image size (Diagonal)\t3.56 m\t3.56\t3.56\tm\n"
            "Projector Dimensions\tProjection image size (Width)\t3.02 m\t3.02\t3.02\tm\n"
            "Projector Dimensions\tProjection image size (Height)\t1.88 m\t1.88\t1.88\tm\n"
            "Lens\tModel Name\tZRN-70 Mirror Lens\t\t\t\n"
            "Lens\tLens Adapter\t  -  \t\t\t\n"
            "Calculation Results\tDistance between projection image and rear surface of projector\t0.72 to "
            "0.8 m\t0.72\t0.8\tm\n"
            "Calculation Results\tDistance between top of projection image and top surface of "
            "projector\t0.23 to 0.3 m\t0.23\t0.3\tm\n"
            "Calculation Results\tThe nearest mount hole to lens - Center of the projected image\t0.79 to "
            "0.87 m\t0.79\t0.87\tm\n",
            "Inputs Installation Ceiling Series ZRN-70 Series Model ZRN-70WU Screen aspect 16:10 Screen size "
            "6.2 feet height Image aspect 16:10 Image fit Fill the screen Top edge of image to projector "
            "0.23 to 0.3 m Lens ZRN-70 Mirror Lens",
            "Projection distance of every lens at 6.2 feet height Lens Distance between projection image "
            "and rear surface of projector (m) Vertical lens shift, lens centre position (m) Horizontal "
            "lens shift (m) ZRN-70 Mirror Lens 0.72 to 0.8 NA NA"},
        // Reopened with another screen aspect: walk 205, "screen aspect 0" (its panel starts at 2.14).
        // By hand: 200 inch at 4:3 is 160 x 120 inch, 4.064 x 3.048 m; the 16:9 image as wide is
        // 2.286 m high, 4.663 m across, centred 1 + 2.286 / 2 = 2.143 m below the ceiling.
        ReportCase{
            "reopened-with-another-screen-aspect",
            [](QJsonObject p) {
                // Fit "2" ties the image to the screen's width, so the narrower 4:3 screen makes
                // the image smaller and the projector moves closer in proportion: 5.58 x 4.064 /
                // 4.308 = 5.26 m and 8.93 x 4.064 / 4.308 = 8.42 m.
                p[QStringLiteral("screenAspect")] = QStringLiteral("4:3");
                // The base value of 2.21 was the centre of the larger image. The position is set
                // to the new centre so that the lens is again level with the middle of the image.
                p[QStringLiteral("fixedPosition")] = 2.14;
                return p;
            },
            "Model\tZRN-20U\n"
            "Lens\tZRN-20U Zoom Lens\n"
            "Screen size\t200 inch diagonal\n"
            "Ceiling to top of image\t1 m\n"
            "Ceiling to lens centre\t2.14 m\n"
            "Unit\tm\n"
            "\n"
            "Section\tItem\tValue\tFrom\tTo\tUnit\n"
            "Projector Dimensions\tModel Name\tZRN-20U/4K UHD 5500lm\t\t\t\n" ZRN20U_DIMENSIONS
            "Projector Dimensions\tScreen size (Diagonal)\t5.08 m\t5.08\t5.08\tm\n"
            "Projector Dimensions\tScreen size (Width)\t4.06 m\t4.06\t4.06\tm\n"
            "Projector Dimensions\tScreen size (Height)\t3.05 m\t3.05\t3.05\tm\n"
            "Projector Dimensions\tProjection image size (Diagonal)\t4.66 m\t4.66\t4.66\tm\n"
            "Projector Dimensions\tProjection image size (Width)\t4.06 m\t4.06\t4.06\tm\n"
            "Projector Dimensions\tProjection image size (Height)\t2.29 m\t2.29\t2.29\tm\n"
            "Lens\tModel Name\tZRN-20U Zoom Lens\t\t\t\n"
            "Lens\tLens Adapter\t  -  \t\t\t\n"
            "Calculation Results\tProjection distance\t5.26 to 8.42 m\t5.26\t8.42\tm\n"
            "Calculation Results\tCeiling - Center of the lens\t2.14 m\t2.14\t2.14\tm\n"
            "Calculation Results\tCeiling - Top of the projected image\t1 m\t1\t1\tm\n"
            "Calculation Results\tCeiling - Center of the projected image\t2.14 m\t2.14\t2.14\tm\n"
            "Calculation Results\tCenter of the projected image - Center of the lens\t-0.6 to 0.6 "
            "m\t-0.6\t0.6\tm\n"
            "Calculation Results\tThe nearest mount hole to lens - Center of the projected image\t5.34 to "
            "8.5 m\t5.34\t8.5\tm\n"
            "Calculation Results\tThrow ratio\t1.29 to 2.07\t1.29\t2.07\t\n",
            "Inputs Installation Ceiling Series ZRN-20 Series Model ZRN-20U Screen aspect 4:3 Screen size "
            "200 inch diagonal Image aspect 16:9 Image fit Fit to screen width Ceiling to top of image 1 m "
            "Fixed Vertical 2.14 m Lens ZRN-20U Zoom Lens",
            "Projection distance of every lens at 200 inch diagonal Lens Projection distance (m) Vertical "
            "lens shift, lens centre position (m) Horizontal lens shift (m) ZRN-20U Zoom Lens 5.26 to 8.42 "
            "0.88 to 2.48 -0.6 to 0.6"},
        // Reopened with another image aspect and fit: walk 101, "image aspect 1, type3". By hand: the
        // 16:9 image as high as the 120-inch (3.048 m) screen is 5.419 m wide and 6.217 m across.
        ReportCase{
            "reopened-with-another-image-fit",
            [](QJsonObject p) {
                // Gives the 4:3 screen and image of the floor model; the two lines after it then
                // change the image alone, so the screen rows stay as in the case above with the
                // width in metres.
                p = floorZrn10x(p);
                p[QStringLiteral("imageAspect")] = QStringLiteral("16:9");
                // With the height as the measure the image becomes wider than the screen, 5.42 m
                // against 4.06 m, and that is expected. Its width grows by 4 / 3, and so does the
                // distance: 6 m becomes 8 m. The upper throw ratio ends in another digit than for
                // the 4:3 image, as 9.62 / 5.419 = 1.775 gives 1.78 and 7.21 / 4.064 = 1.774 gives
                // 1.77.
                p[QStringLiteral("fit")] = QStringLiteral("3");
                return p;
            },
            "Model\tZRN-10X\n"
            "Lens\tZRN-10X Zoom Lens\n"
            "Screen size\t200 inch diagonal\n"
            "Unit\tm\n"
            "\n"
            "Section\tItem\tValue\tFrom\tTo\tUnit\n"
            "Projector Dimensions\tModel Name\tZRN-10X/XGA 3600lm\t\t\t\n"
            "Projector Dimensions\tScreen size (Diagonal)\t5.08 m\t5.08\t5.08\tm\n"
            "Projector Dimensions\tScreen size (Width)\t4.06 m\t4.06\t4.06\tm\n"
            "Projector Dimensions\tScreen size (Height)\t3.05 m\t3.05\t3.05\tm\n"
            "Projector Dimensions\tProjection image size (Diagonal)\t6.22 m\t6.22\t6.22\tm\n"
            "Projector Dimensions\tProjection image size (Width)\t5.42 m\t5.42\t5.42\tm\n"
            "Projector Dimensions\tProjection image size (Height)\t3.05 m\t3.05\t3.05\tm\n"
            "Lens\tModel Name\tZRN-10X Zoom Lens\t\t\t\n"
            "Lens\tLens Adapter\t  -  \t\t\t\n"
            "Calculation Results\tProjection distance\t8 to 9.62 m\t8\t9.62\tm\n"
            "Calculation Results\tThrow ratio\t1.48 to 1.78\t1.48\t1.78\t\n",
            "Inputs Installation Floor Series ZRN-10 Series Model ZRN-10X Screen aspect 4:3 Screen size "
            "200 inch diagonal Image aspect 16:9 Image fit Fit to screen height Lens ZRN-10X Zoom Lens",
            "Projection distance of every lens at 200 inch diagonal Lens Projection distance (m) Vertical "
            "lens shift, floor to lens centre (m) Horizontal lens shift (m) ZRN-10X Zoom Lens 8 to 9.62 NA "
            "NA"},
        // Reopened with the panel in inches and the results in metres: the position stays 87 inch
        // (87 x 0.0254 = 2.2098 m, shown cut to 2.2 m), every other figure as in metres (walk 205).
        ReportCase{
            "reopened-with-the-panel-unit-apart",
            [](QJsonObject p) {
                // Only the panel's unit changes; "unit" stays at metres. The head and the Inputs
                // therefore repeat the position as entered, "87 inch", while the results give the
                // same position in metres.
                p[QStringLiteral("fixedUnit")] = QStringLiteral("I");
                // Nearly the same place as the base plan's position, since 2.21 / 0.0254 = 87.01.
                // That is why the other figures match the first case, and why the lens centre
                // reads 2.2 m beside an image centre of 2.21 m.
                p[QStringLiteral("fixedPosition")] = 87;
                return p;
            },
            "Model\tZRN-20U\n"
            "Lens\tZRN-20U Zoom Lens\n"
            "Screen size\t200 inch diagonal\n"
            "Ceiling to top of image\t1 m\n"
            "Ceiling to lens centre\t87 inch\n"
            "Unit\tm\n"
            "\n"
            "Section\tItem\tValue\tFrom\tTo\tUnit\n"
            "Projector Dimensions\tModel Name\tZRN-20U/4K UHD 5500lm\t\t\t\n" ZRN20U_DIMENSIONS
            "Projector Dimensions\tScreen size (Diagonal)\t5.08 m\t5.08\t5.08\tm\n"
            "Projector Dimensions\tScreen size (Width)\t4.31 m\t4.31\t4.31\tm\n"
            "Projector Dimensions\tScreen size (Height)\t2.69 m\t2.69\t2.69\tm\n"
            "Projector Dimensions\tProjection image size (Diagonal)\t4.94 m\t4.94\t4.94\tm\n"
            "Projector Dimensions\tProjection image size (Width)\t4.31 m\t4.31\t4.31\tm\n"
            "Projector Dimensions\tProjection image size (Height)\t2.42 m\t2.42\t2.42\tm\n"
            "Lens\tModel Name\tZRN-20U Zoom Lens\t\t\t\n"
            "Lens\tLens Adapter\t  -  \t\t\t\n"
            "Calculation Results\tProjection distance\t5.58 to 8.93 m\t5.58\t8.93\tm\n"
            "Calculation Results\tCeiling - Center of the lens\t2.2 m\t2.2\t2.2\tm\n"
            "Calculation Results\tCeiling - Top of the projected image\t1 m\t1\t1\tm\n"
            "Calculation Results\tCeiling - Center of the projected image\t2.21 m\t2.21\t2.21\tm\n"
            "Calculation Results\tCenter of the projected image - Center of the lens\t-0.64 to 0.64 "
            "m\t-0.64\t0.64\tm\n"
            "Calculation Results\tThe nearest mount hole to lens - Center of the projected image\t5.66 to "
            "9.01 m\t5.66\t9.01\tm\n"
            "Calculation Results\tThrow ratio\t1.3 to 2.07\t1.3\t2.07\t\n",
            "Inputs Installation Ceiling Series ZRN-20 Series Model ZRN-20U Screen aspect 16:10 Screen size "
            "200 inch diagonal Image aspect 16:9 Image fit Fit to screen width Ceiling to top of image 1 m "
            "Fixed Vertical 87 inch Lens ZRN-20U Zoom Lens",
            "Projection distance of every lens at 200 inch diagonal Lens Projection distance (m) Vertical "
            "lens shift, lens centre position (m) Horizontal lens shift (m) ZRN-20U Zoom Lens 5.58 to 8.93 "
            "0.87 to 2.57 -0.64 to 0.64"}),
    CaseNameOf{});

// A plan whose fixed position no lens reaches: the report says so and writes nothing, and the window
// opens it as far as the panel, with the plan's own message (walk 205, "vertical, 99").
TEST(ReportOfAPlan, AFixedPositionNoLensReachesIsSaidInItsOwnWords) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QJsonObject p = basePlan();
    // Far outside the 0.87 to 2.57 m that the only lens of this model reaches with the otherwise
    // unchanged base plan.
    p[QStringLiteral("fixedPosition")] = 99;
    const QString plan = writePlan(dir, "beyond", p);

    const ProgramRun text = runProgram(
        kProgram,
        {QStringLiteral("--data"), kShippedData, QStringLiteral("--report"), plan, QStringLiteral("-")},
        dir.path());
    // These three are EXPECTs so that one failure does not hide the others. Standard output must
    // stay empty: the program has to find the problem before it writes the first line of the
    // report.
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_EQ(text.out, QString());
    // The whole of standard error is compared, with the plan's path exactly as it was passed. Any
    // further line there, such as Qt's note on a missing runtime folder, would break this, which
    // is why runProgram sets one.
    EXPECT_EQ(text.err.toStdString(), "projector-planner: " + plan.toStdString() +
                                          ": No lens reaches the fixed position of the plan.\n");

    // The second half opens the same file in the window, within the test's own process, so the
    // folder must still exist at this point.
    PlannerRun run;
    // The agreement is clicked away first; opening the plan and the checks after it build on that
    // step, hence the ASSERT.
    ASSERT_TRUE(run.play(QStringLiteral("click agreeButton")));
    // Opening counts as a success here even though the plan cannot be followed to its end; the
    // notice tells the user how far it went.
    EXPECT_TRUE(run.actions().openPlan(plan));
    // The checks below read the window's state, so they wait until the work started by opening the
    // plan has settled.
    ASSERT_TRUE(run.waitIdle());
    // One step a line. The panel keeps the 99 from the plan and shows the range the lens does
    // reach, so the user can correct the value; until then the lens is marked NA and there is no
    // way on to the next step.
    ASSERT_TRUE(
        run.play(QStringLiteral("expect-view Fixed Vertical\n"
                                "expect planNotice Opened the plan beyond.plan.json as far as it goes. "
                                "No lens reaches the fixed position of the plan.\n"
                                "expect input 99\n"
                                "expect table/0/fixedValue 0.87 to 2.57\n"
                                "expect table/0/availableValue NA\n"
                                "expect-state table/0 NA\n"
                                "expect-next hidden\n")));
}

// A tab inside a catalogue text (a model's name, its information, a lens's name) reads as a blank in
// the report written as text, so that every row stays three cells.
TEST(ReportOfAPlan, ATabInsideAValueDoesNotSplitARow) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Built on the floor model because its report is short. The ids 101 and 1 stay as they are,
    // and only the two names are replaced.
    QJsonObject p = floorZrn10x(basePlan());
    // The tab of the base plan's name and notes plays no part here, since the text report prints
    // neither. The tabs that could split a row are those in the model's and the lens's name.
    p[QStringLiteral("modelName")] = QStringLiteral("ZRN-TAB\t1");
    p[QStringLiteral("lensName")] = QStringLiteral("Tab\tLens");
    const QString plan = writePlan(dir, "tab", p);
    // This run reads a small catalogue from the test data instead of the shipped one, as the names
    // with tabs are found only there.
    const ProgramRun text =
        runProgram(kProgram,
                   {QStringLiteral("--data"), QStringLiteral(PLANNER_TEST_DATA_DIR "/gui/report-tab"),
                    QStringLiteral("--report"), plan, QStringLiteral("-")},
                   dir.path());
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    // The figures as for the shipped "ZRN-10X", whose lens the fixture copies.
    EXPECT_EQ(text.out.toStdString(),
              "Model\tZRN-TAB 1\n"
              "Lens\tTab Lens\n"
              "Screen size\t200 inch diagonal\n"
              "Unit\tm\n"
              "\n"
              "Section\tItem\tValue\tFrom\tTo\tUnit\n"
              "Projector Dimensions\tModel Name\tZRN-TAB 1/XGA 3600lm\t\t\t\n"
              "Projector Dimensions\tScreen size (Diagonal)\t5.08 m\t5.08\t5.08\tm\n"
              "Projector Dimensions\tScreen size (Width)\t4.06 m\t4.06\t4.06\tm\n"
              "Projector Dimensions\tScreen size (Height)\t3.05 m\t3.05\t3.05\tm\n"
              "Projector Dimensions\tProjection image size (Diagonal)\t5.08 m\t5.08\t5.08\tm\n"
              "Projector Dimensions\tProjection image size (Width)\t4.06 m\t4.06\t4.06\tm\n"
              "Projector Dimensions\tProjection image size (Height)\t3.05 m\t3.05\t3.05\tm\n"
              "Lens\tModel Name\tTab Lens\t\t\t\n"
              "Lens\tLens Adapter\t  -  \t\t\t\n"
              "Calculation Results\tProjection distance\t6 to 7.21 m\t6\t7.21\tm\n"
              "Calculation Results\tThrow ratio\t1.48 to 1.77\t1.48\t1.77\t\n");
}

}  // namespace
}  // namespace projector::testing
