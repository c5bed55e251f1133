#pragma once

#include "projector/ui/PaintedButton.h"

namespace projector::process {

// A drawn card for one installation type: a line drawing of the installation over its caption. It
// has the two looks of the installation choice: "selected" in its own colours, and "dimmed", every
// colour multiplied by 0.5.
class InstallationButton : public ui::PaintedButton {
    Q_OBJECT

  public:
    bool isChoice() const override { return true; }
    InstallationButton(const QString& caption, QWidget* parent);

    // The chosen look: own colours, no reaction to the pointer.
    void showChosen();
    // The dimmed look: colours x0.5, clickable with the hand cursor.
    void showDimmed();

  protected:
    void paintArtwork(QPainter& painter) override;
    // The drawing inside `area`, colours through tint().
    virtual void paintInstallation(QPainter& painter, const QRectF& area) = 0;
};

// The ceiling installation: a projector hung upside down from the ceiling, throwing onto a screen.
class CellingInstallation : public InstallationButton {
    Q_OBJECT

  public:
    explicit CellingInstallation(QWidget* parent = nullptr);

  protected:
    void paintInstallation(QPainter& painter, const QRectF& area) override;
};

// The floor installation: a projector standing on a low table, throwing up onto a screen.
class FloorInstallation : public InstallationButton {
    Q_OBJECT

  public:
    explicit FloorInstallation(QWidget* parent = nullptr);

  protected:
    void paintInstallation(QPainter& painter, const QRectF& area) override;
};

}  // namespace projector::process
