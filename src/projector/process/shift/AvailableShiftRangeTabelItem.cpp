/*
 * Shows one lens as four text cells over a background that follows the available flag. Each text
 * setter stores the plain string and passes it to its label, and the constructor fills the cells
 * through these same setters, which keeps strings and labels in step from the start. Availability
 * is a flag of its own, set together with the available text, and both state() and the painting go
 * by it.
 */
#include "projector/process/shift/AvailableShiftRangeTabelItem.h"

#include <QPainter>

#include "projector/theme/Theme.h"
#include "projector/ui/TableLook.h"

namespace projector::process {

AvailableShiftRangeTabelItem::AvailableShiftRangeTabelItem(const std::string& lens,
                                                           const std::string& distance,
                                                           const std::string& fixedValue,
                                                           const std::string& availableValue, bool available,
                                                           QWidget* parent)
    : QWidget(parent),
      m_lens(ui::makeTableCell(QStringLiteral("lens"), cellX[0], cellWidth[0], this)),
      m_distance(ui::makeTableCell(QStringLiteral("distance"), cellX[1], cellWidth[1], this)),
      m_fixedValue(ui::makeTableCell(QStringLiteral("fixedValue"), cellX[2], cellWidth[2], this)),
      m_availableValue(ui::makeTableCell(QStringLiteral("availableValue"), cellX[3], cellWidth[3], this)) {
    // Pointer events pass through the row and its cells to the widget below, which lets the table
    // work out the row from its own coordinates.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(rowWidth, 30);
    m_lens->setFont(theme::font(theme::bodySize, true));
    m_availableValue->setFont(theme::font(theme::bodySize, true));
    setLensText(lens);
    setDistanceText(distance);
    setFixedValueText(fixedValue);
    setAvailableValue(availableValue, available);
}

void AvailableShiftRangeTabelItem::setLensText(const std::string& text) {
    m_lensText = text;
    m_lens->setText(QString::fromStdString(text));
}

void AvailableShiftRangeTabelItem::setDistanceText(const std::string& text) {
    m_distanceText = text;
    m_distance->setText(QString::fromStdString(text));
}

void AvailableShiftRangeTabelItem::setFixedValueText(const std::string& text) {
    m_fixedValueText = text;
    m_fixedValue->setText(QString::fromStdString(text));
}

void AvailableShiftRangeTabelItem::setAvailableValue(const std::string& text, bool available) {
    m_availableValueText = text;
    m_available = available;
    m_availableValue->setText(QString::fromStdString(text));
    // The label repaints itself on setText(), but the row's background depends on m_available and
    // needs its own update().
    update();
}

QString AvailableShiftRangeTabelItem::state() const {
    return isAvailable() ? QStringLiteral("available") : QStringLiteral("NA");
}

void AvailableShiftRangeTabelItem::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), isAvailable() ? theme::rowGrey : theme::naViolet);
    p.setPen(QPen(theme::panel, 1));
    // The line lies on the row's last pixel, y = 29 at a height of 30, and parts it from the next
    // row.
    p.drawLine(0, height() - 1, width(), height() - 1);
}

}  // namespace projector::process
