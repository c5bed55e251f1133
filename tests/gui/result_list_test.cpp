// The result list: the rows of each installation case, the formats of their values, the row look,
// and scrolling.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "basic_test_support.h"
#include "distance_fixture.h"
#include "projector/process/result/ResultListTableItem.h"
#include "projector/process/result/ResultListValue.h"
#include "projector/process/result/SimulationResultList.h"
#include "projector/process/result/SimulationResultListTable.h"
#include "result_fixture.h"

using namespace Qt::StringLiterals;

namespace {

using projector::process::SimulationResultList;
using projector::readout::ResultListRecord;
using projector::testing::ResultFixture;

// Keeps the row order, so comparing the result with a list of captions also fails on a missing,
// extra, repeated or misplaced row.
std::vector<std::string> captions(const std::vector<ResultListRecord>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) {
        out.push_back(r.label);
    }
    return out;
}

// Takes the first row with this caption. The row must hold text: a row holding ResultListSizes,
// such as "Screen size", makes std::get throw. A caption not found gives a marker string instead,
// so the failed comparison names the caption it looked for.
std::string valueOf(const std::vector<ResultListRecord>& rows, const std::string& caption) {
    for (const auto& r : rows) {
        if (r.label == caption) {
            return std::get<std::string>(r.data);
        }
    }
    return "<missing " + caption + ">";
}

// One installation and the captions it must give. index counts within the fixture's ceiling or
// floor models, depending on howToUse, so 0 is R-Shift on the ceiling but R-ShiftFloor on the
// floor. lensIndex is a position in the offered lens list, not a lens ID.
struct ListCase {
    const char* name;
    const char* howToUse;
    int index;
    int lensIndex;
    const char* direction;
    bool simulationOff;
    std::vector<std::string> calculation;
};

TEST(ResultList, CalculationRowsPerInstallationCase) {
    const std::string mountHole = "The nearest mount hole to lens - Center of the projected image";
    // Every list that has a projection distance ends with the lens's throw ratio; the short-throw
    // models have none.
    const std::string throwRatio = "Throw ratio";
    // The first and third cases use the same ceiling model and direction and differ only in
    // simulationOff: with simulation on, the rows are distances from the ceiling and the image
    // centre; with it off, the two lens shift rows take their place. The mount hole row is
    // expected in the ceiling cases and in neither floor case.
    const std::vector<ListCase> cases{
        {"ceiling-fixed-vertical-code-0",
         "Ceiling",
         0,
         0,
         "Fixed Vertical",
         false,
         {"Projection distance", "Ceiling - Center of the lens", "Ceiling - Top of the projected image",
          "Ceiling - Center of the projected image", "Center of the projected image - Center of the lens",
          mountHole, throwRatio}},
        {"floor-fixed-horizontal-code-0",
         "Floor",
         0,
         0,
         "Fixed Horizontal",
         false,
         {"Projection distance", "Floor - Center of the lens", "Floor - Bottom of the projected image",
          "Floor - Center of the projected image", "Center of the projected image - Center of the lens",
          throwRatio}},
        {"ceiling-simulation-off",
         "Ceiling",
         0,
         0,
         "Fixed Vertical",
         true,
         {"Projection distance", "Vertical lens shift", "Horizontal lens shift", mountHole, throwRatio}},
        {"ceiling-lens-shift-on-model-without",
         "Ceiling",
         4,
         0,
         "Fixed Vertical",
         false,
         {"Projection distance", "Vertical lens shift", "Horizontal lens shift", mountHole, throwRatio}},
        {"floor-lens-shift-on-model-without",
         "Floor",
         1,
         0,
         "Fixed Vertical",
         false,
         {"Projection distance", throwRatio}},
        {"ceiling-variant-6",
         "Ceiling",
         2,
         0,
         "Fixed Vertical",
         false,
         {"Distance between projection image and rear surface of projector",
          "Distance between top of projection image and top surface of projector", mountHole}},
        {"ceiling-variant-1",
         "Ceiling",
         3,
         0,
         "Fixed Vertical",
         false,
         {"Projection distance", mountHole, "From center of the lens to top of the projected image",
          throwRatio}},
    };
    // Each case builds its own fixture, so a direction, a lens or a switched-off simulation cannot
    // carry over into the next one.
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResultFixture f;
        ASSERT_TRUE(f.setUp(c.howToUse, c.index));
        f.main.setFixedDirection(c.direction);
        if (c.simulationOff) {
            f.main.setEnableShiftSim(false);
        }
        // Selection goes by ID, so the position is first turned into one. The list is there
        // because setUp() filled it; the subscript is unchecked, so lensIndex must lie within that
        // list.
        f.main.setSelectedLensID(f.main.availableLensList()[static_cast<std::size_t>(c.lensIndex)].id());
        auto screen = f.open<SimulationResultList>("Simulatino Result List");
        EXPECT_EQ(captions(screen->getCalclationResultData()), c.calculation);
    }
}

