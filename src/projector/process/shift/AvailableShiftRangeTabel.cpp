#include "projector/process/shift/AvailableShiftRangeTabel.h"

#include <algorithm>

namespace projector::ui {

AvailableShiftRangeTabel::AvailableShiftRangeTabel(const std::vector<Row>& rows, QWidget* parent)
    : ScrollingRowList(parent) {
    setObjectName(QStringLiteral("table"));
    for (const Row& r : rows) {
        addRow(new AvailableShiftRangeTabelItem(r.lens, r.distance, r.fixedValue, r.availableValue));
    }
    finishRows();
}

AvailableShiftRangeTabelItem* AvailableShiftRangeTabel::item(int index) const {
    return static_cast<AvailableShiftRangeTabelItem*>(row(index));
}

void AvailableShiftRangeTabel::setData(const std::vector<Row>& rows) {
    const int n = std::min(rowCount(), static_cast<int>(rows.size()));
    for (int i = 0; i < n; ++i) {
        const Row& r = rows[static_cast<std::size_t>(i)];
        item(i)->setDistanceText(r.distance);
        item(i)->setFixedValueText(r.fixedValue);
        item(i)->setAvailableValueText(r.availableValue);
    }
}

void AvailableShiftRangeTabel::setAvailableData(const std::vector<std::string>& texts) {
    const int n = std::min(rowCount(), static_cast<int>(texts.size()));
    for (int i = 0; i < n; ++i) {
        item(i)->setAvailableValueText(texts[static_cast<std::size_t>(i)]);
    }
}

}  // namespace projector::ui
