/*
 * Gathers the rows of the closing summary from Main's read-out and hands them to one table, built
 * in the constructor and not refilled afterwards. The lens id is copied from Main when the screen
 * is made, so a later choice of lens does not reach the three getters.
 */
#include "projector/process/result/SimulationResultList.h"

#include "Main.h"
#include "projector/readout/SetupNotes.h"
#include "projector/theme/Theme.h"

namespace projector::process {

SimulationResultList::SimulationResultList(Main& main, QWidget* parent)
    : QWidget(parent), m_main(main), m_lensId(main.selectedLensID()) {
    setFixedSize(theme::windowWidth, theme::windowHeight);
    m_table = new process::SimulationResultListTable(getProjectorDimensionsData(), getLensData(),
                                                     getCalclationResultData(), this);
    m_table->move(tableX, tableY);
}

SimulationResultList::~SimulationResultList() = default;

std::vector<readout::ResultListRecord> SimulationResultList::getProjectorDimensionsData() const {
    return m_main.readout().projectorDimensionRows(m_lensId);
}

std::vector<readout::ResultListRecord> SimulationResultList::getLensData() const {
    return m_main.readout().lensRows(m_lensId);
}

std::vector<readout::ResultListRecord> SimulationResultList::getCalclationResultData() const {
    // The calculation rows and the setup notes are taken from one read-out object, so both
    // describe the same state. The notes are appended last and end the third section.
    const readout::LensReadout readout = m_main.readout();
    std::vector<readout::ResultListRecord> rows = readout.calculationRows(m_lensId);
    for (readout::ResultListRecord& row : readout::SetupNotes(readout).resultListRows(m_lensId)) {
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace projector::process
