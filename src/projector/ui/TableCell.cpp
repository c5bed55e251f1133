#include "projector/ui/TableCell.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

namespace projector::ui {

namespace {

// The largest type that fits `room`, and whether the text fits in it.
struct Fit {
    QFont font;
    bool fits;
};

Fit fitText(QFont f, const QString& text, double room) {
    int px = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    f.setPixelSize(px);
    // A text that would fit even if every character were the widest of the type needs no measuring:
    // most cells hold a short figure in a wide column, and a table rewritten on every key repaints
    // them all. The character to spare covers any kerning.
    const QFontMetricsF metrics(f);
    if ((text.size() + 1) * metrics.maxWidth() <= room) {
        return {f, true};
    }
    double width = metrics.horizontalAdvance(text);
    while (px > TableCell::minimumPixelSize && width > room) {
        f.setPixelSize(--px);
        width = QFontMetricsF(f).horizontalAdvance(text);
    }
    return {f, width <= room};
}

}  // namespace

TableCell::TableCell(QWidget* parent) : QLabel(parent) {}

QFont TableCell::fittedFont() const {
    return fitText(font(), text(), width() - 2 * padding).font;
}

bool TableCell::isElided() const {
    return !fitText(font(), text(), width() - 2 * padding).fits;
}

void TableCell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect box = rect().adjusted(padding, 0, -padding, 0);
    const Fit fit = fitText(font(), text(), box.width());
    p.setFont(fit.font);
    p.setPen(palette().color(QPalette::WindowText));
    // A text that fits is drawn as it is; measuring it once is enough to know.
    const QString shown =
        fit.fits ? text() : QFontMetrics(fit.font).elidedText(text(), Qt::ElideRight, box.width());
    p.drawText(box, static_cast<int>(alignment()), shown);
}

}  // namespace projector::ui
