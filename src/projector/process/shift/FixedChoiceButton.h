#pragma once

#include <QString>
#include <string>

#include "projector/readout/Codes.h"
#include "projector/ui/PaintedButton.h"

namespace projector {
class Main;
}

namespace projector::process {

// The drawn choice buttons of the shift range simulation: a card with a pictogram of the position
// the user fixes and a caption. Each has four looks, picked when it is shown from the installation
// and the variant code: "ceiling", "floor", "ceiling-1", "floor-1" (under variant "1" vertical
// positions are taken from the image centre). Its `state` is "selected" (own colours, ignores the
// pointer) or "dimmed" (colours × 0.5, clickable). A click sets Main's fixedDirection and reports
// chosen(); the choice screen then re-highlights.
class FixedChoiceButton : public ui::PaintedButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FixedChoiceButton)
    Q_PROPERTY(QString look READ look)

  public:
    bool isChoice() const override { return true; }
    const QString& look() const { return m_look; }
    readout::FixedAxis axis() const { return m_axis; }
    void setSelected(bool selected);

  signals:
    void chosen();

  protected:
    // axis: the position a click fixes, which names the panel Next leads to.
    FixedChoiceButton(Main& main, readout::FixedAxis axis, const QString& name, QWidget* parent);
    void paintArtwork(QPainter& painter) override;
    QString artworkKey() const override {
        return (m_axis == readout::FixedAxis::Vertical ? QStringLiteral("vertical,")
                                                       : QStringLiteral("horizontal,")) +
               m_look;
    }

  private:
    Main& m_main;
    readout::FixedAxis m_axis;
    QString m_look;
    bool m_fromCentre = false;  // the vertical position is measured from the image centre
};

}  // namespace projector::process
