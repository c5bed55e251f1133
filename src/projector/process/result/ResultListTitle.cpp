/*
 * Shows a section title as a child label over a painted band; the label itself holds the text, so
 * label() and setLabel() go straight to it.
 */
#include "projector/process/result/ResultListTitle.h"

#include <QPainter>

#include "projector/theme/Theme.h"

namespace projector::process {

ResultListTitle::ResultListTitle(QWidget* parent) : QWidget(parent), m_labelTitle(new QLabel(this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_labelTitle->setObjectName(QStringLiteral("labelTitle"));
    m_labelTitle->setFont(theme::font(theme::headingSize, true));
    QPalette pal = m_labelTitle->palette();
    pal.setColor(QPalette::WindowText, theme::ink);
    m_labelTitle->setPalette(pal);
    // The label ends at y 32, clear of the rule on the bottom row of a 34-high title.
    m_labelTitle->setGeometry(14, 6, 780, titleHeight - 8);
    m_labelTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QString ResultListTitle::label() const {
    return m_labelTitle->text();
}
void ResultListTitle::setLabel(const QString& text) {
    m_labelTitle->setText(text);
}

void ResultListTitle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // An accent mark and a thin rule under the title, on the table's white ground.
    p.fillRect(rect(), theme::panel);
    // The mark runs from y 10 to 30. It depends on titleHeight, whereas the rule below follows the
    // widget's actual height, which is not set here.
    p.fillRect(QRectF(0, 10, 4, titleHeight - 14), theme::accent);
    p.setPen(QPen(theme::accent, 1));
    p.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
}

}  // namespace projector::process
