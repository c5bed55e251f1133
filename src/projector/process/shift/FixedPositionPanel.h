#pragma once

#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

#include "projector/catalogue/Entry.h"
#include "projector/process/shift/AvailableShiftRangeTabel.h"
#include "projector/readout/LensReadout.h"
#include "projector/ui/UnitOwner.h"

namespace projector {
class Main;
namespace ui {
class NumericInput;
class SetupNoteLine;
class ShiftEnvelope;
class StateCaption;
class TableFrame;
class Unit;
}  // namespace ui
}  // namespace projector

namespace projector::process {

// What the two fixed-position panels share: the user types one position of the lens (vertical:
// ceiling or floor to lens centre; horizontal: image centre to lens centre), Main rebuilds the model
// with it and derives its available lens list (which shows or hides Next), and the availability
// table shows for every lens the read-out's range that position may take and what remains reachable
// on the other axis, or "NA". The panels differ only in which quantity is fixed.
class FixedPositionPanel : public QWidget, public ui::UnitOwner {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FixedPositionPanel)

  public:
    ~FixedPositionPanel() override;

    // The typed position, as Main holds it.
    double fixedDistance() const;
    // Hands the value to Main, which stores it, rebuilds the model and derives the available lenses.
    void setFixedDistance(double value);
    const std::string& selectedUnit() const;
    // Shows every value in the unit Main now holds; the typed number is not converted.
    void setSelectedUnit(const std::string& code) override;

    std::vector<process::AvailableShiftRangeTabel::Row> getAvailableShiftRangeTabelData() const;
    std::vector<process::AvailableShiftRangeTabel::Available> getAvailableData() const;

    process::AvailableShiftRangeTabel* table() const { return m_table; }
    // The titles above the table's four columns.
    QStringList columnTitles() const;
    ui::ShiftEnvelope* shiftEnvelope() const { return m_envelope; }
    // The row the envelope shows: the one pointed at, else the one picked, else the first available
    // lens, else the first lens (-1 without lenses).
    int envelopeRow() const;

  protected:
    FixedPositionPanel(Main& main, readout::FixedAxis axis, QWidget* parent);

  private:
    // Shows the no-lens message exactly when no lens is available.
    void showNoLensMessage();
    // The set-up notes of the available rows at the typed position, above the table.
    void showSetupNotes();
    void showEnvelope();
    void changeHandler(const QString& text);
    void unitChange();
    void buildCaption();
    void buildHeadings();

    Main& m_main;
    readout::FixedAxis m_axis;
    catalogue::EntryList m_lensList;

    ui::NumericInput* m_input = nullptr;
    ui::Unit* m_unit = nullptr;
    QLabel* m_noLensAvailableText = nullptr;
    ui::SetupNoteLine* m_setupNotes = nullptr;
    QLabel* m_noLensNotice = nullptr;
    ui::StateCaption* m_caption = nullptr;
    ui::TableFrame* m_tableFrame = nullptr;
    process::AvailableShiftRangeTabel* m_table = nullptr;
    ui::ShiftEnvelope* m_envelope = nullptr;
    int m_pointedRow = -1;
    int m_pickedRow = -1;
};

}  // namespace projector::process
