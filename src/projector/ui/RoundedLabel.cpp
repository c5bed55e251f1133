/*
 * Fills a label's field, square or rounded, and leaves the text to QLabel. The indent and the
 * extra room in both size hints come from the width of an "x" in the current font, so they have to
 * follow each other. The indent is stored in pixels, which is why a font change sets it again.
 */
#include "projector/ui/RoundedLabel.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace projector::ui {

namespace {
int xWidth(const QWidget& w) {
    return w.fontMetrics().horizontalAdvance(QLatin1Char('x'));
}
}  // namespace

RoundedLabel::RoundedLabel(const QString& text, QColor fill, QColor ink, int radius, QMargins padding,
                           QWidget* parent)
    : QLabel(text, parent), m_fill(fill), m_radius(radius) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ink);
    setPalette(p);
    setContentsMargins(padding);
    setIndent(xWidth(*this) / 2);
}

QSize RoundedLabel::sideRoom() const {
    const int more = xWidth(*this) - xWidth(*this) / 2;
    // With an "x" 7 pixels wide the indent takes 3 and this adds the other 4. A centred axis gets
    // nothing, as the indent does not apply there.
    return QSize(alignment() & (Qt::AlignLeft | Qt::AlignRight) ? more : 0,
                 alignment() & (Qt::AlignTop | Qt::AlignBottom) ? more : 0);
}

QSize RoundedLabel::sizeHint() const {
    return QLabel::sizeHint() + sideRoom();
}

QSize RoundedLabel::minimumSizeHint() const {
    return QLabel::minimumSizeHint() + sideRoom();
}

void RoundedLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        setIndent(xWidth(*this) / 2);
    }
    QLabel::changeEvent(event);
}

void RoundedLabel::paintEvent(QPaintEvent* event) {
    {
        // The block ends this painter before QLabel paints: only one may be active on a widget.
        QPainter p(this);
        // Corners that do not fit the field leave it square, unsmoothed.
        if (2 * m_radius > width() || 2 * m_radius > height()) {
            p.fillRect(rect(), m_fill);
        } else {
            QPainterPath field;
            field.addRoundedRect(QRectF(rect()), m_radius, m_radius);
            p.setRenderHint(QPainter::Antialiasing);
            p.fillPath(field, m_fill);
        }
    }
    QLabel::paintEvent(event);
}

}  // namespace projector::ui
