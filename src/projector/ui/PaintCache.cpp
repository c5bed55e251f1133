#include "projector/ui/PaintCache.h"

#include <QPainter>
#include <QWidget>

namespace projector::ui {

void PaintCache::paint(QWidget& widget, const QString& key, const std::function<void(QPainter&)>& draw) {
    const qreal dpr = widget.devicePixelRatioF();
    const QSize pixels = (QSizeF(widget.size()) * dpr).toSize();
    if (key != m_key || m_picture.size() != pixels || m_picture.devicePixelRatio() != dpr) {
        m_picture = QPixmap(pixels);
        m_picture.setDevicePixelRatio(dpr);
        m_picture.fill(m_ground);
        QPainter p(&m_picture);
        draw(p);
        m_key = key;
    }
    QPainter painter(&widget);
    painter.drawPixmap(0, 0, m_picture);
}

}  // namespace projector::ui
