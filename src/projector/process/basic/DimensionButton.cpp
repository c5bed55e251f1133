/*
 * Draws the button and, on a click, opens the dimension window over the application window. The
 * sizes are read from the state at the click, so the open window shows that moment.
 */
#include "projector/process/basic/DimensionButton.h"

#include <QPainter>

#include "Main.h"
#include "projector/process/basic/DimensionWindow.h"

namespace projector::process {

DimensionButton::DimensionButton(Main& main, QWidget* parent) : ui::PaintedButton(parent), m_main(main) {
    setObjectName(QStringLiteral("dimensionButton"));
    setText(QStringLiteral("Screen dimensions"));
    resize(200, 44);
    setLook(QStringLiteral("enabled"));
    setClickable(true);
    connect(this, &QAbstractButton::clicked, this, &DimensionButton::openWindow);
}

void DimensionButton::openWindow() {
    QWidget* appWindow = window();
    // The fade leaves the keyboard focus where it was, so a key could still click the button;
    // without this check a second window would be built over the first.
    if (DimensionWindow::isFading(appWindow)) {
        return;
    }
    DimensionWindow::open(m_main.screenDimensions(), appWindow);
}

void DimensionButton::paintArtwork(QPainter& p) {
    // The inset is half of the 1.5 pen width, which keeps the outline from being cut at the
    // widget's edge.
    const QRectF r = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    const bool down = isDown();
    p.setPen(QPen(tint(theme::accent), 1.5));
    p.setBrush(tint(down ? theme::accentSoft : theme::panel));
    p.drawRoundedRect(r, 6, 6);
    // A small ruler square in front of the caption.
    const QRectF icon(r.left() + 12, r.center().y() - 9, 24, 18);
    p.setPen(QPen(tint(theme::accent), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(icon);
    p.drawLine(icon.bottomLeft(), icon.topRight());
    p.setPen(tint(theme::accent));
    p.setFont(theme::font(theme::bodySize, true));
    // The icon ends at 12 + 24 = 36, so starting at 44 leaves a gap of 8.
    p.drawText(r.adjusted(44, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
}

}  // namespace projector::process
