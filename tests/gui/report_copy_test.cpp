// What the report and the copies hold beyond the result list: the copies' context lines and plain
// numbers, read back as a spreadsheet would; the report's fixed-position table, notes and
// shift-limit line; and long names, words and notes kept inside the page. The figures are those of
// the recorded full walk (tests/data/walk/) for the same choices.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "plan_fixture.h"
#include "projector/plan/apply/PlanApply.h"
#include "projector/plan/report/PlanReport.h"
#include "projector/plan/report/PlanText.h"

namespace projector::testing {
namespace {

// A copy split as a spreadsheet splits it: the context lines above the empty line, by caption, and
// the table's lines of cells below it.
struct Pasted {
    std::map<QString, QString> context;
    QStringList heading;
    std::vector<QStringList> rows;
};

Pasted paste(const QString& text) {
    Pasted p;
    const QStringList blocks = text.split(QStringLiteral("\n\n"));
    EXPECT_EQ(blocks.size(), 2) << text.toStdString();
    for (const QString& line : blocks.value(0).split(QLatin1Char('\n'))) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        EXPECT_EQ(cells.size(), 2) << line.toStdString();
        p.context[cells.value(0)] = cells.value(1);
    }
    QStringList lines = blocks.value(1).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    p.heading = lines.takeFirst().split(QLatin1Char('\t'));
    for (const QString& line : lines) {
        p.rows.push_back(line.split(QLatin1Char('\t')));
        EXPECT_EQ(p.rows.back().size(), p.heading.size()) << line.toStdString();
    }
    return p;
}

// A number cell as a spreadsheet reads it; not-a-number for an empty cell, and a failure for a cell
// that holds anything else.
double number(const QString& cell) {
    if (cell.isEmpty()) {
        return std::nan("");
    }
    bool ok = false;
    const double v = cell.toDouble(&ok);
    EXPECT_TRUE(ok) << "not a number: " << cell.toStdString();
    return v;
}

// The numbers of one row after its lens (or item), with not-a-number for the empty cells.
std::vector<double> numbersOfRow(const QStringList& row, const std::vector<int>& columns) {
    std::vector<double> out;
    for (int c : columns) {
        out.push_back(number(row.value(c)));
    }
    return out;
}

void expectNumbers(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (std::isnan(expected[i])) {
            EXPECT_TRUE(std::isnan(actual[i])) << i << ": " << actual[i];
        } else {
            EXPECT_EQ(actual[i], expected[i]) << i;
        }
    }
}

const double na = std::nan("");

