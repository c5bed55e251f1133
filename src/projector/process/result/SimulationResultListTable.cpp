/*
 * Stacks titles and rows in a content widget and scrolls by moving that widget inside a fixed
 * window that clips it. The content's y is the scroll position itself: 0 at the top, down to
 * windowHeight - m_bottom, which is negative for a table taller than the window. Wheel and keys go
 * through scrollTo, which also moves the thumb, while a drag moves just the content and leaves the
 * thumb to the callback given to m_drag. The constructor has to add the rows before it sizes the
 * content and the thumb, because both depend on the final m_bottom.
 */
#include "projector/process/result/SimulationResultListTable.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "projector/process/result/ResultListSizeTable.h"
#include "projector/process/result/ResultListTableItem.h"
#include "projector/process/result/ResultListTitle.h"
#include "projector/readout/Captions.h"
#include "projector/ui/ScrollTrack.h"

namespace projector::process {

namespace {
constexpr double wheelNotchPx = 30;  // one wheel notch or arrow key: about one row
}  // namespace

const std::array<QString, 3>& SimulationResultListTable::sectionTitles() {
    // Built once, on the first call. The captions are string views, which need not end in a zero
    // byte, so the length is passed along with the pointer.
    static const std::array<QString, 3> titles = [] {
        std::array<QString, 3> out;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const std::string_view t = readout::caption::resultListSections[i];
            out[i] = QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
        }
        return out;
    }();
    return titles;
}

SimulationResultListTable::SimulationResultListTable(
    const std::vector<readout::ResultListRecord>& projectorRows,
    const std::vector<readout::ResultListRecord>& lensRows,
    const std::vector<readout::ResultListRecord>& calculationRows, QWidget* parent)
    : QWidget(parent),
      m_window(new QWidget(this)),
      m_content(new QWidget(m_window)),
      m_scrollBar(new ui::ScrollTrack(ui::ScrollTrack::Look::Filled, this)),
      m_slider(new ui::ScrollThumb(QStringLiteral("slider"), 1, 1, trackWidth / 2.0, this)) {
    setObjectName(QStringLiteral("table"));
    setAccessibleName(QStringLiteral("Result list"));
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(windowWidth + trackGap + trackWidth, windowHeight);
    setCursor(Qt::OpenHandCursor);
    m_window->setGeometry(0, 0, windowWidth, windowHeight);
    // Mouse events pass through the window, the content and the rows to this widget, so a press on
    // a row starts a drag here.
    m_window->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_content->setAttribute(Qt::WA_TransparentForMouseEvents);

    addTitle(sectionTitles()[0]);
    addRecords(projectorRows);
    addTitle(sectionTitles()[1]);
    addRecords(lensRows);
    addTitle(sectionTitles()[2]);
    addRecords(calculationRows);
    m_content->setGeometry(0, 0, windowWidth, m_bottom);

    m_scrollBar->setGeometry(windowWidth + trackGap, 0, trackWidth, windowHeight);
    // isScrollable() compares m_bottom with the window height, so it gives the right answer only
    // now that the rows are in place.
    const int thumbHeight =
        isScrollable()
            ? static_cast<int>(std::lround(ui::scrollThumbLength(windowHeight, windowHeight, m_bottom)))
            : 0;
    m_slider->setGeometry(windowWidth + trackGap, ui::scrollTrackInset, trackWidth, thumbHeight);
    m_scrollBar->setVisible(isScrollable());
    m_slider->setVisible(isScrollable());
    if (!isScrollable()) {
        // Takes back the open hand set above, since there is nothing to drag.
        unsetCursor();
    }
}

QWidget* SimulationResultListTable::row(int index) const {
    // Titles count as rows: with four projector rows, index 0 is the first title, 1 to 4 are the
    // rows and 5 is the second title. An index outside the list gives nullptr.
    return index >= 0 && index < rowCount() ? m_rows[static_cast<std::size_t>(index)] : nullptr;
}

int SimulationResultListTable::tableHeight() const {
    return m_bottom;
}
int SimulationResultListTable::tableY() const {
    return m_content->y();
}

