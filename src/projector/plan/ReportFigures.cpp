/*
 * Collects the figures of the wizard's current state for a report: the inputs as name and value
 * pairs, tables with one row per lens, and the result list in sections. Both tables take their
 * titles from a live screen or panel and their cells from a read-out of Main, so the cells must
 * stay in the order of the screen's columns. collectFigures() gathers inputs, distances and
 * results in one pass and builds its own distance screen for it, for which it switches Main's
 * current process and then restores it. The fixed-position table is made separately, from a panel
 * the caller supplies.
 */
#include "projector/plan/ReportFigures.h"

#include <QLabel>
#include <QLineEdit>

#include "Main.h"
#include "Navigation.h"
#include "projector/process/basic/TypeSelect.h"
#include "projector/process/distance/ProjectionDistance.h"
#include "projector/process/shift/FixedPositionPanel.h"
#include "projector/sim/NumberText.h"
#include "projector/ui/StateCaption.h"

namespace projector::plan {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// A heading set on two lines reads on one in a table of text.
QString oneLine(QString text) {
    // simplified() also trims the ends and folds runs of spaces, so "Throw \n distance" becomes
    // "Throw distance". The text is a copy, so the caller's title stays as it is.
    return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
}

// Table cells carry no unit; the titles of the value columns name it.
void nameUnit(LensTable& table, const std::string& unitCode) {
    const QString unit = QString::fromStdString(Main::unitTextOf(unitCode)).trimmed();
    // Starts at 1 because column 0 holds the lens name, which has no unit. The titles must already
    // be filled in, and a second call would append the unit twice.
    for (qsizetype i = 1; i < table.titles.size(); ++i) {
        table.titles[i] += QStringLiteral(" (%1)").arg(unit);
    }
}

// Any code other than width or height reads as diagonal.
QString directionWord(const std::string& code) {
    if (code == readout::sizeDirection::width) {
        return QStringLiteral("width");
    }
    if (code == readout::sizeDirection::height) {
        return QStringLiteral("height");
    }
    return QStringLiteral("diagonal");
}

// What the projection distance screen shows as its installation distance: the typed value, or the
// value computed for the models that do not take one. Nothing when the screen shows neither.
void addDistanceInput(const process::ProjectionDistance& screen, const Main& main, std::vector<Figure>& out) {
    const auto* caption = screen.findChild<ui::StateCaption*>(QStringLiteral("ceilingToTopText"));
    const auto* input = screen.findChild<QLineEdit*>(QStringLiteral("input"));
    const auto* computed = screen.findChild<QLabel*>(QStringLiteral("forSpyderText"));
    // isVisibleTo() asks whether the caption would show if the screen did. collectFigures() never
    // shows its screen, so isVisible() would be false for every part and the figure would always
    // be left out.
    if (caption == nullptr || !caption->isVisibleTo(&screen)) {
        return;
    }
    QString value;
    // The typed value comes first; the computed one is read only when the input field is absent or
    // hidden.
    if (input != nullptr && input->isVisibleTo(&screen)) {
        value = input->text();
    } else if (computed != nullptr && computed->isVisibleTo(&screen)) {
        value = computed->text();
    } else {
        return;
    }
    // The caption's first line names the figure; the second tells how it is entered.
    out.push_back({caption->text().section(QLatin1Char('\n'), 0, 0), value + qs(main.unitString())});
}

}  // namespace

std::vector<ResultSection> resultListOf(const Main& main) {
    const readout::LensReadout readout = main.readout();
    const int id = main.selectedLensID();
    const auto& titles = process::SimulationResultListTable::sectionTitles();
    // Titles and rows are paired by position, so a change in the order of sectionTitles() has to
    // be made here too.
    return {{titles[0], readout.projectorDimensionRows(id)},
            {titles[1], readout.lensRows(id)},
            {titles[2], readout.calculationRows(id)}};
}

