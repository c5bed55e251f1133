#pragma once

#include <string>
#include <vector>

#include "projector/finder/Finder.h"

namespace projector::finder {

// The columns of the finder's table, in the order they are shown and written.
enum class Column {
    Series,
    Model,
    ModelId,
    Lens,
    LensId,
    ProjectionDistance,  // the wizard's text, in the room's unit
    DistanceMin,         // its two ends as plain numbers
    DistanceMax,
    ThrowRatio,
    VerticalShift,
    HorizontalShift,
    ImageDiagonalMin,  // the image the lens gives at the room's throw distance
    ImageDiagonalMax,
    ImageWidthMin,
    ImageWidthMax,
    ImageHeightMin,
    ImageHeightMax,
    ScreenSizeMin,  // the same two ends as the wizard's screen size, whole inches
    ScreenSizeMax,
    FixedRange,  // with a fixed position: the fixed quantity's range, what is left, and the headroom
    Available,
    Headroom,
};

// The columns for a room: the fixed-position ones only when the room fixes a position.
std::vector<Column> columnsFor(const Room& room);

// The heading of a column: its name, without a unit (the unit is the room's, named in its own column
// of the written table).
std::string heading(Column column);

// The text of a cell: the wizard's texts as they stand, numbers as number texts, "NA" where a
// number does not apply.
std::string cellText(const LensRow& row, Column column);

// Sorts by one column: texts as texts, numbers as numbers with the rows without one last, ties in
// the default order (series, model, catalogue order).
void sortRows(std::vector<LensRow>& rows, Column column, bool ascending = true);

// The rows of one series, in their order.
std::vector<LensRow> rowsOfSeries(const std::vector<LensRow>& rows, const std::string& series);

// The answer as tab-separated text: the heading line, then one line per row, each ending in "\n".
// The last column names the room's unit of every length.
std::string answerTsv(const std::vector<LensRow>& rows, const Room& room);

}  // namespace projector::finder
