#include "projector/shell/Placeholder.h"

#include <QPainter>

#include "projector/ui/Theme.h"

namespace projector::shell {

Placeholder::Placeholder(const QString& title, QWidget* parent) : QWidget(parent), m_title(title) {
    setObjectName(QStringLiteral("placeholder"));
    setFixedSize(ui::theme::windowWidth, ui::theme::windowHeight);
}

void Placeholder::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card(227, 160, 400, 160);
    p.setPen(QPen(ui::theme::panelEdge, 1.0, Qt::DashLine));
    p.setBrush(ui::theme::panel);
    p.drawRoundedRect(card, ui::theme::cardRadius, ui::theme::cardRadius);

    p.setPen(ui::theme::ink);
    p.setFont(ui::theme::font(ui::theme::headingSize, true));
    p.drawText(card.adjusted(16, 36, -16, -80), Qt::AlignHCenter | Qt::AlignTop, m_title);
    p.setPen(ui::theme::inkSoft);
    p.setFont(ui::theme::font(ui::theme::bodySize));
    p.drawText(card.adjusted(16, 84, -16, -16), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("This step is not available yet."));
}

}  // namespace projector::shell