// Fixed vertical with a variant other than "0": the lens-to-edge row leads on the ceiling only.
TEST(ResultList, FixedVerticalOtherCodeDiffersBetweenCeilingAndFloor) {
    for (const char* howToUse : {"Ceiling", "Floor"}) {
        SCOPED_TRACE(howToUse);
        ResultFixture f;
        ASSERT_TRUE(f.setUp(howToUse, 0));
        // Replaces the variant that setUp() left, so the same shift model takes the path for codes
        // other than "0". It has to come after setUp() and before the screen opens.
        f.main.setProjectorValiationFlag("2");
        f.main.setFixedDirection("Fixed Vertical");
        auto screen = f.open<SimulationResultList>("Simulatino Result List");
        auto rows = captions(screen->getCalclationResultData());
        const std::vector<std::string> shift{"Vertical lens shift", "Horizontal lens shift"};
        if (std::string(howToUse) == "Ceiling") {
            // Guards the subscript and the iterators below, which reach up to the end of the
            // fourth row.
            ASSERT_GE(rows.size(), 4U);
            EXPECT_EQ(rows[1], "Center of the Lens -top of the projected image");
            EXPECT_EQ(std::vector<std::string>(rows.begin() + 2, rows.begin() + 4), shift);
        } else {
            const std::vector<std::string> shiftThenRatio{"Vertical lens shift", "Horizontal lens shift",
                                                          "Throw ratio"};
            // The floor check covers everything after the first row, so an additional lens-to-edge
            // or mount hole row would fail it. The ceiling check looks at the second to fourth
            // rows only and leaves later ones open.
            EXPECT_EQ(std::vector<std::string>(rows.begin() + 1, rows.end()), shiftThenRatio);
        }
    }
}

TEST(ResultList, ProjectorRowsAndFormats) {
    ResultFixture f;
    ASSERT_TRUE(f.setUp("Ceiling", 0, "ZRN-20 Series", "I"));
    auto screen = f.open<SimulationResultList>("Simulatino Result List");
    const auto rows = screen->getProjectorDimensionsData();
    // Stops the test before rows[5] is read if the list is shorter than expected.
    ASSERT_EQ(rows.size(), 7U);
    EXPECT_EQ(valueOf(rows, "Model Name"), "R-Shift/Fixture R-Shift");
    // With the unit "I" this row shows both units: 52 mm / 25.4 = 2.047, written as 2.05 inch. The
    // row checked next stays in millimetres alone.
    EXPECT_EQ(valueOf(rows, "1 Bottom of the cabinet - Center of the lens"), "52 mm(2.05 inch)");
    EXPECT_EQ(valueOf(rows, "4 Front of the lens - Front of the cabinet"), "12 mm");
    // This row holds a ResultListSizes rather than text, so valueOf() cannot read it. The
    // reference points into rows, which must outlive it.
    const auto& size = std::get<projector::readout::ResultListSizes>(rows[5].data);
    EXPECT_EQ(rows[5].label, "Screen size");
    EXPECT_EQ(size.diagonal, "120 inch");
    // The mount-hole row stays in metres whatever the unit.
    const auto calc = screen->getCalclationResultData();
    EXPECT_EQ(valueOf(calc, "The nearest mount hole to lens - Center of the projected image"),
              "3.63 to 5.4399 m");
    // Whole inches here: 141 to 211 inch is about 3.58 to 5.36 m, slightly less at both ends than
    // the mount hole range above.
    EXPECT_EQ(valueOf(calc, "Projection distance"), "141 to 211 inch");
    EXPECT_EQ(valueOf(screen->getLensData(), "Lens Adapter"), "RA-1 Adapter");
}