// "ZRN-20U" (205) on the ceiling, walked by keyboard and pointer to each table and copied with
// Copy: figures of walk 205 ("start", "vertical", "vertical, lens 0, list").
TEST(CopiedFigures, EveryTableCopiesItsContextAndTwoPlainNumbersBesideEachFigure) {
    PlannerRun run;
    ASSERT_TRUE(
        run.play(QStringLiteral("click agreeButton\nclick startButton\nclick ceilingInstallation\n"
                                "click next\nclick ZRN-20 Series\npick modelPicker 1\nclick next\n"
                                "click next\nexpect-view Projection Distance\n")));
    ASSERT_TRUE(run.actions().copy());
    Pasted distance = paste(QGuiApplication::clipboard()->text());
    EXPECT_EQ(distance.context, (std::map<QString, QString>{
                                    {QStringLiteral("Model"), QStringLiteral("ZRN-20U")},
                                    {QStringLiteral("Screen size"), QStringLiteral("200 inch diagonal")},
                                    {QStringLiteral("Ceiling to top of image"), QStringLiteral("1 m")},
                                    {QStringLiteral("Unit"), QStringLiteral("m")}}));
    EXPECT_EQ(distance.heading.value(5),
              QStringLiteral("Vertical lens shift, lens centre position from (m)"));
    ASSERT_EQ(distance.rows.size(), 1u);
    EXPECT_EQ(distance.rows[0].value(1), QStringLiteral("5.58 to 8.93"));
    expectNumbers(numbersOfRow(distance.rows[0], {2, 3, 5, 6, 8, 9}), {5.58, 8.93, 0.87, 2.57, -0.64, 0.64});

    ASSERT_TRUE(run.play(QStringLiteral("click next\nclick next\nexpect-view Fixed Vertical\n")));
    ASSERT_TRUE(run.actions().copy());
    Pasted panel = paste(QGuiApplication::clipboard()->text());
    EXPECT_EQ(panel.context[QStringLiteral("Ceiling to lens centre")], QStringLiteral("2.21 m"));
    EXPECT_EQ(panel.heading.value(7), QStringLiteral("Available horizontal shift (m)"));
    ASSERT_EQ(panel.rows.size(), 1u);
    expectNumbers(numbersOfRow(panel.rows[0], {2, 3, 5, 6, 8, 9}), {5.58, 8.93, 0.87, 2.57, -0.64, 0.64});

    ASSERT_TRUE(run.play(QStringLiteral("click next\nexpect-view Simulatino Result\nclick next\n")));
    ASSERT_TRUE(run.actions().copy());
    Pasted list = paste(QGuiApplication::clipboard()->text());
    EXPECT_EQ(list.context[QStringLiteral("Lens")], QStringLiteral("ZRN-20U Zoom Lens"));
    EXPECT_EQ(list.heading,
              QStringList({QStringLiteral("Section"), QStringLiteral("Item"), QStringLiteral("Value"),
                           QStringLiteral("From"), QStringLiteral("To"), QStringLiteral("Unit")}));
    const struct {
        const char* item;
        double from;
        double to;
        const char* unit;
    } rows[] = {
        {"Model Name", na, na, ""},  // the model's name and information: no figure
        {"1 Bottom of the cabinet - Center of the lens", 70, 70, "mm"},
        {"Screen size (Width)", 4.31, 4.31, "m"},
        {"Lens Adapter", na, na, ""},  // "  -  "
        {"Projection distance", 5.58, 8.93, "m"},
        {"Center of the projected image - Center of the lens", -0.64, 0.64, "m"},
        {"The nearest mount hole to lens - Center of the projected image", 5.66, 9.01, "m"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.item);
        const auto row = std::find_if(list.rows.begin(), list.rows.end(), [&](const QStringList& cells) {
            return cells.value(1) == QLatin1String(r.item);
        });
        ASSERT_NE(row, list.rows.end());
        expectNumbers(numbersOfRow(*row, {3, 4}), {r.from, r.to});
        EXPECT_EQ(row->value(5), QString::fromLatin1(r.unit));
    }
    // Every range a person reads carries its two numbers.
    for (const QStringList& row : list.rows) {
        if (row.value(2).contains(QLatin1String(" to "))) {
            EXPECT_FALSE(row.value(3).isEmpty() || row.value(4).isEmpty())
                << row.join(QLatin1Char('|')).toStdString();
        }
    }
}

// "NA" leaves its number cells empty: the floor model "ZRN-10X" (101) has no lens shift (walk 101,
// "start"), and no installation distance to stand among the context lines.
TEST(CopiedFigures, ALensWithoutShiftLeavesItsShiftCellsEmpty) {
    PlannerRun run;
    ASSERT_TRUE(
        run.play(QStringLiteral("click agreeButton\nclick startButton\nclick floorInstallation\n"
                                "click next\nclick ZRN-10 Series\npick modelPicker 0\nclick next\n"
                                "click next\nexpect-view Projection Distance\n")));
    ASSERT_TRUE(run.actions().copy());
    const Pasted distance = paste(QGuiApplication::clipboard()->text());
    EXPECT_EQ(distance.context.size(), 3u);
    ASSERT_EQ(distance.rows.size(), 1u);
    EXPECT_EQ(distance.rows[0],
              QStringList({QStringLiteral("ZRN-10X Zoom Lens"), QStringLiteral("6 to 7.21"),
                           QStringLiteral("6"), QStringLiteral("7.21"), QStringLiteral("NA"), QString(),
                           QString(), QStringLiteral("NA"), QString(), QString()}));
}

