/*
 * Presents the lens tables and the result list to Qt's accessibility layer as tables made of rows,
 * headings and cells. tableAccessible() picks an interface class for a widget, and from there
 * tables, rows and cells find one another through of(), which asks Qt for the interface of a
 * widget. Parts that have no interface of their own here, such as headings, pictures, sections and
 * cells, are VirtualAccessible elements. They are built on first demand, cached by the interface
 * that made them and released through its Owned member. Their texts and rectangles are closures
 * that read the widgets at the moment of asking, while the element pointers stay the same, because
 * children are recognised by address.
 */
#include "projector/shell/AccessibleTables.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <functional>
#include <vector>

#include "Main.h"
#include "projector/process/distance/ProjectionDistance.h"
#include "projector/process/distance/ProjectionDistanceTableItem.h"
#include "projector/process/result/ResultListSizeTable.h"
#include "projector/process/result/ResultListTableItem.h"
#include "projector/process/result/ResultListTitle.h"
#include "projector/process/result/SimulationResultListTable.h"
#include "projector/process/shift/FixedPositionPanel.h"
#include "projector/ui/ScrollingRowList.h"
#include "projector/ui/Unit.h"

namespace projector::shell {

namespace {

// The child at index of an element's children in reading order, or null.
QAccessibleInterface* childOf(const std::vector<QAccessibleInterface*>& children, int index) {
    // The range is checked before the cast, since a negative index turned into size_t would become
    // a huge one.
    return index >= 0 && index < static_cast<int>(children.size()) ? children[static_cast<std::size_t>(index)]
                                                                   : nullptr;
}

// Where child stands among an element's children, or -1.
int indexAmong(const std::vector<QAccessibleInterface*>& children, const QAccessibleInterface* child) {
    // Children are compared by address, so an element's list must hand out the same pointers on
    // each call; the caches in the classes below see to that.
    const auto at = std::find(children.begin(), children.end(), child);
    return at == children.end() ? -1 : static_cast<int>(at - children.begin());
}

// An accessible element that stands for no widget of its own (a heading, a painted picture, a
// cell of the result list): it reads what `name` says at the moment it is asked, lies where
// `rect` says, and lives as long as the interface that made it.
class VirtualAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    // Where an element sits in a table. Elements that are no cells, such as column headings and
    // sections, keep the defaults.
    struct Cell {
        // While this is -1, interface_cast() does not offer the cell interface, so a cell needs a
        // row of 0 or more to be seen as one.
        int row = -1;
        int column = -1;
        // A positive number is taken as it stands; 0 means up to the last column and is worked out
        // in columnExtent().
        int columnExtent = 1;
        // These three may stay unset; the getters then answer with an empty list or null.
        std::function<QList<QAccessibleInterface*>()> columnHeaders;
        std::function<QList<QAccessibleInterface*>()> rowHeaders;
        std::function<QAccessibleInterface*()> table;
    };

    // `rect` answers in the coordinates of `owner`, and rect() turns that into screen coordinates.
    // `owner` also decides validity, visibility and window. `name`, `rect` and `parent` are called
    // without a check for being set, so each must be given.
    VirtualAccessible(QAccessible::Role role, QWidget* owner, std::function<QString()> name,
                      std::function<QRect()> rect, std::function<QAccessibleInterface*()> parent)
        : m_role(role),
          m_owner(owner),
          m_name(std::move(name)),
          m_rect(std::move(rect)),
          m_parent(std::move(parent)) {}

    // Set after construction because the closures in a cell may need the pointer of the finished
    // element, as lensCell()'s `self` does.
    void setCell(Cell cell) { m_cell = std::move(cell); }
    void setDescription(std::function<QString()> description) { m_description = std::move(description); }
    void setChildren(std::function<std::vector<QAccessibleInterface*>()> children) {
        m_children = std::move(children);
    }

