/*
 * Gathers captions and values from the application state as plain texts, ready to be painted or
 * copied. Distances and results come from the state's main read-out, the fixed-position table from
 * its position read-out, and each table takes the unit that belongs to its read-out.
 * collectFigures builds the full set for a report, while contextOf picks the few lines that head a
 * copied table; both share the same helpers, so a figure reads the same in either place. The state
 * is taken by const reference and the results are returned by value.
 */
#include "projector/plan/report/ReportFigures.h"

#include <cmath>
#include <string_view>

#include "Main.h"
#include "Navigation.h"
#include "projector/readout/Captions.h"
#include "projector/readout/SetupNotes.h"

namespace projector::plan {

namespace {

namespace caption = readout::caption;

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// A string_view need not end in a null character, so the length is passed along.
QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A heading set on two lines reads on one in a table of text.
QString oneLine(QString text) {
    return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
}

// Elsewhere the unit text is appended directly to a number. Here it stands alone in a heading or a
// cell, so blanks around it are trimmed.
QString unitName(const std::string& unitCode) {
    return qs(Main::unitTextOf(unitCode)).trimmed();
}

// Any code other than width and height reads as diagonal, so an unknown code gives no error.
QString directionWord(const std::string& code) {
    if (code == readout::sizeDirection::width) {
        return QStringLiteral("width");
    }
    if (code == readout::sizeDirection::height) {
        return QStringLiteral("height");
    }
    return QStringLiteral("diagonal");
}

// A direction that names no axis falls back to horizontal. The caption and the table both ask
// here, so they agree on the axis even then.
readout::FixedAxis fixedAxisOfState(const Main& main) {
    return fixedAxisOf(main.fixedDirection()).value_or(readout::FixedAxis::Horizontal);
}

// The installation distance as the projection distance screen shows it: the value it holds, or the
// value computed for the models that do not take one. Nothing when the screen shows neither.
std::optional<Figure> installationDistanceOf(const Main& main) {
    const readout::ModelVariant variant = main.readout().variant();
    if (!caption::showsInstallationDistance(main.shiftFlag(), variant)) {
        return std::nullopt;
    }
    const auto& shown =
        caption::installationDistances[caption::installationDistanceOf(main.isCeiling(), variant)];
    // This case comes before the check of the shift flag below, because a computed value does not
    // depend on a distance having been entered. Swapping the two would drop the figure for such
    // models whenever the flag is off.
    if (variant.computesInstallationHeight()) {
        return Figure{qs(shown.caption), qs(main.readout().distanceInPlaceOfInput() + main.unitString())};
    }
    if (!main.shiftFlag()) {
        return std::nullopt;
    }
    // A typed text that is no number has no figure: the value stands empty.
    if (!std::isfinite(main.distance())) {
        return Figure{qs(shown.caption), QString()};
    }
    return Figure{qs(shown.caption),
                  qs(readout::LensReadout::numberText(main.distance()) + main.unitString())};
}

QString fixedPositionValue(const Main& main) {
    if (!std::isfinite(main.fixedDistance())) {
        return {};  // a typed text that is no number
    }
    return qs(readout::LensReadout::numberText(main.fixedDistance()) + Main::unitTextOf(main.fixedUnit()));
}

// The caption depends on the variant of the position read-out, not of the main one, as the
// fixed-position table does for its values.
Figure fixedPositionFigure(const Main& main) {
    return {qs(caption::fixedPositionCaption(fixedAxisOfState(main), main.isCeiling(),
                                             main.positionReadout().variant())),
            fixedPositionValue(main)};
}

// The notes come out in the order of the array, each at most once. The note after the loop has its
// own condition and can stand beside the model's own lens note, since both depend on whether the
// lens can be replaced.
QStringList noticesOf(const Main& main) {
    const caption::DistanceNotes notes =
        caption::distanceNotesOf(main.keystone(), main.shiftFlag(), main.enableLensReplace(),
                                 main.isCeiling(), main.readout().variant());
    QStringList out;
    const std::pair<bool, std::string_view> distanceNotes[] = {
        {notes.keystone, caption::keystoneNote},
        {notes.noLensShift, caption::noLensShiftNote},
        {notes.lensFixed, caption::modelLensFixedNote},
        {notes.aspectCurvesCeiling, caption::aspectCurvesCeilingNote},
        {notes.aspectCurvesFloor, caption::aspectCurvesFloorNote},
    };
    for (const auto& [shown, text] : distanceNotes) {
        if (shown) {
            out << qs(text);
        }
    }
    if (!main.enableLensReplace()) {
        out << qs(caption::lensFixedNote);
    }
    return out;
}

// The calculation results with the throw ratio and the set-up notes after them, as the result list
// shows them.
std::vector<readout::ResultListRecord> withSetupRows(const readout::LensReadout& readout, int id,
                                                     std::vector<readout::ResultListRecord> rows) {
    for (readout::ResultListRecord& row : readout::SetupNotes(readout).resultListRows(id)) {
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

// Column 0 holds the lens names and so takes no unit. The index must lie within the titles; it is
// not checked here.
QString LensTable::titleWithUnit(qsizetype i) const {
    return i == 0 ? titles[i] : QStringLiteral("%1 (%2)").arg(titles[i], unit);
}

// One read-out and one lens id serve all three sections, so they describe the same lens. The
// set-up rows extend the third section instead of forming a fourth.
std::vector<ResultSection> resultListOf(const Main& main) {
    const readout::LensReadout readout = main.readout();
    const int id = main.selectedLensID();
    const auto& titles = caption::resultListSections;
    return {{qs(titles[0]), readout.projectorDimensionRows(id)},
            {qs(titles[1]), readout.lensRows(id)},
            {qs(titles[2]), withSetupRows(readout, id, readout.calculationRows(id))}};
}

LensTable distanceTableOf(const Main& main) {
    const readout::ModelVariant variant = main.readout().variant();
    LensTable table;
    // The order of the titles must match the order of the cells pushed for each lens below, since
    // they are tied together only by position. The vertical shift title also says where the shift
    // is measured from, which changes with ceiling mounting and the variant.
    table.titles = {
        qs(caption::lensColumn),
        oneLine(qs(variant.isShortThrow() ? caption::rearSurfaceDistanceColumn : caption::distanceColumn)),
        qs(caption::verticalShiftColumn) + QStringLiteral(", ") +
            qs(caption::verticalShiftFrom(main.isCeiling(), variant)),
        qs(caption::horizontalShiftColumn)};
    table.unit = unitName(main.selectedUnit());
    const readout::LensReadout readout = main.readout();
    for (const catalogue::Entry& lens : main.selectedModelLensList()) {
        const readout::DistanceRowTexts row = readout.distanceRow(lens.id());
        table.rows.push_back({qs(catalogue::shownName(lens)), qs(row.distance), qs(row.verticalShift),
                              qs(row.horizontalShift)});
        // Shaded as the screen shades it: a lens that cannot serve the screen.
        table.unusable.push_back(!row.serves);
    }
    return table;
}

// Works like distanceTableOf, but on the position read-out and in the fixed unit, which may differ
// from the unit of the distance table.
LensTable fixedPositionTableOf(const Main& main) {
    const readout::FixedAxis axis = fixedAxisOfState(main);
    LensTable table;
    for (std::string_view title : caption::fixedPositionColumns(axis)) {
        table.titles << qs(title);
    }
    table.unit = unitName(main.fixedUnit());
    const readout::LensReadout readout = main.positionReadout();
    for (const catalogue::Entry& lens : main.selectedModelLensList()) {
        // The axis that chose the titles also chooses the values, so the fixed and the available
        // column cannot change places.
        const readout::PositionRowTexts row = readout.positionRow(lens.id(), axis, main.fixedPosition());
        table.rows.push_back(
            {qs(catalogue::shownName(lens)), qs(row.distance), qs(row.fixedValue), qs(row.availableValue)});
        table.unusable.push_back(!row.available);
    }
    return table;
}

QString screenSizeText(const Main& main) {
    // One unit code serves both the size and the text after it, so the number and its unit belong
    // together.
    const std::string& unit = main.selectedScreenSizeUnit();
    const double size = main.screen().getScreenSize(unit, main.selectedDirection(), true);
    return qs(readout::LensReadout::numberText(size) + Main::unitTextOf(unit)) + QLatin1Char(' ') +
           directionWord(main.selectedDirection());
}

// The order of the lines is the order in the copy. A result copy carries the fixed position only
// while the shift simulation is on, and a distance copy leaves it out even then.
std::vector<Figure> contextOf(const Main& main, CopyContext what) {
    std::vector<Figure> out;
    out.push_back({QStringLiteral("Model"), qs(catalogue::shownName(main.selectedModelXML()))});
    if (what == CopyContext::Result) {
        out.push_back({QStringLiteral("Lens"), qs(main.selectedLensName())});
    }
    out.push_back({QStringLiteral("Screen size"), screenSizeText(main)});
    if (const std::optional<Figure> distance = installationDistanceOf(main)) {
        out.push_back(*distance);
    }
    if (what == CopyContext::FixedPosition || (what == CopyContext::Result && main.enableShiftSim())) {
        out.push_back(fixedPositionFigure(main));
    }
    // This names the table's unit, not that of every line above: in a result copy the fixed
    // position keeps its own unit, and so does the screen size.
    out.push_back({QStringLiteral("Unit"),
                   unitName(what == CopyContext::FixedPosition ? main.fixedUnit() : main.selectedUnit())});
    return out;
}

ReportFigures collectFigures(const Main& main) {
    ReportFigures f;
    f.inputs = {
        {QStringLiteral("Installation"), qs(main.howToUse())},
        {QStringLiteral("Series"), qs(main.selectedModelSeries())},
        {QStringLiteral("Model"), qs(catalogue::shownName(main.selectedModelXML()))},
        {QStringLiteral("Screen aspect"), qs(main.screenAspect())},
        {QStringLiteral("Screen size"), screenSizeText(main)},
        {QStringLiteral("Image aspect"), qs(main.imageAspect())},
        {QStringLiteral("Image fit"), qs(caption::fitName(main.selectedType()))},
    };
    // Optional inputs are appended as they apply, so the list runs from the fixed choices through
    // the installation distance and the fixed position to the lens, which comes last.
    if (const std::optional<Figure> distance = installationDistanceOf(main)) {
        f.inputs.push_back(*distance);
    }
    f.distances = distanceTableOf(main);
    if (main.enableShiftSim()) {
        // Among the inputs the position is labelled with its direction. The panel's block below
        // keeps the direction as its heading and uses the panel's longer caption for the same
        // value.
        f.inputs.push_back({qs(main.fixedDirection()), fixedPositionValue(main)});
        f.fixedPosition = FixedPositionFigures{qs(main.fixedDirection()), fixedPositionFigure(main),
                                               fixedPositionTableOf(main)};
    }
    f.inputs.push_back({QStringLiteral("Lens"), qs(main.selectedLensName())});
    f.lensName = qs(main.selectedLensName());
    f.resultList = resultListOf(main);
    f.notices = noticesOf(main);
    // The line about the fixed position; the picture's own caption ("Where the lens centre can go by
    // lens shift") says nothing without the picture.
    const auto envelope = main.readout().resultEnvelope(main.selectedLensID());
    if (envelope && envelope->fixed) {
        f.shiftLimit = qs(envelope->text);
    }
    return f;
}

}  // namespace projector::plan
