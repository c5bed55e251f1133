#pragma once

#include "projector/ui/PaintedButton.h"

namespace projector {
class Main;
}

namespace projector::process {

// The button of the second basic data screen that opens the screen dimension window with the sizes
// entered at this moment. Clicks during a fade are ignored.
class DimensionButton : public ui::PaintedButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DimensionButton)

  public:
    DimensionButton(Main& main, QWidget* parent);

  protected:
    void paintArtwork(QPainter& painter) override;

  private:
    void openWindow();

    Main& m_main;
};

}  // namespace projector::process