    // The QPointer turns null when the owner widget is destroyed, which makes the element invalid
    // even while it is still registered.
    bool isValid() const override { return !m_owner.isNull(); }
    QObject* object() const override { return nullptr; }
    // The owner's top-level widget supplies the window; its handle is null as long as that widget
    // has no native window.
    QWindow* window() const override { return m_owner ? m_owner->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return m_parent(); }
    QAccessibleInterface* child(int index) const override { return childOf(children(), index); }
    int childCount() const override { return static_cast<int>(children().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return indexAmong(children(), child);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return m_name();
        }
        if (t == QAccessible::Description && m_description) {
            return m_description();
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        // Checked before m_rect is called, because the closures behind it may use the owner
        // through a plain pointer.
        if (!m_owner) {
            return {};
        }
        const QRect r = m_rect();
        return QRect(m_owner->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return m_role; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = m_role != QAccessible::Table;
        // An element whose owner is gone counts as invisible, as does one whose owner is hidden,
        // be it directly or through a parent.
        s.invisible = m_owner.isNull() || !m_owner->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface && m_cell.row >= 0) {
            // The cast to the exact base comes before the pointer turns into void*: with two base
            // classes the cell part lies at another address than the object itself, and Qt casts
            // the void* straight back to the cell interface.
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        return m_cell.columnHeaders ? m_cell.columnHeaders() : QList<QAccessibleInterface*>{};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        return m_cell.rowHeaders ? m_cell.rowHeaders() : QList<QAccessibleInterface*>{};
    }
    int columnIndex() const override { return m_cell.column; }
    int rowIndex() const override { return m_cell.row; }
    // An extent of 0 spans the columns that follow.
    int columnExtent() const override {
        if (m_cell.columnExtent > 0) {
            return m_cell.columnExtent;
        }
        QAccessibleInterface* t = table();
        QAccessibleTableInterface* grid = t != nullptr ? t->tableInterface() : nullptr;
        // In a section of 4 columns, a value in column 1 with extent 0 spans 4 - 1 = 3 columns; in
        // a section of 2 columns it spans 1. The result is at least 1, also when no table can be
        // found.
        return grid != nullptr ? std::max(1, grid->columnCount() - m_cell.column) : 1;
    }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return m_cell.table ? m_cell.table() : nullptr; }

  private:
    std::vector<QAccessibleInterface*> children() const {
        return m_children ? m_children() : std::vector<QAccessibleInterface*>{};
    }

    QAccessible::Role m_role;
    QPointer<QWidget> m_owner;
    std::function<QString()> m_name;
    std::function<QRect()> m_rect;
    std::function<QAccessibleInterface*()> m_parent;
    std::function<QString()> m_description;
    std::function<std::vector<QAccessibleInterface*>()> m_children;
    Cell m_cell;
};

// Virtual elements made by one interface, given back to Qt's registry when that interface goes.
class Owned {
  public:
    Owned() = default;
    // Copying is ruled out because two copies would hold the same ids and delete the same elements
    // twice.
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() {
        for (QAccessible::Id id : m_ids) {
            // This takes the element out of the registry and destroys it, so pointers to it kept
            // in the owner's caches must not be used afterwards.
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    // Registering hands the element to Qt's registry. The caller must not delete it or add it a
    // second time; the pointer returned stays good until this object is destroyed.
    VirtualAccessible* add(VirtualAccessible* element) {
        m_ids.push_back(QAccessible::registerAccessibleInterface(element));
        return element;
    }

  private:
    std::vector<QAccessible::Id> m_ids;
};

// The usual way from a widget to its interface. Qt keeps the interface it made for an object and
// returns the same one next time, which the address comparisons in the indexOfChild() methods rely
// on. Null goes in and comes out, so lookups can be chained.
QAccessibleInterface* of(QObject* object) {
    return object != nullptr ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// ---- The lens tables -------------------------------------------------------------------------

ui::ScrollingRowList* lensTableOf(const QWidget* row) {
    // Looks at the direct parent only, so a widget nested deeper inside a row is not taken for a
    // row itself.
    return row != nullptr ? qobject_cast<ui::ScrollingRowList*>(row->parentWidget()) : nullptr;
}

// Rows are told apart from other children of the list by their "state" property, not by class.
// Parent and property must both be in place when the interface is first asked for, since Qt keeps
// what it gets then.
bool isLensRow(const QWidget* widget) {
    return lensTableOf(widget) != nullptr && widget->property("state").isValid();
}

// The row's text cells, from the left.
std::vector<QLabel*> textCellsOf(const QWidget* row) {
    std::vector<QLabel*> cells;
    // Direct children only: labels inside a nested part of the row are no cells, and the positions
    // compared below all share the row's coordinates.
    for (QLabel* label : row->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        cells.push_back(label);
    }
    // Child order follows creation, not position, hence the sort by x. Labels with equal x keep
    // their child order, so the result does not vary between calls.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
    return cells;
}

// The distance rows begin with the painted distance picture.
bool hasPicture(const QWidget* row) {
    return qobject_cast<const process::ProjectionDistanceTableItem*>(row) != nullptr;
}

// The headings of the table's columns as its screen shows them, the length columns with their unit.
QStringList lensHeadings(const ui::ScrollingRowList* table) {
    // The table must be a direct child of its screen. Under any other parent the list of titles
    // stays empty, and the table then reports no columns.
    QWidget* screen = table->parentWidget();
    QStringList titles;
    // The distance screen gets one title more in front, for the painted picture, so that titles
    // and cells count alike.
    if (const auto* distance = qobject_cast<const process::ProjectionDistance*>(screen)) {
        titles << QStringLiteral("Distance from screen") << distance->columnTitles();
    } else if (const auto* panel = qobject_cast<const process::FixedPositionPanel*>(screen)) {
        titles << panel->columnTitles();
    }
    for (QString& title : titles) {
        // Titles may be broken over lines for display; here they become one line with single
        // spaces.
        title.replace(QLatin1Char('\n'), QLatin1Char(' '));
        title = title.simplified();
    }
    const auto* unit = screen != nullptr ? screen->findChild<const ui::Unit*>() : nullptr;
    const QString unitText = unit != nullptr
                                 ? QString::fromStdString(Main::unitTextOf(unit->selectedUnit())).trimmed()
                                 : QString();
    if (!unitText.isEmpty()) {
        // After the picture and the lens, every column is a length.
        const qsizetype firstLength = qobject_cast<const process::ProjectionDistance*>(screen) ? 2 : 1;
        // With the unit "m", the titles A, B, C become A, B (m), C (m) on the fixed position
        // panel, and A, B, C (m) on the distance screen, where A is the picture and B the lens.
        for (qsizetype i = firstLength; i < titles.size(); ++i) {
            titles[i] += QStringLiteral(" (%1)").arg(unitText);
        }
    }
    return titles;
}

class LensTableAccessible;

// One lens as a table row: its name is the text of the "lens" label, its value the "state"
// property. The parent is the table, and the children are the virtual cells, not the label widgets
// themselves.
class LensRowAccessible : public QAccessibleWidget {
  public:
    explicit LensRowAccessible(QWidget* row) : QAccessibleWidget(row, QAccessible::Row) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const auto* lens = widget()->findChild<QLabel*>(QStringLiteral("lens"));
            return lens != nullptr ? lens->text() : QString();
        }
        if (t == QAccessible::Value) {
            return widget()->property("state").toString();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessibleInterface* parent() const override { return of(lensTableOf(widget())); }
    int childCount() const override { return static_cast<int>(cells().size()); }
    QAccessibleInterface* child(int index) const override { return childOf(cells(), index); }
    int indexOfChild(const QAccessibleInterface* child) const override { return indexAmong(cells(), child); }

    // The cells in the order they are seen: the picture (on a distance row), then the text cells,
    // each read as the text it shows.
    std::vector<QAccessibleInterface*> cells() const {
        // The cells are built once and kept, so the order and column numbers found at the first
        // call stay, while text and position are still read live. A row without picture and labels
        // is tried again at the next call.
        if (m_cells.empty()) {
            if (hasPicture(widget())) {
                m_cells.push_back(picture());
            }
            for (QLabel* label : textCellsOf(widget())) {
                // The column is the number of cells collected so far, so on a distance row the
                // picture is 0 and the first label is 1.
                m_cells.push_back(textCell(label, static_cast<int>(m_cells.size())));
            }
        }
        return {m_cells.begin(), m_cells.end()};
    }
    int rowIndex() const { return widget()->objectName().toInt(); }

  private:
    QAccessibleInterface* picture() const;
    QAccessibleInterface* textCell(QLabel* label, int column) const;

    // The members are mutable because Qt asks through const methods, and the elements are first
    // made when asked for.
    mutable VirtualAccessible* m_picture = nullptr;
    mutable std::vector<QAccessibleInterface*> m_cells;
    mutable Owned m_owned;
};

// A table a person reads and never selects in: nothing is selected and nothing can be.
class ReadOnlyTable : public QAccessibleTableInterface {
  public:
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Nothing to update: both tables that derive from this count their rows and columns from the
    // widgets at each call.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

// Joins two interfaces over one widget: the tree of children, where headings and rows share one
// run of indexes, and the table grid, where row 0 is the first lens and the headings are not
// counted. Cells belong to the row interfaces; headings are made and kept here.
class LensTableAccessible : public QAccessibleWidget, public ReadOnlyTable {
  public:
    // Height of the strip directly above the table's top edge that the headings report as their
    // place.
    static constexpr int headingHeight = 30;

    explicit LensTableAccessible(ui::ScrollingRowList* table)
        : QAccessibleWidget(table, QAccessible::Table) {}

    // Qt discovers the grid through this call; without it the widget would have the table role but
    // no rows or columns to ask for.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return widget()->accessibleName().isEmpty() ? QStringLiteral("Lenses")
                                                        : widget()->accessibleName();
        }
        return QAccessibleWidget::text(t);
    }
    // The column headings first, then the rows.
    int childCount() const override { return columnCount() + rowCount(); }
    // With 4 columns, indexes 0 to 3 are the headings and index 4 is row 0. childCount() and
    // indexOfChild() count in the same way and must change together with this.
    QAccessibleInterface* child(int index) const override {
        if (index >= 0 && index < columnCount()) {
            return heading(index);
        }
        return rowAt(index - columnCount());
    }
    // Goes through the children and compares addresses, which works because headings are cached
    // here and row interfaces by Qt. Headings not yet made are created on the way.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (this->child(i) == child) {
                return i;
            }
        }
        return -1;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // The cast gives null for a missing row and for a child of the list that is not presented
        // as a lens row; both then have no cell.
        auto* r = dynamic_cast<LensRowAccessible*>(rowAt(row));
        if (r == nullptr) {
            return nullptr;
        }
        const auto cells = r->cells();
        return column >= 0 && column < static_cast<int>(cells.size())
                   ? cells[static_cast<std::size_t>(column)]
                   : nullptr;
    }
    QString columnDescription(int column) const override { return headingText(column); }
    QString rowDescription(int row) const override {
        QAccessibleInterface* r = rowAt(row);
        return r != nullptr ? r->text(QAccessible::Name) : QString();
    }
    // The number of columns comes from the titles of the screen, not from the cells of a row, so a
    // screen must supply one title for each cell its rows show.
    int columnCount() const override { return static_cast<int>(lensHeadings(table()).size()); }
    int rowCount() const override { return table()->rowCount(); }

