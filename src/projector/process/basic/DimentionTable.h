#pragma once

#include <QWidget>

namespace projector::sim {
class CScreen;
}

namespace projector::process {

class DimentionTableItem;

// The three rows of the dimension window, diagonal, width and height, read from the screen geometry
// once, rounded to each unit's decimals.
class DimentionTable : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DimentionTable)

  public:
    static constexpr int firstRowY = 50;

    DimentionTable(const sim::CScreen& screen, QWidget* parent);
    DimentionTableItem* row(int index) const { return m_rows[index]; }

  private:
    DimentionTableItem* m_rows[3];
};

}  // namespace projector::process
