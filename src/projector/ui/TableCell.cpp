#include "projector/ui/TableCell.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include "projector/ui/TextLines.h"

namespace projector::ui {

namespace {

// The font and the lines a text is drawn in, and whether they fit the room.
struct Fit {
    QFont font;
    QStringList lines;
    bool fits;
};

// The largest font, from `f`'s size down, in which `text` fits a box of `room`: on one line, or, when
// two lines are allowed and the box is tall enough for them, on two lines in the same font before
// the font steps down. At the smallest size the text is laid out as there and may not fit.
Fit fitText(QFont f, const QString& text, const QSizeF& room, bool twoLines) {
    int px = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    for (;; --px) {
        f.setPixelSize(px);
        const QFontMetricsF m(f);
        if (m.horizontalAdvance(text) <= room.width()) {
            return {f, {text}, true};
        }
        if (twoLines && 2 * m.height() <= room.height()) {
            const QStringList lines = balancedTwoLines(m, text);
            if (!lines.isEmpty() && widestLine(m, lines) <= room.width()) {
                return {f, lines, true};
            }
        }
        if (px <= TableCell::minimumPixelSize) {
            return {f, {text}, false};
        }
    }
}

}  // namespace

TableCell::TableCell(QWidget* parent) : QLabel(parent) {}

void TableCell::setTwoLines(bool twoLines) {
    if (m_twoLines != twoLines) {
        m_twoLines = twoLines;
        update();
    }
}

QFont TableCell::fittedFont() const {
    return fitText(font(), text(), QSizeF(width() - 2 * padding, height()), m_twoLines).font;
}

QStringList TableCell::fittedLines() const {
    return fitText(font(), text(), QSizeF(width() - 2 * padding, height()), m_twoLines).lines;
}

bool TableCell::isElided() const {
    return !fitText(font(), text(), QSizeF(width() - 2 * padding, height()), m_twoLines).fits;
}

void TableCell::paintEvent(QPaintEvent*) {
    if (text().isEmpty()) {
        return;
    }
    QPainter p(this);
    const QRect box = rect().adjusted(padding, 0, -padding, 0);
    const Fit fit = fitText(font(), text(), box.size(), m_twoLines);
    p.setFont(fit.font);
    p.setPen(palette().color(QPalette::WindowText));
    const int align = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    if (fit.lines.size() == 1) {
        const QString shown =
            fit.fits ? text() : QFontMetrics(fit.font).elidedText(text(), Qt::ElideRight, box.width());
        p.drawText(box, align, shown);
        return;
    }
    // Two lines as one block, placed in the box as the cell's alignment places one line.
    const int lineHeight = QFontMetrics(fit.font).height();
    const int blockHeight = lineHeight * int(fit.lines.size());
    int top = box.top();
    if (alignment() & Qt::AlignBottom) {
        top = box.bottom() + 1 - blockHeight;
    } else if (alignment() & Qt::AlignVCenter) {
        top = box.top() + (box.height() - blockHeight) / 2;
    }
    const int horizontal = align & int(Qt::AlignHorizontal_Mask);
    for (const QString& line : fit.lines) {
        p.drawText(QRect(box.left(), top, box.width(), lineHeight), horizontal | Qt::AlignVCenter, line);
        top += lineHeight;
    }
}

}  // namespace projector::ui