    QString headingText(int column) const {
        const QStringList titles = lensHeadings(table());
        return column >= 0 && column < titles.size() ? titles[column] : QString();
    }
    // Makes the headings up to `column` on demand and keeps them: asking first for column 2
    // creates 0, 1 and 2. `column` must be 0 or more, which child() and lensCell() check before
    // calling. The closures may hold `this`, since the headings are destroyed together with this
    // interface.
    QAccessibleInterface* heading(int column) const {
        while (static_cast<int>(m_headings.size()) <= column) {
            const int c = static_cast<int>(m_headings.size());
            QWidget* t = widget();
            // The headings stand above the table, over their columns.
            m_headings.push_back(m_owned.add(new VirtualAccessible(
                QAccessible::ColumnHeader, t, [this, c] { return headingText(c); },
                [this, c, t] {
                    // A heading reaches from the start of its column to the start of the next, the
                    // last one to the table's right edge. Starts at 100 and 180 give x 100, y -30,
                    // width 80 and height 30. The width is kept from going negative when the
                    // positions are not in rising order.
                    const int x = columnX(c);
                    const int end = c + 1 < columnCount() ? columnX(c + 1) : t->width();
                    return QRect(x, -headingHeight, std::max(end - x, 0), headingHeight);
                },
                [t] { return of(t); })));
        }
        return m_headings[static_cast<std::size_t>(column)];
    }

