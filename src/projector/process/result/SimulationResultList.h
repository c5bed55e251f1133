#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "projector/process/result/SimulationResultListTable.h"

namespace projector {
class Main;
}

namespace projector::process {

// "Simulatino Result List": the closing summary of the simulation for the lens chosen on the result
// screen, as one scrollable table in three sections: the projector's dimensions and the screen and
// image sizes, the lens, and the calculation results of the installation case, as the read-out
// gives them. Built once per visit from the state at entry; only the scroll position can change.
class SimulationResultList : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimulationResultList)

  public:
    static constexpr int tableX = 9;
    static constexpr int tableY = 70;

    SimulationResultList(Main& main, QWidget* parent);
    ~SimulationResultList() override;

    std::vector<readout::ResultListRecord> getProjectorDimensionsData() const;
    std::vector<readout::ResultListRecord> getLensData() const;
    std::vector<readout::ResultListRecord> getCalclationResultData() const;

    process::SimulationResultListTable* table() const { return m_table; }

  private:
    Main& m_main;
    int m_lensId;
    process::SimulationResultListTable* m_table = nullptr;
};

}  // namespace projector::process
