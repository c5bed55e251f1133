/*
 * Fills a vertical picker with equal rows, scrolls them behind a clipping widget and reports the
 * one chosen. init builds the rows and works out the scroll range; setScrollY then moves the list
 * as one widget and the thumb with it. Pointer input arrives from the rows as press, move and
 * release, key input goes through chooseRow, and both end in select, which emits the signal. A
 * listener may call init from inside that signal, so init raises m_generation and select compares
 * it before touching rows again.
 */
#include "projector/component/Roulette.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "projector/component/assets/RouletteItem.h"
#include "projector/theme/Theme.h"
#include "projector/ui/ScrollTrack.h"

namespace projector::component {

namespace {
constexpr double clickSlopPx = 10;    // a drag of at most this many pixels still counts as a click
constexpr qint64 typeAheadMs = 1000;  // letters typed within this time of each other form one prefix
}  // namespace

Roulette::Roulette(const QString& type, double width, double height, int rowCount, QWidget* parent)
    : QWidget(parent), m_type(type), m_width(width), m_height(height), m_rowCount(rowCount) {
    setFocusPolicy(Qt::TabFocus);

    // Qt clips children to their parent, so the mask shows a window of the taller m_target, which
    // scrolls by taking a negative y.
    m_targetMask = new QWidget(this);
    m_target = new QWidget(m_targetMask);
    m_scrollBar = new ui::ScrollTrack(ui::ScrollTrack::Look::Groove, this);
    m_sliderCursol =
        new ui::ScrollThumb(QStringLiteral("sliderCursol"), 3, 0.5, (scrollBarWidth - 6) / 2.0, this);
    m_scrollBar->hide();
    m_sliderCursol->hide();
    m_thumbLength = ui::scrollThumbLength(m_height, 1, 1);
    m_backWidth = m_width + 2 * backMargin;
    layoutFrame();
}

// Rows need no delete here: they are children of m_target and go with the widget tree.
Roulette::~Roulette() = default;

RouletteItem* Roulette::item(int index) const {
    if (index < 0 || index >= static_cast<int>(m_itemVectot.size())) {
        return nullptr;
    }
    return m_itemVectot[static_cast<std::size_t>(index)];
}

void Roulette::init(const catalogue::EntryList& list, int selected, int most) {
    // Old rows go later, not now: init may run from a listener of a click on one of them.
    for (RouletteItem* row : m_itemVectot) {
        // Hidden and detached at once, so that the old rows do not show among the new ones until
        // they are deleted.
        row->hide();
        row->setParent(nullptr);
        row->deleteLater();
    }
    m_itemVectot.clear();
    ++m_generation;
    m_selectedIndex = selected;
    m_drag.cancel();
    m_clickEventFlag = true;
    m_currentIndex = -1;

    const int n = static_cast<int>(list.size());
    const int shown = n <= most ? n : most;
    // Rows are whole pixels high: 270 / 5 = 54, 270 / 3 = 90, 200 / 3 = 66.
    m_rowHeight = shown > 0 ? static_cast<int>(m_height / shown) : 0;
    const int rowWidth = static_cast<int>(m_width);
    for (int i = 0; i < n; ++i) {
        const catalogue::Entry& entry = list[static_cast<std::size_t>(i)];
        const std::string label =
            m_type == QLatin1String("model") ? catalogue::shownName(entry) : entry.text("display");
        auto* row = new RouletteItem(*this, QString::fromStdString(label), entry.id(), i, rowWidth,
                                     m_rowHeight, m_target);
        row->move(0, i * m_rowHeight);
        row->show();
        m_itemVectot.push_back(row);
    }
    m_target->resize(rowWidth, std::max(1, n * m_rowHeight));

    // At the lowest y the last row's bottom meets the window's bottom. With 8 rows of 54 in 270 it
    // is 270 - 432 = -162: choosing row 4 asks for -216 and is held at -162, while row 2 gets its
    // -108.
    m_lowest = m_height - static_cast<double>(n) * m_rowHeight;
    double y = -(static_cast<double>(m_rowHeight) * selected);
    if (y < m_lowest) {
        y = m_lowest;
    }
    // A list that fits starts at the top. Rounded-down row heights can make m_lowest positive, as
    // 200 - 3 * 66 = 2, and the limit above would then push the rows down.
    if (n <= most) {
        y = 0;
    }
    m_length = n;

    m_scrollable = n > most;
    if (m_scrollable) {
        const double content = static_cast<double>(n) * m_rowHeight;
        m_per = m_height / content;
        m_thumbLength = ui::scrollThumbLength(m_height, m_height, content);
        m_backWidth = m_width + scrollBarWidth + 2 * backMargin;
    } else {
        m_per = 1;
        m_thumbLength = ui::scrollThumbLength(m_height, 1, 1);
        m_backWidth = m_width + 2 * backMargin;
    }
    m_scrollBar->setVisible(m_scrollable);
    m_sliderCursol->setVisible(m_scrollable);
    layoutFrame();
    // Comes after the layout: the thumb is placed from m_scrollable, m_thumbLength and m_lowest,
    // which must already belong to the new list.
    setScrollY(y);

    // The row is shown chosen but not reported: filling a picker shows a choice already made.
    if (selected >= 0 && selected < n) {
        select(selected, false);
    }
}

void Roulette::move(double x, double y) {
    QWidget::move(static_cast<int>(std::lround(x)) - backMargin,
                  static_cast<int>(std::lround(y)) - backMargin);
}

void Roulette::setSize(double width, double height) {
    m_width = width;
    m_height = height;
    layoutFrame();
}

void Roulette::layoutFrame() {
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    resize(static_cast<int>(std::ceil(m_backWidth)), h + 2 * backMargin);
    m_targetMask->setGeometry(backMargin, backMargin, w, h);
    m_scrollBar->setGeometry(backMargin + w, backMargin, scrollBarWidth, h);
    update();
}

// Applies no limits of its own, so y must already be held in range. m_scrollY keeps the exact
// value; only the widget's position is rounded to whole pixels.
void Roulette::setScrollY(double y) {
    m_scrollY = y;
    m_target->move(0, static_cast<int>(std::lround(y)));
    updateThumb();
}

void Roulette::updateThumb() {
    if (!m_scrollable) {
        return;
    }
    m_thumbY = ui::scrollThumbY(0, m_height, m_thumbLength, m_scrollY, m_lowest);
    m_sliderCursol->setGeometry(backMargin + static_cast<int>(m_width),
                                backMargin + static_cast<int>(std::lround(m_thumbY)), scrollBarWidth,
                                std::max(1, static_cast<int>(std::lround(m_thumbLength))));
}

void Roulette::rowPressed(RouletteItem&, QPoint globalPos) {
    if (!m_scrollable) {
        return;
    }
    m_drag.press(globalPos.y(), m_scrollY);
}

void Roulette::rowMoved(QPoint globalPos) {
    if (!m_drag.isDragging()) {
        return;
    }
    const double y = m_drag.offsetFor(globalPos.y(), m_lowest);
    if (y != m_scrollY) {
        setScrollY(y);
    }
}

void Roulette::rowReleased(RouletteItem& row, QPoint globalPos, bool overPressedRow) {
    const int index = row.index();
    const int generation = m_generation;
    if (m_drag.isDragging()) {
        // Takes in the last stretch of pointer travel before the distance is measured.
        rowMoved(globalPos);
        // Measures how far the list travelled, not the pointer: from -100 to -112 is 12 and no
        // click, but a pull that leaves the list where it was still counts as one.
        const double moved = std::abs(m_drag.pressOffset() - m_scrollY);
        const QPoint inMask = m_targetMask->mapFromGlobal(globalPos);
        const QPoint inList = m_target->mapFromGlobal(globalPos);
        const bool overRow = m_targetMask->rect().contains(inMask) && m_target->rect().contains(inList);
        if (overRow && moved > clickSlopPx) {
            m_clickEventFlag = false;
        }
        m_drag.release();
    }
    if (overPressedRow && generation == m_generation) {
        // The click on the row: ignored once after a drag of more than 10 pixels.
        if (m_clickEventFlag) {
            select(index);
        }
    }
    // A drag that ends off its pressed row makes no click; the flag must not swallow the next one.
    m_clickEventFlag = true;
}

void Roulette::chooseRow(int index) {
    const int n = static_cast<int>(m_itemVectot.size());
    if (n == 0) {
        return;
    }
    // Up with nothing highlighted asks for -1 - 1 = -2 and so lands on row 0.
    index = std::max(0, std::min(index, n - 1));
    // Into view: the row's top no higher than the window's top, its bottom no lower than the bottom.
    const double top = -static_cast<double>(m_rowHeight) * index;
    double y = m_scrollY;
    if (top > y) {
        y = top;
    } else if (top - m_rowHeight < y - m_height) {
        // Puts the row's bottom on the window's bottom. With rows of 54 in 270 and y = 0, row 6
        // has top -324; -378 < -270, so y becomes -378 + 270 = -108 and rows 2 to 6 show.
        y = top - m_rowHeight + m_height;
    }
    setScrollY(std::max(m_lowest, std::min(y, 0.0)));
    // Comes last because a listener may refill the picker, and a scroll worked out for the old
    // rows must not reach the new ones.
    select(index);
}

void Roulette::keyPressEvent(QKeyEvent* event) {
    const int n = static_cast<int>(m_itemVectot.size());
    const int current = m_currentIndex;
    // Whole rows that fit the window, 270 / 54 = 5; the zero test covers a picker without rows.
    const int page = std::max(1, m_rowHeight > 0 ? static_cast<int>(m_height) / m_rowHeight : 1);
    switch (event->key()) {
        case Qt::Key_Up:
            chooseRow(current - 1);
            break;
        case Qt::Key_Down:
            chooseRow(current + 1);
            break;
        case Qt::Key_PageUp:
            chooseRow(current - page);
            break;
        case Qt::Key_PageDown:
            chooseRow(current + page);
            break;
        case Qt::Key_Home:
            chooseRow(0);
            break;
        case Qt::Key_End:
            chooseRow(n - 1);
            break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // As a click on the highlighted row: it is reported again.
            chooseRow(std::max(current, 0));
            break;
        default: {
            const QString typed = event->text();
            if (typed.isEmpty() || !typed.at(0).isPrint() || typed.at(0).isSpace() ||
                (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0) {
                QWidget::keyPressEvent(event);
                return;
            }
            // Letters typed in quick succession spell the start of a label; a single letter typed
            // again moves on to the next label with that letter.
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            m_typeAhead = now - m_typeAheadAtMs <= typeAheadMs ? m_typeAhead + typed : typed;
            m_typeAheadAtMs = now;
            const bool repeat =
                m_typeAhead.size() > 1 && m_typeAhead.count(m_typeAhead.at(0)) == m_typeAhead.size();
            const QString prefix = repeat ? m_typeAhead.left(1) : m_typeAhead;
            // One letter searches from after the current row, so it moves on. A longer prefix
            // starts at the current row, which stays chosen while it still matches.
            const int from = prefix.size() == 1 ? current + 1 : std::max(current, 0);
            // Visits the rows once, wrapping past the end: with 8 rows and from = 6 the order is
            // 6, 7, then 0 to 5. An empty list never reaches the modulo.
            for (int k = 0; k < n; ++k) {
                const int i = (from + k) % n;
                if (m_itemVectot[static_cast<std::size_t>(i)]->label().startsWith(prefix,
                                                                                  Qt::CaseInsensitive)) {
                    chooseRow(i);
                    break;
                }
            }
            break;
        }
    }
    event->accept();
}

void Roulette::wheelEvent(QWheelEvent* event) {
    // Ignoring the event offers it to the parent widget. During a drag the list's position follows
    // from the press point, so the wheel must not move it.
    if (!m_scrollable || m_drag.isDragging()) {
        event->ignore();
        return;
    }
    // A wheel notch moves one row.
    setScrollY(ui::wheelScrolled(*event, m_scrollY, m_lowest, m_rowHeight));
    event->accept();
}

void Roulette::select(int index, bool report) {
    const int generation = m_generation;
    // Set before the signal, so a listener that asks for currentIndex gets the new row. Rows after
    // the chosen one are reset only once the listener has returned.
    m_currentIndex = index;
    for (std::size_t i = 0; i < m_itemVectot.size(); ++i) {
        RouletteItem* row = m_itemVectot[i];
        if (static_cast<int>(i) != index) {
            row->setState(QStringLiteral("1"));
            continue;
        }
        row->setState(QStringLiteral("2"));
        if (!report) {
            continue;
        }
        emit selected(RouletteEvent(RouletteEvent::SELECTED, row->id(), row->index(), row->label()));
        if (generation != m_generation) {
            return;  // a listener filled the picker again; the rows walked so far are gone
        }
    }
}

void Roulette::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(theme::panelEdge, 1));
    p.setBrush(theme::panel);
    // The half-pixel inset keeps the 1-pixel outline sharp and inside the widget.
    p.drawRoundedRect(QRectF(0.5, 0.5, m_backWidth - 1, m_height + 2 * backMargin - 1), 6, 6);
}

}  // namespace projector::component