TEST(CopiedFigures, ReadsThePlainNumbersOfEachKindOfFigure) {
    const struct {
        const char* figure;
        bool numbers;
        double from;
        double to;
        const char* unit;
    } cases[] = {
        {"5.58 to 8.93 m", true, 5.58, 8.93, "m"},
        {"-0.64 to 0.64", true, -0.64, 0.64, ""},
        {"2.21 m", true, 2.21, 2.21, "m"},
        {"1  m", true, 1, 1, "m"},  // the result screen sets the unit two blanks apart
        {"11.3 to 14 feet", true, 11.3, 14, "feet"},
        {"70 mm(2.76 inch)", true, 70, 70, "mm"},
        {"220 to 351", true, 220, 351, ""},
        {"NA", false, 0, 0, ""},
        {"  -  ", false, 0, 0, ""},
        {"NaN m", false, 0, 0, ""},
        {"ZRN-20U/4K UHD 5500lm", false, 0, 0, ""},
        {"TYPE2", false, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.figure);
        const std::optional<plan::FigureNumbers> n = plan::numbersOf(QString::fromLatin1(c.figure));
        ASSERT_EQ(n.has_value(), c.numbers);
        if (n) {
            EXPECT_EQ(n->from, c.from);
            EXPECT_EQ(n->to, c.to);
            EXPECT_EQ(n->unit, QString::fromLatin1(c.unit));
        }
    }
}

QString runTool(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    EXPECT_TRUE(p.waitForFinished(30000)) << tool.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << tool.toStdString() << ": " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The plan of walk 205's "vertical, lens 0": "ZRN-20U" on the ceiling, the lens at 2.21 m.
Plan ceilingZrn20u() {
    Plan p;
    p.installation = "Ceiling";
    p.series = "ZRN-20 Series";
    p.modelId = 205;
    p.modelName = "ZRN-20U";
    p.screenAspect = "16:10";
    p.imageAspect = "16:9";
    p.fit = "2";
    p.fixedPosition = 2.21;
    p.lensId = 1;
    p.lensName = "ZRN-20U Zoom Lens";
    return p;
}

// Writes the report of the plan on the paper of the locale; the pages' text as pdftotext reads it.
QString reportText(const Plan& plan, const QLocale& locale, const QString& path, const QString& pdftotext,
                   const QStringList& mode) {
    Main main(QStringLiteral(PLANNER_SOURCE_DIR "/data"));
    const plan::ApplyResult applied = plan::applyPlan(main, plan);
    EXPECT_TRUE(applied.reachedResult) << applied.problems.join(QLatin1Char(' ')).toStdString();
    plan::ReportDetails details;
    details.planName = QString::fromStdString(plan.planName);
    details.notes = QString::fromStdString(plan.notes);
    {
        QPdfWriter writer(path);
        plan::setUpPages(writer, locale);
        EXPECT_GT(plan::paintReport(main, writer, details), 0);
    }
    return runTool(pdftotext, QStringList(mode) << path << QStringLiteral("-"));
}

// The report holds what the result screen and the panel show besides the result list: the panel's
// table, the notes of the distance and result screens, and the line beside the shift picture (walk
// 205, "vertical" and "vertical, lens 0").
TEST(PlanReportContents, HoldsThePanelTableTheScreensNotesAndTheShiftLimitLine) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is needed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString text =
        reportText(ceilingZrn20u(), QLocale(QLocale::English, QLocale::UnitedKingdom),
                   dir.filePath(QStringLiteral("r.pdf")), pdftotext, {QStringLiteral("-raw")})
            .simplified();
    for (const char* shown : {
             "Fixed Vertical: Ceiling to lens centre 2.21 m Lens Projection distance (m) Vertical position "
             "range "
             "(m) Available horizontal shift (m) ZRN-20U Zoom Lens 5.58 to 8.93 0.87 to 2.57 -0.64 to 0.64",
             "Lens shift: 0.36 m to the nearest shift limit",
             "Notes on the model and lens The lens of this model cannot be replaced. This lens cannot be "
             "replaced.",
         }) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(shown))) << shown << "\n" << text.toStdString();
    }
}

