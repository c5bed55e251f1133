/*
 * Paints a caption with an optional chevron on a rounded box, its colours chosen by the kind and
 * by whether the button is disabled, pressed or hovered. The constructor sets text and size,
 * setMnemonic() looks up a letter in that text, and paintArtwork() reads the stored position to
 * underline it. NextButton and BackButton only preset these choices.
 */
#include "projector/shell/ActionButton.h"
#include "projector/ui/paint/ColorTransform.h"

#include <QPainter>
#include <QPainterPath>

namespace projector::shell {

namespace {
constexpr qreal cornerRadius = 6.0;
constexpr qreal arrowHalf = 5.0;  // half height of the chevron

void drawChevron(QPainter& p, QPointF tip, bool forward, const QColor& colour) {
    // Both arms run back from the tip, so a caller can put the tip at the outer edge of the
    // caption and arrow.
    const qreal dx = forward ? -arrowHalf : arrowHalf;
    QPen pen(colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(tip + QPointF(dx, -arrowHalf));
    path.lineTo(tip);
    path.lineTo(tip + QPointF(dx, arrowHalf));
    p.drawPath(path);
}
}  // namespace

ActionButton::ActionButton(const QString& text, Kind kind, Arrow arrow, QWidget* parent)
    : ui::PaintedButton(parent), m_kind(kind), m_arrow(arrow) {
    setText(text);
    setLook(QStringLiteral("enabled"));
    resize(theme::navButtonWidth, theme::navButtonHeight);
}

void ActionButton::paintArtwork(QPainter& p) {
    // The 1.5 wide outline reaches 0.75 beyond the box and would be cut off without this inset.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    const bool primary = m_kind == Kind::Primary;

    QColor fill = primary ? theme::accent : theme::panel;
    QColor edge = primary ? theme::accent : theme::accent;
    QColor ink = primary ? theme::panel : theme::accent;
    // Disabled wins over pressed, and pressed over hovered, since a button can be held down while
    // hovered.
    if (!isEnabled()) {
        fill = primary ? ui::paint::ColorTransform::pale().apply(theme::accent) : theme::panel;
        edge = theme::panelEdge;
        ink = primary ? theme::panel : theme::inkSoft;
    } else if (isDown()) {
        fill = primary ? theme::accentPressed : theme::accentSoft;
    } else if (isHovered()) {
        fill = primary ? theme::accentHover : theme::accentSoft;
    }

    p.setPen(QPen(tint(edge), 1.5));
    p.setBrush(tint(fill));
    p.drawRoundedRect(box, cornerRadius, cornerRadius);

    const QFont f = theme::font(theme::buttonTextSize, true);
    p.setFont(f);
    const QFontMetricsF fm(f);
    // Measured on the plain text, because the mnemonic's ampersand added below takes no room when
    // drawn.
    const qreal textWidth = fm.horizontalAdvance(text());
    const qreal gap = 10.0;
    // A 40 wide caption makes a group of 40 + 5 + 10 = 55: a forward tip lies 27.5 right of the
    // centre, with a gap of 10 before the chevron.
    const qreal arrowWidth = m_arrow == Arrow::None ? 0.0 : arrowHalf + gap;
    const qreal left = box.center().x() - (textWidth + arrowWidth) / 2.0;
    const qreal midY = box.center().y();

    qreal textLeft = left;
    if (m_arrow == Arrow::Backward) {
        drawChevron(p, QPointF(left, midY), false, tint(ink));
        textLeft = left + arrowWidth;
    } else if (m_arrow == Arrow::Forward) {
        drawChevron(p, QPointF(left + textWidth + arrowWidth, midY), true, tint(ink));
    }
    p.setPen(tint(ink));
    QString caption = text();
    caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    if (m_mnemonicAt >= 0 && m_mnemonicAt < text().size()) {
        caption.insert(m_mnemonicAt, QLatin1Char('&'));
    }
    p.drawText(QRectF(textLeft, box.top(), textWidth + 1, box.height()),
               Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic, caption);
}

QString ActionButton::artworkKey() const {
    return QStringLiteral("%1,%2,%3").arg(int(m_kind)).arg(int(m_arrow)).arg(m_mnemonicAt);
}

void ActionButton::setMnemonic(QChar letter) {
    // An absent letter gives -1, which means no underline. The search is case-sensitive and reads
    // the present caption, so the text must be set first.
    m_mnemonicAt = text().indexOf(letter);
    invalidate();
}

NextButton::NextButton(QWidget* parent)
    : ActionButton(QStringLiteral("Next"), Kind::Primary, Arrow::Forward, parent) {
    setObjectName(QStringLiteral("next"));
    setMnemonic(QLatin1Char('N'));
}

BackButton::BackButton(QWidget* parent)
    : ActionButton(QStringLiteral("Back"), Kind::Secondary, Arrow::Backward, parent) {
    setObjectName(QStringLiteral("back"));
    setMnemonic(QLatin1Char('B'));
}

}  // namespace projector::shell
