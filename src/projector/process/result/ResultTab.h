#pragma once

#include <QString>

#include "projector/ui/PaintedButton.h"

namespace projector::process {

// One of the two tabs above the result area ("resultButton", "optionButton"). The active tab shows
// its own colours and ignores the pointer; the inactive one is drawn through the tab transform
// (x0.4 + 153) and is clickable. The screen decides the stacking: the active tab on top, the
// inactive one directly behind the result frame.
class ResultTab : public ui::PaintedButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultTab)

  public:
    bool isChoice() const override { return true; }
    static constexpr int tabWidth = 130;
    static constexpr int tabHeight = 26;

    ResultTab(const QString& name, const QString& text, QWidget* parent);

    void setActive(bool active);
    bool isActive() const { return !isEnabled(); }

  protected:
    void paintArtwork(QPainter& painter) override;
};

}  // namespace projector::process
