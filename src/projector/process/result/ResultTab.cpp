/*
 * Draws a result tab and switches it between an active, unclickable look and a dimmed, clickable
 * one; a tab knows nothing of its partner, so the caller has to switch both.
 */
#include "projector/process/result/ResultTab.h"

#include <QPainter>
#include <QPainterPath>

namespace projector::process {

ResultTab::ResultTab(const QString& name, const QString& text, QWidget* parent) : ui::PaintedButton(parent) {
    setObjectName(name);
    setText(text);
    setFixedSize(tabWidth, tabHeight);
    setActive(false);
}

void ResultTab::setActive(bool active) {
    if (active) {
        setLook(QStringLiteral("selected"));
    } else {
        setLook(QStringLiteral("dimmed"), ui::paint::ColorTransform::inactiveTab());
    }
    // isActive() is read back from the enabled state, so look and clickability have to change
    // together.
    setClickable(!active);
}

void ResultTab::paintArtwork(QPainter& p) {
    // A tab with rounded upper corners, open at the bottom where it meets the frame.
    const QRectF r(0.5, 0.5, width() - 1.0, height() + 4.0);
    // The outline's bottom edge falls at y 30.5, outside the 26-high widget, and is clipped away.
    QPainterPath path;
    path.addRoundedRect(r, 7, 7);
    p.setPen(QPen(tint(theme::accent), 1));
    p.setBrush(tint(theme::panel));
    p.drawPath(path);
    p.fillRect(QRectF(0, 0, width(), 3), tint(theme::accent));
    p.setPen(tint(theme::ink));
    p.setFont(theme::font(theme::bodySize, true));
    p.drawText(QRectF(0, 2, width(), height() - 2), Qt::AlignCenter, text());
}

}  // namespace projector::process
