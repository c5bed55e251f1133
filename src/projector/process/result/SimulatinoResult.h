#pragma once

#include <QLabel>
#include <QWidget>
#include <optional>
#include <string>

#include "projector/process/result/ResultView.h"

namespace projector {
class Main;
namespace component {
class Roulette;
class RouletteEvent;
}  // namespace component
namespace ui {
class SetupNoteLine;
class ShiftEnvelope;
class TableFrame;
}  // namespace ui
}  // namespace projector

namespace projector::process {

class ResultTab;

// "Simulatino Result": the installation result for one lens of the available lens list. The lens
// picker chooses the lens; the result tab shows the drawing of the installation case annotated with
// the lens's dimensions, the option tab the projector's own dimensions beside its top and front
// drawings. The view of the installation case is decided once per visit from the model (shift,
// variant code, series); the folded lens has a drawing of its own.
class SimulatinoResult : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimulatinoResult)

  public:
    SimulatinoResult(Main& main, QWidget* parent);
    ~SimulatinoResult() override;

    int selectedLensID() const { return m_selectedLensID; }
    // Chooses the lens: Main stores it and its name, and the screen shows its texts and its view (the
    // option view again while the option tab is showing).
    void setSelectedLensID(int id);
    const std::string& selectedLensName() const { return m_selectedLensName; }

    // Builds the thirteen texts of the lens, hands them to the result view and fills lensAdapter.
    void setSimurationResult(int id);

    // The view of this visit when the lens is not the special one.
    const QString& defaultView() const { return m_defaultView; }
    // The result view of the current lens: the special lens's own, else the default view.
    QString resultViewOfLens() const;

    process::ResultView* resultView() const { return m_resultView; }
    component::Roulette* lensPicker() const { return m_picker; }
    bool isOptionShowing() const { return m_optionShowing; }
    ui::ShiftEnvelope* shiftEnvelope() const { return m_envelope; }

  private:
    // Takes the lens Main has chosen: its id and name, its texts and its view.
    void showLens(int id);
    void picked(const component::RouletteEvent& event);
    // The read-out's shift envelope of the lens, with the fixed position and what stays reachable on
    // the other axis as the texts show them; hidden for a lens without shift.
    void showEnvelope(int id);
    void showResultTab();
    void showOptionTab();
    void activate(process::ResultTab* active, process::ResultTab* inactive);

    Main& m_main;
    bool m_ceiling;
    int m_selectedLensID = 0;
    std::string m_selectedLensName;
    // What decides the views of this visit, taken on entry.
    drawing::ViewChoice m_viewChoice;
    QString m_defaultView;
    bool m_optionShowing = false;

    component::Roulette* m_picker = nullptr;
    process::ResultView* m_resultView = nullptr;
    ui::TableFrame* m_resultFrame = nullptr;
    process::ResultTab* m_resultButton = nullptr;
    process::ResultTab* m_optionButton = nullptr;
    QLabel* m_lensAdapter = nullptr;
    QLabel* m_disableLensReplaceText = nullptr;
    ui::ShiftEnvelope* m_envelope = nullptr;
    ui::SetupNoteLine* m_setupNotes = nullptr;
};

}  // namespace projector::process
