/*
 * Lays out a fixed-size row with a caption on the left and three value columns, split between
 * child labels and painted parts. The constructor creates and places the labels but gives only the
 * caption its text; the three values wait in string members until showEvent copies them over.
 * Band, dividers and headings are painted behind the labels, so painting and label placement must
 * keep to the same column arithmetic.
 */
#include "projector/process/result/ResultListSizeTable.h"

#include <QPainter>

#include "projector/process/result/ResultListTableItem.h"
#include "projector/theme/Theme.h"

namespace projector::process {

namespace {
constexpr int headingTop = 5;
constexpr int headingHeight = 16;
constexpr int valueTop = 22;
constexpr int valueHeight = 24;
}  // namespace

ResultListSizeTable::ResultListSizeTable(const QString& caption, const QString& diagonal,
                                         const QString& width, const QString& height, QWidget* parent)
    : QWidget(parent),
      m_diagonal(diagonal),
      m_width(width),
      m_height(height),
      m_labelText(
          makeResultListLabel(QStringLiteral("labelText"), caption, ResultListTableItem::captionSize, this)),
      m_diagonalSize(makeResultListLabel(QStringLiteral("diagonalSize"), QString(),
                                         ResultListTableItem::captionSize, this)),
      m_widthSize(makeResultListLabel(QStringLiteral("widthSize"), QString(),
                                      ResultListTableItem::captionSize, this)),
      m_heightSize(makeResultListLabel(QStringLiteral("heightSize"), QString(),
                                       ResultListTableItem::captionSize, this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(ResultListTableItem::rowWidth, rowHeight);
    m_labelText->setGeometry(ResultListTableItem::captionX, 0, columnX - ResultListTableItem::captionX - 8,
                             rowHeight);
    QLabel* values[] = {m_diagonalSize, m_widthSize, m_heightSize};
    // Column i starts at 330 + 163 * i, so the values sit at x 340, 503 and 666, each 149 wide
    // with 4 left free at the column's end.
    for (int i = 0; i < 3; ++i) {
        values[i]->setGeometry(columnX + i * columnWidth + 10, valueTop, columnWidth - 14, valueHeight);
    }
}

void ResultListSizeTable::showEvent(QShowEvent* event) {
    // Until the first show these labels are empty; later shows write the same strings again.
    m_diagonalSize->setText(m_diagonal);
    m_widthSize->setText(m_width);
    m_heightSize->setText(m_height);
    QWidget::showEvent(event);
}

void ResultListSizeTable::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A negative position turns off the band's single divider, as this row draws three of its own.
    paintResultListRow(p, size(), -1);
    p.setPen(QPen(theme::rowOutline, 1));
    for (int i = 0; i < 3; ++i) {
        const double x = columnX + i * columnWidth + 0.5;
        p.drawLine(QPointF(x, 0), QPointF(x, height() - 0.5));
    }
    p.setPen(theme::inkSoft);
    p.setFont(theme::font(theme::smallSize));
    const QString headings[] = {QStringLiteral("Diagonal"), QStringLiteral("Width"),
                                QStringLiteral("Height")};
    for (int i = 0; i < 3; ++i) {
        p.drawText(QRectF(columnX + i * columnWidth + 10, headingTop, columnWidth - 14, headingHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, headings[i]);
    }
}

}  // namespace projector::process
