/*
 * Builds a scrolling list with one row per lens that fits, followed by one row per model left out,
 * and turns clicks and keys into rowChosen with a lens row's index. The rows are made once in the
 * constructor. The mouse path remembers the press and decides on the release; the keyboard path
 * moves m_current, whose mark comes and goes with the table's focus. SortHeading only draws itself
 * and reports clicks, leaving the sorting to whoever listens.
 */
#include "projector/shell/finder/FinderTable.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

#include "projector/theme/Theme.h"
#include "projector/ui/TableLook.h"

namespace projector::shell::finder {

namespace {

// A row of the table: the rule under it, and the violet of a row that cannot be used.
class FinderRow : public QWidget {
  public:
    FinderRow(bool leftOut, QWidget* parent) : QWidget(parent), m_leftOut(leftOut) {}

    void setCurrent(bool current) {
        if (current != m_current) {
            m_current = current;
            update();
        }
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Being left out wins over being current, so a violet row never shows the keyboard's mark.
        if (m_leftOut) {
            p.fillRect(rect(), theme::naViolet);
        } else if (m_current) {
            p.fillRect(rect(), theme::accentSoft);
            p.fillRect(QRectF(0, 0, 3, height()), theme::accent);
        }
        // Drawn last so that the fills do not cover it; in a row 30 high the rule runs from 28.5
        // to 29.5.
        p.fillRect(QRectF(0, height() - 1.5, width(), 1), theme::panelEdge);
    }

