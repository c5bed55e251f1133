#pragma once

#include <QtTest/QTest>
#include <memory>
#include <string>

#include "Main.h"

namespace projector::testing {

// Waits until Main has read what it was reading (the catalogue, a model's drawings).
inline bool waitIdle(Main& main) {
    return QTest::qWaitFor([&main] { return !main.isBusy(); }, 5000);
}

// Leaves Main as the basic data screens do: the series' catalogue read, the model at `index` of the
// installation's list set up, and a 16:9 screen of `screenSize` inches with a 16:9 image handed to
// the projector. False when the catalogue is not read in time or there is no such model.
inline bool setUpWizardModel(Main& main, const std::string& howToUse, const std::string& series, int index,
                             double screenSize) {
    main.setHowToUse(howToUse);
    main.setSelectedModelSeries(series);
    main.goToInputBasicData();
    if (!waitIdle(main)) {
        return false;
    }
    const auto& models = howToUse == "Ceiling" ? main.ceilingProjectorXML() : main.floorProjectorXML();
    if (index < 0 || index >= static_cast<int>(models.size())) {
        return false;
    }
    main.setSelectedModelIndex(index);
    main.setProjectorID(models[static_cast<std::size_t>(index)].id());
    main.initProjector();
    if (!waitIdle(main)) {
        return false;
    }
    main.setScreenID(1);
    main.setImageAspect("16:9");
    main.setScreenAspect("16:9");
    main.setScreenSize(screenSize);
    main.initScreen();
    main.screenSizeCalculate();
    main.projector().SetScreen(main.screen());
    return true;
}

// Builds and shows a screen as the shell does: Main enters the process first (currentProcess, and
// what entering it does to the state), then the fresh screen.
template <class Screen>
std::unique_ptr<Screen> openScreen(Main& main, const std::string& process) {
    main.navigateTo(process);
    auto screen = std::make_unique<Screen>(main, nullptr);
    screen->show();
    return screen;
}

}  // namespace projector::testing