  private:
    ui::ScrollingRowList* table() const { return static_cast<ui::ScrollingRowList*>(widget()); }
    QAccessibleInterface* rowAt(int row) const { return of(table()->row(row)); }
    // Where a column starts, read from the first row.
    int columnX(int column) const {
        QWidget* first = table()->row(0);
        if (first == nullptr) {
            return 0;
        }
        const auto labels = textCellsOf(first);
        // The picture takes column 0 but is no label, so on a distance row column 2 is label 1.
        // Column 0 then gives -1, which falls out of range and yields 0, the left edge where the
        // picture begins.
        const int index = column - (hasPicture(first) ? 1 : 0);
        return index >= 0 && index < static_cast<int>(labels.size())
                   ? labels[static_cast<std::size_t>(index)]->x()
                   : 0;
    }

    mutable std::vector<VirtualAccessible*> m_headings;
    mutable Owned m_owned;
};

// Null when the row is not directly in a lens table, or when Qt holds another kind of interface
// for that table.
LensTableAccessible* lensTableAccessibleOf(const QWidget* row) {
    return dynamic_cast<LensTableAccessible*>(of(lensTableOf(row)));
}

// Describes a cell's place for both the picture and the text cells. Table and headers are looked
// up each time they are asked for, so no pointer to another interface is stored. `self` yields the
// cell being described, which lets the lens cell be recognised.
VirtualAccessible::Cell lensCell(QWidget* row, int column,
                                 std::function<const QAccessibleInterface*()> self) {
    VirtualAccessible::Cell cell;
    // The row's object name holds its number. A name that is no number gives 0, which still counts
    // as a cell.
    cell.row = row->objectName().toInt();
    cell.column = column;
    cell.table = [row] { return static_cast<QAccessibleInterface*>(lensTableAccessibleOf(row)); };
    cell.columnHeaders = [row, column] {
        LensTableAccessible* table = lensTableAccessibleOf(row);
        // The check of the column guards heading(), which takes no negative one.
        return column >= 0 && table != nullptr ? QList<QAccessibleInterface*>{table->heading(column)}
                                               : QList<QAccessibleInterface*>{};
    };
    cell.rowHeaders = [row, self] {
        // The lens cell heads its row.
        auto* r = dynamic_cast<LensRowAccessible*>(of(row));
        const QLabel* lens = row->findChild<QLabel*>(QStringLiteral("lens"));
        if (r == nullptr || lens == nullptr) {
            return QList<QAccessibleInterface*>{};
        }
        const auto labels = textCellsOf(row);
        const auto at = std::find(labels.begin(), labels.end(), lens);
        // Turns the label's place into a child index: on a distance row a lens label standing
        // first has 0 + 1 = 1, as the picture is child 0. A lens label nested deeper is not among
        // the direct labels, and the row then has no header.
        const int column = static_cast<int>(at - labels.begin()) + (hasPicture(row) ? 1 : 0);
        QAccessibleInterface* header = at != labels.end() ? r->child(column) : nullptr;
        // The lens cell is left out as its own header; otherwise a reader following headers would
        // arrive back at the same cell.
        return header != nullptr && header != self() ? QList<QAccessibleInterface*>{header}
                                                     : QList<QAccessibleInterface*>{};
    };
    return cell;
}

// Called from cells() for distance rows only, which is what makes the static_cast to the item
// class below valid.
QAccessibleInterface* LensRowAccessible::picture() const {
    if (m_picture == nullptr) {
        QWidget* row = widget();
        m_picture = m_owned.add(new VirtualAccessible(
            QAccessible::Graphic, row,
            [row] {
                const auto* item = static_cast<const process::ProjectionDistanceTableItem*>(row);
                const process::ProjectionDistanceImage* image = item->image();
                if (image == nullptr) {
                    return QString();
                }
                // The picture is put into words by the mark it shows. The fixed mark is asked
                // first, so it wins if both marks are visible.
                if (image->fixedMark()->isVisible()) {
                    return QStringLiteral("Fixed distance");
                }
                return image->zoomRange()->isVisible() ? QStringLiteral("Zoom range")
                                                       : QStringLiteral("No distance");
            },
            [row] {
                // The picture covers the row from its left edge to the first label, at full
                // height, or the whole row when there are no labels.
                const auto labels = textCellsOf(row);
                return QRect(0, 0, labels.empty() ? row->width() : labels.front()->x(), row->height());
            },
            [row] { return of(row); }));
        VirtualAccessible* self = m_picture;
        m_picture->setCell(lensCell(row, 0, [self] { return self; }));
        // The heading of column 0 is told with the picture, in the same way as textCell() does for
        // its own column.
        m_picture->setDescription([row] {
            LensTableAccessible* table = lensTableAccessibleOf(row);
            return table != nullptr ? table->headingText(0) : QString();
        });
    }
    return m_picture;
}

QAccessibleInterface* LensRowAccessible::textCell(QLabel* label, int column) const {
    QWidget* row = widget();
    // Guarded because a label can be destroyed before its row; the cell then reads as empty text
    // with an empty rectangle. The label's geometry fits the owner's coordinates, since
    // textCellsOf() returns direct children of the row.
    QPointer<QLabel> cellLabel(label);
    VirtualAccessible* cell = m_owned.add(new VirtualAccessible(
        QAccessible::StaticText, row, [cellLabel] { return cellLabel ? cellLabel->text() : QString(); },
        [cellLabel] { return cellLabel ? cellLabel->geometry() : QRect(); }, [row] { return of(row); }));
    cell->setCell(lensCell(row, column, [cell] { return cell; }));
    // The column's heading, which names the unit, is told with the cell.
    cell->setDescription([row, column] {
        LensTableAccessible* table = lensTableAccessibleOf(row);
        return table != nullptr ? table->headingText(column) : QString();
    });
    return cell;
}

// ---- The result list -------------------------------------------------------------------------

// The three sections of the list, each a table named by its title: the rows that follow a title.
struct Section {
    process::ResultListTitle* title = nullptr;
    std::vector<QWidget*> rows;
};

// Title, row, row, title, row gives two sections with 2 rows and 1 row. Rows before the first
// title belong to no section and are left out, and a title directly followed by another gives an
// empty section. Built anew at each call, so the plain widget pointers in it are meant for
// immediate use, not for keeping.
std::vector<Section> sectionsOf(const process::SimulationResultListTable* list) {
    std::vector<Section> sections;
    for (int i = 0; i < list->rowCount(); ++i) {
        QWidget* row = list->row(i);
        if (auto* title = qobject_cast<process::ResultListTitle*>(row)) {
            sections.push_back({title, {}});
        } else if (!sections.empty()) {
            sections.back().rows.push_back(row);
        }
    }
    return sections;
}

// Climbs through all ancestors, unlike lensTableOf(), so a row is found even when containers stand
// between it and the list.
process::SimulationResultListTable* resultListOf(const QWidget* row) {
    for (QWidget* w = row != nullptr ? row->parentWidget() : nullptr; w != nullptr; w = w->parentWidget()) {
        if (auto* list = qobject_cast<process::SimulationResultListTable*>(w)) {
            return list;
        }
    }
    return nullptr;
}

bool isResultRow(const QObject* object) {
    return qobject_cast<const process::ResultListTableItem*>(object) != nullptr ||
           qobject_cast<const process::ResultListSizeTable*>(object) != nullptr;
}

class ResultListAccessible;
ResultListAccessible* resultListAccessibleOf(const QWidget* row);

// The sizes read with the word each stands under.
struct SizeCell {
    // The object name of the label within the row, by which addCell() finds it.
    const char* name;
    const char* word;
};
// The order sets the columns: position 0 goes to column 1, after the caption. The loop in
// ResultRowAccessible::cells() and the 4 in columnCountOf() count on exactly three entries.
constexpr SizeCell sizeCells[] = {
    {"diagonalSize", "Diagonal"}, {"widthSize", "Width"}, {"heightSize", "Height"}};

// Turns the flat run of titles and rows into a tree: the children of the list are its sections,
// and the rows hang below those. Sections are known by their position, and what belongs to them is
// worked out again at each call.
class ResultListAccessible : public QAccessibleWidget {
  public:
    explicit ResultListAccessible(process::SimulationResultListTable* list)
        : QAccessibleWidget(list, QAccessible::Client) {}

