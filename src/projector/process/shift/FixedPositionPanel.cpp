#include "projector/process/shift/FixedPositionPanel.h"

#include "Main.h"
#include "projector/sim/NumberText.h"
#include "projector/ui/NumericInput.h"
#include "projector/ui/ShiftEnvelope.h"
#include "projector/ui/StateCaption.h"
#include "projector/ui/TableLook.h"
#include "projector/ui/Theme.h"
#include "projector/ui/Unit.h"

namespace projector::process {

namespace {

namespace theme = ui::theme;

constexpr int tableX = 8;
constexpr int tableY = 170;
constexpr int headingY = 144;
constexpr int headingHeight = 24;

}  // namespace

FixedPositionPanel::FixedPositionPanel(Main& main, Axis axis, QWidget* parent)
    : QWidget(parent),
      m_main(main),
      m_projector(main.projector()),
      m_axis(axis),
      m_lensList(main.selectedModelLensList()),
      m_screenSizeInch(main.screen().getScreenSize("I", "D", true)),
      m_selectedUnit(main.fixedUnit()),
      m_fixedDistance(main.fixedDistance()) {
    setFixedSize(theme::windowWidth, theme::windowHeight);

    // Under variant "2" the vertical position always starts at the first lens's largest shift; the
    // value is not written back until the user edits it.
    if (m_axis == Axis::Vertical && main.spiderFlag() == "2" && !m_lensList.empty()) {
        m_fixedDistance = m_projector.getVerticalLensShift(m_lensList.front().id(), m_selectedUnit, "MAX");
    }
    availableCalculation();

    m_input = new ui::NumericInput(QStringLiteral("-.0123456789"), main.inputTextFormat(), this);
    m_input->setGeometry(372, 70, 170, 40);
    m_input->showValueText(main.spiderFlag() == "1" && m_fixedDistance == 0
                               ? QStringLiteral("0.00")
                               : QString::fromStdString(sim::numberText(m_fixedDistance)));

    m_noLensAvailableText = ui::makeNotice(QStringLiteral("noLensAvailableText"),
                                           QStringLiteral("No lens can reach this position."), this);
    m_noLensAvailableText->setGeometry(16, 120, 822, 22);

    m_tableFrame = new ui::TableFrame(this);
    m_table =
        new ui::AvailableShiftRangeTabel(getAvailableShiftRangeTabelData(), m_noLensAvailableText, this);
    m_noLensNotice = ui::frameTable(m_tableFrame, m_table, QPoint(tableX, tableY),
                                    QStringLiteral("This model has no lens to simulate."));

    main.setAvailableLensList(m_table->getAvailableLensData(m_lensList));
    // The message waits for the user's first edit or unit change.
    m_noLensAvailableText->hide();

    m_unit = new ui::Unit(main, *this, this);
    m_unit->move(560, 74);
    buildCaption();
    buildHeadings();
    // The input is named by its caption, for anyone who hears the screen rather than sees it.
    m_input->setAccessibleName(m_caption->text().section(QLatin1Char('\n'), 0, 0));

    m_envelope = new ui::ShiftEnvelope(this);
    m_envelope->move(204, 430);
    connect(m_table, &ui::AvailableShiftRangeTabel::rowPointed, this, [this](int row) {
        m_pointedRow = row;
        showEnvelope();
    });
    connect(m_table, &ui::AvailableShiftRangeTabel::rowPicked, this, [this](int row) {
        m_pickedRow = row;
        showEnvelope();
    });
    showEnvelope();

    connect(m_input, &QLineEdit::textChanged, this, &FixedPositionPanel::changeHandler);
}

FixedPositionPanel::~FixedPositionPanel() = default;

void FixedPositionPanel::setFixedDistance(double value) {
    m_fixedDistance = value;
    m_main.setFixedDistance(value);
}

void FixedPositionPanel::setSelectedUnit(const std::string& code) {
    m_selectedUnit = code;
    unitChange();
}

void FixedPositionPanel::availableCalculation() {
    if (m_axis == Axis::Vertical) {
        m_projector.SetDistanceFromCeiling(m_fixedDistance, m_selectedUnit);
    } else {
        m_projector.SetCenterPosition(m_fixedDistance, m_selectedUnit);
    }
    m_projector.Build();
}

double FixedPositionPanel::fixedQuantity(int id, const char* kind) const {
    return m_axis == Axis::Vertical ? m_projector.getVerticalLensShift(id, m_selectedUnit, kind)
                                    : m_projector.getHorizontalLensShift(id, m_selectedUnit, kind);
}

double FixedPositionPanel::otherQuantity(int id, const char* kind) const {
    return m_axis == Axis::Vertical ? m_projector.getAvailableHorizontalLensShift(id, m_selectedUnit, kind)
                                    : m_projector.getAvailableVerticalLensShift(id, m_selectedUnit, kind);
}

FixedPositionPanel::Reach FixedPositionPanel::reachOf(int id) const {
    const double v = m_fixedDistance;
    Reach r;
    r.shift = m_projector.getEnableLensShift(id);
    if (r.shift) {
        r.low = fixedQuantity(id, "MIN");
        r.high = fixedQuantity(id, "MAX");
        r.available = r.low <= v && v <= r.high;
        if (r.available) {
            r.otherLow = otherQuantity(id, "MIN");
            r.otherHigh = otherQuantity(id, "MAX");
        }
    } else {
        r.low = r.high = fixedQuantity(id, "");
        r.available = v == r.low;
        // A lens without shift stays where it is: no sideways play on the vertical panel, and its one
        // vertical position on the horizontal panel.
        r.otherLow = r.otherHigh =
            m_axis == Axis::Vertical ? 0.0 : m_projector.getVerticalLensShift(id, m_selectedUnit, "");
    }
    if (!m_projector.checkEnableScreen(id, m_screenSizeInch)) {
        r.available = false;
    }
    return r;
}

ui::AvailableShiftRangeTabel::Row FixedPositionPanel::rowRecord(const catalogue::Entry& lens) const {
    const int id = lens.id();
    const Reach r = reachOf(id);
    ui::AvailableShiftRangeTabel::Row row;
    row.lens = lens.text("model");
    if (r.shift) {
        row.distance = m_projector.getIsShortFocusFixation(id)
                           ? sim::numberText(m_projector.getThrowDistance(id, m_selectedUnit, ""))
                           : ui::rangeText(m_projector.getThrowDistance(id, m_selectedUnit, "MIN"),
                                           m_projector.getThrowDistance(id, m_selectedUnit, "MAX"));
        row.fixedValue = ui::rangeText(r.low, r.high);
        row.availableValue = r.available ? ui::rangeText(r.otherLow, r.otherHigh) : std::string("NA");
    } else {
        row.distance = sim::numberText(m_projector.getThrowDistance(id, m_selectedUnit, ""));
        row.fixedValue = sim::numberText(r.low);
        row.availableValue = r.available ? sim::numberText(r.otherLow) : std::string("NA");
    }
    if (!m_projector.checkEnableScreen(id, m_screenSizeInch)) {
        row.distance = row.fixedValue = row.availableValue = "NA";
    }
    return row;
}

int FixedPositionPanel::envelopeRow() const {
    if (m_lensList.empty() || m_table == nullptr) {
        return -1;
    }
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
    return 0;
}

void FixedPositionPanel::showEnvelope() {
    const int row = envelopeRow();
    if (row < 0) {
        m_envelope->setFigures({});
        return;
    }
    const catalogue::Entry& lens = m_lensList[static_cast<std::size_t>(row)];
    const int id = lens.id();
    const bool floor = m_main.howToUse() != "Ceiling";
    ui::ShiftEnvelopeFigures f = ui::shiftEnvelopeOf(m_projector, m_main.screen(), id, m_selectedUnit, floor,
                                                     m_main.spiderFlag() == "2");
    f.lens = QString::fromStdString(lens.text("model"));
    const Reach r = reachOf(id);
    f.fixed = m_axis == Axis::Vertical ? ui::ShiftEnvelopeFigures::Fixed::Vertical
                                       : ui::ShiftEnvelopeFigures::Fixed::Horizontal;
    f.value = m_fixedDistance;
    f.reachable = r.available;
    if (r.available) {
        f.reachLow = r.otherLow;
        f.reachHigh = r.otherHigh;
        if (r.shift) {
            f.headroom = ui::shiftHeadroom(m_fixedDistance, r.low, r.high, m_selectedUnit);
        }
    }
    m_envelope->setFigures(f);
}

std::vector<ui::AvailableShiftRangeTabel::Row> FixedPositionPanel::getAvailableShiftRangeTabelData() const {
    std::vector<ui::AvailableShiftRangeTabel::Row> rows;
    rows.reserve(m_lensList.size());
    for (const catalogue::Entry& lens : m_lensList) {
        rows.push_back(rowRecord(lens));
    }
    return rows;
}

std::vector<std::string> FixedPositionPanel::getAvailableData() const {
    std::vector<std::string> texts;
    texts.reserve(m_lensList.size());
    for (const catalogue::Entry& lens : m_lensList) {
        texts.push_back(rowRecord(lens).availableValue);
    }
    return texts;
}

void FixedPositionPanel::changeHandler(const QString& text) {
    setFixedDistance(sim::textToNumber(text.toStdString()));
    availableCalculation();
    m_table->setAvailableData(getAvailableData());
    m_main.setAvailableLensList(m_table->getAvailableLensData(m_lensList));
    showEnvelope();
}

void FixedPositionPanel::unitChange() {
    availableCalculation();
    m_table->setData(getAvailableShiftRangeTabelData());
    m_main.setAvailableLensList(m_table->getAvailableLensData(m_lensList));
    if (m_envelope != nullptr) {
        showEnvelope();
    }
}

void FixedPositionPanel::buildCaption() {
    using Look = ui::StateCaption::Look;
    const bool floor = m_main.howToUse() != "Ceiling";
    const QString typed = QStringLiteral("Type the position of the lens");
    if (m_axis == Axis::Vertical) {
        m_caption =
            new ui::StateCaption(QStringLiteral("enterDistanceText"), ui::StateCaption::Style::Caption, this);
        m_caption->addState(QStringLiteral("ceiling"), Look{QStringLiteral("Ceiling to lens centre"), typed,
                                                            ui::Measure::CeilingToLens, false});
        m_caption->addState(QStringLiteral("floor"), Look{QStringLiteral("Floor to lens centre"), typed,
                                                          ui::Measure::CeilingToLens, true});
        m_caption->addState(QStringLiteral("1"), Look{QStringLiteral("Image centre to lens centre"), typed,
                                                      ui::Measure::ImageCentreToLensV, floor});
        QString look = floor ? QStringLiteral("floor") : QStringLiteral("ceiling");
        if (m_main.spiderFlag() == "1") {
            look = QStringLiteral("1");
        }
        m_caption->setState(look);
    } else {
        m_caption =
            new ui::StateCaption(QStringLiteral("positionText"), ui::StateCaption::Style::Caption, this);
        m_caption->addState(QStringLiteral("horizontal"),
                            Look{QStringLiteral("Image centre to lens centre"),
                                 QStringLiteral("Sideways, right of the centre positive"),
                                 ui::Measure::ImageCentreToLensH, floor});
        m_caption->setState(QStringLiteral("horizontal"));
    }
    m_caption->setGeometry(16, 58, 340, 58);
}

void FixedPositionPanel::buildHeadings() {
    using Item = ui::AvailableShiftRangeTabelItem;
    const bool vertical = m_axis == Axis::Vertical;
    const QString titles[4] = {
        QStringLiteral("Lens"),
        QStringLiteral("Projection distance"),
        vertical ? QStringLiteral("Vertical position range") : QStringLiteral("Horizontal position range"),
        vertical ? QStringLiteral("Available horizontal shift") : QStringLiteral("Available vertical shift"),
    };
    for (int i = 0; i < Item::cellCount; ++i) {
        ui::makeColumnHeading(
            titles[i], QRect(tableX + Item::cellX[i], headingY, Item::cellWidth[i], headingHeight), this);
    }
}

}  // namespace projector::process
