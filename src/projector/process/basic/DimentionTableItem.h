#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "projector/readout/LensReadout.h"

namespace projector::process {

// One row of the dimension table: a label, then the screen's and the image's size in inch, metre
// and feet, over a flat background colour.
class DimentionTableItem : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DimentionTableItem)

  public:
    static constexpr int rowWidth = 814;
    static constexpr int rowHeight = 45;
    static constexpr int labelWidth = 154;
    static constexpr int valueWidth = 110;

    // The read-out's texts, rounded to their unit's decimals with the unit ("80 inch", "2.03 m").
    DimentionTableItem(const QString& label, const QColor& background,
                       const readout::DimensionRowTexts& texts, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QLabel* addField(const char* name, const QString& text, int x, int width, Qt::Alignment alignment);

    QColor m_background;
};

}  // namespace projector::process
