/*
 * Stacks fixed-height rows and scrolls them inside a clipped window. The single scroll position is
 * m_rowsY: dragging, wheel, keys and the programmatic calls change it, and rows and thumb are
 * placed from it. A subclass calls addRow for each row and then finishRows, which sets the size
 * and decides whether the track shows. Drags go through m_drag from press to release, the other
 * routes through scrollTo.
 */
#include "projector/ui/ScrollingRowList.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "projector/ui/ScrollTrack.h"

namespace projector::ui {

namespace {

constexpr int trackWidth = 8;
// The track starts at 820 - 8 - 4 = 808, which leaves 4 px free at the right edge.
constexpr int trackX = ScrollingRowList::rowWidth - trackWidth - 4;

}  // namespace

ScrollingRowList::ScrollingRowList(QWidget* parent)
    : QWidget(parent),
      m_scrollBar(new ScrollTrack(ScrollTrack::Look::Rail, this)),
      m_slider(new ScrollThumb(QStringLiteral("slider"), 0.5, 0.5, (trackWidth - 1) / 2.0, this)) {
    setFocusPolicy(Qt::TabFocus);
    m_scrollBar->setGeometry(trackX, 0, trackWidth, clipHeight);
    m_scrollBar->hide();
    m_slider->hide();
}

QWidget* ScrollingRowList::row(int index) const {
    if (index < 0 || index >= rowCount()) {
        return nullptr;
    }
    return m_rows[static_cast<std::size_t>(index)];
}

int ScrollingRowList::dragMinimum() const {
    // Ten rows give 240 - 300 = -60; eight or fewer give 0, so the rows cannot move.
    return std::min(0, clipHeight - rowHeight * rowCount());
}

int ScrollingRowList::baseY() const {
    return m_scrollBar->y() + scrollTrackInset;
}

int ScrollingRowList::baseHeight() const {
    return m_scrollBar->height() - 2 * scrollTrackInset;
}

double ScrollingRowList::per() const {
    // Ten rows give 240 / 300 = 0.8. The value is not capped, so four rows give 2.0, and an empty
    // list gives 1.0 instead of dividing by zero.
    return rowCount() > 0 ? static_cast<double>(clipHeight) / (rowHeight * rowCount()) : 1.0;
}

void ScrollingRowList::addRow(QWidget* row) {
    row->setParent(this);
    // The name is taken before the row is appended, while rowCount() still equals the row's own
    // index.
    row->setObjectName(QString::number(rowCount()));
    // Presses on a row belong to the block: it is the block that is dragged.
    row->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_rows.push_back(row);
}

void ScrollingRowList::finishRows() {
    const int visibleRows = std::min(rowCount(), VIEW_LIMIT);
    setFixedSize(rowWidth, rowHeight * visibleRows);
    m_rowsY = 0;
    placeRows();
    const bool scrollable = isScrollable();
    m_scrollBar->setVisible(scrollable);
    m_slider->setVisible(scrollable);
    if (scrollable) {
        // The track and thumb were created before the rows became children, so the rows would
        // cover them. The thumb is raised last to lie on top of the track.
        m_scrollBar->raise();
        m_slider->raise();
        updateThumb();
    }
}

void ScrollingRowList::placeRows() {
    for (int i = 0; i < rowCount(); ++i) {
        m_rows[static_cast<std::size_t>(i)]->setGeometry(0, m_rowsY + rowHeight * i, rowWidth, rowHeight);
    }
}

void ScrollingRowList::updateThumb() {
    const int thumbHeight = static_cast<int>(
        std::lround(scrollThumbLength(m_scrollBar->height(), clipHeight, rowHeight * rowCount())));
    // The rounded height goes into the position, so both ends agree: with ten rows at offset -60
    // the thumb is 168 high at y = 57 and ends at 225, 15 px above the track's end.
    const int y = static_cast<int>(std::lround(
        scrollThumbY(m_scrollBar->y(), m_scrollBar->height(), thumbHeight, m_rowsY, dragMinimum())));
    m_slider->setGeometry(trackX, y, trackWidth, thumbHeight);
}

void ScrollingRowList::mousePressEvent(QMouseEvent* event) {
    if (!isScrollable() || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_drag.press(event->globalPosition().y(), m_rowsY);
    event->accept();
}

void ScrollingRowList::mouseMoveEvent(QMouseEvent* event) {
    if (!m_drag.isDragging()) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // Only the rows are moved here; the thumb is updated by the callback m_drag was constructed
    // with.
    m_rowsY = static_cast<int>(std::lround(m_drag.offsetFor(event->globalPosition().y(), dragMinimum())));
    placeRows();
    event->accept();
}

void ScrollingRowList::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_drag.isDragging()) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_drag.release();
    event->accept();
}

void ScrollingRowList::scrollTo(double y) {
    // No clamping happens here, so callers must pass an offset already within dragMinimum()..0.
    m_rowsY = static_cast<int>(std::lround(y));
    placeRows();
    updateThumb();
}

void ScrollingRowList::scrollRowsTo(int y) {
    scrollTo(std::clamp(y, dragMinimum(), 0));
}

void ScrollingRowList::scrollRowIntoView(int index) {
    if (!isScrollable() || index < 0 || index >= rowCount()) {
        return;
    }
    // `top` is measured in the window. With ten rows at offset 0, row 9 has top 270 and ends at
    // 300, past 240, so y becomes 240 - 300 = -60. A row already wholly visible leaves y as it is.
    const int top = m_rowsY + rowHeight * index;
    int y = m_rowsY;
    if (top < 0) {
        y = -rowHeight * index;
    } else if (top + rowHeight > clipHeight) {
        y = clipHeight - rowHeight * (index + 1);
    }
    scrollTo(std::clamp(y, dragMinimum(), 0));
}

void ScrollingRowList::wheelEvent(QWheelEvent* event) {
    // During a drag the pointer alone sets the offset; the ignored event is offered to the parent
    // widget.
    if (!isScrollable() || m_drag.isDragging()) {
        event->ignore();
        return;
    }
    scrollTo(wheelScrolled(*event, m_rowsY, dragMinimum(), rowHeight));
    event->accept();
}

void ScrollingRowList::keyPressEvent(QKeyEvent* event) {
    // An arrow key moves one row and a page key a full window of eight. A list too short to
    // scroll, like a key that does not scroll, leaves the event to the base class.
    const auto y = isScrollable() ? keyScrolled(event->key(), m_rowsY, dragMinimum(), rowHeight, clipHeight)
                                  : std::nullopt;
    if (!y) {
        QWidget::keyPressEvent(event);
        return;
    }
    scrollTo(*y);
    event->accept();
}

}  // namespace projector::ui
