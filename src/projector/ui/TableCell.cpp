#include "projector/ui/TableCell.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextLine>
#include <QTextOption>

namespace projector::ui {

namespace {

// The largest type that fits `room`, and whether the text fits in it.
struct Fit {
    QFont font;
    bool fits;
};

Fit fitText(QFont f, const QString& text, double room) {
    int px = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    f.setPixelSize(px);
    // A text that would fit even if every character were the widest of the type needs no measuring:
    // most cells hold a short figure in a wide column. The character to spare covers any kerning.
    const QFontMetricsF metrics(f);
    if ((text.size() + 1) * metrics.maxWidth() <= room) {
        return {f, true};
    }
    double width = metrics.horizontalAdvance(text);
    while (px > TableCell::minimumPixelSize && width > room) {
        f.setPixelSize(--px);
        width = QFontMetricsF(f).horizontalAdvance(text);
    }
    return {f, width <= room};
}

// drawText lays a line out unwrapped in an unbounded width, from the left, trailing spaces counted.
constexpr qreal unboundedWidth = 0x01000000;

}  // namespace

TableCell::TableCell(QWidget* parent) : QLabel(parent) {
    m_line.setCacheEnabled(true);
}

QFont TableCell::fittedFont() const {
    shape();
    return m_fitted;
}

bool TableCell::isElided() const {
    shape();
    return !m_fits;
}

void TableCell::shape() const {
    const int room = width() - 2 * padding;
    const QString& full = text();
    const QFont& own = font();
    if (room == m_shapedRoom && layoutDirection() == m_shapedDirection && full == m_shapedText &&
        own == m_shapedFont) {
        return;
    }
    m_shapedRoom = room;
    m_shapedDirection = layoutDirection();
    m_shapedText = full;
    m_shapedFont = own;

    const Fit fit = fitText(own, full, room);
    m_fitted = fit.font;
    m_fits = fit.fits;
    // A text that fits is drawn as it is; measuring it once is enough to know.
    const QString shown = fit.fits ? full : QFontMetrics(fit.font).elidedText(full, Qt::ElideRight, room);

    QTextOption option;
    option.setTextDirection(m_shapedDirection);
    option.setAlignment(Qt::AlignLeft);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    m_line.clearLayout();
    m_line.setText(shown);
    m_line.setFont(QFont(fit.font, this));
    m_line.setTextOption(option);
    m_line.beginLayout();
    QTextLine line = m_line.createLine();
    if (line.isValid()) {
        line.setLineWidth(unboundedWidth);
        line.setPosition(QPointF(0, 0));
        m_lineAdvance = line.horizontalAdvance();
        m_lineWidth = line.naturalTextWidth();
        m_lineHeight = line.ascent() + line.descent();
    }
    m_line.endLayout();
}

void TableCell::paintEvent(QPaintEvent*) {
    shape();
    if (m_line.text().isEmpty() || m_line.lineCount() == 0) {
        return;
    }
    QPainter p(this);
    p.setFont(m_fitted);
    p.setPen(palette().color(QPalette::WindowText));
    const QRectF box = rect().adjusted(padding, 0, -padding, 0);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    qreal y = box.y();
    if (align & Qt::AlignBottom) {
        y += box.height() - m_lineHeight;
    } else if (align & Qt::AlignVCenter) {
        y += (box.height() - m_lineHeight) / 2;
    }
    // The text's bounds, by which a text reaching outside the box is clipped to it.
    qreal boundsX = box.x();
    qreal x = box.x();
    if (align & Qt::AlignRight) {
        boundsX += box.width() - m_lineWidth;
        x += box.width() - m_lineAdvance;
    } else if (align & Qt::AlignHCenter) {
        boundsX += (box.width() - m_lineWidth) / 2;
        x += (box.width() - m_lineAdvance) / 2;
    }
    if (!box.contains(QRectF(boundsX, y, m_lineWidth, m_lineHeight))) {
        p.setClipRect(box, Qt::IntersectClip);
    }
    m_line.lineAt(0).draw(&p, QPointF(x, y));
}

}  // namespace projector::ui
