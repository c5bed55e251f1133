#include "projector/plan/report/ReportFigures.h"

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

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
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
    if (code == readout::sizeDirection::width) {
        return QStringLiteral("width");
    }
    if (code == readout::sizeDirection::height) {
        return QStringLiteral("height");
    }
    return QStringLiteral("diagonal");
}

// The installation distance as the projection distance screen shows it: the value it holds, or the
// value computed for the models that do not take one. Nothing when the screen shows neither.
void addDistanceInput(const Main& main, std::vector<Figure>& out) {
    const readout::ModelVariant variant = main.readout().variant();
    if (!caption::showsInstallationDistance(main.shiftFlag(), variant)) {
        return;
    }
    QString value;
    if (variant.computesInstallationHeight()) {
        value = qs(main.readout().distanceInPlaceOfInput());
    } else if (main.shiftFlag()) {
        value = qs(readout::LensReadout::numberText(main.distance()));
    } else {
        return;
    }
    const auto& shown =
        caption::installationDistances[caption::installationDistanceOf(main.isCeiling(), variant)];
    out.push_back({qs(shown.caption), value + qs(main.unitString())});
}

}  // namespace

namespace {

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
    table.titles = {
        qs(caption::lensColumn),
        oneLine(qs(variant.isShortThrow() ? caption::rearSurfaceDistanceColumn : caption::distanceColumn)),
        qs(caption::verticalShiftColumn) + QStringLiteral(", ") +
            qs(caption::verticalShiftFrom(main.isCeiling(), variant)),
        qs(caption::horizontalShiftColumn)};
    const readout::LensReadout readout = main.readout();
    for (const catalogue::Entry& lens : main.selectedModelLensList()) {
        const readout::DistanceRowTexts row = readout.distanceRow(lens.id());
        table.rows.push_back({qs(catalogue::shownName(lens)), qs(row.distance), qs(row.verticalShift),
                              qs(row.horizontalShift)});
        // Shaded as the screen shades it: a lens that cannot serve the screen.
        table.unusable.push_back(!row.serves);
    }
    nameUnit(table, main.selectedUnit());
    return table;
}

LensTable fixedPositionTableOf(const QStringList& columnTitles, const Main& main) {
    LensTable table;
    for (const QString& title : columnTitles) {
        table.titles << oneLine(title);
    }
    const readout::LensReadout readout = main.positionReadout();
    const readout::FixedAxis axis =
        fixedAxisOf(main.fixedDirection()).value_or(readout::FixedAxis::Horizontal);
    for (const catalogue::Entry& lens : main.selectedModelLensList()) {
        const readout::PositionRowTexts row = readout.positionRow(lens.id(), axis, main.fixedPosition());
        table.rows.push_back(
            {qs(catalogue::shownName(lens)), qs(row.distance), qs(row.fixedValue), qs(row.availableValue)});
        table.unusable.push_back(!readout.reachesPosition(lens.id(), axis, main.fixedPosition()));
    }
    nameUnit(table, main.fixedUnit());
    return table;
}

ReportFigures collectFigures(const Main& main) {
    ReportFigures f;
    const sim::CScreen& screen = main.screen();
    const std::string& sizeUnit = main.selectedScreenSizeUnit();
    f.inputs = {
        {QStringLiteral("Installation"), qs(main.howToUse())},
        {QStringLiteral("Series"), qs(main.selectedModelSeries())},
        {QStringLiteral("Model"), qs(catalogue::shownName(main.selectedModelXML()))},
        {QStringLiteral("Screen aspect"), qs(main.screenAspect())},
        {QStringLiteral("Screen size"),
         qs(readout::LensReadout::numberText(screen.getScreenSize(sizeUnit, main.selectedDirection(), true)) +
            Main::unitTextOf(sizeUnit)) +
             QLatin1Char(' ') + directionWord(main.selectedDirection())},
        {QStringLiteral("Image aspect"), qs(main.imageAspect())},
        {QStringLiteral("Image fit"), qs(caption::fitName(main.selectedType()))},
    };
    addDistanceInput(main, f.inputs);
    f.distances = distanceTableOf(main);
    if (main.enableShiftSim()) {
        f.inputs.push_back(
            {qs(main.fixedDirection()), qs(readout::LensReadout::numberText(main.fixedDistance()) +
                                           Main::unitTextOf(main.fixedUnit()))});
    }
    f.inputs.push_back({QStringLiteral("Lens"), qs(main.selectedLensName())});
    f.lensName = qs(main.selectedLensName());
    f.resultList = resultListOf(main);
    return f;
}

}  // namespace projector::plan
