#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "projector/ui/UnitOwner.h"

namespace projector {
class Main;
}

namespace projector::ui {

class LookButton;

// The unit selector of the projection distance screen and of the two fixed-position screens: three
// buttons named "inch", "meter" and "feet". On the projection distance screen a choice becomes the
// selected unit (and with it the fixed unit); elsewhere it becomes only the fixed unit, so a unit
// picked for a fixed position is not carried back to the distance and result screens.
class Unit : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Unit)

  public:
    using Buttons = std::array<LookButton*, 3>;

    // The start unit is Main's selectedUnit on "Projection Distance", else its fixedUnit.
    Unit(Main& main, UnitOwner& owner, QWidget* parent);

    const std::string& selectedUnit() const { return m_selectedUnit; }
    // Stores the code, writes it to Main, tells the owner, then redraws the buttons.
    void setSelectedUnit(const std::string& code);

    // The three buttons, side by side in the parent, shared with the screen size unit selector: a
    // click hands the button's unit code (the first letter of its name in upper case) to onClick.
    static Buttons createButtons(QWidget* parent, const std::function<void(const std::string&)>& onClick);
    // The button of the code in its own colours and unclickable, the others dimmed x0.7 and clickable.
    static void drawButtons(const Buttons& buttons, const std::string& code);

  private:
    Main& m_main;
    UnitOwner& m_owner;
    std::string m_selectedUnit;
    Buttons m_buttons;
};

}  // namespace projector::ui
