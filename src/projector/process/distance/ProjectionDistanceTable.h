#pragma once

#include <string>
#include <vector>

#include "projector/process/distance/ProjectionDistanceTableItem.h"
#include "projector/ui/ScrollingRowList.h"

namespace projector::process {

// The table of the projection distance screen: one ProjectionDistanceTableItem per lens, scrolled
// by dragging when there are more than eight. It shows what the screen computes; it has no
// selection and reacts to nothing but the drag.
class ProjectionDistanceTable : public ui::ScrollingRowList {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProjectionDistanceTable)

  public:
    // The row record of one lens, with what makes the row's picture.
    struct Row {
        std::string distance;
        std::string lens;
        std::string verticalShift;
        std::string horizontalShift;
        bool serves = true;  // the lens serves the screen; the row is shaded when it does not
        ProjectionDistanceTableItem::MakeImage image;
    };
    // The three texts that a recomputation rewrites.
    struct Refresh {
        std::string distance;
        std::string verticalShift;
        std::string horizontalShift;
    };

    ProjectionDistanceTable(
        const std::vector<Row>& rows, QWidget* parent,
        const ProjectionDistanceTableItem::Columns& columns = ProjectionDistanceTableItem::standardColumns);

    // Writes each record's texts into the row of the same index.
    void setDistanceData(const std::vector<Refresh>& data);

    ProjectionDistanceTableItem* item(int index) const;
};

}  // namespace projector::process
