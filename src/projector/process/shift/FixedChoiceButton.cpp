/*
 * Draws a choice card and tells Main when the user clicks it. The installation and the model
 * variant are read once, in the constructor, and kept in m_look and m_fromCentre, from which the
 * painting picks the scene and the caption. A click does not mark the card as selected: that is
 * left to whoever shows the cards and calls setSelected() on them.
 */
#include "projector/process/shift/FixedChoiceButton.h"

#include <QPainter>

#include "Main.h"
#include "Navigation.h"
#include "projector/theme/Theme.h"
#include "projector/ui/paint/InstallDrawing.h"

namespace projector::process {

FixedChoiceButton::FixedChoiceButton(Main& main, readout::FixedAxis axis, const QString& name,
                                     QWidget* parent)
    : ui::PaintedButton(parent), m_main(main), m_axis(axis) {
    setObjectName(name);
    setAccessibleName(axis == readout::FixedAxis::Vertical ? QStringLiteral("Fixed vertical position")
                                                           : QStringLiteral("Fixed horizontal position"));
    const bool floor = !main.isCeiling();
    m_look = QString::fromLatin1(floor ? "floor" : "ceiling");
    const readout::ModelVariant variant = main.readout().variant();
    if (variant.hasLensOffsetFromEdge()) {
        // The suffix is added to the installation name, so a floor set-up with the offset gives
        // "floor-1".
        m_look += QStringLiteral("-1");
    }
    // The vertical position these models take is an offset from the image centre.
    m_fromCentre = variant.hasLensOffsetFromEdge() || variant.measuresShiftFromImageCentre();
    // Main is updated before the signal goes out, so a slot on chosen() already finds the new
    // direction there.
    connect(this, &QAbstractButton::clicked, this, [this] {
        m_main.chooseFixedDirection(std::string(processNameOf(m_axis)));
        emit chosen();
    });
    // The card starts dimmed and clickable until its owner marks the choice.
    setSelected(false);
}

void FixedChoiceButton::setSelected(bool selected) {
    if (selected) {
        setLook(QStringLiteral("selected"));
    } else {
        setLook(QStringLiteral("dimmed"), ui::paint::ColorTransform::dim(0.5));
    }
    setClickable(!selected);
}

void FixedChoiceButton::paintArtwork(QPainter& p) {
    const bool vertical = m_axis == readout::FixedAxis::Vertical;
    // The prefix test matches both "floor" and "floor-1".
    const bool floor = m_look.startsWith(QLatin1String("floor"));
    const bool fromCentre = m_fromCentre;
    const QRectF card = QRectF(rect()).adjusted(1, 1, -1, -1);
    const bool selected = state() == QLatin1String("selected");

    p.setPen(QPen(tint(selected ? theme::accent : theme::cardEdge), selected ? 2.5 : 1.2));
    p.setBrush(tint(isHovered() && isEnabled() ? theme::accentSoft : theme::cardFill));
    p.drawRoundedRect(card, theme::cardRadius, theme::cardRadius);

    // The picture starts 20 below the card's top and is 110 shorter than the card, so it ends 90
    // above the bottom; the title starts 84 above it and the two do not overlap.
    const QRectF picture(card.left() + 40, card.top() + 20, card.width() - 80, card.height() - 110);
    // A horizontal position is measured from the image centre in either case, so m_fromCentre
    // matters just for the vertical one.
    ui::paint::Measure measure = ui::paint::Measure::ImageCentreToLensH;
    if (vertical) {
        measure = fromCentre ? ui::paint::Measure::ImageCentreToLensV : ui::paint::Measure::CeilingToLens;
    }
    ui::paint::paintInstallScene(p, picture, measure, floor, transform());

    QString title =
        vertical ? QStringLiteral("Fixed vertical position") : QStringLiteral("Fixed horizontal position");
    QString detail;
    if (!vertical || fromCentre) {
        detail = vertical ? QStringLiteral("Image centre to lens centre, vertically")
                          : QStringLiteral("Image centre to lens centre, horizontally");
    } else {
        detail = floor ? QStringLiteral("Floor to lens centre") : QStringLiteral("Ceiling to lens centre");
    }
    p.setPen(tint(theme::ink));
    p.setFont(theme::font(theme::captionSize, true));
    p.drawText(QRectF(card.left(), card.bottom() - 84, card.width(), 30), Qt::AlignCenter, title);
    p.setPen(tint(theme::inkSoft));
    p.setFont(theme::font(theme::smallSize + 1));
    p.drawText(QRectF(card.left(), card.bottom() - 54, card.width(), 22), Qt::AlignCenter, detail);
    if (selected) {
        // A tick in the corner: this is the position that is fixed.
        const QPointF c(card.right() - 22, card.top() + 22);
        p.setPen(Qt::NoPen);
        p.setBrush(tint(theme::accent));
        p.drawEllipse(c, 11, 11);
        p.setPen(QPen(tint(theme::panel), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The tick's points are offsets from the circle's centre and stay within its radius of 11.
        p.drawPolyline(QPolygonF({c + QPointF(-5, 0), c + QPointF(-1.5, 4), c + QPointF(5, -4)}));
    }
}

}  // namespace projector::process
