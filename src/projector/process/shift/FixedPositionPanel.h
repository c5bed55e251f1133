#pragma once

#include <QLabel>
#include <QWidget>
#include <string>
#include <vector>

#include "projector/catalogue/Entry.h"
#include "projector/process/shift/AvailableShiftRangeTabel.h"
#include "projector/ui/UnitOwner.h"

namespace projector {
class Main;
namespace sim {
class CProjector;
}
namespace ui {
class NumericInput;
class ShiftEnvelope;
class StateCaption;
class TableFrame;
class Unit;
}  // namespace ui
}  // namespace projector

namespace projector::process {

// What the two fixed-position panels share: the user types one position of the lens (vertical:
// ceiling or floor to lens centre; horizontal: image centre to lens centre), the projector is rebuilt
// with it, and the availability table lists for every lens the range that position may take and what
// remains reachable on the other axis, or "NA". The lenses that are not "NA" become Main's available
// lens list, which shows or hides Next. The panels differ only in which quantity is fixed.
class FixedPositionPanel : public QWidget, public ui::UnitOwner {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FixedPositionPanel)

  public:
    ~FixedPositionPanel() override;

    double fixedDistance() const { return m_fixedDistance; }
    // Also stores the value in Main.
    void setFixedDistance(double value);
    const std::string& selectedUnit() const { return m_selectedUnit; }
    // Stores the code and shows every value in the new unit; the typed number is not converted.
    void setSelectedUnit(const std::string& code) override;

    // Hands the fixed value and the unit to the projector and rebuilds it.
    void availableCalculation();
    std::vector<ui::AvailableShiftRangeTabel::Row> getAvailableShiftRangeTabelData() const;
    std::vector<std::string> getAvailableData() const;

    ui::AvailableShiftRangeTabel* table() const { return m_table; }
    ui::ShiftEnvelope* shiftEnvelope() const { return m_envelope; }
    // The row the envelope shows: the one pointed at, else the one picked, else the first available
    // lens, else the first lens (-1 without lenses).
    int envelopeRow() const;

  protected:
    enum class Axis { Vertical, Horizontal };
    FixedPositionPanel(Main& main, Axis axis, QWidget* parent);

  private:
    // What one lens allows at the typed position: the range of the fixed quantity, whether the
    // position lies in it, and the range left on the other axis. The row texts and the envelope
    // both read it.
    struct Reach {
        bool shift = false;
        double low = 0;  // the fixed quantity's range (one value for a lens without shift)
        double high = 0;
        bool available = false;
        double otherLow = 0;  // what stays reachable on the other axis
        double otherHigh = 0;
    };
    Reach reachOf(int id) const;
    ui::AvailableShiftRangeTabel::Row rowRecord(const catalogue::Entry& lens) const;
    void showEnvelope();
    double fixedQuantity(int id, const char* kind) const;
    double otherQuantity(int id, const char* kind) const;
    void changeHandler(const QString& text);
    void unitChange();
    void buildCaption();
    void buildHeadings();

    Main& m_main;
    sim::CProjector& m_projector;
    Axis m_axis;
    catalogue::EntryList m_lensList;
    double m_screenSizeInch;
    std::string m_selectedUnit;
    double m_fixedDistance;

    ui::NumericInput* m_input = nullptr;
    ui::Unit* m_unit = nullptr;
    QLabel* m_noLensAvailableText = nullptr;
    QLabel* m_noLensNotice = nullptr;
    ui::StateCaption* m_caption = nullptr;
    ui::TableFrame* m_tableFrame = nullptr;
    ui::AvailableShiftRangeTabel* m_table = nullptr;
    ui::ShiftEnvelope* m_envelope = nullptr;
    int m_pointedRow = -1;
    int m_pickedRow = -1;
};

}  // namespace projector::process
