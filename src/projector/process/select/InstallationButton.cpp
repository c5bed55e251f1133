/*
 * Draws the cards for the two installation types. The base class paints the frame, the caption and
 * the ring under the pointer, and calls the subclass's paintInstallation for the picture above the
 * caption. Apart from that ring, colours pass through the button's current colour transform, by
 * tint() or transform(), so one set of drawing code serves both looks. showChosen and showDimmed
 * set the look together with whether the card can be pressed.
 */
#include "projector/process/select/InstallationButton.h"

#include <QPainter>

#include "projector/ui/paint/Artwork.h"

namespace projector::process {

namespace {
constexpr qreal captionHeight = 54.0;
constexpr double dimmedMultiplier = 0.5;
}  // namespace

// A new card starts dimmed and clickable; the owner calls showChosen once it knows the choice.
InstallationButton::InstallationButton(const QString& caption, QWidget* parent) : ui::PaintedButton(parent) {
    setText(caption);
    showDimmed();
}

void InstallationButton::showChosen() {
    setLook(QStringLiteral("selected"));
    setClickable(false);
}

void InstallationButton::showDimmed() {
    setLook(QStringLiteral("dimmed"), ui::paint::ColorTransform::dim(dimmedMultiplier));
    setClickable(true);
}

void InstallationButton::paintArtwork(QPainter& p) {
    // Both looks are one drawing: the dimmed look differs only by its colour transform.
    const QRectF card = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);

    // The card is inset by 1.5, half the width of the widest pen used on it, the 3.0 ring below,
    // so no outline is cut off at the widget's edge.
    p.setPen(QPen(tint(theme::accent), 2.0));
    p.setBrush(tint(theme::cardFill));
    p.drawRoundedRect(card, theme::cardRadius, theme::cardRadius);

    // On a card of 320 x 292 the inset frame is 317 x 289, which leaves 281 x 217 for the picture.
    // It ends exactly where the caption band begins.
    const QRectF art = card.adjusted(18, 18, -18, -captionHeight);
    p.save();
    p.setClipRect(art);
    paintInstallation(p, art);
    // The clip has to go before the caption is drawn, as the caption lies outside the picture area
    // and would not appear.
    p.restore();

    const QRectF captionBand(card.left(), card.bottom() - captionHeight, card.width(), captionHeight);
    p.setPen(QPen(tint(theme::panelEdge), 1.0));
    p.drawLine(QPointF(card.left() + 18, captionBand.top()), QPointF(card.right() - 18, captionBand.top()));
    p.setPen(tint(theme::accent));
    p.setFont(theme::font(theme::captionSize, true));
    p.drawText(captionBand, Qt::AlignCenter, text());

    // Under the pointer a dimmed card shows a ring in the undimmed accent, so the offer to switch
    // reads clearly against the darker look.
    if (isHovered() && isEnabled()) {
        p.setPen(QPen(theme::accentSoft, 3.0));
        // The brush still holds the card's fill here; without clearing it the ring would paint
        // over the finished card.
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(card, theme::cardRadius, theme::cardRadius);
    }
}

CellingInstallation::CellingInstallation(QWidget* parent)
    : InstallationButton(QStringLiteral("Ceiling installation"), parent) {
    setObjectName(QStringLiteral("ceilingInstallation"));
}

// Everything is placed downwards from the ceiling line, 14 below the top of the area.
void CellingInstallation::paintInstallation(QPainter& p, const QRectF& a) {
    const ui::paint::ColorTransform& t = transform();
    const qreal ceilingY = a.top() + 14;
    ui::paint::drawStructure(p, a.left(), a.right(), ceilingY, true, t);

    // Mount rod and plate, then the projector hung under them, lens towards the screen.
    const QRectF body(a.left() + 20, ceilingY + 64, a.width() * 0.38, a.height() * 0.17);
    p.setPen(QPen(t.apply(theme::ink), 1.6));
    p.setBrush(t.apply(theme::drawingFill));
    p.drawRect(QRectF(body.center().x() - 14, ceilingY, 28, 5));
    // The rod fills the gap between plate and projector: the body starts 64 below the ceiling and
    // the plate takes 5, so the rod is 59 long.
    p.drawRect(QRectF(body.center().x() - 3, ceilingY + 5, 6, body.top() - ceilingY - 5));

    const QRectF screen(a.right() - 22, ceilingY + 40, 8, a.height() * 0.6);
    const QPointF lens = ui::paint::projectorLens(body, true);
    // The beam runs from the lens to both ends of the screen's left edge. It is drawn before the
    // projector and the screen, so they cover its ends.
    ui::paint::drawBeam(p, lens, screen.topLeft(), screen.bottomLeft(), t);
    ui::paint::drawProjector(p, body, true, t);
    ui::paint::drawScreenSide(p, screen, t);
    // Screen hangs from the ceiling too.
    p.setPen(QPen(t.apply(theme::ink), 1.2));
    p.drawLine(QPointF(screen.center().x(), ceilingY), QPointF(screen.center().x(), screen.top()));
}

FloorInstallation::FloorInstallation(QWidget* parent)
    : InstallationButton(QStringLiteral("Floor installation"), parent) {
    setObjectName(QStringLiteral("floorInstallation"));
}

// Everything but the screen is placed upwards from the floor line; the screen is measured from the
// top of the area.
void FloorInstallation::paintInstallation(QPainter& p, const QRectF& a) {
    const ui::paint::ColorTransform& t = transform();
    const qreal floorY = a.bottom() - 8;

    // A low table carries the projector; the screen stands higher, on the wall.
    const qreal tableTop = floorY - a.height() * 0.22;
    const QRectF table(a.left() + 14, tableTop, a.width() * 0.42, 6);
    p.setPen(QPen(t.apply(theme::ink), 1.6));
    p.setBrush(t.apply(theme::drawingFill));
    p.drawRect(table);
    p.drawLine(QPointF(table.left() + 8, table.bottom()), QPointF(table.left() + 8, floorY));
    p.drawLine(QPointF(table.right() - 8, table.bottom()), QPointF(table.right() - 8, floorY));

    // The body's top is the table top less the body's own height, so it stands exactly on the
    // table. In an area 281 wide it ends about 106 from the table's left edge, within the table's
    // 118.
    const QRectF body(table.left() + 10, tableTop - a.height() * 0.15, a.width() * 0.34, a.height() * 0.15);
    const QRectF screen(a.right() - 22, a.top() + 26, 8, a.height() * 0.52);
    const QPointF lens = ui::paint::projectorLens(body, true);
    ui::paint::drawBeam(p, lens, screen.topLeft(), screen.bottomLeft(), t);
    ui::paint::drawProjector(p, body, true, t);
    ui::paint::drawScreenSide(p, screen, t);

    // Drawn last, so the floor lies over the feet of the table legs, which end on the same line.
    ui::paint::drawStructure(p, a.left(), a.right(), floorY, false, t);
}

}  // namespace projector::process
