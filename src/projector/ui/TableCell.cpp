#include "projector/ui/TableCell.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

namespace projector::ui {

namespace {

double advance(const QFont& font, const QString& text) {
    return QFontMetricsF(font).horizontalAdvance(text);
}

}  // namespace

TableCell::TableCell(QWidget* parent) : QLabel(parent) {}

QFont TableCell::fittedFont() const {
    const double room = width() - 2 * padding;
    QFont f = font();
    int px = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    f.setPixelSize(px);
    while (px > minimumPixelSize && advance(f, text()) > room) {
        f.setPixelSize(--px);
    }
    return f;
}

bool TableCell::isElided() const {
    return advance(fittedFont(), text()) > width() - 2 * padding;
}

void TableCell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFont f = fittedFont();
    p.setFont(f);
    p.setPen(palette().color(QPalette::WindowText));
    const QRect box = rect().adjusted(padding, 0, -padding, 0);
    const QString shown = QFontMetrics(f).elidedText(text(), Qt::ElideRight, box.width());
    p.drawText(box, static_cast<int>(alignment()), shown);
}

}  // namespace projector::ui
