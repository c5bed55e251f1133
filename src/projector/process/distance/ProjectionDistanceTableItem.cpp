/*
 * Builds one lens row from a picture, a lens name and three value labels, then keeps the values
 * current. Each value setter compares the new text with a stored copy and touches the label only
 * on a change. The lens name and the shading are fixed in the constructor.
 */
#include "projector/process/distance/ProjectionDistanceTableItem.h"

#include <QPaintEvent>
#include <QPainter>

#include "projector/theme/Theme.h"
#include "projector/ui/TableLook.h"

namespace projector::process {

const QColor ProjectionDistanceTableItem::naColor = theme::naViolet;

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
    // Mouse events pass through the row and its children to the widget beneath, so a drag begun on
    // a row can reach the list.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(820, 30);
    // Calling an empty std::function would throw; without a maker m_image stays null, and so does
    // the result of image().
    if (image) {
        m_image = image(this);
    }
    m_lens->setText(QString::fromStdString(lens));
    m_lens->setFont(theme::font(theme::bodySize, true));
    // The setters also fill the stored copies. These start empty, so an empty first text returns
    // early and leaves its label untouched.
    setDistanceText(distance);
    setVerticalShiftText(vertical);
    setHorizontalShiftText(horizontal);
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

// The shade goes down first, or it would paint over the rule; child widgets are drawn on top of
// both. At height 30 the rule spans y 28.5 to 29.5.
void ProjectionDistanceTableItem::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_shaded) {
        p.fillRect(rect(), naColor);
    }
    // The rule under the row: a fill of exactly the pixels a one-pixel line along the bottom takes
    // at any pixel ratio.
    p.fillRect(QRectF(0, height() - 1.5, width(), 1), theme::panelEdge);
}

}  // namespace projector::process
