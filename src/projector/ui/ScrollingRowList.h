#pragma once

#include <QWidget>
#include <vector>

#include "projector/ui/DragScroll.h"

namespace projector::ui {

// The drag-scrolled row block shared by the projection distance table and the availability table.
// Rows are 820 x 30, stacked from the top (row i at y 30·i) and named by their index. With more than
// VIEW_LIMIT rows the block is clipped to 820 x 240 and a press anywhere on it drags the rows
// vertically, without inertia, between 0 and 240 − 30·rows; the thumb `slider` in the track
// `scrollBar` is scaled to the visible fraction and follows the rows on every frame tick while the
// drag lasts. With VIEW_LIMIT rows or fewer there is nothing to drag and the track is hidden.
class ScrollingRowList : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScrollingRowList)

  public:
    static constexpr int VIEW_LIMIT = 8;
    static constexpr int rowWidth = 820;
    static constexpr int rowHeight = 30;
    static constexpr int clipHeight = VIEW_LIMIT * rowHeight;  // 240

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    QWidget* row(int index) const;
    bool isScrollable() const { return rowCount() > VIEW_LIMIT; }

    // The vertical offset of the row block: 0 with the first row at the top, down to dragMinimum().
    int rowsY() const { return m_rowsY; }
    int dragMinimum() const;
    bool isDragging() const { return m_drag.isDragging(); }

    QWidget* scrollBar() const { return m_scrollBar; }
    QWidget* slider() const { return m_slider; }
    // The thumb's track values: top of its travel, length of its travel, and its vertical scale.
    int baseY() const;
    int baseHeight() const;
    double per() const;

  protected:
    explicit ScrollingRowList(QWidget* parent);

    // Adds a row below the others; it is named by its index and takes no pointer input itself.
    void addRow(QWidget* row);
    // Sizes the block for its rows and shows or hides the track; call once all rows are added.
    void finishRows();
    // Moves the rows the least that brings row `index` wholly into the window.
    void scrollRowIntoView(int index);
    // Puts the rows at offset y (as rowsY() gives it), held within the drag limits.
    void scrollRowsTo(int y);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The wheel, a touchpad and the scrolling keys move the rows within the drag limits.
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void placeRows();
    void scrollTo(double y);
    void updateThumb();

    std::vector<QWidget*> m_rows;
    QWidget* m_scrollBar;
    QWidget* m_slider;
    int m_rowsY = 0;
    DragScroll m_drag{[this] { updateThumb(); }};
};

}  // namespace projector::ui
