/*
 * Builds the projection distance screen once from Main's state and afterwards only refreshes its
 * texts. The lens list, variant and ceiling flag are copied at construction, while the figures are
 * read from a new Main read-out at every refresh. A typed distance goes through changeHandler to
 * Main, and a unit change arrives once Main already holds it; both end in shiftCalculation, which
 * rewrites the table rows, the computed distance if there is one, and the set-up notes. Table
 * rows, refresh data and notes all follow the order of the copied lens list.
 */
#include "projector/process/distance/ProjectionDistance.h"

#include <QHBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "Main.h"
#include "projector/process/distance/ProjectionDistanceImage.h"
#include "projector/process/distance/ProjectionDistanceImage1.h"
#include "projector/readout/Captions.h"
#include "projector/readout/LensReadout.h"
#include "projector/readout/SetupNotes.h"
#include "projector/theme/Theme.h"
#include "projector/ui/NumericInput.h"
#include "projector/ui/SetupNoteLine.h"
#include "projector/ui/StateCaption.h"
#include "projector/ui/TableLook.h"
#include "projector/ui/Unit.h"

namespace projector::process {

namespace {

constexpr int tableX = 8;
constexpr int tableY = 170;
constexpr int headingY = 136;
constexpr int headingHeight = 32;

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The fraction of the longest tele distance; not a number when there is nothing to scale by.
double fractionOf(double value, double top) {
    // Written as a negated comparison so that a top that is not a number is caught as well as zero
    // and negatives. The result then makes the row picture show only its icon.
    if (!(top > 0) || !std::isfinite(top)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return value / top;
}

// The long two-line distance heading of the short-throw models needs a wider distance column.
const process::ProjectionDistanceTableItem::Columns& columnsFor(const readout::ModelVariant& variant) {
    return variant.isShortThrow() ? process::ProjectionDistanceTableItem::rearSurfaceColumns
                                  : process::ProjectionDistanceTableItem::standardColumns;
}

}  // namespace

ProjectionDistance::ProjectionDistance(Main& main, QWidget* parent)
    : QWidget(parent),
      m_main(main),
      m_lensList(main.selectedModelLensList()),
      m_variant(main.readout().variant()),
      m_ceiling(main.isCeiling()) {
    setFixedSize(theme::windowWidth, theme::windowHeight);

    m_tableFrame = new ui::TableFrame(this);
    createProjectionDistanceTable();

    m_ceilingToTopText =
        new ui::StateCaption(QStringLiteral("ceilingToTopText"), ui::StateCaption::Style::Caption, this);
    m_ceilingToTopText->setGeometry(16, 58, 300, 54);
    m_input = new ui::NumericInput(QStringLiteral(". 0123456789"), main.inputTextFormat(), this);
    m_input->setGeometry(330, 70, 170, 40);
    m_input->showValueText(QString::fromStdString(readout::LensReadout::numberText(main.distance())));
    m_forSpyderText = new QLabel(this);
    m_forSpyderText->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 6px; }")
                                       .arg(theme::accentSoft.name(), theme::ink.name()));
    m_forSpyderText->setObjectName(QStringLiteral("forSpyderText"));
    // Lies on the same rectangle as the input; applyVisibility shows at most one of the two.
    m_forSpyderText->setGeometry(330, 70, 170, 40);
    m_forSpyderText->setAlignment(Qt::AlignCenter);
    m_forSpyderText->setFont(theme::font(theme::inputSize));
    m_unit = new ui::Unit(main, *this, this);
    m_unit->move(520, 74);

    // The order matters: applyVisibility and showSetupNotes use labels that buildCaptions and
    // buildHeadings create, and would follow null pointers if they ran first.
    buildCaptions();
    buildHeadings();
    applyVisibility();
    showSetupNotes();
    // The input is named by its caption, for anyone who hears the screen rather than sees it.
    m_input->setAccessibleName(m_ceilingToTopText->text().section(QLatin1Char('\n'), 0, 0));

    // Connected only after the starting value has been put in, so filling the field does not send
    // that value back to Main as if it had been typed.
    connect(m_input, &QLineEdit::textChanged, this, &ProjectionDistance::changeHandler);
}

ProjectionDistance::~ProjectionDistance() = default;

double ProjectionDistance::distance() const {
    return m_main.distance();
}

const std::string& ProjectionDistance::selectedUnit() const {
    return m_main.selectedUnit();
}

