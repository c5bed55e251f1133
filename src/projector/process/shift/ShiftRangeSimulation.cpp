/*
 * Lets the user pick which position of the lens is fixed. The chosen signal of both buttons leads
 * to selectedFixedDirection, which reads the choice back from Main and marks the buttons to match,
 * so Main holds the state and this widget keeps no copy. The constructor calls the same method
 * once to show the starting choice, unless the model has no lens; then both buttons are disabled
 * and it returns early.
 */
#include "projector/process/shift/ShiftRangeSimulation.h"

#include "Main.h"
#include "Navigation.h"
#include "projector/process/shift/ChooseHorizontal.h"
#include "projector/process/shift/ChooseVertical.h"
#include "projector/theme/Theme.h"
#include "projector/ui/TableLook.h"

namespace projector::process {

ShiftRangeSimulation::ShiftRangeSimulation(Main& main, QWidget* parent)
    : QWidget(parent),
      m_main(main),
      m_chooseVertical(new process::ChooseVertical(main, this)),
      m_chooseHorizontal(new process::ChooseHorizontal(main, this)) {
    setFixedSize(theme::windowWidth, theme::windowHeight);

    auto* prompt =
        new QLabel(QStringLiteral("Which position of the lens is fixed by the installation?"), this);
    prompt->setGeometry(16, 64, 822, 28);
    prompt->setAlignment(Qt::AlignCenter);
    prompt->setFont(theme::font(theme::headingSize));
    QPalette pal = prompt->palette();
    pal.setColor(QPalette::WindowText, theme::ink);
    prompt->setPalette(pal);

    m_chooseVertical->setGeometry(67, 104, 340, 300);
    m_chooseHorizontal->setGeometry(447, 104, 340, 300);
    connect(m_chooseVertical, &process::FixedChoiceButton::chosen, this,
            &ShiftRangeSimulation::selectedFixedDirection);
    connect(m_chooseHorizontal, &process::FixedChoiceButton::chosen, this,
            &ShiftRangeSimulation::selectedFixedDirection);

    if (main.selectedModelLensList().empty()) {
        // Nothing to simulate: there is no first lens to start the position from.
        m_chooseVertical->setClickable(false);
        m_chooseHorizontal->setClickable(false);
        // m_noLensNotice stays null for a model that has lenses.
        m_noLensNotice = ui::makeNotice(QStringLiteral("noLensNotice"),
                                        QStringLiteral("This model has no lens to simulate."), this);
        m_noLensNotice->setGeometry(177, 230, 500, 40);
        return;
    }
    // Main has set fixedDirection anew on entering, which started the position afresh.
    selectedFixedDirection();
}

// Takes nothing from the signal, so fixedDirection must already hold the new choice when this
// runs. Where fixedAxisOf gives no axis, both buttons keep their look.
void ShiftRangeSimulation::selectedFixedDirection() {
    const std::optional<readout::FixedAxis> axis = fixedAxisOf(m_main.fixedDirection());
    if (axis == readout::FixedAxis::Vertical) {
        m_chooseVertical->setSelected(true);
        m_chooseHorizontal->setSelected(false);
    } else if (axis == readout::FixedAxis::Horizontal) {
        m_chooseHorizontal->setSelected(true);
        m_chooseVertical->setSelected(false);
    }
}

}  // namespace projector::process
