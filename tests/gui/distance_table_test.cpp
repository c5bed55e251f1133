// The two lens tables: their frame, and scrolling by dragging once there are more than eight rows.

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <vector>

#include "case_names.h"
#include "distance_fixture.h"
#include "projector/process/distance/ProjectionDistance.h"
#include "projector/process/distance/ProjectionDistanceTableItem.h"
#include "projector/process/shift/AvailableShiftRangeTabelItem.h"
#include "projector/process/shift/EnterDistanceFromCeiling.h"
#include "projector/theme/Theme.h"
#include "projector/ui/ScrollingRowList.h"
#include "projector/ui/TableCell.h"
#include "projector/ui/TableLook.h"

using namespace Qt::StringLiterals;

namespace projector::testing {
namespace {

struct SizeCase {
    const char* name;
    int index;  // ceiling model
    int rows;
    int frameHeight;
    bool scrolls;
};

// Test lists show the case name rather than the bytes of the case.
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

const SizeCase sizeCases[] = {
    {"seven-lenses", 1, 7, 212, false},
    {"eight-lenses", 2, 8, 242, false},
    {"nine-lenses-scroll", 3, 9, 242, true},
};

// Both screens build their table and frame by the same rule.
std::unique_ptr<QWidget> openScreen(DistanceFixture& f, bool panel) {
    if (panel) {
        return f.open<process::EnterDistanceFromCeiling>("Fixed Vertical");
    }
    return f.open<process::ProjectionDistance>("Projection Distance");
}

class LensTableSizeTest : public ::testing::TestWithParam<std::tuple<SizeCase, bool>> {};

TEST_P(LensTableSizeTest, FrameClipAndScrollBarFollowTheLensCount) {
    const auto& [c, panel] = GetParam();
    DistanceFixture f;
    ASSERT_TRUE(f.setUpModel("Ceiling", c.index));
    auto screen = openScreen(f, panel);
    auto* table = part<ui::ScrollingRowList>(screen.get(), u"table"_s);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), c.rows);
    EXPECT_EQ(part(screen.get(), u"tableFrame"_s)->height(), c.frameHeight);
    EXPECT_EQ(table->height(), std::min(c.rows, 8) * 30);
    EXPECT_EQ(part(screen.get(), QStringLiteral("table/%1").arg(c.rows - 1))->y(), 30 * (c.rows - 1));
    EXPECT_EQ(part(screen.get(), u"table/scrollBar"_s)->isVisible(), c.scrolls);
    EXPECT_EQ(part(screen.get(), u"table/slider"_s)->isVisible(), c.scrolls);
    if (c.scrolls) {
        EXPECT_EQ(table->dragMinimum(), 240 - 30 * c.rows);
        EXPECT_NEAR(part(screen.get(), u"table/slider"_s)->height(), table->baseHeight() * 8.0 / 9.0, 0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, LensTableSizeTest,
                         ::testing::Combine(::testing::ValuesIn(sizeCases), ::testing::Bool()),
                         [](const auto& info) {
                             return caseName(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_panel" : "_distance");
                         });

class LensTableDragTest : public ::testing::TestWithParam<bool> {};

TEST_P(LensTableDragTest, DraggingMovesTheRowsWithinTheirRangeAndTheThumbFollows) {
    DistanceFixture f;
    ASSERT_TRUE(f.setUpModel("Ceiling", 3));
    auto screen = openScreen(f, GetParam());
    auto* table = part<ui::ScrollingRowList>(screen.get(), u"table"_s);
    QWidget* thumb = part(screen.get(), u"table/slider"_s);
    const int thumbTop = thumb->y();
    EXPECT_EQ(thumbTop, table->baseY());

    // A press on a row drags the whole block; it stops at the last row.
    const QPoint start(300, 100);
    QTest::mousePress(table, Qt::LeftButton, {}, start);
    EXPECT_TRUE(table->isDragging());
    QTest::mouseMove(table, start + QPoint(0, -12));
    EXPECT_EQ(table->rowsY(), -12);
    QTest::mouseMove(table, start + QPoint(0, -100));
    EXPECT_EQ(table->rowsY(), -30);
    EXPECT_EQ(part(screen.get(), u"table/0"_s)->y(), -30);
    // The thumb moves on the frame ticks while the drag lasts.
    const int bottom = table->baseY() + table->baseHeight() - thumb->height();
    EXPECT_TRUE(QTest::qWaitFor([&] { return thumb->y() == bottom; }, 2000));
    QTest::mouseRelease(table, Qt::LeftButton, {}, start + QPoint(0, -100));
    EXPECT_FALSE(table->isDragging());

    // After the release the rows stay put; a new drag can bring them back, but not past the top.
    QTest::mouseMove(table, start + QPoint(0, 80));
    EXPECT_EQ(table->rowsY(), -30);
    QTest::mousePress(table, Qt::LeftButton, {}, start);
    QTest::mouseMove(table, start + QPoint(0, 200));
    QTest::mouseRelease(table, Qt::LeftButton, {}, start + QPoint(0, 200));
    EXPECT_EQ(table->rowsY(), 0);
    EXPECT_EQ(thumb->y(), thumbTop);
}

TEST_P(LensTableDragTest, EightRowsDoNotMove) {
    DistanceFixture f;
    ASSERT_TRUE(f.setUpModel("Ceiling", 2));
    auto screen = openScreen(f, GetParam());
    auto* table = part<ui::ScrollingRowList>(screen.get(), u"table"_s);
    QTest::mousePress(table, Qt::LeftButton, {}, QPoint(300, 100));
    QTest::mouseMove(table, QPoint(300, 20));
    QTest::mouseRelease(table, Qt::LeftButton, {}, QPoint(300, 20));
    EXPECT_FALSE(table->isDragging());
    EXPECT_EQ(table->rowsY(), 0);
    EXPECT_EQ(part(screen.get(), u"table/0"_s)->y(), 0);
}

// The longest lens name of the shipped range, and wide read-outs of each column.
const std::string longestLens = "ZRNL-6010 Standard Zoom Lens";
const std::string wideRange = "-15.45 to 21.48";

// The cells of a row sit side by side inside the row, clear of the scroll track at its right edge,
// and the longest lens name and wide ranges are drawn whole.
void expectCellsFit(const QWidget* row, const QStringList& cells) {
    int right = -1;
    for (const QString& name : cells) {
        SCOPED_TRACE(name.toStdString());
        const auto* cell = part<ui::TableCell>(row, name);
        ASSERT_NE(cell, nullptr);
        EXPECT_GE(cell->x(), right);
        right = cell->geometry().right() + 1;
        EXPECT_FALSE(cell->isElided()) << cell->text().toStdString();
    }
    EXPECT_LE(right, ui::ScrollingRowList::rowWidth - 14);
}

TEST(LensTableLookTest, TheLongestLensNameAndWideRangesFitTheirCells) {
    using Item = process::ProjectionDistanceTableItem;
    for (const auto* columns : {&Item::standardColumns, &Item::rearSurfaceColumns}) {
        Item row(nullptr, wideRange, columns == &Item::standardColumns ? longestLens : "ZRN-HL1 Mirror Lens",
                 wideRange, wideRange, true, *columns);
        expectCellsFit(&row, {u"lens"_s, u"distance"_s, u"verticalShift"_s, u"horizontalShift"_s});
    }
    process::AvailableShiftRangeTabelItem row(longestLens, wideRange, wideRange, wideRange, true);
    expectCellsFit(&row, {u"lens"_s, u"distance"_s, u"fixedValue"_s, u"availableValue"_s});
}

TEST(LensTableLookTest, ACellStepsItsTypeDownBeforeItElidesAndKeepsItsWholeText) {
    QWidget row;
    ui::TableCell cell(&row);
    cell.setFont(theme::font(15, true));
    cell.resize(200, 30);

    cell.setText(QStringLiteral("short"));
    EXPECT_EQ(cell.fittedFont().pixelSize(), 15);

    cell.setText(QString::fromStdString(longestLens));
    const int fitted = cell.fittedFont().pixelSize();
    EXPECT_LT(fitted, 15);
    EXPECT_GE(fitted, ui::TableCell::minimumPixelSize);
    EXPECT_FALSE(cell.isElided());

    const QString tooLong = QString::fromStdString(longestLens + " with its adapter and extension tube");
    cell.setText(tooLong);
    EXPECT_EQ(cell.fittedFont().pixelSize(), ui::TableCell::minimumPixelSize);
    EXPECT_TRUE(cell.isElided());
    EXPECT_EQ(cell.text(), tooLong);
}

INSTANTIATE_TEST_SUITE_P(Tables, LensTableDragTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "panel" : "distance"); });

}  // namespace
}  // namespace projector::testing
