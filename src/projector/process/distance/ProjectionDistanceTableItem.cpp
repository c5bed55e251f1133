#include "projector/process/distance/ProjectionDistanceTableItem.h"

#include <QPaintEvent>
#include <QPainter>

#include "projector/ui/TableCell.h"
#include "projector/ui/TableLook.h"
#include "projector/ui/Theme.h"

namespace projector::process {

const QColor ProjectionDistanceTableItem::naColor = ui::theme::naViolet;

ProjectionDistanceTableItem::ProjectionDistanceTableItem(const MakeImage& image, const std::string& distance,
                                                         const std::string& lens, const std::string& vertical,
                                                         const std::string& horizontal, bool serves,
                                                         const Columns& columns, QWidget* parent)
    : QWidget(parent),
      m_distance(
          ui::makeTableCell(QStringLiteral("distance"), columns.distanceX, columns.distanceWidth, this)),
      m_lens(ui::makeTableCell(QStringLiteral("lens"), columns.lensX, columns.lensWidth, this)),
      m_verticalShift(
          ui::makeTableCell(QStringLiteral("verticalShift"), columns.verticalX, columns.verticalWidth, this)),
      m_horizontalShift(ui::makeTableCell(QStringLiteral("horizontalShift"), columns.horizontalX,
                                          columns.horizontalWidth, this)),
      m_shaded(!serves) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(820, 30);
    if (image) {
        m_image = image();
    }
    // The row paints its shade, or nothing over the table's white panel, everywhere but the rule
    // along its bottom: the cells paint that colour and the rule themselves, and keep their texts as
    // pictures on it.
    for (QLabel* cell : {m_distance, m_lens, m_verticalShift, m_horizontalShift}) {
        auto* tableCell = static_cast<ui::TableCell*>(cell);
        tableCell->setGround(m_shaded ? naColor : ui::theme::panel, QMargins(0, 0, 0, 2));
        tableCell->setPaintsRow(true);
    }
    m_lens->setText(QString::fromStdString(lens));
    m_lens->setFont(ui::theme::font(ui::theme::bodySize, true));
    setDistanceText(distance);
    setVerticalShiftText(vertical);
    setHorizontalShiftText(horizontal);
    // A text never moves or resizes its cell; at a fixed size, a text rewritten by a key does not
    // also ask the row to lay itself out again.
    for (QLabel* cell : {m_distance, m_lens, m_verticalShift, m_horizontalShift}) {
        cell->setFixedSize(cell->size());
    }
}

void ProjectionDistanceTableItem::setDistanceText(const std::string& text) {
    if (text == _distanceText) {
        return;
    }
    _distanceText = text;
    m_distance->setText(QString::fromStdString(text));
}

void ProjectionDistanceTableItem::setVerticalShiftText(const std::string& text) {
    if (text == _verticalShiftText) {
        return;
    }
    _verticalShiftText = text;
    m_verticalShift->setText(QString::fromStdString(text));
}

void ProjectionDistanceTableItem::setHorizontalShiftText(const std::string& text) {
    if (text == _horizontalShiftText) {
        return;
    }
    _horizontalShiftText = text;
    m_horizontalShift->setText(QString::fromStdString(text));
}

QString ProjectionDistanceTableItem::state() const {
    return m_shaded ? QStringLiteral("NA") : QStringLiteral("usable");
}

void ProjectionDistanceTableItem::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (m_shaded) {
        p.fillRect(rect(), naColor);
    }
    // The cells paint their own ground and stretch of the rule, so a key that rewrites them paints
    // nothing of the row; the picture lies clear of the cells.
    ui::TableCell::paintRule(p, *this);
    if (m_image && event->region().intersects(m_image->rect())) {
        m_image->paint(p, *this, m_shaded ? naColor : ui::theme::panel);
    }
}

}  // namespace projector::process
