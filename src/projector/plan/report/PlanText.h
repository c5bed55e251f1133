#pragma once

#include <QString>
#include <optional>

namespace projector {
class Main;
}  // namespace projector

namespace projector::plan {

// Tab-separated text of what the planner shows, for the clipboard and for a report written to
// standard output, laid out for a spreadsheet. First a block of context lines (caption, value: the
// model, the lens where one is chosen, the screen size, the distance or position, the unit), an
// empty line, then the table: a heading line and one line per row. Every figure stands as the
// planner shows it and is followed by its plain numbers in two cells, from and to (the same number
// twice for a single value), empty for "NA", "-" and any text that is no figure. Tabs and line
// breaks inside a text become blanks, so every row stays one line of cells.

// The result list, as the result screen and the result list copy it and `--report PLAN -` prints
// it: "Section", "Item", "Value", "From", "To", "Unit"; the unit is the row's own ("mm" for the
// projector's dimensions, "m" for the mount hole), a size row gives one line per dimension.
QString resultCopyText(const Main& main);

// The projection distance table: "Lens", then each value column as the screen shows it and its
// "from" and "to" numbers, all headed with the unit.
QString distanceCopyText(const Main& main);

// The table of the fixed-position panel of the state's fixed direction, laid out as the distance
// table, in the panel's unit.
QString fixedPositionCopyText(const Main& main);

// The plain numbers of a figure the planner shows: "5.58 to 8.93 m" gives 5.58, 8.93 and "m";
// "2.21 m" gives 2.21 twice; "70 mm(2.76 inch)" gives 70 twice and "mm". Nothing for "NA", " - ",
// "NaN" or a text that is no figure.
struct FigureNumbers {
    double from = 0;
    double to = 0;
    QString unit;  // empty where the figure names none
};
std::optional<FigureNumbers> numbersOf(const QString& figure);

}  // namespace projector::plan
