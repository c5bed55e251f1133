#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "projector/ui/Unit.h"

namespace projector {
class Main;
}

namespace projector::process {

// The unit of the screen size read-out on the first basic data screen: buttons "inch", "meter" and
// "feet". It changes only how the size is shown; the size itself stays a diagonal in whole inches.
class ScreenSizeUnit : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScreenSizeUnit)

  public:
    // sliderChangeHandler is the screen's recompute-and-show, run after each new unit is stored.
    ScreenSizeUnit(Main& main, std::function<void()> sliderChangeHandler, QWidget* parent);

    const std::string& selectedScreenSizeUnit() const { return m_unit; }
    void setSelectedScreenSizeUnit(const std::string& code);

  private:
    Main& m_main;
    std::function<void()> m_sliderChangeHandler;
    std::string m_unit;
    ui::Unit::Buttons m_buttons;
};

}  // namespace projector::process
