/*
 * Stacks three rows at fixed heights, pairing the caption at each index with the read-out texts at
 * the same index, so both lists must keep one order. The texts are handed over once in the
 * constructor; the table has no way to refresh them, and a new size needs a new table.
 */
#include "projector/process/basic/DimentionTable.h"

#include "projector/process/basic/DimentionTableItem.h"

namespace projector::process {

DimentionTable::DimentionTable(const std::array<readout::DimensionRowTexts, 3>& texts, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("table"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    struct RowSpec {
        const char* label;
        QColor background;
        int y;
    };
    // In the read-out's order: diagonal, width, height.
    const RowSpec rows[3] = {{"Diagonal", QColor(255, 255, 255), 50},
                             {"Width", QColor(229, 229, 229), 95},
                             {"Height", QColor(255, 255, 255), 140}};
    for (int i = 0; i < 3; ++i) {
        const RowSpec& r = rows[i];
        m_rows[i] = new DimentionTableItem(QString::fromLatin1(r.label), r.background,
                                           texts[static_cast<std::size_t>(i)], this);
        m_rows[i]->setObjectName(QString::number(i));
        m_rows[i]->move(0, r.y);
    }
    // The last row starts at 140 and is 45 high, which makes the table 814 x 185.
    resize(DimentionTableItem::rowWidth, 140 + DimentionTableItem::rowHeight);
}

}  // namespace projector::process