// A plan name of 150 characters, a word of 300 in the notes and 40 lines of notes, at A4 and Letter:
// every word lies inside the margins (15 mm, 42.5 pt), the page number stands on every page, the
// inputs still begin on the first page and the notes go on at the top of the second.
TEST(PlanReportContents, LongNamesWordsAndNotesStayInsideThePage) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is needed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Plan plan = ceilingZrn20u();
    plan.planName = std::string(
        "Lecture hall B2 of the east wing on the second floor, the projector on the ceiling above row "
        "fourteen beside the pillar on the side of the big windows");
    ASSERT_EQ(plan.planName.size(), 150u);
    plan.notes = "Cable run: " + std::string(300, 'X') + " end";
    for (int i = 1; i <= 40; ++i) {
        plan.notes += "\nLine " + std::to_string(i) + " of the notes";
    }
    const struct {
        const char* name;
        QLocale locale;
        double width;
    } papers[] = {{"A4", QLocale(QLocale::English, QLocale::UnitedKingdom), 595.276},
                  {"Letter", QLocale(QLocale::English, QLocale::UnitedStates), 612}};
    for (const auto& paper : papers) {
        SCOPED_TRACE(paper.name);
        const QString path = dir.filePath(QString::fromLatin1(paper.name) + QStringLiteral(".pdf"));
        const QString boxes = reportText(plan, paper.locale, path, pdftotext, {QStringLiteral("-bbox")});
        static const QRegularExpression word(QStringLiteral(
            "<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
        int words = 0;
        for (auto m = word.globalMatch(boxes); m.hasNext();) {
            const QRegularExpressionMatch w = m.next();
            ++words;
            EXPECT_GE(w.captured(1).toDouble(), 42.5 - 0.5) << w.captured(3).toStdString();
            EXPECT_LE(w.captured(2).toDouble(), paper.width - 42.5 + 0.5) << w.captured(3).toStdString();
        }
        EXPECT_GT(words, 300);

        const QStringList pages = runTool(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")})
                                      .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        ASSERT_GE(pages.size(), 3);
        for (qsizetype i = 0; i < pages.size(); ++i) {
            EXPECT_TRUE(pages[i].contains(QStringLiteral("page %1 of %2").arg(i + 1).arg(pages.size()))) << i;
        }
        EXPECT_TRUE(pages[0].contains(QStringLiteral("Inputs")));
        EXPECT_TRUE(pages[0].contains(QStringLiteral("The notes continue on the next page.")));
        EXPECT_FALSE(pages[0].contains(QStringLiteral("Line 40 of the notes")));
        EXPECT_TRUE(
            pages[1].simplified().startsWith(QStringLiteral("Projector Installation Planner Report of")));
        EXPECT_TRUE(pages[1].contains(QStringLiteral("Notes (continued)")));
        EXPECT_TRUE(pages[1].contains(QStringLiteral("Line 40 of the notes")));
        // The footer's name gives way to the page number, cut short with an ellipsis.
        EXPECT_TRUE(pages[0].contains(QString(QChar(0x2026)) + QStringLiteral("   page 1 of")) ||
                    pages[0].contains(QString(QChar(0x2026)) + QStringLiteral(" page 1 of")))
            << pages[0].toStdString();
    }
}

}  // namespace
}  // namespace projector::testing
