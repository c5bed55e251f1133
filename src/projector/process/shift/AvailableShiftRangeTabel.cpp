/*
 * Turns pointer events on the table into row numbers and rewrites the rows' texts in place. The
 * constructor builds one item for each given row in the given order, so a caller can use a
 * reported number to index its own list. The move, release and leave handlers first pass the event
 * to ScrollingRowList and then report a row, with -1 for none.
 */
#include "projector/process/shift/AvailableShiftRangeTabel.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace projector::process {

AvailableShiftRangeTabel::AvailableShiftRangeTabel(const std::vector<Row>& rows, QWidget* parent)
    : ui::ScrollingRowList(parent) {
    setObjectName(QStringLiteral("table"));
    for (const Row& r : rows) {
        addRow(new AvailableShiftRangeTabelItem(r.lens, r.distance, r.fixedValue, r.availableValue,
                                                r.available));
    }
    finishRows();
    setMouseTracking(true);
}

int AvailableShiftRangeTabel::rowAt(double y) const {
    // floor() matters just above the first row: half a row up gives -0.5, which becomes -1 and is
    // rejected, while a plain cast would make it 0.
    const int index = static_cast<int>(std::floor((y - rowsY()) / rowHeight));
    return index >= 0 && index < rowCount() ? index : -1;
}

void AvailableShiftRangeTabel::mousePressEvent(QMouseEvent* event) {
    m_pressAt = event->position();
    ui::ScrollingRowList::mousePressEvent(event);
    event->accept();  // the release comes back here, to tell a click on a row
}

void AvailableShiftRangeTabel::mouseMoveEvent(QMouseEvent* event) {
    ui::ScrollingRowList::mouseMoveEvent(event);
    if (!isDragging()) {
        emit rowPointed(rowAt(event->position().y()));
    }
}

void AvailableShiftRangeTabel::mouseReleaseEvent(QMouseEvent* event) {
    // As on the pickers: a press that moved more than 10 pixels was a drag, not a choice.
    const bool moved = std::abs(event->position().y() - m_pressAt.y()) > 10;
    ui::ScrollingRowList::mouseReleaseEvent(event);
    event->accept();
    if (event->button() == Qt::LeftButton && !moved) {
        // A click outside the rows reports -1, which lets a listener drop its earlier pick.
        emit rowPicked(rowAt(event->position().y()));
    }
}

void AvailableShiftRangeTabel::leaveEvent(QEvent* event) {
    ui::ScrollingRowList::leaveEvent(event);
    emit rowPointed(-1);
}

AvailableShiftRangeTabelItem* AvailableShiftRangeTabel::item(int index) const {
    // The cast holds because the constructor adds rows of this one type.
    return static_cast<AvailableShiftRangeTabelItem*>(row(index));
}

void AvailableShiftRangeTabel::setData(const std::vector<Row>& rows) {
    // The shorter list sets the limit: with 5 rows and 3 entries, the last two rows keep their old
    // texts.
    const int n = std::min(rowCount(), static_cast<int>(rows.size()));
    for (int i = 0; i < n; ++i) {
        const Row& r = rows[static_cast<std::size_t>(i)];
        item(i)->setDistanceText(r.distance);
        item(i)->setFixedValueText(r.fixedValue);
        item(i)->setAvailableValue(r.availableValue, r.available);
    }
}

void AvailableShiftRangeTabel::setAvailableData(const std::vector<Available>& available) {
    const int n = std::min(rowCount(), static_cast<int>(available.size()));
    for (int i = 0; i < n; ++i) {
        const Available& a = available[static_cast<std::size_t>(i)];
        item(i)->setAvailableValue(a.text, a.available);
    }
}

}  // namespace projector::process
