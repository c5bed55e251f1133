#pragma once

#include <QString>
#include <string>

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
    const std::string& direction() const { return m_direction; }
    void setSelected(bool selected);

  signals:
    void chosen();

  protected:
    // direction: "Fixed Vertical" or "Fixed Horizontal".
    FixedChoiceButton(Main& main, const std::string& direction, const QString& name, QWidget* parent);
    void paintArtwork(QPainter& painter) override;
    QString artworkKey() const override {
        return QString::fromStdString(m_direction) + QLatin1Char(',') + m_look;
    }

  private:
    Main& m_main;
    std::string m_direction;
    QString m_look;
};

}  // namespace projector::process
