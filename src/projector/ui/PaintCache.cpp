#include "projector/ui/PaintCache.h"

#include <QPainter>
#include <QWidget>

namespace projector::ui {

void PaintCache::paint(QWidget& widget, const QString& key, const std::function<void(QPainter&)>& draw) {
    QPainter painter(&widget);
    paint(painter, widget, widget.rect(), key, draw);
}

void PaintCache::paint(QPainter& painter, const QWidget& widget, const QRect& area, const QString& key,
                       const std::function<void(QPainter&)>& draw) {
    const qreal dpr = widget.devicePixelRatioF();
    const QSize pixels = (QSizeF(area.size()) * dpr).toSize();
    if (key != m_key || area != m_area || m_picture.size() != pixels || m_picture.devicePixelRatio() != dpr) {
        m_picture = QPixmap(pixels);
        m_picture.setDevicePixelRatio(dpr);
        m_picture.fill(m_ground);
        QPainter p(&m_picture);
        p.translate(-area.topLeft());
        draw(p);
        m_key = key;
        m_area = area;
    }
    painter.drawPixmap(area.topLeft(), m_picture);
}

void PanelPicture::paint(QPainter& painter, const QWidget& widget, const QRect& area, const QString& key,
                         const std::function<void(QPainter&)>& draw) {
    const int b = m_band;
    if (area.width() <= 2 * b || area.height() <= 2 * b) {
        draw(painter);
        return;
    }
    painter.fillRect(area.adjusted(b, b, -b, -b), m_fill);
    const QRect strips[4] = {QRect(area.left(), area.top(), area.width(), b),
                             QRect(area.left(), area.bottom() - b + 1, area.width(), b),
                             QRect(area.left(), area.top() + b, b, area.height() - 2 * b),
                             QRect(area.right() - b + 1, area.top() + b, b, area.height() - 2 * b)};
    for (int i = 0; i < 4; ++i) {
        m_edges[i].paint(painter, widget, strips[i], key, draw);
    }
}

}  // namespace projector::ui
