#pragma once

#include <QPointF>
#include <QWidget>
#include <string>
#include <vector>

#include "projector/process/shift/AvailableShiftRangeTabelItem.h"
#include "projector/ui/ScrollingRowList.h"

namespace projector::process {

// The availability table of the two fixed-position panels: one row per lens of the model, in
// catalogue order, scrolled by dragging when there are more than eight. It only shows texts: which
// lenses are available is Main's to derive from the model.
class AvailableShiftRangeTabel : public ui::ScrollingRowList {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AvailableShiftRangeTabel)

  public:
    struct Row {
        std::string lens;
        std::string distance;
        std::string fixedValue;
        std::string availableValue;
        bool available = false;  // the lens can be used at the typed position
    };
    // What an edit rewrites: the available text and whether the lens can be used.
    struct Available {
        std::string text;
        bool available = false;
    };

    AvailableShiftRangeTabel(const std::vector<Row>& rows, QWidget* parent);

    // Rewrites the distance, fixed and available texts of each row; the lens names stay.
    void setData(const std::vector<Row>& rows);
    // Rewrites the available texts only.
    void setAvailableData(const std::vector<Available>& available);

    AvailableShiftRangeTabelItem* item(int index) const;
    // The row at a height of the table, -1 for none.
    int rowAt(double y) const;

  signals:
    // The row under the pointer, -1 when the pointer leaves the table.
    void rowPointed(int index);
    // A row pressed and released without dragging.
    void rowPicked(int index);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    QPointF m_pressAt;
};

}  // namespace projector::process