    int childCount() const override { return static_cast<int>(sectionsOf(list()).size()); }
    QAccessibleInterface* child(int index) const override {
        const auto sections = sectionsOf(list());
        // The check against the present sections is needed because section() would create an
        // element for any index it is given.
        return index >= 0 && index < static_cast<int>(sections.size()) ? section(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (section(i) == child) {
                return i;
            }
        }
        return -1;
    }

    // The section table holding `row`, and the row's place in it.
    QAccessibleInterface* sectionOf(const QWidget* row, int* index = nullptr) const {
        const auto sections = sectionsOf(list());
        for (std::size_t s = 0; s < sections.size(); ++s) {
            const auto& rows = sections[s].rows;
            const auto at = std::find(rows.begin(), rows.end(), row);
            if (at != rows.end()) {
                if (index != nullptr) {
                    *index = static_cast<int>(at - rows.begin());
                }
                return section(static_cast<int>(s));
            }
        }
        return nullptr;
    }
    // The columns of a section: the caption and as many values as its widest row has.
    int columnCountOf(int sectionIndex) const {
        const auto sections = sectionsOf(list());
        if (sectionIndex < 0 || sectionIndex >= static_cast<int>(sections.size())) {
            return 0;
        }
        int columns = 0;
        for (QWidget* row : sections[static_cast<std::size_t>(sectionIndex)].rows) {
            // A size row has the caption and three sizes, any other row the caption and one value.
            // A section with both kinds has 4 columns, one with single values only has 2, and one
            // without rows has 0.
            columns = std::max(columns, qobject_cast<process::ResultListSizeTable*>(row) ? 4 : 2);
        }
        return columns;
    }

