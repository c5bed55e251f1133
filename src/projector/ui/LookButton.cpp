/*
 * Draws a caption centred in a rounded frame, coloured through the tint of the look that applyLook
 * sets.
 */
#include "projector/ui/LookButton.h"

#include <QPainter>

namespace projector::ui {

LookButton::LookButton(const QString& name, const QString& caption, QWidget* parent) : PaintedButton(parent) {
    setObjectName(name);
    setText(caption);
    setFont(theme::font(theme::bodySize));
}

void LookButton::applyLook(const QString& state, paint::ColorTransform transform, bool clickable) {
    // The look goes first because setClickable reads isChosen, which depends on the state set
    // here, to decide whether to keep the focus.
    setLook(state, transform);
    setClickable(clickable);
    lookApplied();
}

void LookButton::paintArtwork(QPainter& p) {
    const QRectF r = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    p.setPen(QPen(tint(theme::accent), 1.5));
    p.setBrush(tint(theme::panel));
    p.drawRoundedRect(r, 5, 5);
    p.setPen(tint(theme::accent));
    p.setFont(font());
    p.drawText(r, Qt::AlignCenter, text());
}

}  // namespace projector::ui
