#include "projector/process/basic/DimentionTable.h"

#include "projector/process/basic/DimentionTableItem.h"
#include "projector/sim/CScreen.h"

namespace projector::process {

DimentionTable::DimentionTable(const sim::CScreen& screen, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("table"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    struct RowSpec {
        const char* label;
        const char* direction;
        QColor background;
        int y;
    };
    const RowSpec rows[3] = {{"Diagonal", "D", QColor(255, 255, 255), 50},
                             {"Width", "W", QColor(229, 229, 229), 95},
                             {"Height", "H", QColor(255, 255, 255), 140}};
    for (int i = 0; i < 3; ++i) {
        const RowSpec& r = rows[i];
        const auto s = [&](const char* unit) { return screen.getScreenSize(unit, r.direction, true); };
        const auto m = [&](const char* unit) {
            return screen.getProjectionImageSize(unit, r.direction, true);
        };
        m_rows[i] = new DimentionTableItem(QString::fromLatin1(r.label), r.background, s("I"), s("M"), s("F"),
                                           m("I"), m("M"), m("F"), this);
        m_rows[i]->setObjectName(QString::number(i));
        m_rows[i]->move(0, r.y);
    }
    resize(DimentionTableItem::rowWidth, 140 + DimentionTableItem::rowHeight);
}

}  // namespace projector::process