// Takes one read-out for all rows, so they belong to the same distance and unit. The rows come in
// the order of m_lensList, as in createProjectionDistanceTable, so entry i refreshes the row of
// lens i. Names and picture fractions are not part of a refresh.
std::vector<process::ProjectionDistanceTable::Refresh> ProjectionDistance::getDataVector() const {
    const readout::LensReadout readout = m_main.readout();
    std::vector<process::ProjectionDistanceTable::Refresh> data;
    data.reserve(m_lensList.size());
    for (const catalogue::Entry& lens : m_lensList) {
        readout::DistanceRowTexts row = readout.distanceRow(lens.id());
        data.push_back(
            {std::move(row.distance), std::move(row.verticalShift), std::move(row.horizontalShift)});
    }
    return data;
}

// Works in two passes, because no picture can be scaled before the longest distance of all lenses
// is known. With ranges 2 to 4 and 5 to 10, top becomes 10 and the fractions are 0.2 and 0.4 for
// the first lens, 0.5 and 1 for the second.
void ProjectionDistance::createProjectionDistanceTable() {
    const readout::LensReadout readout = m_main.readout();
    std::vector<process::ProjectionDistanceTable::Row> rows;
    std::vector<readout::DistanceFigure> spans;
    // Stays 0 when no lens has a usable distance; fractionOf then yields not-a-number for every
    // row.
    double top = 0;
    for (const catalogue::Entry& lens : m_lensList) {
        const readout::DistanceFigure s = readout.projectionDistance(lens.id());
        // Not-a-number never compares greater, so it is passed over.
        if (s.max > top) {
            top = s.max;
        }
        spans.push_back(s);
        const readout::DistanceRowTexts texts = readout.distanceRow(lens.id());
        // The last member, the maker of the row's picture, stays empty here and is filled in by
        // the second pass.
        rows.push_back({texts.distance,
                        catalogue::shownName(lens),
                        texts.verticalShift,
                        texts.horizontalShift,
                        texts.serves,
                        {}});
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double p = fractionOf(spans[i].min, top);
        const double q = fractionOf(spans[i].max, top);
        const bool offsetFromEdge = m_variant.hasLensOffsetFromEdge();
        // The fractions are captured by value, so the function stays usable after this loop has
        // ended. The return type is spelled out because the two branches create different classes,
        // from which a lambda cannot deduce one type.
        rows[i].image = [p, q, offsetFromEdge](QWidget* row) -> process::ProjectionDistanceImage* {
            if (offsetFromEdge) {
                return new process::ProjectionDistanceImage1(p, q, row);
            }
            return new process::ProjectionDistanceImage(p, q, row);
        };
    }
    m_table = new process::ProjectionDistanceTable(rows, this, columnsFor(m_variant));
    m_noLensNotice = ui::frameTable(m_tableFrame, m_table, QPoint(tableX, tableY),
                                    QStringLiteral("This model has no lens to show."));
}

void ProjectionDistance::buildCaptions() {
    using Look = ui::StateCaption::Look;
    namespace caption = readout::caption;
    // What each installation distance measures, drawn as its pictogram (every second one the floor's).
    constexpr ui::paint::Measure measures[] = {ui::paint::Measure::CeilingToImageEdge,
                                               ui::paint::Measure::LensToImageEdge,
                                               ui::paint::Measure::ImageEdgeToProjector};
    // States are named from "1" up, and the entries come in pairs that share a pictogram: i = 3
    // gives state "4", measures[1] and the floor version. Three measures cover six entries, so a
    // longer list of installation distances needs more measures too.
    for (std::size_t i = 0; i < caption::installationDistances.size(); ++i) {
        const caption::InstallationDistance& d = caption::installationDistances[i];
        m_ceilingToTopText->addState(
            QString::number(i + 1),
            Look{qs(d.caption), qs(d.typed ? caption::typedHint : caption::computedHint), measures[i / 2],
                 i % 2 == 1});
    }
    // The index counts from 0 and the state names from 1, hence the + 1; it must match the naming
    // in the loop above.
    m_ceilingToTopText->setState(QString::number(caption::installationDistanceOf(m_ceiling, m_variant) + 1));

    m_verticalShiftRangeText = new ui::StateCaption(QStringLiteral("verticalShiftRangeText"),
                                                    ui::StateCaption::Style::Heading, this);
    m_verticalShiftRangeText->addState(
        QStringLiteral("1"),
        Look{qs(caption::verticalShiftColumn), qs(caption::verticalFromLensCentre), std::nullopt, false});
    m_verticalShiftRangeText->addState(
        QStringLiteral("2"),
        Look{qs(caption::verticalShiftColumn), qs(caption::verticalFromFloor), std::nullopt, true});
    // The reference point is asked of the caption rules rather than worked out here a second time,
    // and only translated into a state name.
    const bool fromFloor = caption::verticalShiftFrom(m_ceiling, m_variant) == caption::verticalFromFloor;
    m_verticalShiftRangeText->setState(fromFloor ? QStringLiteral("2") : QStringLiteral("1"));
    const auto& columns = columnsFor(m_variant);
    // Position and width come from the same column set as the table, which keeps the heading above
    // its column for every variant.
    m_verticalShiftRangeText->setGeometry(tableX + columns.verticalX, headingY, columns.verticalWidth,
                                          headingHeight);
}