  private:
    QAccessibleInterface* section(int index) const;
    process::SimulationResultListTable* list() const {
        return static_cast<process::SimulationResultListTable*>(widget());
    }

    // Grows and never shrinks. When the list has fewer sections than before, the surplus elements
    // remain and read as empty tables without a name.
    mutable std::vector<VirtualAccessible*> m_sections;
    mutable Owned m_owned;
};

// A section: a table named by its title, with the section's rows.
class SectionAccessible : public VirtualAccessible, public ReadOnlyTable {
  public:
    SectionAccessible(process::SimulationResultListTable* list, int index)
        : VirtualAccessible(
              QAccessible::Table, list,
              [list, index] {
                  const auto sections = sectionsOf(list);
                  return index < static_cast<int>(sections.size())
                             ? sections[static_cast<std::size_t>(index)].title->label()
                             : QString();
              },
              [list, index] {
                  const auto sections = sectionsOf(list);
                  if (index >= static_cast<int>(sections.size())) {
                      return QRect();
                  }
                  // The area is the title's rectangle joined with those of the rows. mapTo()
                  // brings them into the list's coordinates, which rect() expects as the list is
                  // the owner; it needs the list to be an ancestor of each of them.
                  const Section& s = sections[static_cast<std::size_t>(index)];
                  QRect r(s.title->mapTo(list, QPoint(0, 0)), s.title->size());
                  for (QWidget* row : s.rows) {
                      r |= QRect(row->mapTo(list, QPoint(0, 0)), row->size());
                  }
                  return r;
              },
              [list] { return of(list); }),
          m_list(list),
          m_index(index) {
        // Set in the body, since the closure works through m_list and m_index, which do not exist
        // yet while the base class is being built.
        setChildren([this] {
            std::vector<QAccessibleInterface*> rows;
            for (QWidget* row : rowWidgets()) {
                rows.push_back(of(row));
            }
            return rows;
        });
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        // The base offers the cell interface only to elements with a row number, and a section
        // gets none, so it is a table but never a cell.
        return VirtualAccessible::interface_cast(t);
    }

