/*
 * Draws one chosen look out of a table of named ones: an optional picture at the left, then a bold
 * text with an optional smaller line below. Looks are registered first, because selecting a name
 * that is not in the table is ignored. Selecting another state only schedules a repaint; the paint
 * event then builds a key from the current look and hands it to the cached pixmap together with
 * the drawing routine. Until a registered state is selected, the text is empty and nothing is
 * drawn.
 */
#include "projector/ui/StateCaption.h"

#include <QPainter>
#include <algorithm>

#include "projector/theme/Theme.h"

namespace projector::ui {

StateCaption::StateCaption(const QString& name, Style style, QWidget* parent)
    : QWidget(parent), m_style(style) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Adding under a name already present replaces its look, and no repaint is scheduled here.
void StateCaption::addState(const QString& state, Look look) {
    m_looks[state] = std::move(look);
}

void StateCaption::setState(const QString& state) {
    if (m_looks.find(state) == m_looks.end() || state == m_state) {
        return;
    }
    m_state = state;
    update();
}

QString StateCaption::text() const {
    const auto it = m_looks.find(m_state);
    if (it == m_looks.end()) {
        return {};
    }
    return it->second.detail.isEmpty() ? it->second.text
                                       : it->second.text + QLatin1Char('\n') + it->second.detail;
}

void StateCaption::paintEvent(QPaintEvent*) {
    // The pixmap depends on the look itself, not on the state's name: a caption whose looks are
    // added anew (another model) keeps no pixmap of the last ones.
    QString key = QString::number(int(m_style));
    // With no matching look the key is the style number alone. Otherwise everything paintContent
    // reads from the look joins it, so a new field of Look that alters the drawing has to be added
    // here too.
    const auto it = m_looks.find(m_state);
    if (it != m_looks.end()) {
        const Look& look = it->second;
        const QChar bar = QLatin1Char('|');
        key += bar + look.text + bar + look.detail + bar +
               (look.picture ? QString::number(int(*look.picture)) : QString()) + bar +
               QLatin1Char(look.floor ? 'f' : 'c');
    }
    m_pixmap.paint(*this, key, [this](QPainter& p) { paintContent(p); });
}

void StateCaption::paintContent(QPainter& p) const {
    const auto it = m_looks.find(m_state);
    if (it == m_looks.end()) {
        return;
    }
    const Look& look = it->second;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QRectF textRect(rect());
    if (look.picture) {
        // The picture is as high as the widget up to 72 pixels, and centred: a height of 100 gives
        // a side of 72, a top of 14 and a width of 97.2.
        const double side = std::min(height(), 72);
        const QRectF pic(0, (height() - side) / 2.0, side * 1.35, side);
        p.setPen(Qt::NoPen);
        p.setBrush(theme::panel);
        p.drawRoundedRect(pic, 6, 6);
        paint::paintInstallScene(p, pic.adjusted(4, 4, -4, -4), *look.picture, look.floor);
        textRect.setLeft(pic.right() + 10);
    }
    const bool heading = m_style == Style::Heading;
    const int flags = (heading ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::TextWordWrap;
    const QFont detail = theme::font(heading ? theme::smallSize - 1 : theme::smallSize);
    const QFontMetricsF detailMetrics(detail);
    // The second line keeps one size, so it is measured once before the loop; only the main text
    // steps down.
    const QRectF detailBox =
        look.detail.isEmpty() ? QRectF() : detailMetrics.boundingRect(textRect, flags, look.detail);
    // A long caption steps down in size until it fits its box with its second line.
    QFont main;
    QRectF mainBox;
    double total = 0;
    const int smallest = heading ? theme::smallSize - 2 : theme::smallSize;
    // A heading tries three sizes, smallSize down to smallSize - 2. When none fits, the loop ends
    // with the font, box and total of the smallest, and the text is drawn with those.
    for (int size = heading ? theme::smallSize : theme::bodySize + 1; size >= smallest; --size) {
        main = theme::font(size, true);
        mainBox = QFontMetricsF(main).boundingRect(textRect, flags, look.text);
        total = mainBox.height() + (look.detail.isEmpty() ? 0 : detailBox.height() + 1);
        if (total <= textRect.height()) {
            break;
        }
    }
    // Both lines are centred as one block: a total of 40 in a box 60 high starts 10 below its top.
    // A block taller than the box sticks out equally above and below.
    double y = textRect.top() + (textRect.height() - total) / 2.0;
    p.setFont(main);
    p.setPen(heading ? theme::inkSoft : theme::ink);
    p.drawText(QRectF(textRect.left(), y, textRect.width(), mainBox.height()), flags, look.text);
    if (!look.detail.isEmpty()) {
        y += mainBox.height() + 1;
        p.setFont(detail);
        p.setPen(theme::inkSoft);
        p.drawText(QRectF(textRect.left(), y, textRect.width(), detailBox.height()), flags, look.detail);
    }
}

}  // namespace projector::ui