// Puts a row below the ones before it, so its height must be final before the call: a row 30 high
// placed at m_bottom 60 moves m_bottom to 90. The name is taken before the row is added, which
// makes the first one "0".
void SimulationResultListTable::place(QWidget* row) {
    row->setObjectName(QString::number(m_rows.size()));
    row->move(0, m_bottom);
    m_bottom += row->height();
    m_rows.push_back(row);
}

void SimulationResultListTable::addTitle(const QString& text) {
    auto* title = new ResultListTitle(m_content);
    title->setLabel(text);
    title->setFixedSize(windowWidth, ResultListTitle::titleHeight);
    place(title);
}

void SimulationResultListTable::addRecords(const std::vector<readout::ResultListRecord>& records) {
    for (const readout::ResultListRecord& record : records) {
        const QString caption = QString::fromStdString(record.label);
        // A record holds either the three sizes or one string. The else branch relies on that, as
        // std::get throws if the variant holds anything else.
        if (const auto* sizes = std::get_if<readout::ResultListSizes>(&record.data)) {
            place(new ResultListSizeTable(caption, QString::fromStdString(sizes->diagonal),
                                          QString::fromStdString(sizes->width),
                                          QString::fromStdString(sizes->height), m_content));
        } else {
            place(new ResultListTableItem(caption, QString::fromStdString(std::get<std::string>(record.data)),
                                          m_content));
        }
    }
}

void SimulationResultListTable::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isScrollable()) {
        event->ignore();
        return;
    }
    // The drag starts from the pointer's global y and the table's offset at this moment; the move
    // handler has to pass global coordinates as well.
    m_drag.press(event->globalPosition().y(), tableY());
    setCursor(Qt::ClosedHandCursor);
}

void SimulationResultListTable::mouseMoveEvent(QMouseEvent* event) {
    if (!m_drag.isDragging()) {
        return;
    }
    // The second argument is the lowest offset allowed: a table 500 high gives 345 - 500 = -155,
    // where its last row touches the bottom of the window.
    const double y = m_drag.offsetFor(event->globalPosition().y(), windowHeight - m_bottom);
    m_content->move(0, static_cast<int>(std::lround(y)));
}

void SimulationResultListTable::mouseReleaseEvent(QMouseEvent*) {
    // Without this check, a release on a table that does not scroll would set the open hand the
    // constructor removed.
    if (!m_drag.isDragging()) {
        return;
    }
    m_drag.release();
    setCursor(Qt::OpenHandCursor);
}

// Derives the thumb's place from the table's current offset, so it must run after the content has
// moved. Both scrollTo and the callback of m_drag use it.
void SimulationResultListTable::updateThumb() {
    if (!isScrollable()) {
        return;
    }
    const double y = ui::scrollThumbY(m_scrollBar->y(), m_scrollBar->height(), m_slider->height(), tableY(),
                                      windowHeight - m_bottom);
    m_slider->move(m_slider->x(), static_cast<int>(std::lround(y)));
}

// Does not limit y itself: callers pass an offset that the scroll helpers have worked out from the
// same lower limit.
void SimulationResultListTable::scrollTo(double y) {
    m_content->move(0, static_cast<int>(std::lround(y)));
    updateThumb();
}

void SimulationResultListTable::wheelEvent(QWheelEvent* event) {
    // While a drag is running the wheel is left alone, so that only the pointer moves the table.
    if (!isScrollable() || m_drag.isDragging()) {
        event->ignore();
        return;
    }
    scrollTo(ui::wheelScrolled(*event, tableY(), windowHeight - m_bottom, wheelNotchPx));
    event->accept();
}

void SimulationResultListTable::keyPressEvent(QKeyEvent* event) {
    // The last argument is 345 - 30 = 315, one notch less than the window height. An empty result,
    // for a table that cannot scroll or a key the helper does not handle, sends the event to the
    // base class.
    const auto y = isScrollable() ? ui::keyScrolled(event->key(), tableY(), windowHeight - m_bottom,
                                                    wheelNotchPx, windowHeight - wheelNotchPx)
                                  : std::nullopt;
    if (!y) {
        QWidget::keyPressEvent(event);
        return;
    }
    scrollTo(*y);
    event->accept();
}

}  // namespace projector::process
