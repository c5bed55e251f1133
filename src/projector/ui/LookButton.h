#pragma once

#include <QString>

#include "projector/ui/PaintedButton.h"

namespace projector::ui {

// A drawn button of the selectors on the basic data screens (units, dimensions, fit): the chosen
// button shows its own colours and ignores the pointer, the others are dimmed by a colour multiply
// and clickable. The default artwork is a framed caption; selectors with drawings override
// paintArtwork and paint through tint().
class LookButton : public PaintedButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LookButton)

  public:
    bool isChoice() const override { return true; }
    LookButton(const QString& name, const QString& caption, QWidget* parent);

    // The look's name (the driver's `state`), its transform, and whether the button takes the pointer.
    void applyLook(const QString& state, paint::ColorTransform transform, bool clickable);

  protected:
    void paintArtwork(QPainter& painter) override;
    bool showsPointerFeedback() const override { return false; }
    // Called after every change of look, for parts drawn outside the artwork (text fields).
    virtual void lookApplied() {}
};

}  // namespace projector::ui
