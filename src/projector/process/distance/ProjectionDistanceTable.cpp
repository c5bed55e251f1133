/*
 * Creates the rows once, in the order given, and later rewrites only their three value texts by
 * index.
 */
#include "projector/process/distance/ProjectionDistanceTable.h"

#include <algorithm>

namespace projector::process {

ProjectionDistanceTable::ProjectionDistanceTable(const std::vector<Row>& rows, QWidget* parent,
                                                 const ProjectionDistanceTableItem::Columns& columns)
    : ui::ScrollingRowList(parent) {
    setObjectName(QStringLiteral("table"));
    for (const Row& r : rows) {
        addRow(new ProjectionDistanceTableItem(r.image, r.distance, r.lens, r.verticalShift,
                                               r.horizontalShift, r.serves, columns, this));
    }
    finishRows();
}

ProjectionDistanceTableItem* ProjectionDistanceTable::item(int index) const {
    // The cast is unchecked; it holds because the constructor adds only
    // ProjectionDistanceTableItem rows.
    return static_cast<ProjectionDistanceTableItem*>(row(index));
}

void ProjectionDistanceTable::setDistanceData(const std::vector<Refresh>& data) {
    // The shorter side sets the limit: with 8 rows and 5 records, rows 0 to 4 are rewritten and
    // rows 5 to 7 keep their texts.
    const int n = std::min(rowCount(), static_cast<int>(data.size()));
    for (int i = 0; i < n; ++i) {
        const Refresh& r = data[static_cast<std::size_t>(i)];
        ProjectionDistanceTableItem* it = item(i);
        it->setDistanceText(r.distance);
        it->setVerticalShiftText(r.verticalShift);
        it->setHorizontalShiftText(r.horizontalShift);
    }
}

}  // namespace projector::process
