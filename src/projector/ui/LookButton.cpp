#include "projector/ui/LookButton.h"

#include <QPainter>

namespace projector::ui {

LookButton::LookButton(const QString& name, const QString& caption, QWidget* parent)
    : QAbstractButton(parent) {
    setObjectName(name);
    setText(caption);
    setFocusPolicy(Qt::NoFocus);
    setFont(theme::font(theme::bodySize));
}

void LookButton::setLook(const QString& state, theme::ColorTransform transform, bool clickable) {
    m_state = state;
    m_transform = transform;
    // A button that must not react is disabled, so presses never reach it; we paint all looks ourselves.
    setEnabled(clickable);
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void LookButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintFace(p, QRectF(rect()), m_transform);
}

void LookButton::paintFace(QPainter& p, const QRectF& rect, const theme::ColorTransform& t) {
    const QRectF r = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(t.apply(theme::accent), 1));
    p.setBrush(t.apply(theme::panel));
    p.drawRoundedRect(r, 5, 5);
    p.setPen(t.apply(theme::accent));
    p.setFont(font());
    p.drawText(r, Qt::AlignCenter, text());
}

}  // namespace projector::ui