LensTable distanceTableOf(const process::ProjectionDistance& screen, const Main& main) {
    LensTable table;
    for (const QString& title : screen.columnTitles()) {
        table.titles << oneLine(title);
    }
    const readout::LensReadout readout = main.readout();
    // Lenses that cannot serve the screen get a row as well. Each pass adds one entry to rows and
    // one to unusable, so the same index means the same lens in both.
    for (const catalogue::Entry& lens : main.selectedModelLensList()) {
        const readout::DistanceRowTexts row = readout.distanceRow(lens.id());
        table.rows.push_back({qs(catalogue::shownName(lens)), qs(row.distance), qs(row.verticalShift),
                              qs(row.horizontalShift)});
        // Shaded as the screen shades it: a lens that cannot serve the screen.
        table.unusable.push_back(!row.serves);
    }
    // Runs after the titles are copied, since it appends to them.
    nameUnit(table, main.selectedUnit());
    return table;
}

LensTable fixedPositionTableOf(const process::FixedPositionPanel& panel, const Main& main) {
    LensTable table;
    for (const QString& title : panel.columnTitles()) {
        table.titles << oneLine(title);
    }
    const readout::LensReadout readout = main.positionReadout();
    // A direction that names no fixed axis is treated as horizontal.
    const readout::FixedAxis axis =
        fixedAxisOf(main.fixedDirection()).value_or(readout::FixedAxis::Horizontal);
    for (const catalogue::Entry& lens : main.selectedModelLensList()) {
        const readout::PositionRowTexts row = readout.positionRow(lens.id(), axis, main.fixedPosition());
        table.rows.push_back(
            {qs(catalogue::shownName(lens)), qs(row.distance), qs(row.fixedValue), qs(row.availableValue)});
        // Takes the same axis and position as the row above, so that the shading and the texts
        // speak of the same case.
        table.unusable.push_back(!readout.reachesPosition(lens.id(), axis, main.fixedPosition()));
    }
    // The position has a unit of its own, so the titles name fixedUnit() and not the
    // selectedUnit() of the distance table.
    nameUnit(table, main.fixedUnit());
    return table;
}

ReportFigures collectFigures(Main& main) {
    ReportFigures f;
    const sim::CScreen& screen = main.screen();
    const std::string& sizeUnit = main.selectedScreenSizeUnit();
    // These entries come first; the installation distance, the fixed position and the lens are
    // appended below, each of the first two only when it applies.
    f.inputs = {
        {QStringLiteral("Installation"), qs(main.howToUse())},
        {QStringLiteral("Series"), qs(main.selectedModelSeries())},
        {QStringLiteral("Model"), qs(catalogue::shownName(main.selectedModelXML()))},
        {QStringLiteral("Screen aspect"), qs(main.screenAspect())},
        {QStringLiteral("Screen size"),
         qs(sim::numberText(screen.getScreenSize(sizeUnit, main.selectedDirection(), true)) +
            Main::unitTextOf(sizeUnit)) +
             QLatin1Char(' ') + directionWord(main.selectedDirection())},
        {QStringLiteral("Image aspect"), qs(main.imageAspect())},
        {QStringLiteral("Image fit"), process::TypeSelect::fitName(main.selectedType())},
    };
    // The distance screen computes for the state it finds, as on a visit, and shows what it holds.
    const std::string process = main.currentProcess();
    // Set before the screen is built, because the screen works from the state it finds. The old
    // name was copied above, so this call cannot change it.
    main.setCurrentProcess("Projection Distance");
    {
        // The screen has no parent and lives only in this block, so it is gone before the process
        // is restored.
        const process::ProjectionDistance distances(main, nullptr);
        addDistanceInput(distances, main, f.inputs);
        f.distances = distanceTableOf(distances, main);
    }
    main.setCurrentProcess(process);
    // Without the shift simulation no fixed position is asked for, and the report leaves the entry
    // out.
    if (main.enableShiftSim()) {
        f.inputs.push_back({qs(main.fixedDirection()),
                            qs(sim::numberText(main.fixedDistance()) + Main::unitTextOf(main.fixedUnit()))});
    }
    f.inputs.push_back({QStringLiteral("Lens"), qs(main.selectedLensName())});
    f.lensName = qs(main.selectedLensName());
    f.resultList = resultListOf(main);
    return f;
}

}  // namespace projector::plan
