#pragma once

#include <QLabel>
#include <QWidget>

namespace projector {
class Main;
namespace ui {
class ChooseHorizontal;
class ChooseVertical;
}  // namespace ui
}  // namespace projector

namespace projector::process {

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

    ui::ChooseVertical* chooseVertical() const { return m_chooseVertical; }
    ui::ChooseHorizontal* chooseHorizontal() const { return m_chooseHorizontal; }

  private:
    Main& m_main;
    ui::ChooseVertical* m_chooseVertical;
    ui::ChooseHorizontal* m_chooseHorizontal;
    QLabel* m_noLensNotice = nullptr;
};

}  // namespace projector::process