    QAccessibleInterface* caption() const override {
        const auto sections = sectionsOf(m_list);
        return m_index < static_cast<int>(sections.size())
                   ? of(sections[static_cast<std::size_t>(m_index)].title)
                   : nullptr;
    }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        const auto rows = rowWidgets();
        if (row < 0 || row >= static_cast<int>(rows.size())) {
            return nullptr;
        }
        QAccessibleInterface* r = of(rows[static_cast<std::size_t>(row)]);
        // A single value spans the value columns.
        const int cells = r->childCount();
        // A value row has 2 cells, so a request for column 3 becomes min(3, 1) = 1 and returns the
        // value; a size row has 4 and returns its own cell. A row without cells gives index -1,
        // which child() answers with null.
        return r->child(std::min(column, cells - 1));
    }
    // The sections have no column headings; the size cells carry their word in their own name
    // instead.
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int row) const override {
        QAccessibleInterface* cell = cellAt(row, 0);
        return cell != nullptr ? cell->text(QAccessible::Name) : QString();
    }
    // Asks the list's interface, because the width depends on the kinds of rows in the section; 0
    // when that interface is not to be had.
    int columnCount() const override {
        auto* list = dynamic_cast<ResultListAccessible*>(of(m_list));
        return list != nullptr ? list->columnCountOf(m_index) : 0;
    }
    int rowCount() const override { return static_cast<int>(rowWidgets().size()); }

  private:
    std::vector<QWidget*> rowWidgets() const {
        const auto sections = sectionsOf(m_list);
        return m_index < static_cast<int>(sections.size()) ? sections[static_cast<std::size_t>(m_index)].rows
                                                           : std::vector<QWidget*>{};
    }

    QPointer<process::SimulationResultListTable> m_list;
    int m_index;
};

ResultListAccessible* resultListAccessibleOf(const QWidget* row) {
    return dynamic_cast<ResultListAccessible*>(of(resultListOf(row)));
}

// Fills the cache up to `index`, each new element taking the cache's present size as its position.
// `index` must be 0 or more. Defined down here because it needs the complete SectionAccessible.
QAccessibleInterface* ResultListAccessible::section(int index) const {
    while (static_cast<int>(m_sections.size()) <= index) {
        m_sections.push_back(m_owned.add(new SectionAccessible(list(), static_cast<int>(m_sections.size()))));
    }
    return m_sections[static_cast<std::size_t>(index)];
}