TEST(ResultList, FloorHasNoDimensionRowsAndAnEmptyAdapterReadsADash) {
    ResultFixture f;
    ASSERT_TRUE(f.setUp("Floor", 0));
    // This is a lens ID passed directly, not a position in the lens list as in the cases above.
    f.main.setSelectedLensID(12);
    auto screen = f.open<SimulationResultList>("Simulatino Result List");
    EXPECT_EQ(captions(screen->getProjectorDimensionsData()),
              (std::vector<std::string>{"Model Name", "Screen size", "Projection image size"}));
    // The blanks around the dash are part of the expected text, since the comparison is exact.
    EXPECT_EQ(valueOf(screen->getLensData(), "Lens Adapter"), "  -  ");
    // A short-focus lens: one distance.
    EXPECT_EQ(valueOf(screen->getCalclationResultData(), "Projection distance"), "2.1 m");
}

TEST(ResultList, TableNamesRowsInOrderUnderTheThreeTitles) {
    ResultFixture f;
    ASSERT_TRUE(f.setUp("Floor", 0));
    auto screen = f.open<SimulationResultList>("Simulatino Result List");
    auto* table = screen->table();
    // A title takes a row number of its own. On the floor, title 0 is followed by the three
    // projector rows 1 to 3, so "Lens" is row 4; two lens rows follow, which puts "Calculation
    // Results" at 7. Adding a row to a section shifts every later number here.
    EXPECT_EQ(projector::testing::textOf(table, QStringLiteral("0/labelTitle")), u"Projector Dimensions"_s);
    EXPECT_EQ(projector::testing::textOf(table, QStringLiteral("4/labelTitle")), u"Lens"_s);
    EXPECT_EQ(projector::testing::textOf(table, QStringLiteral("7/labelTitle")), u"Calculation Results"_s);
    EXPECT_EQ(projector::testing::textOf(table, QStringLiteral("2/widthSize")).isEmpty(), false);
    // Running sum of the heights: each row must start exactly where the one before it ends, with
    // no gap or overlap, and the final sum must equal tableHeight(), from which the scroll limit
    // is worked out.
    int y = 0;
    for (int i = 0; i < table->rowCount(); ++i) {
        EXPECT_EQ(table->row(i)->y(), y) << i;
        y += table->row(i)->height();
    }
    EXPECT_EQ(table->tableHeight(), y);
}

TEST(ResultListTableItem, LongCaptionIsSetSmallerAndTheRowGrowsToFit) {
    using Item = projector::process::ResultListTableItem;
    // The items are never shown, so their font and height must already be settled when the
    // constructor returns.
    const Item shortRow(QStringLiteral("Projection distance"), QStringLiteral("1 m"));
    EXPECT_EQ(shortRow.labelText()->font().pixelSize(), Item::captionSize);
    const QString long_caption = QStringLiteral(
        "Distance between top of projection image and top surface of projector, measured at the front edge "
        "of "
        "the cabinet where the mount plate meets it");
    const Item longRow(long_caption, QStringLiteral("1 m"));
    // The smaller font alone is not enough for this caption: it still needs more height than the
    // short one, and the row must contain the whole label.
    EXPECT_EQ(longRow.labelText()->font().pixelSize(), Item::smallCaptionSize);
    EXPECT_GT(longRow.height(), shortRow.height());
    EXPECT_GE(longRow.height(), longRow.labelText()->height());
    // Here the caption is short, so the extra height can come only from the value column.
    const Item longValue(QStringLiteral("Lens"),
                         QStringLiteral("a value long enough to wrap over several lines "
                                        "in the narrow value column of the row"));
    EXPECT_GT(longValue.height(), shortRow.height());
}

