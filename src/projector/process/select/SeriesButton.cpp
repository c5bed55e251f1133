/*
 * Paints a series card and switches it between three looks. A look is a state name plus, for the
 * pale one, a colour transform; the use methods set it together with whether the card can be
 * clicked, and paintArtwork() reads the state back to choose its colours. The state strings tie
 * the two sides together, so a name changed in a use method must change in paintArtwork() too.
 */
#include "projector/process/select/SeriesButton.h"

#include <QPainter>

#include "projector/ui/paint/Artwork.h"

namespace projector::process {

SeriesButton::SeriesButton(const QString& series, QWidget* parent) : ui::PaintedButton(parent) {
    setObjectName(series);
    setText(series);
    useFirstLook();
}

void SeriesButton::useFirstLook() {
    setLook(QStringLiteral("enabled"));
    setClickable(true);
}

void SeriesButton::useOffLook() {
    setLook(QStringLiteral("off"));
    setClickable(true);
}

void SeriesButton::useSecondLook() {
    setLook(QStringLiteral("disabled"), ui::paint::ColorTransform::pale());
    setClickable(false);
}

void SeriesButton::paintArtwork(QPainter& p) {
    const bool off = state() == QLatin1String("off");
    const bool second = state() == QLatin1String("disabled");
    const QRectF card = QRectF(rect()).adjusted(1, 1, -1, -1);
    const bool hot = isEnabled() && (isHovered() || isDown());

    p.setPen(QPen(tint(hot ? theme::accent : theme::cardEdge), hot ? 2.0 : 1.0));
    p.setBrush(tint(isDown() ? theme::accentSoft : (off ? theme::quietFill : theme::cardFill)));
    p.drawRoundedRect(card, theme::cardRadius, theme::cardRadius);

    // The accent stripe marks a series in its full look; the quieter look keeps a grey one.
    p.save();
    // Filling the same rounded card again under a clip 5 pixels high gives the stripe the card's
    // own rounded corners.
    p.setClipRect(QRectF(card.left(), card.top(), card.width(), 5));
    p.setPen(Qt::NoPen);
    p.setBrush(tint(off ? theme::panelEdge : theme::accent));
    p.drawRoundedRect(card, theme::cardRadius, theme::cardRadius);
    p.restore();

    // A small projector pictogram above the name.
    const ui::paint::ColorTransform& t = transform();
    // The body reaches from 30 left of the centre to 20 right of it, which leaves room for the
    // rays drawn from the lens point.
    const QRectF body(card.center().x() - 30, card.top() + 28, 50, 23);
    const QPointF lens = ui::paint::drawProjector(p, body, true, t);
    QColor ray = tint(off ? theme::rowOutline : theme::accent);
    ray.setAlpha(160);
    p.setPen(QPen(ray, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(lens + QPointF(4, -4), lens + QPointF(12, -9));
    p.drawLine(lens + QPointF(5, 0), lens + QPointF(14, 0));
    p.drawLine(lens + QPointF(4, 4), lens + QPointF(12, 9));

    p.setPen(tint(off ? theme::inkSoft : theme::ink));
    p.setFont(theme::font(theme::buttonTextSize, true));
    const QRectF nameBox(card.left() + 8, card.top() + 62, card.width() - 16, 44);
    p.drawText(nameBox, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, text());

    if (second) {
        // Unlike the name above, the note's colour does not go through tint().
        p.setPen(theme::inkSoft);
        p.setFont(theme::font(theme::smallSize));
        p.drawText(QRectF(card.left() + 6, card.bottom() - 26, card.width() - 12, 20), Qt::AlignCenter,
                   QStringLiteral("Floor installation only"));
    }
}

}  // namespace projector::process
