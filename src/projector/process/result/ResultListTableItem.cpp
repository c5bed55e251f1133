/*
 * Builds and paints the caption and value rows, and supplies the label and band helpers that the
 * size row uses too. The constructor settles the whole layout: it measures both texts at their
 * fixed widths and freezes the row at the height of the taller one. Painting then only draws the
 * band behind the labels.
 */
#include "projector/process/result/ResultListTableItem.h"

#include <QPainter>
#include <algorithm>

#include "projector/theme/Theme.h"

namespace projector::process {

namespace {
constexpr int padding = 6;  // above and below the texts
}

QLabel* makeResultListLabel(const QString& name, const QString& text, int pixelSize, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setFont(theme::font(pixelSize));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, theme::ink);
    label->setPalette(pal);
    return label;
}

// Leaves the label fixed at this width as a side effect. The font's height is the floor, so an
// empty text still takes one line.
int fittedHeight(QLabel* label, int width) {
    label->setFixedWidth(width);
    return std::max(label->heightForWidth(width), label->fontMetrics().height());
}

void paintResultListRow(QPainter& p, const QSize& size, double dividerX) {
    p.fillRect(QRect(QPoint(0, 0), size), theme::rowGrey);
    p.setPen(QPen(theme::rowOutline, 1));
    p.setBrush(Qt::NoBrush);
    // Inset by half a pixel so that the 1-pixel outline stays inside the band: a width of 821 puts
    // the edges at 0.5 and 820.5.
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0));
    if (dividerX >= 0) {
        p.drawLine(QPointF(dividerX, 0), QPointF(dividerX, size.height() - 0.5));
    }
}

ResultListTableItem::ResultListTableItem(const QString& caption, const QString& value, QWidget* parent)
    : QWidget(parent),
      m_labelText(makeResultListLabel(QStringLiteral("labelText"), caption, captionSize, this)),
      m_itemValue(makeResultListLabel(QStringLiteral("itemValue"), value, captionSize, this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    int captionHeight = fittedHeight(m_labelText, captionWidth);
    // The caption shrinks only once; if it is still above the limit, the row simply grows with it.
    if (captionHeight > captionLimit) {
        m_labelText->setFont(theme::font(smallCaptionSize));
        captionHeight = fittedHeight(m_labelText, captionWidth);
    }
    const int valueHeight = fittedHeight(m_itemValue, valueWidth);
    const int inner = std::max(captionHeight, valueHeight);
    m_labelText->setGeometry(captionX, padding, captionWidth, inner);
    m_itemValue->setGeometry(valueX, padding, valueWidth, inner);
    setFixedSize(rowWidth, inner + 2 * padding);
}

void ResultListTableItem::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintResultListRow(p, size(), dividerX);
}

}  // namespace projector::process