// A value breaks only where a reader expects it: a model's name stays whole before its slash, a
// lens name breaks into two even lines, a hyphen never ends a line, and only a word wider than the
// whole column is cut. The texts are the catalogue's, in the value column of 210 at 16 pixels.
TEST(ResultListTableItem, AValueBreaksAtBlanksAndAfterTheModelsSlashOnly) {
    using Item = projector::process::ResultListTableItem;
    struct Case {
        const char* name;
        const char* value;
        QStringList lines;
    };
    // A slash stays at the end of its line, while the blank at a break belongs to neither line. In
    // the third case, breaking after "ZRN-70U/" would leave "4K UHD 4000lm ultra short throw",
    // which needs two more lines; breaking at a blank gives two in all.
    const Case cases[] = {
        {"fits-one-line", "ZRN-40WU/WUXGA 7000lm", {u"ZRN-40WU/WUXGA 7000lm"_s}},
        {"model-whole-on-the-first-line",
         "ZRN-50WU7000/WUXGA 7000lm",
         {u"ZRN-50WU7000/"_s, u"WUXGA 7000lm"_s}},
        {"slash-first-would-cost-a-line",
         "ZRN-70U/4K UHD 4000lm ultra short throw",
         {u"ZRN-70U/4K UHD 4000lm"_s, u"ultra short throw"_s}},
        {"lens-name-two-even-lines",
         "ZRNL-4010 Standard Zoom Lens",
         {u"ZRNL-4010 Standard"_s, u"Zoom Lens"_s}},
        {"name-with-a-hyphen-stays-whole",
         "ZRN-H1/1080p living room projector 3000lm",
         {u"ZRN-H1/1080p living room"_s, u"projector 3000lm"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Item row(u"Model Name"_s, QString::fromUtf8(c.value));
        // The cast gives null if the row built another kind of widget for its value; the assertion
        // then ends the test before the pointer is used.
        auto* value = qobject_cast<projector::process::ResultListValue*>(row.itemValue());
        ASSERT_NE(value, nullptr);
        // The text itself stays unbroken; the breaks appear only in what linesFor() returns for a
        // given width.
        EXPECT_EQ(value->text(), QString::fromUtf8(c.value));
        EXPECT_EQ(value->linesFor(Item::valueWidth), c.lines);
        EXPECT_GE(row.height(), value->heightForWidth(Item::valueWidth));
    }
    // A word wider than the column is cut where it runs out of room, and nothing is lost.
    const Item wide(u"Model Name"_s, QString(60, u'W'));
    auto* value = qobject_cast<projector::process::ResultListValue*>(wide.itemValue());
    ASSERT_NE(value, nullptr);
    const QStringList lines = value->linesFor(Item::valueWidth);
    EXPECT_GT(lines.size(), 1);
    // Joining without a separator must give back all 60 letters, so a cut may neither drop a
    // character nor add a hyphen.
    EXPECT_EQ(lines.join(QString()), QString(60, u'W'));
    for (const QString& line : lines) {
        EXPECT_LE(value->fontMetrics().horizontalAdvance(line), Item::valueWidth);
    }
}

TEST(SimulationResultListTable, ShortTableStaysLongTableDragsWithinBoundsAndTheThumbFollows) {
    using Table = projector::process::SimulationResultListTable;
    const std::vector<ResultListRecord> none;
    Table shortTable({{"Model Name", std::string("X")}}, none, none);
    // A child widget counts as visible only once its window is shown, so without this call the two
    // visibility checks below would pass whatever the table did.
    shortTable.show();
    EXPECT_FALSE(shortTable.isScrollable());
    EXPECT_FALSE(shortTable.scrollBar()->isVisible());
    EXPECT_FALSE(shortTable.slider()->isVisible());

    std::vector<ResultListRecord> many;
    for (int i = 0; i < 20; ++i) {
        many.push_back({"Row " + std::to_string(i), std::string("1 m")});
    }
    Table table(many, none, none);
    table.show();
    ASSERT_TRUE(table.isScrollable());
    const int h = table.tableHeight();
    // The thumb takes the same share of its 315-pixel track as the 345-pixel view takes of the
    // table. A table 690 high would give 157.5, rounded to 158.
    EXPECT_EQ(table.slider()->height(), static_cast<int>(std::lround(315.0 * 345 / h)));

    const QPointF g = table.mapToGlobal(QPointF(100, 100));
    basic_test::mouse(&table, QEvent::MouseButtonPress, g);
    basic_test::mouse(&table, QEvent::MouseMove, g + QPointF(0, -5000));
    // Checked with the button still down, so the limit must hold during the move and not only
    // after release. At 345 - h the table's last row ends at the bottom of the view, however far
    // the pointer went.
    EXPECT_EQ(table.tableY(), 345 - h);
    basic_test::mouse(&table, QEvent::MouseButtonRelease, g + QPointF(0, -5000));
    EXPECT_FALSE(table.isDragging());
    // The track runs from 15 to 330, so at the end of the table the thumb's lower edge stands at
    // 330; a thumb 158 high would start at 172.
    EXPECT_EQ(table.slider()->y(), 15 + 315 - table.slider()->height());

    // The second drag starts from the scrolled-down position the first one left. From a fresh
    // table, a position of 0 would prove nothing about the upper limit.
    basic_test::mouse(&table, QEvent::MouseButtonPress, g);
    basic_test::mouse(&table, QEvent::MouseMove, g + QPointF(0, 5000));
    basic_test::mouse(&table, QEvent::MouseButtonRelease, g + QPointF(0, 5000));
    EXPECT_EQ(table.tableY(), 0);
    EXPECT_EQ(table.slider()->y(), 15);
}

}  // namespace