// Reads the labels as they stand, so the titles follow the variant's wording. The line break in
// the shift caption becomes a comma and a space: "A\nB" is returned as "A, B".
QStringList ProjectionDistance::columnTitles() const {
    // The shift caption's second line says what the range is measured from.
    return {qs(readout::caption::lensColumn), m_txtDistance->text(),
            m_verticalShiftRangeText->text().replace(QLatin1Char('\n'), QLatin1String(", ")),
            qs(readout::caption::horizontalShiftColumn)};
}

void ProjectionDistance::buildHeadings() {
    const auto& columns = columnsFor(m_variant);
    // The picture column starts at the table's left edge, so the lens column's offset is also its
    // width.
    ui::makeColumnHeading(QStringLiteral("Distance from screen"),
                          QRect(tableX, headingY, columns.lensX, headingHeight), this);
    ui::makeColumnHeading(qs(readout::caption::lensColumn),
                          QRect(tableX + columns.lensX, headingY, columns.lensWidth, headingHeight), this);
    const bool rearSurface = m_variant.isShortThrow();
    m_txtDistance = ui::makeColumnHeading(
        qs(rearSurface ? readout::caption::rearSurfaceDistanceColumn : readout::caption::distanceColumn),
        QRect(tableX + columns.distanceX, headingY, columns.distanceWidth, headingHeight), this);
    m_txtDistance->setObjectName(QStringLiteral("txtDistance"));
    // Without wrapping, the heading breaks only where its text has a line break of its own.
    m_txtDistance->setWordWrap(false);
    if (rearSurface) {
        m_txtDistance->setFont(theme::font(theme::smallSize - 1, true));
    }
    ui::makeColumnHeading(
        qs(readout::caption::horizontalShiftColumn),
        QRect(tableX + columns.horizontalX, headingY, columns.horizontalWidth, headingHeight), this);

    // One row holds all five notes. The layout gives hidden ones no room, so those that apply move
    // up next to each other.
    m_notes = new QWidget(this);
    m_notes->setGeometry(16, 114, 822, 20);
    auto* layout = new QHBoxLayout(m_notes);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    m_withKeystoneText =
        ui::makeNote(QStringLiteral("withKeystoneText"), qs(readout::caption::keystoneNote), m_notes);
    m_disableLensShiftText =
        ui::makeNote(QStringLiteral("disableLensShiftText"), qs(readout::caption::noLensShiftNote), m_notes);
    m_disableLensReplaceText = ui::makeNote(QStringLiteral("disableLensReplaceText"),
                                            qs(readout::caption::modelLensFixedNote), m_notes);
    m_kvd2CeilingText = ui::makeNote(QStringLiteral("kvd2CeilingText"),
                                     qs(readout::caption::aspectCurvesCeilingNote), m_notes);
    m_kvd2FloorText =
        ui::makeNote(QStringLiteral("kvd2FloorText"), qs(readout::caption::aspectCurvesFloorNote), m_notes);
    for (QLabel* note : {m_withKeystoneText, m_disableLensShiftText, m_disableLensReplaceText,
                         m_kvd2CeilingText, m_kvd2FloorText}) {
        layout->addWidget(note);
    }
    // The stretch takes up the spare width, which keeps the notes together at the left.
    layout->addStretch(1);
    // What the lenses' figures describe but nobody can build: under the table, between Back and Next,
    // where this screen shows nothing else.
    m_setupNotes = new ui::SetupNoteLine(this);
    m_setupNotes->setGeometry(146, 428, 564, 46);
    m_setupNotes->setFont(theme::font(theme::smallSize - 2));
}

