#include "projector/process/select/SelectHowToUse.h"

#include "Main.h"
#include "projector/process/select/InstallationButton.h"
#include "projector/process/select/ScreenPrompt.h"
#include "projector/ui/Theme.h"

namespace projector::process {

namespace {
constexpr int cardWidth = 320;
constexpr int cardHeight = 292;
constexpr int cardTop = 116;
constexpr int cardGap = 40;
}  // namespace

SelectHowToUse::SelectHowToUse(Main& main, QWidget* parent) : QWidget(parent), m_main(main) {
    setFixedSize(ui::theme::windowWidth, ui::theme::windowHeight);

    ui::makeScreenPrompt(QStringLiteral("How will the projector be installed?"), this);

    const int left = (ui::theme::windowWidth - 2 * cardWidth - cardGap) / 2;
    m_ceiling = new ui::CellingInstallation(this);
    m_ceiling->setGeometry(left, cardTop, cardWidth, cardHeight);
    m_floor = new ui::FloorInstallation(this);
    m_floor->setGeometry(left + cardWidth + cardGap, cardTop, cardWidth, cardHeight);

    connect(m_ceiling, &QAbstractButton::clicked, this, [this] { choose("Ceiling"); });
    connect(m_floor, &QAbstractButton::clicked, this, [this] { choose("Floor"); });

    selectedInstallation();
}

void SelectHowToUse::selectedInstallation() {
    const std::string& howToUse = m_main.howToUse();
    const bool ceiling = howToUse == "Ceiling";
    const bool floor = howToUse == "Floor";
    ceiling ? m_ceiling->showChosen() : m_ceiling->showDimmed();
    floor ? m_floor->showChosen() : m_floor->showDimmed();
    if (ceiling || floor) {
        m_main.showNext();
        m_main.setNextFlag(true);
    } else {
        m_main.hideNext();
        m_main.setNextFlag(false);
    }
}

void SelectHowToUse::choose(const char* howToUse) {
    m_main.setHowToUse(howToUse);
    // A new installation type means another model list, so the earlier model and aspect picks no
    // longer point at anything meaningful.
    m_main.setSelectedModelIndex(0);
    m_main.setSelectedImageAspectIndex(0);
    m_main.setSelectedScreenAspectIndex(0);
    selectedInstallation();
}

}  // namespace projector::process
