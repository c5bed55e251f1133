#pragma once

#include <QObject>
#include <QWidget>

namespace projector::ui {

class PaintedButton;

// The keyboard on a group of exclusive buttons: the choice buttons (units, sizes, fits,
// installations, fixed directions, result tabs) that share one parent. As in a group of radio
// buttons, the arrow keys move the choice within the group, and the chosen button keeps the
// keyboard after a choice, so Tab leads on from it.
//
// A chosen button ignores the pointer by being disabled, and Qt takes the focus off a disabled
// widget. So the group's parent holds the focus on behalf of the chosen button: the focus ring is
// drawn around the chosen button, assistive technology is told that it has the focus, the arrows
// move the choice, Tab and Shift+Tab go on from the chosen button, and Enter and Space do nothing.
// The hold ends when the focus leaves the parent.
class ChoiceFocus : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChoiceFocus)

  public:
    // Tells when a held focus moves to another button without the focus widget changing.
    static ChoiceFocus& instance();

    // Called as `chosen` is made unclickable: when it, or its group on its behalf, has the focus,
    // the group's parent takes (or keeps) the focus for it.
    static void keepOn(PaintedButton& chosen);
    // The button that the focused widget holds the focus for, or null.
    static PaintedButton* heldBy(const QWidget* focused);
    // An arrow key on a choice of a group, or on the group holding the focus for it: chooses the
    // neighbour in the group (left or up: the one before; right or down: the one after; around at
    // the ends), passing over the buttons that are not offered. False for any other key.
    static bool moveChoice(PaintedButton& from, int key);

  signals:
    void moved();

  private:
    ChoiceFocus() = default;
};

}  // namespace projector::ui
