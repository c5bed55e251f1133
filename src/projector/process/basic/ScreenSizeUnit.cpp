/*
 * Passes each unit click on to Main and then to the owning screen, keeping a local copy of the
 * code from which the buttons are redrawn.
 */
#include "projector/process/basic/ScreenSizeUnit.h"

#include "Main.h"

namespace projector::process {

ScreenSizeUnit::ScreenSizeUnit(Main& main, std::function<void()> sliderChangeHandler, QWidget* parent)
    : QWidget(parent), m_main(main), m_sliderChangeHandler(std::move(sliderChangeHandler)) {
    setObjectName(QStringLiteral("screenSizeUnit"));
    m_buttons =
        ui::Unit::createButtons(this, [this](const std::string& code) { setSelectedScreenSizeUnit(code); });
    m_unit = m_main.selectedScreenSizeUnit();
    ui::Unit::drawButtons(m_buttons, m_unit);
}

void ScreenSizeUnit::setSelectedScreenSizeUnit(const std::string& code) {
    m_unit = code;
    // Main must hold the new unit before the handler runs, since the handler recomputes what is
    // shown.
    m_main.chooseScreenSizeUnit(code);
    if (m_sliderChangeHandler) {
        m_sliderChangeHandler();
    }
    ui::Unit::drawButtons(m_buttons, m_unit);
}

}  // namespace projector::process
