#pragma once

#include <QLabel>
#include <QWidget>

namespace projector {
class Main;
}  // namespace projector

namespace projector::process {

class ChooseHorizontal;
class ChooseVertical;

// "Shift Range Simulation": the user chooses whether to fix the lens's vertical or its horizontal
// position. Every visit starts the panels again from the first lens's initial position (setting
// fixedDirection re-seeds fixedDistance). Next leads to the panel of the chosen direction.
class ShiftRangeSimulation : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShiftRangeSimulation)

  public:
    ShiftRangeSimulation(Main& main, QWidget* parent);

    // Shows the button of the current fixedDirection selected and the other dimmed and clickable.
    void selectedFixedDirection();

    process::ChooseVertical* chooseVertical() const { return m_chooseVertical; }
    process::ChooseHorizontal* chooseHorizontal() const { return m_chooseHorizontal; }

  private:
    Main& m_main;
    process::ChooseVertical* m_chooseVertical;
    process::ChooseHorizontal* m_chooseHorizontal;
    QLabel* m_noLensNotice = nullptr;
};

}  // namespace projector::process
