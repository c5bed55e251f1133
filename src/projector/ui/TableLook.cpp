/*
 * Builds the labels of the lens tables with their fonts, colours and geometry, and sets a table
 * within its frame. The label makers return widgets owned by the parent passed in, so callers need
 * not delete them. Plain labels get their ink through the palette, while the two filled kinds use
 * a style sheet for background, rounding and text colour. The frame is a separate widget from the
 * rows, which is why stacking order matters when the two are put together.
 */
#include "projector/ui/TableLook.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>

#include "projector/theme/Theme.h"
#include "projector/ui/ScrollingRowList.h"
#include "projector/ui/TableCell.h"

namespace projector::ui {

namespace {
// Works on a copy of the widget's palette, so its other colour roles stay as they were.
QPalette inkPalette(QWidget* w, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    return p;
}
}  // namespace

QLabel* makeTableCell(const QString& name, int x, int width, QWidget* row) {
    auto* cell = new TableCell(row);
    cell->setFont(theme::font(theme::bodySize));
    cell->setPalette(inkPalette(cell, theme::ink));
    cell->setObjectName(name);
    cell->setGeometry(x, 0, width, 30);
    cell->setAlignment(Qt::AlignCenter);
    // Mouse events pass through the cell to the row beneath it.
    cell->setAttribute(Qt::WA_TransparentForMouseEvents);
    return cell;
}

QLabel* makeColumnHeading(const QString& text, const QRect& geometry, QWidget* parent) {
    auto* heading = new QLabel(text, parent);
    heading->setGeometry(geometry);
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    heading->setWordWrap(true);
    heading->setFont(theme::font(theme::smallSize, true));
    heading->setPalette(inkPalette(heading, theme::inkSoft));
    return heading;
}

QLabel* makeNote(const QString& name, const QString& text, QWidget* parent) {
    auto* note = new QLabel(text, parent);
    note->setStyleSheet(
        QStringLiteral("QLabel { background: %1; color: %2; border-radius: 9px; padding: 2px 10px; }")
            .arg(theme::accentSoft.name(), theme::ink.name()));
    note->setObjectName(name);
    note->setFont(theme::font(theme::smallSize));
    note->setFixedHeight(20);
    return note;
}

QLabel* makeNotice(const QString& name, const QString& text, QWidget* parent) {
    auto* notice = new QLabel(text, parent);
    notice->setStyleSheet(
        QStringLiteral("QLabel { background: %1; color: %2; border-radius: 6px; padding: 2px 12px; }")
            .arg(theme::naViolet.name(), theme::ink.name()));
    notice->setObjectName(name);
    notice->setAlignment(Qt::AlignCenter);
    notice->setFont(theme::font(theme::bodySize, true));
    return notice;
}

QLabel* makeTableNotice(const QString& text, const QRect& geometry, QWidget* parent) {
    auto* notice = new QLabel(text, parent);
    notice->setObjectName(QStringLiteral("noLensNotice"));
    notice->setAlignment(Qt::AlignCenter);
    notice->setFont(theme::font(theme::bodySize));
    notice->setPalette(inkPalette(notice, theme::inkSoft));
    notice->setGeometry(geometry);
    return notice;
}

QLabel* frameTable(TableFrame* frame, ScrollingRowList* table, QPoint at, const QString& emptyText) {
    table->move(at);
    // The order counts: each lower() puts its widget at the bottom of its siblings, so lowering
    // the frame last leaves it beneath the table.
    table->lower();
    frame->lower();
    QLabel* notice = nullptr;
    if (table->rowCount() == 0) {
        // Created after the lowering and as a child of the frame's parent, the notice lies above
        // the frame instead of behind its panel.
        notice = makeTableNotice(emptyText,
                                 QRect(at, QSize(ScrollingRowList::rowWidth, ScrollingRowList::rowHeight)),
                                 frame->parentWidget());
    }
    // The frame covers the visible rows only: no rows count as 1, and more than VIEW_LIMIT count
    // as VIEW_LIMIT, the rest being reached by scrolling.
    const int rows = std::clamp(table->rowCount(), 1, ScrollingRowList::VIEW_LIMIT);
    // One pixel is added on each side, hence 2 on the width and height: a table at (10, 20) gets
    // its frame at (9, 19).
    frame->setGeometry(at.x() - 1, at.y() - 1, ScrollingRowList::rowWidth + 2,
                       ScrollingRowList::rowHeight * rows + 2);
    return notice;
}

TableFrame::TableFrame(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tableFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TableFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(theme::panelEdge, 1));
    p.setBrush(theme::panel);
    // A pen one pixel wide is centred on its path, so the half-pixel inset puts the outline on
    // whole pixels inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

}  // namespace projector::ui
