#include "projector/shell/Placeholder.h"

#include <QPainter>

#include "projector/theme/Theme.h"

namespace projector::shell {

Placeholder::Placeholder(const QString& title, QWidget* parent) : QWidget(parent), m_title(title) {
    setObjectName(QStringLiteral("placeholder"));
    setFixedSize(theme::windowWidth, theme::windowHeight);
}

void Placeholder::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The card sits in the middle of the 854 x 480 area: 227 + 400 + 227 = 854 across and 160 +
    // 160 + 160 = 480 down.
    const QRectF card(227, 160, 400, 160);
    p.setPen(QPen(theme::panelEdge, 1.0, Qt::DashLine));
    p.setBrush(theme::panel);
    p.drawRoundedRect(card, theme::cardRadius, theme::cardRadius);

    p.setPen(theme::ink);
    p.setFont(theme::font(theme::headingSize, true));
    p.drawText(card.adjusted(16, 36, -16, -80), Qt::AlignHCenter | Qt::AlignTop, m_title);
    p.setPen(theme::inkSoft);
    p.setFont(theme::font(theme::bodySize));
    p.drawText(card.adjusted(16, 84, -16, -16), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("This step is not available yet."));
}

}  // namespace projector::shell
