/*
 * Runs a panel on which a typed lens position decides what a table, the set-up notes and an
 * envelope drawing show. Main holds the position and the unit; the panel keeps neither and asks
 * Main again at each refresh. An edit goes to Main first and then updates the available cells,
 * messages and envelope, while a unit change rewrites the rows except for the lens names. Row i of
 * the table is entry i of m_lensList, and the pointed and picked rows rely on that order. The
 * constructor connects the input last, once the widgets it refreshes exist.
 */
#include "projector/process/shift/FixedPositionPanel.h"

#include "Main.h"
#include "projector/readout/Captions.h"
#include "projector/readout/SetupNotes.h"
#include "projector/theme/Theme.h"
#include "projector/ui/NumericInput.h"
#include "projector/ui/SetupNoteLine.h"
#include "projector/ui/ShiftEnvelope.h"
#include "projector/ui/StateCaption.h"
#include "projector/ui/TableLook.h"
#include "projector/ui/Unit.h"

namespace projector::process {

namespace {

constexpr int tableX = 8;
constexpr int tableY = 170;
// The headings end at 144 + 24 = 168, two pixels above the table's top at 170.
constexpr int headingY = 144;
constexpr int headingHeight = 24;

QString qs(std::string_view text) {
    // A string_view need not end in a null character, so the size is passed along with the
    // pointer.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

FixedPositionPanel::FixedPositionPanel(Main& main, readout::FixedAxis axis, QWidget* parent)
    : QWidget(parent), m_main(main), m_axis(axis), m_lensList(main.selectedModelLensList()) {
    setFixedSize(theme::windowWidth, theme::windowHeight);

    // Main has taken the starting position and rebuilt the model with it on entering the panel.
    m_input = new ui::NumericInput(QStringLiteral("-.0123456789"), main.inputTextFormat(), this);
    m_input->setGeometry(372, 70, 170, 40);
    // The text is set before textChanged is connected, so showing the starting position does not
    // run changeHandler().
    m_input->showValueText(
        QString::fromStdString(main.positionReadout().positionInputText(main.fixedPosition())));

    m_noLensAvailableText = ui::makeNotice(QStringLiteral("noLensAvailableText"),
                                           QStringLiteral("No lens can reach this position."), this);
    m_noLensAvailableText->setGeometry(16, 120, 822, 22);
    // Only available rows have notes, so the notes and the no-lens message never show together.
    m_setupNotes = new ui::SetupNoteLine(this);
    m_setupNotes->setGeometry(16, 120, 822, 22);

    m_tableFrame = new ui::TableFrame(this);
    m_table = new process::AvailableShiftRangeTabel(getAvailableShiftRangeTabelData(), this);
    m_noLensNotice = ui::frameTable(m_tableFrame, m_table, QPoint(tableX, tableY),
                                    QStringLiteral("This model has no lens to simulate."));

    // The message waits for the user's first edit or unit change.
    m_noLensAvailableText->hide();
    // The notes are filled directly, not through showNoLensMessage(), which could bring back the
    // message that was just hidden.
    showSetupNotes();

    // m_envelope is still null here, and the control receives the panel as its UnitOwner;
    // unitChange() therefore tests the envelope before using it.
    m_unit = new ui::Unit(main, *this, this);
    m_unit->move(560, 74);
    buildCaption();
    buildHeadings();
    // The input is named by its caption, for anyone who hears the screen rather than sees it.
    m_input->setAccessibleName(m_caption->text().section(QLatin1Char('\n'), 0, 0));

    m_envelope = new ui::ShiftEnvelope(this);
    m_envelope->move(204, 430);
    // A -1 is stored too, so leaving the table lets the envelope fall back to the picked row.
    connect(m_table, &process::AvailableShiftRangeTabel::rowPointed, this, [this](int row) {
        m_pointedRow = row;
        showEnvelope();
    });
    connect(m_table, &process::AvailableShiftRangeTabel::rowPicked, this, [this](int row) {
        m_pickedRow = row;
        showEnvelope();
    });
    showEnvelope();

    connect(m_input, &QLineEdit::textChanged, this, &FixedPositionPanel::changeHandler);
}

FixedPositionPanel::~FixedPositionPanel() = default;

double FixedPositionPanel::fixedDistance() const {
    return m_main.fixedPosition();
}

void FixedPositionPanel::setFixedDistance(double value) {
    // Only Main changes here; the widgets are refreshed by changeHandler(), which calls this
    // first.
    m_main.changeFixedPosition(value);
}

const std::string& FixedPositionPanel::selectedUnit() const {
    return m_main.fixedUnit();
}

void FixedPositionPanel::setSelectedUnit(const std::string&) {
    // The code passed in is ignored: Main must already hold the new unit, since the texts are read
    // from its read-out.
    unitChange();
}

int FixedPositionPanel::envelopeRow() const {
    if (m_lensList.empty() || m_table == nullptr) {
        return -1;
    }
    // The pointed row wins over the picked one. With 6 rows, pointed -1 and picked 3, the result
    // is 3; with both at -1 the search goes on to the first available row.
    for (int row : {m_pointedRow, m_pickedRow}) {
        if (row >= 0 && row < m_table->rowCount()) {
            return row;
        }
    }
    for (int i = 0; i < m_table->rowCount(); ++i) {
        if (m_table->item(i)->isAvailable()) {
            return i;
        }
    }
    // With no available lens the first row is shown rather than none.
    return 0;
}

void FixedPositionPanel::showEnvelope() {
    const int row = envelopeRow();
    if (row < 0) {
        // Without a row there is no lens id to ask for, so the envelope gets empty figures.
        m_envelope->setFigures({});
        return;
    }
    const int id = m_lensList[static_cast<std::size_t>(row)].id();
    m_envelope->setFigures(m_main.positionReadout().envelope(id, m_axis, m_main.fixedPosition()));
}

std::vector<process::AvailableShiftRangeTabel::Row> FixedPositionPanel::getAvailableShiftRangeTabelData()
    const {
    const readout::LensReadout readout = m_main.positionReadout();
    std::vector<process::AvailableShiftRangeTabel::Row> rows;
    rows.reserve(m_lensList.size());
    for (const catalogue::Entry& lens : m_lensList) {
        const readout::PositionRowTexts row = readout.positionRow(lens.id(), m_axis, m_main.fixedPosition());
        rows.push_back(
            {catalogue::shownName(lens), row.distance, row.fixedValue, row.availableValue, row.available});
    }
    return rows;
}

std::vector<process::AvailableShiftRangeTabel::Available> FixedPositionPanel::getAvailableData() const {
    std::vector<process::AvailableShiftRangeTabel::Available> available;
    available.reserve(m_lensList.size());
    // The full rows are built and cut down to two fields, so an edit and a full refresh get their
    // available texts by the same calculation.
    for (const auto& row : getAvailableShiftRangeTabelData()) {
        available.push_back({row.availableValue, row.available});
    }
    return available;
}

void FixedPositionPanel::showNoLensMessage() {
    m_noLensAvailableText->setVisible(m_main.availableLensList().empty());
    showSetupNotes();
}

void FixedPositionPanel::showSetupNotes() {
    const readout::LensReadout readout = m_main.positionReadout();
    const readout::SetupNotes notes(readout);
    std::vector<std::pair<QString, std::vector<std::string>>> rows;
    for (const catalogue::Entry& lens : m_lensList) {
        rows.emplace_back(QString::fromStdString(catalogue::shownName(lens)),
                          notes.positionRow(lens.id(), m_axis, m_main.fixedPosition()));
    }
    m_setupNotes->setRowNotes(rows);
}

void FixedPositionPanel::changeHandler(const QString& text) {
    // Main must take the number first: the table, message, notes and envelope below all depend on
    // the position it holds.
    setFixedDistance(readout::LensReadout::readNumber(text.toStdString()));
    m_table->setAvailableData(getAvailableData());
    showNoLensMessage();
    showEnvelope();
}

void FixedPositionPanel::unitChange() {
    // A new unit can touch the distance, fixed and available texts, so setData() is used in place
    // of setAvailableData().
    m_table->setData(getAvailableShiftRangeTabelData());
    showNoLensMessage();
    if (m_envelope != nullptr) {
        showEnvelope();
    }
}

void FixedPositionPanel::buildCaption() {
    using Look = ui::StateCaption::Look;
    namespace caption = readout::caption;
    const bool floor = !m_main.isCeiling();
    const readout::ModelVariant variant = m_main.positionReadout().variant();
    const QString typed = QStringLiteral("Type the position of the lens");
    if (m_axis == readout::FixedAxis::Vertical) {
        m_caption =
            new ui::StateCaption(QStringLiteral("enterDistanceText"), ui::StateCaption::Style::Caption, this);
        // The three looks are registered here and setState() picks one. "ceiling" and "floor"
        // share a measure and differ in the last flag, while "1" passes on the actual installation
        // as that flag.
        m_caption->addState(QStringLiteral("ceiling"), Look{qs(caption::ceilingToLensCentre), typed,
                                                            ui::paint::Measure::CeilingToLens, false});
        m_caption->addState(QStringLiteral("floor"), Look{qs(caption::floorToLensCentre), typed,
                                                          ui::paint::Measure::CeilingToLens, true});
        m_caption->addState(QStringLiteral("1"), Look{qs(caption::imageCentreToLensCentre), typed,
                                                      ui::paint::Measure::ImageCentreToLensV, floor});
        QString look = floor ? QStringLiteral("floor") : QStringLiteral("ceiling");
        if (variant.hasLensOffsetFromEdge()) {
            look = QStringLiteral("1");
        }
        m_caption->setState(look);
    } else {
        m_caption =
            new ui::StateCaption(QStringLiteral("positionText"), ui::StateCaption::Style::Caption, this);
        m_caption->addState(QStringLiteral("horizontal"),
                            Look{qs(caption::imageCentreToLensCentre),
                                 QStringLiteral("Sideways, right of the centre positive"),
                                 ui::paint::Measure::ImageCentreToLensH, floor});
        m_caption->setState(QStringLiteral("horizontal"));
    }
    m_caption->setGeometry(16, 58, 340, 58);
}

QStringList FixedPositionPanel::columnTitles() const {
    QStringList titles;
    for (std::string_view title : readout::caption::fixedPositionColumns(m_axis)) {
        titles << qs(title);
    }
    return titles;
}

void FixedPositionPanel::buildHeadings() {
    using Item = process::AvailableShiftRangeTabelItem;
    const QStringList titles = columnTitles();
    // The loop indexes the titles by cell, so columnTitles() must give at least cellCount entries.
    // Headings take their x from the row's own cells: the second starts at 8 + 250 = 258, right
    // above its column.
    for (int i = 0; i < Item::cellCount; ++i) {
        ui::makeColumnHeading(
            titles[i], QRect(tableX + Item::cellX[i], headingY, Item::cellWidth[i], headingHeight), this);
    }
}

}  // namespace projector::process
