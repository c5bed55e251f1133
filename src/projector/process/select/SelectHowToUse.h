#pragma once

#include <QWidget>
#include <string_view>

namespace projector {
class Main;
}

namespace projector::process {
class InstallationButton;
}

namespace projector::process {

// "Select How To Use": ceiling or floor installation. The chosen type is shown in its own colours
// and cannot be pressed again; the other is dimmed and switches the installation. Next is offered
// once a type has been chosen: Main decides it on entering the screen and on every choice.
class SelectHowToUse : public QWidget {
    Q_OBJECT

  public:
    SelectHowToUse(Main& main, QWidget* parent);

    // Shows Main's howToUse on both buttons (Main decides Next and NextFlag).
    void selectedInstallation();

    process::InstallationButton* ceilingInstallation() const { return m_ceiling; }
    process::InstallationButton* floorInstallation() const { return m_floor; }

  private:
    void choose(std::string_view howToUse);

    Main& m_main;
    process::InstallationButton* m_ceiling = nullptr;
    process::InstallationButton* m_floor = nullptr;
};

}  // namespace projector::process
