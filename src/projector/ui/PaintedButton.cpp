#include "projector/ui/PaintedButton.h"

#include <QEnterEvent>
#include <QPainter>

namespace projector::ui {

PaintedButton::PaintedButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    updateCursor();
}

void PaintedButton::setLook(const QString& state, theme::ColorTransform transform) {
    if (state == m_state && transform == m_transform) {
        return;
    }
    m_state = state;
    m_transform = transform;
    invalidate();
}

void PaintedButton::setClickable(bool clickable) {
    setEnabled(clickable);
    updateCursor();
}

void PaintedButton::invalidate() {
    m_cacheKey.clear();
    update();
}

void PaintedButton::updateCursor() {
    setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PaintedButton::paintEvent(QPaintEvent*) {
    const qreal dpr = devicePixelRatioF();
    const bool feedback = showsPointerFeedback() && isEnabled();
    const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                            .arg(m_state)
                            .arg(width())
                            .arg(height())
                            .arg(dpr)
                            .arg(feedback && m_hovered)
                            .arg(feedback && isDown())
                            .arg(isEnabled());
    if (key != m_cacheKey) {
        m_cache = QPixmap((QSizeF(size()) * dpr).toSize());
        m_cache.setDevicePixelRatio(dpr);
        m_cache.fill(Qt::transparent);
        QPainter p(&m_cache);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        paintArtwork(p);
        m_cacheKey = key;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_cache);
}

void PaintedButton::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PaintedButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void PaintedButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        updateCursor();
        update();
    }
    QAbstractButton::changeEvent(event);
}

void PaintedButton::resizeEvent(QResizeEvent* event) {
    m_cacheKey.clear();
    QAbstractButton::resizeEvent(event);
}

}  // namespace projector::ui
