#pragma once

#include <QString>

#include "projector/ui/PaintedButton.h"

namespace projector::process {

// A drawn card for one projector series on "Select Projector Series"; its object name and text are
// the series text. Three looks: "enabled" (the first look), "off" (a quieter card that works like
// the first: a light stripe and a name of regular weight, and an accessible description that says
// so) and "disabled" (the second look: pale, with a note that the series is for floor installation,
// not clickable; its tooltip and description say why). It is clickable with the hand cursor from
// the start.
class SeriesButton : public ui::PaintedButton {
    Q_OBJECT

  public:
    explicit SeriesButton(const QString& series, QWidget* parent = nullptr);

    QString series() const { return text(); }

    void useFirstLook();
    void useOffLook();
    void useSecondLook();

    // What the quieter look means, as a screen reader says it.
    static QString offDescription();
    // Why the second look is out of use, as its tooltip and description say.
    static QString floorOnlyReason();

  protected:
    void paintArtwork(QPainter& painter) override;
};

}  // namespace projector::process
