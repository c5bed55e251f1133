#include "projector/ui/Unit.h"

#include "Main.h"
#include "projector/ui/LookButton.h"

namespace projector::ui {

namespace {
constexpr int buttonWidth = 64;
constexpr int buttonHeight = 32;
constexpr int buttonGap = 6;
const std::string distanceProcess = "Projection Distance";
}  // namespace

Unit::Unit(Main& main, UnitOwner& owner, QWidget* parent) : QWidget(parent), m_main(main), m_owner(owner) {
    setObjectName(QStringLiteral("unit"));
    const char* names[3] = {"inch", "meter", "feet"};
    const char* captions[3] = {"inch", "m", "feet"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new LookButton(QString::fromLatin1(names[i]), QString::fromLatin1(captions[i]), this);
        b->setGeometry(i * (buttonWidth + buttonGap), 0, buttonWidth, buttonHeight);
        // The unit code is the first letter of the name in upper case.
        const std::string code(1, static_cast<char>(names[i][0] - 'a' + 'A'));
        connect(b, &QAbstractButton::clicked, this, [this, code] { setSelectedUnit(code); });
        m_buttons[i] = b;
    }
    resize(3 * buttonWidth + 2 * buttonGap, buttonHeight);
    m_selectedUnit = m_main.currentProcess() == distanceProcess ? m_main.selectedUnit() : m_main.fixedUnit();
    drawButtons();
}

void Unit::setSelectedUnit(const std::string& code) {
    m_selectedUnit = code;
    if (m_main.currentProcess() != distanceProcess) {
        m_main.setFixedUnit(code);
    } else {
        m_main.setSelectedUnit(code);  // also the fixed unit and the unit text
    }
    m_owner.setSelectedUnit(code);
    drawButtons();
}

void Unit::drawButtons() {
    for (LookButton* b : m_buttons) {
        const bool chosen = b->objectName().at(0).toUpper().toLatin1() == m_selectedUnit.c_str()[0] &&
                            m_selectedUnit.size() == 1;
        if (chosen) {
            b->setLook(QStringLiteral("selected"), theme::ColorTransform::identity(), false);
        } else {
            b->setLook(QStringLiteral("dimmed"), theme::ColorTransform::dim(0.7), true);
        }
    }
}

}  // namespace projector::ui
