/*
 * Lays out figures from ReportFigures as tab-separated text. Each copy function builds one string
 * from top to bottom: the context lines, an empty line, then a table. Every line of cells passes
 * through addLine, which cleans the cells before joining them, so a value cannot add a column or a
 * row. The number cells are parsed back out of the shown text rather than fetched separately, so
 * they carry the same rounding as the text beside them.
 */
#include "projector/plan/report/PlanText.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

#include "projector/plan/report/ReportFigures.h"

namespace projector::plan {

namespace {

QString cell(QString text) {
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

void addLine(QString& out, const QStringList& cells) {
    QStringList cleaned;
    for (const QString& c : cells) {
        cleaned << cell(c);
    }
    out += cleaned.join(QLatin1Char('\t'));
    out += QLatin1Char('\n');
}

QString numberCell(double value) {
    return QString::fromStdString(readout::LensReadout::numberText(value));
}

// The two number cells of a figure, empty where it has no numbers.
QStringList numberCells(const std::optional<FigureNumbers>& numbers) {
    if (!numbers) {
        return {QString(), QString()};
    }
    return {numberCell(numbers->from), numberCell(numbers->to)};
}

// The empty line ends the block even when the table below has no rows.
void addContext(QString& out, const Main& main, CopyContext what) {
    for (const Figure& f : contextOf(main, what)) {
        addLine(out, {f.caption, f.value});
    }
    out += QLatin1Char('\n');
}

// A row has one cell for the lens and three for each value column, in the heading's order: four
// titles give 1 + 3 * 3 = 10 cells. Rows need as many columns as there are titles, or figures end
// up under the wrong heading.
void addLensTable(QString& out, const LensTable& table) {
    QStringList heading{table.titleWithUnit(0)};
    for (qsizetype i = 1; i < table.titles.size(); ++i) {
        heading << table.titleWithUnit(i) << QStringLiteral("%1 from (%2)").arg(table.titles[i], table.unit)
                << QStringLiteral("%1 to (%2)").arg(table.titles[i], table.unit);
    }
    addLine(out, heading);
    for (const QStringList& row : table.rows) {
        // value(0) yields an empty text for an empty row, where row[0] would be out of range.
        QStringList cells{row.value(0)};
        for (qsizetype i = 1; i < row.size(); ++i) {
            cells << row[i] << numberCells(numbersOf(row[i]));
        }
        addLine(out, cells);
    }
}

// Gives six cells in the order of the heading in resultCopyText. Text that is no figure leaves the
// last three empty, but they still stand, so the columns keep their places.
void addResultRow(QString& out, const QString& section, const QString& item, const QString& value) {
    const std::optional<FigureNumbers> numbers = numbersOf(value);
    addLine(out, QStringList{section, item, value} << numberCells(numbers)
                                                   << (numbers ? numbers->unit : QString()));
}

}  // namespace

// The pattern is anchored at both ends, so a sentence that merely begins with a figure gives
// nothing: "0.36 m to the nearest shift limit" fails after the unit, where only a bracket may
// follow. "-0.5 to 0.25 feet" gives -0.5, 0.25 and "feet".
std::optional<FigureNumbers> numbersOf(const QString& figure) {
    // A number as the planner writes one (no exponent, no grouping), one or two of them joined by
    // " to ", the unit after a blank; a second form of the same length may follow in brackets.
    static const QRegularExpression shape(QStringLiteral(
        "^\\s*(-?\\d+(?:\\.\\d+)?)(?: to (-?\\d+(?:\\.\\d+)?))?(?: *(mm|m|inch|feet))?(?:\\(.*\\))?\\s*$"));
    const QRegularExpressionMatch m = shape.match(figure);
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    FigureNumbers n;
    n.from = readout::LensReadout::readNumber(m.captured(1).toStdString());
    n.to = m.hasCaptured(2) ? readout::LensReadout::readNumber(m.captured(2).toStdString()) : n.from;
    n.unit = m.captured(3);
    // A match alone is not enough: both ends must also be finite, so callers can use them without
    // checking again.
    if (!std::isfinite(n.from) || !std::isfinite(n.to)) {
        return std::nullopt;
    }
    return n;
}

QString resultCopyText(const Main& main) {
    QString out;
    addContext(out, main, CopyContext::Result);
    addLine(out, {QStringLiteral("Section"), QStringLiteral("Item"), QStringLiteral("Value"),
                  QStringLiteral("From"), QStringLiteral("To"), QStringLiteral("Unit")});
    for (const ResultSection& section : resultListOf(main)) {
        for (const readout::ResultListRecord& row : section.rows) {
            const QString label = QString::fromStdString(row.label);
            if (const auto* text = std::get_if<std::string>(&row.data)) {
                addResultRow(out, section.title, label, QString::fromStdString(*text));
                continue;
            }
            // A record that holds no text must hold sizes; std::get throws for any other
            // alternative.
            const auto& sizes = std::get<readout::ResultListSizes>(row.data);
            addResultRow(out, section.title, label + QStringLiteral(" (Diagonal)"),
                         QString::fromStdString(sizes.diagonal));
            addResultRow(out, section.title, label + QStringLiteral(" (Width)"),
                         QString::fromStdString(sizes.width));
            addResultRow(out, section.title, label + QStringLiteral(" (Height)"),
                         QString::fromStdString(sizes.height));
        }
    }
    return out;
}

QString distanceCopyText(const Main& main) {
    QString out;
    addContext(out, main, CopyContext::Distance);
    addLensTable(out, distanceTableOf(main));
    return out;
}

QString fixedPositionCopyText(const Main& main) {
    QString out;
    addContext(out, main, CopyContext::FixedPosition);
    addLensTable(out, fixedPositionTableOf(main));
    return out;
}

}  // namespace projector::plan
