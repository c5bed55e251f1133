#include "projector/plan/ReportFigures.h"

#include <QLabel>
#include <QLineEdit>

#include "Main.h"
#include "projector/process/basic/TypeSelect.h"
#include "projector/process/distance/ProjectionDistance.h"
#include "projector/process/result/SimulationResultList.h"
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
    return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
}

// Table cells carry no unit; the titles of the value columns name it.
void nameUnit(LensTable& table, const std::string& unitCode) {
    const QString unit = QString::fromStdString(Main::unitTextOf(unitCode)).trimmed();
    for (qsizetype i = 1; i < table.titles.size(); ++i) {
        table.titles[i] += QStringLiteral(" (%1)").arg(unit);
    }
}

QString directionWord(const std::string& code) {
    if (code == "W") {
        return QStringLiteral("width");
    }
    if (code == "H") {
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
    if (caption == nullptr || !caption->isVisibleTo(&screen)) {
        return;
    }
    QString value;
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

std::vector<ResultSection> resultListOf(Main& main) {
    const process::SimulationResultList list(main, nullptr);
    const auto& titles = ui::SimulationResultListTable::sectionTitles();
    return {{titles[0], list.getProjectorDimensionsData()},
            {titles[1], list.getLensData()},
            {titles[2], list.getCalclationResultData()}};
}

LensTable distanceTableOf(const process::ProjectionDistance& screen, const Main& main) {
    LensTable table;
    for (const QString& title : screen.columnTitles()) {
        table.titles << oneLine(title);
    }
    const auto rows = screen.getDataVector();
    const auto& lenses = main.selectedModelLensList();
    for (std::size_t i = 0; i < rows.size() && i < lenses.size(); ++i) {
        table.rows.push_back({qs(lenses[i].text("model")), qs(rows[i].distance), qs(rows[i].verticalShift),
                              qs(rows[i].horizontalShift)});
        table.unusable.push_back(rows[i].distance == "NA");
    }
    nameUnit(table, screen.selectedUnit());
    return table;
}

LensTable fixedPositionTableOf(const process::FixedPositionPanel& panel) {
    LensTable table;
    for (const QString& title : panel.columnTitles()) {
        table.titles << oneLine(title);
    }
    for (const auto& row : panel.getAvailableShiftRangeTabelData()) {
        table.rows.push_back({qs(row.lens), qs(row.distance), qs(row.fixedValue), qs(row.availableValue)});
        table.unusable.push_back(row.availableValue == "NA");
    }
    nameUnit(table, panel.selectedUnit());
    return table;
}

ReportFigures collectFigures(Main& main) {
    ReportFigures f;
    const sim::CScreen& screen = main.screen();
    const std::string& sizeUnit = main.selectedScreenSizeUnit();
    f.inputs = {
        {QStringLiteral("Installation"), qs(main.howToUse())},
        {QStringLiteral("Series"), qs(main.selectedModelSeries())},
        {QStringLiteral("Model"), qs(main.selectedModelXML().text("model"))},
        {QStringLiteral("Screen aspect"), qs(main.screenAspect())},
        {QStringLiteral("Screen size"),
         qs(sim::numberText(screen.getScreenSize(sizeUnit, main.selectedDirection(), true)) +
            Main::unitTextOf(sizeUnit)) +
             QLatin1Char(' ') + directionWord(main.selectedDirection())},
        {QStringLiteral("Image aspect"), qs(main.imageAspect())},
        {QStringLiteral("Image fit"), ui::TypeSelect::fitName(main.selectedType())},
    };
    // The distance screen computes for the state it finds, as on a visit, and shows what it holds.
    const std::string process = main.currentProcess();
    main.setCurrentProcess("Projection Distance");
    {
        const process::ProjectionDistance distances(main, nullptr);
        addDistanceInput(distances, main, f.inputs);
        f.distances = distanceTableOf(distances, main);
    }
    main.setCurrentProcess(process);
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
