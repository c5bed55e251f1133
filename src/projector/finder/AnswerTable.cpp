/*
 * Turns the finder's lens rows into a table: which columns a room has, their headings, the cell
 * texts, sorting, filtering by series and a tab-separated export. The functions share no state and
 * meet in the column list: the export takes it from columnsFor and runs both heading and cellText
 * over it, so headings and cells stay aligned. Numeric columns go through numberOf, which sorting
 * uses for its keys and cellText for the figures that have no ready text in the row. Only sortRows
 * changes the rows it is given.
 */
#include "projector/finder/AnswerTable.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "projector/readout/LensReadout.h"
#include "projector/sim/NumberText.h"

namespace projector::finder {

namespace {

// Not-a-number is how a row says that a figure does not apply. The explicit std::string gives both
// branches of the conditional one type.
std::string numberOrNa(double v) {
    return std::isnan(v) ? std::string(readout::LensReadout::notApplicable) : sim::numberText(v);
}

// The number a column sorts by, or nothing for a text column.
std::optional<double> numberOf(const LensRow& row, Column column) {
    // Whether a value comes back depends on the column alone, never on the row: a numeric column
    // whose row has no figure still returns a value, which is not-a-number. sortRows relies on
    // this difference.
    switch (column) {
        case Column::ModelId:
            return row.modelId;
        case Column::LensId:
            return row.lensId;
        case Column::ProjectionDistance:
        // The distance text sorts by its first end, so it orders exactly as the plain number
        // column does.
        case Column::DistanceMin:
            return row.distanceMin;
        case Column::DistanceMax:
            return row.distanceMax;
        case Column::ThrowRatio:
            return row.throwRatioMin;
        case Column::ImageDiagonalMin:
            return row.image.diagonalMin;
        case Column::ImageDiagonalMax:
            return row.image.diagonalMax;
        case Column::ImageWidthMin:
            return row.image.widthMin;
        case Column::ImageWidthMax:
            return row.image.widthMax;
        case Column::ImageHeightMin:
            return row.image.heightMin;
        case Column::ImageHeightMax:
            return row.image.heightMax;
        case Column::ScreenSizeMin:
            return row.image.screenMin;
        case Column::ScreenSizeMax:
            return row.image.screenMax;
        case Column::Headroom:
            return row.fixed.headroom;
        default:
            return std::nullopt;
    }
}

// A cell of the written table: a tab or a line break in a catalogue text would split the line.
std::string tsvCell(std::string text) {
    // Each such character becomes one space, so a "\r\n" pair leaves two and the length stays the
    // same.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

}  // namespace

std::vector<Column> columnsFor(const Room& room) {
    std::vector<Column> columns = {
        Column::Series,           Column::Model,
        Column::ModelId,          Column::Lens,
        Column::LensId,           Column::ProjectionDistance,
        Column::DistanceMin,      Column::DistanceMax,
        Column::ThrowRatio,       Column::VerticalShift,
        Column::HorizontalShift,  Column::ImageDiagonalMin,
        Column::ImageDiagonalMax, Column::ImageWidthMin,
        Column::ImageWidthMax,    Column::ImageHeightMin,
        Column::ImageHeightMax,   Column::ScreenSizeMin,
        Column::ScreenSizeMax,
    };
    // A room without a fixed position has 19 columns, one with it 22.
    if (room.fixed) {
        columns.insert(columns.end(), {Column::FixedRange, Column::Available, Column::Headroom});
    }
    return columns;
}

std::string heading(Column column) {
    switch (column) {
        case Column::Series:
            return "Series";
        case Column::Model:
            return "Model";
        case Column::ModelId:
            return "Model id";
        case Column::Lens:
            return "Lens";
        case Column::LensId:
            return "Lens id";
        case Column::ProjectionDistance:
            return "Projection distance";
        case Column::DistanceMin:
            return "Distance min";
        case Column::DistanceMax:
            return "Distance max";
        case Column::ThrowRatio:
            return "Throw ratio";
        case Column::VerticalShift:
            return "Vertical shift";
        case Column::HorizontalShift:
            return "Horizontal shift";
        case Column::ImageDiagonalMin:
            return "Image diagonal min";
        case Column::ImageDiagonalMax:
            return "Image diagonal max";
        case Column::ImageWidthMin:
            return "Image width min";
        case Column::ImageWidthMax:
            return "Image width max";
        case Column::ImageHeightMin:
            return "Image height min";
        case Column::ImageHeightMax:
            return "Image height max";
        // Screen sizes are whole inches whatever the room's unit, so these two headings carry
        // their own unit.
        case Column::ScreenSizeMin:
            return "Screen size min (inch)";
        case Column::ScreenSizeMax:
            return "Screen size max (inch)";
        case Column::FixedRange:
            return "Fixed position range";
        case Column::Available:
            return "Available at position";
        case Column::Headroom:
            return "Room to shift limit";
    }
    // Reached only by a value without a case above; a new column needs one here, or its heading is
    // blank.
    return {};
}

std::string cellText(const LensRow& row, Column column) {
    switch (column) {
        case Column::Series:
            return row.series;
        case Column::Model:
            return row.model;
        case Column::ModelId:
            return sim::numberText(row.modelId);
        case Column::Lens:
            return row.lens;
        case Column::LensId:
            return sim::numberText(row.lensId);
        case Column::ProjectionDistance:
            return row.distanceText;
        case Column::ThrowRatio:
            return row.throwRatioText;
        case Column::VerticalShift:
            return row.verticalShift;
        case Column::HorizontalShift:
            return row.horizontalShift;
        case Column::FixedRange:
            // The room may fix a position while a row still has no figures for it, because the
            // search fills them only for models with shift simulation.
            return row.fixed.offered ? row.fixed.fixedValue : readout::LensReadout::notApplicable;
        case Column::Available:
            return row.fixed.offered ? row.fixed.availableValue : readout::LensReadout::notApplicable;
        case Column::Headroom:
            return row.fixed.offered ? row.fixed.headroomText : readout::LensReadout::notApplicable;
        default:
            // The numeric columns without a text of their own end here. A column known to neither
            // switch also becomes not-a-number and so shows as not applicable.
            return numberOrNa(numberOf(row, column).value_or(notANumber));
    }
}

void sortRows(std::vector<LensRow>& rows, Column column, bool ascending) {
    // Breaks ties the same way in both directions: sorting by series descending still lists the
    // models within a series ascending.
    const auto defaultOrder = [](const LensRow& a, const LensRow& b) {
        return std::tie(a.series, a.model, a.order) < std::tie(b.series, b.model, b.order);
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const LensRow& a, const LensRow& b) {
        const auto x = numberOf(a, column);
        const auto y = numberOf(b, column);
        // Both are set or both are empty, since the column decides. Comparing numbers puts 9
        // before 10, where their texts would give "10" before "9".
        if (x && y) {
            // Rows without a number go last in either direction.
            if (std::isnan(*x) || std::isnan(*y)) {
                // Not-a-number compares false with everything, which would break the strict
                // ordering std::stable_sort requires, so it is settled before the values are
                // compared. With 3.2, none and 1.5, ascending gives 1.5, 3.2, none and descending
                // 3.2, 1.5, none.
                if (std::isnan(*x) != std::isnan(*y)) {
                    return std::isnan(*y);
                }
                return defaultOrder(a, b);
            }
            if (*x != *y) {
                // Descending swaps the comparison instead of negating it; a negated "less" would
                // be true for equal values.
                return ascending ? *x < *y : *x > *y;
            }
            return defaultOrder(a, b);
        }
        // Text columns compare character by character, so case counts and digits inside a text are
        // not read as numbers.
        const std::string p = cellText(a, column);
        const std::string q = cellText(b, column);
        if (p != q) {
            return ascending ? p < q : p > q;
        }
        return defaultOrder(a, b);
    });
}

std::vector<LensRow> rowsOfSeries(const std::vector<LensRow>& rows, const std::string& series) {
    std::vector<LensRow> out;
    // The series must match exactly; one that no row has gives an empty list. Copying in sequence
    // keeps an earlier sort.
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(out),
                 [&series](const LensRow& row) { return row.series == series; });
    return out;
}

std::string answerTsv(const std::vector<LensRow>& rows, const Room& room) {
    const std::vector<Column> columns = columnsFor(room);
    std::string out;
    for (const Column c : columns) {
        out += heading(c);
        // A tab follows every column because the unit always comes last, so heading and row lines
        // hold the same number of tabs.
        out += '\t';
    }
    out += "Unit\n";
    // Any code other than "I" or "F" is written as metres.
    const std::string unit = room.unit == "I" ? "inch" : room.unit == "F" ? "feet" : "m";
    for (const LensRow& row : rows) {
        for (const Column c : columns) {
            out += tsvCell(cellText(row, c));
            out += '\t';
        }
        out += unit;
        out += '\n';
    }
    return out;
}

}  // namespace projector::finder
