/*
 * Reads the planner's screens as a screen reader does, through Qt's accessibility interfaces, and
 * compares roles, names, headings and cell positions with the expected texts. The accessibility
 * factory is installed first; then each test builds a screen on a prepared Main and asks for the
 * interface of its table or of the whole view. From there child() walks down through headings,
 * rows and cells, while cellAt() addresses the same cells by row and column, with the headings
 * left out of the count.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QStringList>
#include <initializer_list>

#include "distance_fixture.h"
#include "projector/process/distance/ProjectionDistance.h"
#include "projector/process/result/SimulationResultList.h"
#include "projector/process/shift/EnterDistanceFromCeiling.h"
#include "projector/shell/Accessible.h"
#include "projector/shell/MainWindow.h"
#include "projector/ui/LookButton.h"
#include "result_fixture.h"

namespace {

using projector::testing::DistanceFixture;
using projector::testing::part;
using projector::testing::ResultFixture;

QStringList texts(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items) {
        list << QString::fromUtf8(item);
    }
    return list;
}

// Returns null for a part that was not found, so that the caller's ASSERT_NE reports it instead of
// the query running on nothing.
QAccessibleInterface* accessibleOf(QObject* object) {
    return object != nullptr ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// The planner's interfaces are made for the widgets built after the factory is installed.
struct AccessibleTables : ::testing::Test {
    // The fixture's constructor runs before the test body, and so before any screen is built. A
    // widget whose interface was made earlier would not get the planner's own.
    AccessibleTables() { projector::shell::installAccessibility(); }
};

QStringList headingsOf(QAccessibleTableInterface* table) {
    QStringList headings;
    for (int c = 0; c < table->columnCount(); ++c) {
        headings << table->columnDescription(c);
    }
    return headings;
}

// Takes direct children only, in index order: the cells of a row, the sections of the result list
// or the parts of a screen.
QStringList namesOf(QAccessibleInterface* parent) {
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i) {
        names << parent->child(i)->text(QAccessible::Name);
    }
    return names;
}

// The distance table reads as seen: five columns for the five shown (the picture first), headings
// with the unit of the screen, each row's lens as its header; a unit change renames the headings.
TEST_F(AccessibleTables, TheDistanceTableHasItsColumnsHeadingsAndLensesAsSeen) {
    DistanceFixture f;
    ASSERT_TRUE(f.setUpModel("Ceiling", 0));
    auto screen = f.open<projector::process::ProjectionDistance>("Projection Distance");
    QAccessibleInterface* table = accessibleOf(part(screen.get(), QStringLiteral("table")));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(headingsOf(grid),
              (texts({"Distance from screen", "Lens", "Projection distance (m)",
                      "Vertical lens shift, lens centre position (m)", "Horizontal lens shift (m)"})));
    // The headings come first among the table's children, then the rows.
    EXPECT_EQ(table->childCount(), 5 + 3);
    EXPECT_EQ(table->child(0)->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(table->child(5)->role(), QAccessible::Row);

    // Children 0 to 4 are the headings, so child 5 is grid row 0, the row that cellAt(0, ...)
    // addresses below.
    QAccessibleInterface* row = table->child(5);
    EXPECT_EQ(row->text(QAccessible::Name), QStringLiteral("Z-Zoom"));
    ASSERT_EQ(row->childCount(), 5) << "a cell for every column shown";
    EXPECT_EQ(row->child(0)->role(), QAccessible::Graphic);
    EXPECT_EQ(row->child(0)->text(QAccessible::Name), QStringLiteral("Zoom range"));
    // mid(1) leaves out the picture cell, whose name was checked on its own just above.
    EXPECT_EQ(namesOf(row).mid(1), (texts({"Z-Zoom", "3.57 to 5.38", "0.85 to 2.04", "-0.66 to 0.66"})));
    // The picture's name depends on the lens: row 0 has a zoom range, row 1 a single distance.
    EXPECT_EQ(grid->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("Fixed distance"));

    QAccessibleInterface* distance = grid->cellAt(0, 2);
    ASSERT_NE(distance, nullptr);
    // Both routes must lead to the same interface object, not merely to two that read alike.
    EXPECT_EQ(distance, row->child(2));
    QAccessibleTableCellInterface* cell = distance->tableCellInterface();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->rowIndex(), 0);
    EXPECT_EQ(cell->columnIndex(), 2);
    EXPECT_EQ(cell->table(), table);
    ASSERT_EQ(cell->columnHeaderCells().size(), 1);
    EXPECT_EQ(cell->columnHeaderCells().front()->text(QAccessible::Name),
              QStringLiteral("Projection distance (m)"));
    EXPECT_EQ(distance->text(QAccessible::Description), QStringLiteral("Projection distance (m)"));
    ASSERT_EQ(cell->rowHeaderCells().size(), 1);
    // The row header is column 1, the lens name, because column 0 holds the picture.
    EXPECT_EQ(cell->rowHeaderCells().front(), grid->cellAt(0, 1));

    auto* inch = part<projector::ui::LookButton>(screen.get(), QStringLiteral("unit/inch"));
    ASSERT_NE(inch, nullptr);
    // The grid and cell interfaces were fetched before the click and are asked again after it, so
    // they have to stay valid through a unit change and look up the heading anew each time.
    inch->click();
    EXPECT_EQ(grid->columnDescription(2), QStringLiteral("Projection distance (inch)"));
    EXPECT_EQ(cell->columnHeaderCells().front()->text(QAccessible::Name),
              QStringLiteral("Projection distance (inch)"));
}

// The fixed-position table: four columns, the three lengths in the panel's unit.
TEST_F(AccessibleTables, TheFixedPositionTableNamesItsColumnsInThePanelsUnit) {
    DistanceFixture f;
    ASSERT_TRUE(f.setUpModel("Ceiling", 0));
    // The direction is set before the panel is opened, since Main prepares the state when a
    // process is entered. With the vertical position fixed, the last column gives the horizontal
    // shift that is left.
    f.main.setFixedDirection("Fixed Vertical");
    auto panel = f.open<projector::process::EnterDistanceFromCeiling>("Fixed Vertical");
    QAccessibleInterface* table = accessibleOf(part(panel.get(), QStringLiteral("table")));
    ASSERT_NE(table, nullptr);
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(headingsOf(grid), (texts({"Lens", "Projection distance (m)", "Vertical position range (m)",
                                        "Available horizontal shift (m)"})));
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Z-Zoom"));
    QAccessibleInterface* available = grid->cellAt(0, 3);
    ASSERT_NE(available, nullptr);
    ASSERT_NE(available->tableCellInterface(), nullptr);
    // This table has no picture column, so the lens in column 0 is the row header, not column 1 as
    // in the distance table.
    EXPECT_EQ(available->tableCellInterface()->rowHeaderCells().front(), grid->cellAt(0, 0));
}

// The result list: one table per section, named by its title; a row is its caption and its value,
// or its caption and the three sizes, each read after the word it stands under.
TEST_F(AccessibleTables, TheResultListReadsAsThreeTitledTablesWithTheSizesNamed) {
    ResultFixture f;
    ASSERT_TRUE(f.setUp("Floor", 1));
    auto screen = f.open<projector::process::SimulationResultList>("Simulatino Result List");
    screen->show();
    QAccessibleInterface* list = accessibleOf(part(screen.get(), QStringLiteral("table")));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Result list"));
    EXPECT_EQ(namesOf(list), (texts({"Projector Dimensions", "Lens", "Calculation Results"})));
    QAccessibleInterface* dimensions = list->child(0);
    ASSERT_NE(dimensions->tableInterface(), nullptr);
    // One caption column and three value columns, enough for the diagonal, width and height of a
    // size row.
    EXPECT_EQ(dimensions->tableInterface()->columnCount(), 4);
    QAccessibleInterface* size = nullptr;
    for (int i = 0; i < dimensions->childCount(); ++i) {
        // The row is found by its name, so the test does not depend on where it stands in the
        // section. If it is missing, size stays null and the assertion below stops the test.
        if (dimensions->child(i)->text(QAccessible::Name) == QLatin1String("Screen size")) {
            size = dimensions->child(i);
        }
    }
    ASSERT_NE(size, nullptr);
    // Each size cell joins the word above it, the number and the unit, so a value makes sense when
    // read alone.
    EXPECT_EQ(namesOf(size), (texts({"Screen size", "Diagonal 3.05 m", "Width 2.66 m", "Height 1.49 m"})));
    EXPECT_EQ(size->parent(), dimensions);
    // Column 3 is the last one the value covers: it starts at column 1 and spans 1 to 3, so asking
    // for any of them should give this cell.
    QAccessibleInterface* model = dimensions->tableInterface()->cellAt(0, 3);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->tableCellInterface()->columnExtent(), 3) << "one value spans the value columns";
    EXPECT_EQ(model->tableCellInterface()->rowHeaderCells().front()->text(QAccessible::Name),
              QStringLiteral("Model Name"));
}

// A screen reads as it is seen, by lines from the top: the caption before its input, the headings
// before their table.
TEST_F(AccessibleTables, AScreenReadsInTheOrderItIsSeen) {
    DistanceFixture f;
    ASSERT_TRUE(f.setUpModel("Ceiling", 0));
    projector::shell::MainWindow window(f.main);
    window.show();
    f.main.navigateTo("Projection Distance");
    ASSERT_EQ(window.currentViewName(), QStringLiteral("Projection Distance"));
    QAccessibleInterface* screen = accessibleOf(window.currentView());
    ASSERT_NE(screen, nullptr);
    const QStringList names = namesOf(screen);
    // indexOf compares whole names, so the shorter "Ceiling to top of image" does not match the
    // longer input prompt that begins with the same words. A name that is not there gives -1.
    const auto at = [&names](const char* name) { return names.indexOf(QString::fromUtf8(name)); };
    // Being absent, at -1, would count as coming before everything, so the first caption is
    // required to exist before its place is compared. On failure the names are printed in reading
    // order.
    ASSERT_GE(at("Ceiling to top of image, Type the distance"), 0) << names.join(u'|').toStdString();
    EXPECT_LT(at("Ceiling to top of image, Type the distance"), at("Ceiling to top of image"));
    EXPECT_LT(at("Ceiling to top of image"), at("Vertical lens shift, lens centre position"));
    EXPECT_LT(at("Distance from screen"), at("Horizontal lens shift"));
    EXPECT_LT(at("Horizontal lens shift"), at("Lenses"));
}

}  // namespace
