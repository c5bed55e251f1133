/*
 * Lets the user choose one of three length units and passes the choice on. The buttons are created
 * and redrawn by static functions that hold no state, so another selector can use them with its
 * own callback. In this widget a click leads to setSelectedUnit, which updates Main, then the
 * owner, then the buttons. A button's object name is the link between button and unit code, both
 * when it is clicked and when it is redrawn.
 */
#include "projector/ui/Unit.h"

#include <QPainter>

#include "Main.h"
#include "Navigation.h"
#include "projector/ui/LookButton.h"
#include "projector/ui/paint/ColorTransform.h"

namespace projector::ui {

namespace {
constexpr int buttonWidth = 64;
constexpr int buttonHeight = 32;
constexpr int buttonGap = 6;

// "meter" gives "M". The name must not be empty, since its first character is read unchecked.
std::string codeOf(const QString& name) {
    return std::string(1, static_cast<char>(name.at(0).toUpper().toLatin1()));
}

// A unit button: the chosen unit is filled in the accent, as every chosen control is, so it reads
// as chosen beside the dimmed two.
class UnitButton : public LookButton {
  public:
    using LookButton::LookButton;

  protected:
    void paintArtwork(QPainter& p) override {
        const bool chosen = state() == QLatin1String("selected");
        // The inset is half the pen's width of 1.5, so the outline is not cut off at the widget's
        // edge.
        const QRectF r = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
        p.setPen(QPen(tint(theme::accent), 1.5));
        p.setBrush(tint(chosen ? theme::accent : theme::panel));
        p.drawRoundedRect(r, 5, 5);
        p.setPen(tint(chosen ? theme::panel : theme::ink));
        QFont f = font();
        f.setBold(chosen);
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter, text());
    }
};
}  // namespace

Unit::Buttons Unit::createButtons(QWidget* parent, const std::function<void(const std::string&)>& onClick) {
    // Names and captions are separate because the code comes from the name; the caption can be
    // shortened to "m" freely.
    const char* names[3] = {"inch", "meter", "feet"};
    const char* captions[3] = {"inch", "m", "feet"};
    Buttons buttons{};
    for (int i = 0; i < 3; ++i) {
        LookButton* b =
            new UnitButton(QString::fromLatin1(names[i]), QString::fromLatin1(captions[i]), parent);
        // The buttons start at x = 0, 70 and 140, and the parent is then resized to 204 by 32 to
        // hold them exactly.
        b->setGeometry(i * (buttonWidth + buttonGap), 0, buttonWidth, buttonHeight);
        const std::string code = codeOf(b->objectName());
        // The callback and code are captured by value, so they outlive this call; with the parent
        // as context, the connection ends when the parent is destroyed.
        QObject::connect(b, &QAbstractButton::clicked, parent, [onClick, code] { onClick(code); });
        buttons[static_cast<std::size_t>(i)] = b;
    }
    parent->resize(3 * buttonWidth + 2 * buttonGap, buttonHeight);
    return buttons;
}

// A code that matches no button leaves all three dimmed.
void Unit::drawButtons(const Buttons& buttons, const std::string& code) {
    for (LookButton* b : buttons) {
        if (codeOf(b->objectName()) == code) {
            b->applyLook(QStringLiteral("selected"), paint::ColorTransform::identity(), false);
        } else {
            b->applyLook(QStringLiteral("dimmed"), paint::ColorTransform::dim(0.7), true);
        }
    }
}

Unit::Unit(Main& main, UnitOwner& owner, QWidget* parent) : QWidget(parent), m_main(main), m_owner(owner) {
    setObjectName(QStringLiteral("unit"));
    m_buttons = createButtons(this, [this](const std::string& code) { setSelectedUnit(code); });
    // The start unit is only read and shown: neither Main nor the owner is called during
    // construction.
    m_selectedUnit = m_main.currentProcess() == processName::ProjectionDistance ? m_main.selectedUnit()
                                                                                : m_main.fixedUnit();
    drawButtons(m_buttons, m_selectedUnit);
}

void Unit::setSelectedUnit(const std::string& code) {
    m_selectedUnit = code;
    m_main.changeUnit(code);
    m_owner.setSelectedUnit(code);
    drawButtons(m_buttons, m_selectedUnit);
}

}  // namespace projector::ui
