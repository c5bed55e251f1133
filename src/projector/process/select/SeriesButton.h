#pragma once

#include <QString>

#include "projector/ui/PaintedButton.h"

namespace projector::process {

// A drawn card for one projector series on "Select Projector Series"; its object name and text are
// the series text. Three looks: "enabled" (the first look), "off" (a quieter card, still clickable)
// and "disabled" (the second look: pale, with a note that the series is for floor installation, not
// clickable). It is clickable with the hand cursor from the start.
class SeriesButton : public ui::PaintedButton {
    Q_OBJECT

  public:
    explicit SeriesButton(const QString& series, QWidget* parent = nullptr);

    QString series() const { return text(); }

    void useFirstLook();
    void useOffLook();
    void useSecondLook();

  protected:
    void paintArtwork(QPainter& painter) override;
};

}  // namespace projector::process
