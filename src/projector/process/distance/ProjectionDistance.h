#pragma once

#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

#include "projector/catalogue/Entry.h"
#include "projector/process/distance/ProjectionDistanceTable.h"
#include "projector/readout/ModelVariant.h"
#include "projector/ui/UnitOwner.h"

namespace projector {
class Main;
namespace ui {
class NumericInput;
class SetupNoteLine;
class StateCaption;
class TableFrame;
class Unit;
}  // namespace ui
}  // namespace projector

namespace projector::process {

// "Projection Distance": for every lens of the chosen model, the projection distance range for the
// chosen screen and the vertical and horizontal lens shift ranges, in the unit picked on the screen.
// The user types the distance between the ceiling and the top of the image (or the floor and the
// bottom of the image); every edit and every unit change goes to Main, which rebuilds the model, and
// the table shows the read-out anew. Lenses that cannot serve the screen size read "NA" on a shaded
// row.
class ProjectionDistance : public QWidget, public ui::UnitOwner {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProjectionDistance)

  public:
    ProjectionDistance(Main& main, QWidget* parent);
    ~ProjectionDistance() override;

    double distance() const;
    const std::string& selectedUnit() const;
    // Shows the rows in the new unit; the unit selector calls it after Main has stored the unit and
    // rebuilt the model.
    void setSelectedUnit(const std::string& code) override;

    // The three texts of every row for the current distance and unit.
    std::vector<process::ProjectionDistanceTable::Refresh> getDataVector() const;

    process::ProjectionDistanceTable* table() const { return m_table; }
    // The titles above the lens, distance and two shift columns, as the screen shows them.
    QStringList columnTitles() const;

  private:
    void createProjectionDistanceTable();
    void changeHandler(const QString& text);
    void unitChange();
    void shiftCalculation();
    void buildCaptions();
    void buildHeadings();
    void applyVisibility();
    void fitNotes();
    // The set-up notes of every row, beside the model's notes above the table.
    void showSetupNotes();
    // Under the variants that compute the installation height, shown in place of the input.
    bool computesDistance() const;

    Main& m_main;
    catalogue::EntryList m_lensList;
    readout::ModelVariant m_variant;
    bool m_ceiling;

    ui::NumericInput* m_input = nullptr;
    ui::Unit* m_unit = nullptr;
    QLabel* m_txtDistance = nullptr;
    ui::StateCaption* m_ceilingToTopText = nullptr;
    ui::StateCaption* m_verticalShiftRangeText = nullptr;
    QLabel* m_forSpyderText = nullptr;
    QLabel* m_withKeystoneText = nullptr;
    QLabel* m_disableLensShiftText = nullptr;
    QLabel* m_disableLensReplaceText = nullptr;
    QLabel* m_kvd2CeilingText = nullptr;
    QLabel* m_kvd2FloorText = nullptr;
    QLabel* m_noLensNotice = nullptr;
    QWidget* m_notes = nullptr;
    ui::SetupNoteLine* m_setupNotes = nullptr;
    ui::TableFrame* m_tableFrame = nullptr;
    process::ProjectionDistanceTable* m_table = nullptr;
};

}  // namespace projector::process
