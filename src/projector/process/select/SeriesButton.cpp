#include "projector/process/select/SeriesButton.h"

#include <QPainter>

#include "projector/ui/paint/Artwork.h"

namespace projector::process {

SeriesButton::SeriesButton(const QString& series, QWidget* parent) : ui::PaintedButton(parent) {
    setObjectName(series);
    setText(series);
    useFirstLook();
}

QString SeriesButton::offDescription() {
    return QStringLiteral("Shown in a quieter style; it is chosen like every other series.");
}

QString SeriesButton::floorOnlyReason() {
    return QStringLiteral("Offered for floor installation only; this plan is for ceiling installation.");
}

void SeriesButton::useFirstLook() {
    setLook(QStringLiteral("enabled"));
    setClickable(true);
    setToolTip(QString());
    setAccessibleDescription(QString());
}

void SeriesButton::useOffLook() {
    setLook(QStringLiteral("off"));
    setClickable(true);
    // The quieter card works like every other: a screen reader hears that it is only a look, and a
    // pointer needs no tooltip to find out, the card answers the hover as the others do.
    setToolTip(QString());
    setAccessibleDescription(offDescription());
}

void SeriesButton::useSecondLook() {
    setLook(QStringLiteral("disabled"), ui::paint::ColorTransform::pale());
    setClickable(false);
    setToolTip(floorOnlyReason());
    setAccessibleDescription(floorOnlyReason());
}

void SeriesButton::paintArtwork(QPainter& p) {
    const bool off = state() == QLatin1String("off");
    const bool second = state() == QLatin1String("disabled");
    const QRectF card = QRectF(rect()).adjusted(1, 1, -1, -1);
    const bool hot = isEnabled() && (isHovered() || isDown());

    p.setPen(QPen(tint(hot ? theme::accent : theme::cardEdge), hot ? 2.0 : 1.0));
    p.setBrush(tint(isDown() ? theme::accentSoft : theme::cardFill));
    p.drawRoundedRect(card, theme::cardRadius, theme::cardRadius);

    // The accent stripe marks a series in its full look. The quieter look keeps the white card, the
    // dark name and a light accent stripe, so it reads as a working card that stands back; grey
    // fills and grey names are what the out-of-use card looks like.
    p.save();
    p.setClipRect(QRectF(card.left(), card.top(), card.width(), 5));
    p.setPen(Qt::NoPen);
    p.setBrush(tint(off ? theme::quietStripe : theme::accent));
    p.drawRoundedRect(card, theme::cardRadius, theme::cardRadius);
    p.restore();

    // A small projector pictogram above the name.
    const ui::paint::ColorTransform& t = transform();
    const QRectF body(card.center().x() - 30, card.top() + 28, 50, 23);
    const QPointF lens = ui::paint::drawProjector(p, body, true, t);
    QColor ray = tint(theme::accent);
    ray.setAlpha(160);
    p.setPen(QPen(ray, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(lens + QPointF(4, -4), lens + QPointF(12, -9));
    p.drawLine(lens + QPointF(5, 0), lens + QPointF(14, 0));
    p.drawLine(lens + QPointF(4, 4), lens + QPointF(12, 9));

    p.setPen(tint(theme::ink));
    p.setFont(theme::font(theme::buttonTextSize, !off));
    const QRectF nameBox(card.left() + 8, card.top() + 62, card.width() - 16, 44);
    p.drawText(nameBox, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, text());

    if (second) {
        p.setPen(theme::inkSoft);
        p.setFont(theme::font(theme::smallSize));
        p.drawText(QRectF(card.left() + 6, card.bottom() - 26, card.width() - 12, 20), Qt::AlignCenter,
                   QStringLiteral("Floor installation only"));
    }
}

}  // namespace projector::process