// Rebuilds the notes of all lenses from a new read-out, each list paired with the lens name shown
// in the table. The read-out is a named local declared first, so it outlives the notes object
// built from it.
void ProjectionDistance::showSetupNotes() {
    const readout::LensReadout readout = m_main.readout();
    const readout::SetupNotes notes(readout);
    std::vector<std::pair<QString, std::vector<std::string>>> rows;
    for (const catalogue::Entry& lens : m_lensList) {
        rows.emplace_back(QString::fromStdString(catalogue::shownName(lens)), notes.distanceRow(lens.id()));
    }
    m_setupNotes->setRowNotes(rows);
}

// Sets the usual visibility first and then lets the variant override it, so the order of the
// blocks counts. A short-throw model without lens shift still shows the distance caption though
// its input is hidden; a model that computes the distance shows the label in place of the input,
// whatever the shift flag says.
void ProjectionDistance::applyVisibility() {
    const bool shift = m_main.shiftFlag();
    const readout::caption::DistanceNotes notes = readout::caption::distanceNotesOf(
        m_main.keystone(), shift, m_main.enableLensReplace(), m_ceiling, m_variant);
    m_withKeystoneText->setVisible(notes.keystone);
    m_disableLensShiftText->setVisible(notes.noLensShift);
    m_disableLensReplaceText->setVisible(notes.lensFixed);
    m_ceilingToTopText->setVisible(shift);
    m_input->setVisible(shift);
    m_kvd2CeilingText->setVisible(notes.aspectCurvesCeiling);
    m_kvd2FloorText->setVisible(notes.aspectCurvesFloor);
    m_forSpyderText->setVisible(false);
    if (m_variant.isShortThrow()) {
        m_ceilingToTopText->setVisible(true);
    }
    if (computesDistance()) {
        m_input->setVisible(false);
        m_forSpyderText->setVisible(true);
        m_forSpyderText->setText(QString::fromStdString(m_main.readout().distanceInPlaceOfInput()));
    }
    // Comes last because the fitting measures only the notes that were left showing above.
    fitNotes();
}

void ProjectionDistance::fitNotes() {
    // A model may carry several notes at once; rather than run the last one off the screen, they
    // all step down in type together until the row holds them.
    const auto* layout = static_cast<QHBoxLayout*>(m_notes->layout());
    // Tries four sizes, from smallSize down to three less, and stops at the first that fits. If
    // none does, the smallest stays set.
    for (int px = theme::smallSize; px >= theme::smallSize - 3; --px) {
        int width = 0;
        int shown = 0;
        for (QLabel* note : {m_withKeystoneText, m_disableLensShiftText, m_disableLensReplaceText,
                             m_kvd2CeilingText, m_kvd2FloorText}) {
            note->setFont(theme::font(px));
            // isHidden tells what was asked for this label itself. isVisible would be false for
            // every note while the constructor runs, as the window is not on screen yet, and
            // nothing would be measured.
            if (!note->isHidden()) {
                width += note->sizeHint().width();
                ++shown;
            }
        }
        // There is one gap fewer than there are notes: three notes add 2 * 8 = 16 pixels. The
        // lower bound keeps the count from going negative when no note shows.
        width += layout->spacing() * std::max(shown - 1, 0);
        if (width <= m_notes->width()) {
            return;
        }
    }
}

bool ProjectionDistance::computesDistance() const {
    return m_variant.computesInstallationHeight();
}

// Main has to take the new distance first, since shiftCalculation reads everything back from
// Main's read-out.
void ProjectionDistance::changeHandler(const QString& text) {
    m_main.changeDistance(readout::LensReadout::readNumber(text.toStdString()));
    shiftCalculation();
}

// The code is not needed here: Main already holds the new unit, and the refresh reads it from
// there.
void ProjectionDistance::setSelectedUnit(const std::string&) {
    unitChange();
}

void ProjectionDistance::unitChange() {
    shiftCalculation();
}

// Replaces texts in the existing table instead of building it again. The set-up notes are redone
// as well, so they are always drawn from the same state of Main as the rows.
void ProjectionDistance::shiftCalculation() {
    if (computesDistance()) {
        m_forSpyderText->setText(QString::fromStdString(m_main.readout().distanceInPlaceOfInput()));
    }
    m_table->setDistanceData(getDataVector());
    showSetupNotes();
}

}  // namespace projector::process
