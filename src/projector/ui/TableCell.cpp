/*
 * Draws a label's text at a size fitted to its width, in place of QLabel's own painting. The fit
 * is worked out afresh from the current font, text and width on each call, so the two queries and
 * the paint event agree without stored state.
 */
#include "projector/ui/TableCell.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

namespace projector::ui {

namespace {

// The largest type, from `f`'s size down, in which `text` fits `room`, and the text's width in it.
struct Fit {
    QFont font;
    double advance;
};

Fit fitText(QFont f, const QString& text, double room) {
    // pixelSize() is -1 for a font set in points, so the resolved size is used then.
    int px = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    f.setPixelSize(px);
    double width = QFontMetricsF(f).horizontalAdvance(text);
    // A font already at or below the minimum is kept as it is, even when the text is too wide.
    while (px > TableCell::minimumPixelSize && width > room) {
        f.setPixelSize(--px);
        width = QFontMetricsF(f).horizontalAdvance(text);
    }
    return {f, width};
}

}  // namespace

TableCell::TableCell(QWidget* parent) : QLabel(parent) {}

QFont TableCell::fittedFont() const {
    return fitText(font(), text(), width() - 2 * padding).font;
}

bool TableCell::isElided() const {
    const int room = width() - 2 * padding;
    return fitText(font(), text(), room).advance > room;
}

void TableCell::paintEvent(QPaintEvent*) {
    if (text().isEmpty()) {
        return;
    }
    QPainter p(this);
    const QRect box = rect().adjusted(padding, 0, -padding, 0);
    const Fit fit = fitText(font(), text(), box.width());
    p.setFont(fit.font);
    p.setPen(palette().color(QPalette::WindowText));
    const QString shown = fit.advance <= box.width()
                              ? text()
                              : QFontMetrics(fit.font).elidedText(text(), Qt::ElideRight, box.width());
    // visualAlignment swaps left and right in a right-to-left layout.
    p.drawText(box, int(QStyle::visualAlignment(layoutDirection(), alignment())), shown);
}

}  // namespace projector::ui