  private:
    bool m_leftOut;
    bool m_current = false;
};

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

// Lens rows go in first and in the order given, so an index below m_lensRows is also an index into
// `rows`. `layout.widths` must hold a width for each column, as it is indexed without a check.
FinderTable::FinderTable(const std::vector<projector::finder::LensRow>& rows,
                         const std::vector<projector::finder::ModelVerdict>& leftOut, const Layout& layout,
                         QWidget* parent)
    : ui::ScrollingRowList(parent) {
    setObjectName(QStringLiteral("finderTable"));
    setAccessibleName(QStringLiteral("Projectors and lenses that fit"));
    for (const projector::finder::LensRow& lens : rows) {
        auto* row = new FinderRow(false, this);
        QStringList spoken;
        int x = 0;
        for (std::size_t c = 0; c < layout.columns.size(); ++c) {
            const QString text = qs(projector::finder::cellText(lens, layout.columns[c]));
            ui::makeTableCell(QStringLiteral("c%1").arg(c), x, layout.widths[c], row)->setText(text);
            x += layout.widths[c];
            spoken << qs(projector::finder::heading(layout.columns[c])) + QStringLiteral(" ") + text;
        }
        row->setAccessibleName(spoken.join(QStringLiteral(", ")));
        addRow(row);
    }
    m_lensRows = static_cast<int>(rows.size());
    for (const projector::finder::ModelVerdict& model : leftOut) {
        auto* row = new FinderRow(true, this);
        const QString text =
            QStringLiteral("%1 %2: %3").arg(qs(model.series), qs(model.model), qs(model.reason));
        QLabel* cell = ui::makeTableCell(QStringLiteral("reason"), 12, rowWidth - 24, row);
        cell->setText(text);
        cell->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
        row->setAccessibleName(text);
        addRow(row);
    }
    // Comes after the last addRow(), once the list holds all its rows.
    finishRows();
}

int FinderTable::rowAt(QPoint point) const {
    for (int i = 0; i < rowCount(); ++i) {
        if (row(i)->geometry().contains(point)) {
            return i;
        }
    }
    return -1;
}

void FinderTable::mousePressEvent(QMouseEvent* event) {
    m_pressedAt = event->position().toPoint();
    // Another button leaves -1 here, so its release cannot choose a row.
    m_pressedRow = event->button() == Qt::LeftButton ? rowAt(m_pressedAt) : -1;
    ui::ScrollingRowList::mousePressEvent(event);
    event->accept();
}

void FinderTable::mouseReleaseEvent(QMouseEvent* event) {
    ui::ScrollingRowList::mouseReleaseEvent(event);
    // Moving 2 across and 1 down gives 3 and still counts as a click; 2 and 2 gives 4 and does
    // not.
    const QPoint at = event->position().toPoint();
    // A press that moved the rows was a drag, not a choice.
    const bool still = (at - m_pressedAt).manhattanLength() < 4;
    // Taking the pressed row and resetting it in one step means each press can choose at most
    // once.
    const int index = std::exchange(m_pressedRow, -1);
    if (still && index >= 0 && index == rowAt(at) && index < m_lensRows) {
        emit rowChosen(index);
    }
}

// Moves the keyboard's mark to `index`, or clears it for a negative one. The casts hold because
// the constructor adds nothing but FinderRow. The table itself keeps the keyboard focus, so the
// row is announced to screen readers by an explicit event.
void FinderTable::setCurrent(int index) {
    if (m_current >= 0 && m_current < rowCount()) {
        static_cast<FinderRow*>(row(m_current))->setCurrent(false);
    }
    m_current = index;
    if (index < 0) {
        return;
    }
    auto* current = static_cast<FinderRow*>(row(index));
    current->setCurrent(true);
    scrollRowIntoView(index);
    QAccessibleEvent focus(current, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void FinderTable::keyPressEvent(QKeyEvent* event) {
    if (m_lensRows == 0) {
        ui::ScrollingRowList::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Up:
            // With no current row yet (-1), Up gives max(0, -2) = 0 and Down gives min(last, 0) =
            // 0, so both start on the first row.
            setCurrent(std::max(0, m_current - 1));
            break;
        case Qt::Key_Down:
            setCurrent(std::min(m_lensRows - 1, m_current + 1));
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (m_current >= 0) {
                emit rowChosen(m_current);
            }
            break;
        default:
            ui::ScrollingRowList::keyPressEvent(event);
            return;
    }
    event->accept();
}

void FinderTable::focusInEvent(QFocusEvent* event) {
    ui::ScrollingRowList::focusInEvent(event);
    // The keyboard starts on the first lens row in view.
    if (m_current < 0 && m_lensRows > 0) {
        // Skips rows that start above the top edge: with tops at -60, -30, 0 and 30 it picks index
        // 2. It stops at the last lens row at the latest.
        int first = 0;
        while (first + 1 < m_lensRows && row(first)->y() < 0) {
            ++first;
        }
        setCurrent(first);
    } else if (m_current >= 0) {
        static_cast<FinderRow*>(row(m_current))->setCurrent(true);
    }
}

// Only the mark goes; m_current stays, so focusInEvent() shows the same row again.
void FinderTable::focusOutEvent(QFocusEvent* event) {
    ui::ScrollingRowList::focusOutEvent(event);
    if (m_current >= 0) {
        static_cast<FinderRow*>(row(m_current))->setCurrent(false);
    }
}

SortHeading::SortHeading(const QString& text, Order order, QWidget* parent)
    : QAbstractButton(parent), m_order(order) {
    setText(text);
    // Tab reaches the heading, but a click does not take the focus to it.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    // Has the heading repainted when the pointer enters or leaves, which paintEvent() needs for
    // underMouse().
    setAttribute(Qt::WA_Hover);
    setFont(theme::font(theme::smallSize, true));
}

void SortHeading::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool lit = underMouse() || hasFocus() || m_order != Order::None;
    p.setPen(lit ? theme::accent : theme::inkSoft);
    p.setFont(font());
    QString shown = text();
    if (m_order != Order::None) {
        // The arrow is added to a copy, so text() stays the plain heading.
        shown += m_order == Order::Ascending ? QStringLiteral(" \u25B2") : QStringLiteral(" \u25BC");
    }
    p.drawText(QRectF(rect()).adjusted(2, 0, -2, -2), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap,
               shown);
    if (hasFocus()) {
        p.fillRect(QRectF(6, height() - 1.5, width() - 12, 1.5), theme::accent);
    }
}

}  // namespace projector::shell::finder
