/*
 * Draws a part of a widget into a kept pixmap when the key, area, pixel size or ratio differs from
 * last time, then copies that pixmap through the given painter.
 */
#include "projector/ui/paint/CachedPixmap.h"

#include <QPaintEngine>
#include <QPainter>
#include <QWidget>
#include <bit>

namespace projector::ui::paint {

QString keyText(double value) {
    return QString::number(std::bit_cast<quint64>(value), 16);
}

void CachedPixmap::paint(QWidget& widget, const QString& key, const Draw& draw) {
    QPainter painter(&widget);
    paint(painter, widget, widget.rect(), key, draw);
}

void CachedPixmap::paint(QPainter& painter, const QWidget& widget, const QRect& area, const QString& key,
                         const Draw& draw) {
    const qreal dpr = painter.isActive() ? painter.paintEngine()->paintDevice()->devicePixelRatioF()
                                         : widget.devicePixelRatioF();
    // Rounded to whole device pixels: 11 x 5 at ratio 1.5 is 16.5 x 7.5, giving 17 x 8.
    const QSize pixels = (QSizeF(area.size()) * dpr).toSize();
    if (!m_valid || key != m_key || area != m_area || m_pixmap.size() != pixels ||
        m_pixmap.devicePixelRatio() != dpr) {
        m_pixmap = QPixmap(pixels);
        m_pixmap.setDevicePixelRatio(dpr);
        m_pixmap.fill(m_background);
        QPainter p(&m_pixmap);
        // Lets the drawing use widget coordinates: the area's top left lands on the pixmap's
        // origin.
        p.translate(-area.topLeft());
        draw(p);
        p.end();
        m_key = key;
        m_valid = true;
        m_area = area;
    }
    painter.drawPixmap(area.topLeft(), m_pixmap);
}

}  // namespace projector::ui::paint
