#pragma once

#include <QAbstractButton>
#include <QString>
#include <vector>

#include "projector/finder/AnswerTable.h"
#include "projector/ui/ScrollingRowList.h"

namespace projector::shell::finder {

// The finder's results in the distance screen's table look: one 30-high row per lens that fits,
// its cells the finder's own texts, then one violet row per model left out, saying why. Rows are
// named by their index; each reads as one line to a screen reader.
class FinderTable : public ui::ScrollingRowList {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FinderTable)

  public:
    struct Layout {
        std::vector<projector::finder::Column> columns;
        std::vector<int> widths;  // adding up to the row width
    };

    FinderTable(const std::vector<projector::finder::LensRow>& rows,
                const std::vector<projector::finder::ModelVerdict>& leftOut, const Layout& layout,
                QWidget* parent);

    // Rows of lenses; those after them are the models left out.
    int lensRows() const { return m_lensRows; }
    // The row under a point of the table, or -1.
    int rowAt(QPoint point) const;
    // The lens row the keyboard stands on (Up and Down move it, Return or Space opens it), or -1.
    int currentRow() const { return m_current; }
    // Shows the rows scrolled as rowsY() said when they were kept.
    void scrollBackTo(int rowsY) { scrollRowsTo(rowsY); }

  signals:
    // A click (a press and release that dragged nothing) on the row of a lens.
    void rowChosen(int index);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void setCurrent(int index);

    int m_lensRows = 0;
    QPoint m_pressedAt;
    int m_pressedRow = -1;
    int m_current = -1;
};

// A column heading that sorts the table by its column: the distance screen's heading look (small,
// bold, soft ink, centred, wrapping onto a second line), the accent under the pointer and in focus,
// and an arrow after the column the table is sorted by.
class SortHeading : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SortHeading)

  public:
    enum class Order { None, Ascending, Descending };
    SortHeading(const QString& text, Order order, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Order m_order;
};

}  // namespace projector::shell::finder
