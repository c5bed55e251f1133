#include "projector/ui/TableCell.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

namespace projector::ui {

namespace {

double advance(const QFont& font, const QString& text) {
    return QFontMetricsF(font).horizontalAdvance(text);
}

// The largest type that fits `room`, and the width of the text in it.
struct Fit {
    QFont font;
    double advance;
};

Fit fitText(QFont f, const QString& text, double room) {
    int px = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    f.setPixelSize(px);
    double width = advance(f, text);
    while (px > TableCell::minimumPixelSize && width > room) {
        f.setPixelSize(--px);
        width = advance(f, text);
    }
    return {f, width};
}

}  // namespace

TableCell::TableCell(QWidget* parent) : QLabel(parent) {}

QFont TableCell::fittedFont() const {
    return fitText(font(), text(), width() - 2 * padding).font;
}

bool TableCell::isElided() const {
    return fitText(font(), text(), width() - 2 * padding).advance > width() - 2 * padding;
}

void TableCell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect box = rect().adjusted(padding, 0, -padding, 0);
    const Fit fit = fitText(font(), text(), box.width());
    p.setFont(fit.font);
    p.setPen(palette().color(QPalette::WindowText));
    // A text that fits is drawn as it is; measuring it once is enough to know.
    const QString shown = fit.advance <= box.width()
                              ? text()
                              : QFontMetrics(fit.font).elidedText(text(), Qt::ElideRight, box.width());
    p.drawText(box, static_cast<int>(alignment()), shown);
}

}  // namespace projector::ui