// A row of the list: its caption, then its value or its three sizes, each a cell read as shown.
class ResultRowAccessible : public QAccessibleWidget {
  public:
    explicit ResultRowAccessible(QWidget* row) : QAccessibleWidget(row, QAccessible::Row) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const auto* caption = widget()->findChild<QLabel*>(QStringLiteral("labelText"));
            return caption != nullptr ? caption->text() : QString();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessibleInterface* parent() const override {
        // The parent is the section, not the widget that holds the row, so that going up from a
        // row leads to the table whose children include it.
        ResultListAccessible* list = resultListAccessibleOf(widget());
        return list != nullptr ? list->sectionOf(widget()) : nullptr;
    }
    int childCount() const override { return static_cast<int>(cells().size()); }
    QAccessibleInterface* child(int index) const override { return childOf(cells(), index); }
    int indexOfChild(const QAccessibleInterface* child) const override { return indexAmong(cells(), child); }

  private:
    std::vector<QAccessibleInterface*> cells() const {
        // Built once and kept, so that indexOfChild() meets the same pointers again. The texts are
        // still read from the labels each time.
        if (m_cells.empty()) {
            const bool sizes = qobject_cast<process::ResultListSizeTable*>(widget()) != nullptr;
            // The caption must be added first: it is column 0, and the row headers below take the
            // front cell.
            addCell(QStringLiteral("labelText"), QString(), 0, 1);
            if (sizes) {
                for (int i = 0; i < 3; ++i) {
                    addCell(QString::fromLatin1(sizeCells[i].name), QString::fromLatin1(sizeCells[i].word),
                            i + 1, 1);
                }
            } else {
                // Extent 0 lets the single value reach across the remaining columns when size rows
                // make the section wider.
                addCell(QStringLiteral("itemValue"), QString(), 1, 0);
            }
        }
        return {m_cells.begin(), m_cells.end()};
    }

    // A cell reading the label `name` of the row, after `word` where one stands above it.
    void addCell(const QString& name, const QString& word, int column, int extent) const {
        QWidget* row = widget();
        QLabel* label = row->findChild<QLabel*>(name);
        // A label that is missing gets no cell, and the other cells keep their column numbers.
        if (label == nullptr) {
            return;
        }
        QPointer<QLabel> cellLabel(label);
        auto* cell = m_owned.add(new VirtualAccessible(
            QAccessible::StaticText, row,
            [cellLabel, word] {
                const QString text = cellLabel ? cellLabel->text() : QString();
                // With the word "Width" and a label showing "120" the cell reads "Width 120";
                // without a word it reads just "120".
                return word.isEmpty() ? text : word + QLatin1Char(' ') + text;
            },
            [cellLabel] { return cellLabel ? cellLabel->geometry() : QRect(); }, [row] { return of(row); }));
        VirtualAccessible::Cell c;
        c.column = column;
        c.columnExtent = extent;
        c.row = 0;
        c.table = [row] {
            ResultListAccessible* list = resultListAccessibleOf(row);
            return list != nullptr ? list->sectionOf(row) : nullptr;
        };
        // The caption heads the other cells and has no header itself. Holding `this` is sound
        // because the cell is destroyed along with this interface, and the front cell is looked up
        // when asked.
        c.rowHeaders = [this, column] {
            return column > 0 && !m_cells.empty() ? QList<QAccessibleInterface*>{m_cells.front()}
                                                  : QList<QAccessibleInterface*>{};
        };
        cell->setCell(std::move(c));
        m_cells.push_back(cell);
    }

    mutable std::vector<VirtualAccessible*> m_cells;
    mutable Owned m_owned;
};

}  // namespace

// Chooses the interface for a widget, or gives null for an object that belongs to neither kind of
// table. Each call makes a new interface and leaves it to the caller; the code above reaches
// existing ones through of(). The casts to LensTableAccessible, LensRowAccessible and
// ResultListAccessible succeed only for interfaces that were made here.
QAccessibleInterface* tableAccessible(QObject* object) {
    if (auto* table = qobject_cast<ui::ScrollingRowList*>(object)) {
        return new LensTableAccessible(table);
    }
    if (auto* list = qobject_cast<process::SimulationResultListTable*>(object)) {
        return new ResultListAccessible(list);
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    // Lens rows are known by parent and property, result rows by class, so these checks need a
    // widget and come after the two tables.
    if (isLensRow(widget)) {
        return new LensRowAccessible(widget);
    }
    if (isResultRow(widget)) {
        return new ResultRowAccessible(widget);
    }
    return nullptr;
}

}  // namespace projector::shell
