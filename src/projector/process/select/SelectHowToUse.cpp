/*
 * Shows the two installation cards and keeps them in step with Main, which holds the choice. A
 * press goes through choose to Main, and the cards are then set from Main's value, not from the
 * press itself.
 */
#include "projector/process/select/SelectHowToUse.h"

#include "Main.h"
#include "projector/process/select/InstallationButton.h"
#include "projector/process/select/ScreenPrompt.h"
#include "projector/theme/Theme.h"

namespace projector::process {

namespace {
constexpr int cardWidth = 320;
constexpr int cardHeight = 292;
constexpr int cardTop = 116;
constexpr int cardGap = 40;
}  // namespace

SelectHowToUse::SelectHowToUse(Main& main, QWidget* parent) : QWidget(parent), m_main(main) {
    setFixedSize(theme::windowWidth, theme::windowHeight);

    process::makeScreenPrompt(QStringLiteral("How will the projector be installed?"), this);

    // The two cards and their gap take 2 * 320 + 40 = 680, and the rest of the width is split
    // evenly on both sides.
    const int left = (theme::windowWidth - 2 * cardWidth - cardGap) / 2;
    m_ceiling = new process::CellingInstallation(this);
    m_ceiling->setGeometry(left, cardTop, cardWidth, cardHeight);
    m_floor = new process::FloorInstallation(this);
    m_floor->setGeometry(left + cardWidth + cardGap, cardTop, cardWidth, cardHeight);

    connect(m_ceiling, &QAbstractButton::clicked, this, [this] { choose(installation::Ceiling); });
    connect(m_floor, &QAbstractButton::clicked, this, [this] { choose(installation::Floor); });

    // Needs both cards, so it comes after they are made.
    selectedInstallation();
}

void SelectHowToUse::selectedInstallation() {
    // Main has decided Next; the screen shows the choice.
    const std::string& howToUse = m_main.howToUse();
    // Each card is compared on its own, so a value that matches neither type leaves both dimmed
    // and clickable.
    howToUse == installation::Ceiling ? m_ceiling->showChosen() : m_ceiling->showDimmed();
    howToUse == installation::Floor ? m_floor->showChosen() : m_floor->showDimmed();
}

void SelectHowToUse::choose(std::string_view howToUse) {
    // Main must take the choice first, or the cards would be set from the previous value.
    m_main.chooseInstallation(howToUse);
    selectedInstallation();
}

}  // namespace projector::process
