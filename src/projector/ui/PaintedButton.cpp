#include "projector/ui/PaintedButton.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>

namespace projector::ui {

PaintedButton::PaintedButton(QWidget* parent) : QAbstractButton(parent) {
    // Reached by Tab, not by a click: the focus ring then only shows for someone using the keyboard.
    setFocusPolicy(Qt::TabFocus);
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
    m_cacheValid = false;
    update();
}

void PaintedButton::updateCursor() {
    setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PaintedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The picture is drawn at the ratio of what is painted on, which is the widget's own on the
    // screen but may be another when the widget is rendered into a picture.
    const qreal dpr =
        painter.isActive() ? painter.paintEngine()->paintDevice()->devicePixelRatioF() : devicePixelRatioF();
    const bool feedback = showsPointerFeedback() && isEnabled();
    const CacheKey key{size(), dpr, feedback && m_hovered, feedback && isDown(), isEnabled()};
    if (!m_cacheValid || key != m_cacheKey) {
        m_cache = QPixmap((QSizeF(size()) * dpr).toSize());
        m_cache.setDevicePixelRatio(dpr);
        m_cache.fill(Qt::transparent);
        QPainter p(&m_cache);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        paintArtwork(p);
        m_cacheKey = key;
        m_cacheValid = true;
    }
    painter.drawPixmap(0, 0, m_cache);
}

bool PaintedButton::isActivationKey(const QKeyEvent& event) {
    const int key = event.key();
    return (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
           (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool PaintedButton::event(QEvent* event) {
    // The focused button keeps Enter and Space to itself, ahead of any default of its view.
    if (event->type() == QEvent::ShortcutOverride && isActivationKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QAbstractButton::event(event);
}

void PaintedButton::keyPressEvent(QKeyEvent* event) {
    // Space presses and releases as Qt's buttons do; Enter clicks at once.
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && isActivationKey(*event)) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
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
    m_cacheValid = false;
    QAbstractButton::resizeEvent(event);
}

}  // namespace projector::ui
