#include "projector/component/assets/RouletteItem.h"

#include <QMouseEvent>
#include <QPainter>

#include "projector/component/Roulette.h"
#include "projector/theme/Theme.h"
#include "projector/ui/TableCell.h"

namespace projector::component {

RouletteItemBackground::RouletteItemBackground(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("bg"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RouletteItemBackground::setState(const QString& state) {
    if (m_state != state) {
        m_state = state;
        update();
    }
}

void RouletteItemBackground::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(rect());
    if (m_state != QLatin1String("2")) {
        // The row lies on the picker's panel, which is of the row's fill already.
        p.setPen(QPen(theme::panelEdge, 1));
        p.drawLine(QPointF(8, r.bottom() - 0.5), QPointF(r.right() - 8, r.bottom() - 0.5));
        return;
    }
    // A light fill with an accent bar and edge: a short list gives tall rows, and a solid block of
    // accent that high would shout louder than anything else on the screen.
    p.fillRect(r, theme::accentSoft);
    p.setPen(QPen(theme::accent, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.fillRect(QRectF(r.left(), r.top(), 4, r.height()), theme::accent);
}

RouletteItem::RouletteItem(Roulette& owner, const QString& label, int id, int index, int width, int height,
                           QWidget* parent)
    : QWidget(parent), m_owner(owner), m_id(id), m_index(index) {
    setObjectName(QString::number(index));
    resize(width, height);
    setCursor(Qt::PointingHandCursor);
    m_bg = new RouletteItemBackground(this);
    m_bg->setGeometry(0, 0, width, height);
    // A long lens name steps its type down before it is elided, as in the lens tables.
    m_labelText = new ui::TableCell(this);
    m_labelText->setText(label);
    m_labelText->setObjectName(QStringLiteral("labelText"));
    m_labelText->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_labelText->setAlignment(Qt::AlignCenter);
    m_labelText->setGeometry(0, 0, width, height);
    setState(QStringLiteral("1"));
}

QString RouletteItem::label() const {
    return m_labelText->text();
}

void RouletteItem::setState(const QString& state) {
    m_bg->setState(state);
    const bool chosen = state == QLatin1String("2");
    QPalette pal = m_labelText->palette();
    pal.setColor(QPalette::WindowText, chosen ? theme::accent : theme::ink);
    m_labelText->setPalette(pal);
    m_labelText->setFont(theme::font(theme::bodySize, chosen));
}

void RouletteItem::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_owner.rowPressed(*this, event->globalPosition().toPoint());
}

void RouletteItem::mouseMoveEvent(QMouseEvent* event) {
    m_owner.rowMoved(event->globalPosition().toPoint());
}

void RouletteItem::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_owner.rowReleased(*this, event->globalPosition().toPoint(),
                        rect().contains(event->position().toPoint()));
}

}  // namespace projector::component
