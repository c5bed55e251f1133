#pragma once

#include <QWidget>
#include <array>

#include "projector/readout/LensReadout.h"

namespace projector::process {

class DimentionTableItem;

// The three rows of the dimension window, diagonal, width and height, as the read-out gives them from
// the screen geometry once, rounded to each unit's decimals.
class DimentionTable : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DimentionTable)

  public:
    static constexpr int firstRowY = 50;

    DimentionTable(const std::array<readout::DimensionRowTexts, 3>& rows, QWidget* parent);
    DimentionTableItem* row(int index) const { return m_rows[index]; }

  private:
    DimentionTableItem* m_rows[3];
};

}  // namespace projector::process
