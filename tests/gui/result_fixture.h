#pragma once

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <QtTest/QTest>
#include <memory>
#include <string>

#include "Main.h"
#include "projector/sim/NumberText.h"

namespace projector::testing {

// Main over the result fixture catalogue (tests/data/scenarios/result_fixture), left as the screens
// before the result screen leave it: a model set up, a 120-inch 16:9 screen, the installation
// distance given and the projector built, and the model's lenses offered.
struct ResultFixture {
    ResultFixture() : main(QStringLiteral(PLANNER_TEST_DATA_DIR "/scenarios/result_fixture")) {}
    ~ResultFixture() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Ceiling index (series "ZRN-20 Series"): 0 R-Shift, 1 R-Fixed3, 2 R-Ust6, 3 R-Spider, 4 R-Plain,
    // 5 R-Fixed4; floor: 0 R-ShiftFloor, 1 R-PlainFloor. Series "ZRN-10 Series": 0 (variant 3).
    bool setUp(const std::string& howToUse, int index, const std::string& series = "ZRN-20 Series",
               const std::string& unit = "M") {
        main.setHowToUse(howToUse);
        main.setSelectedModelSeries(series);
        main.goToInputBasicData();
        if (!waitIdle()) {
            return false;
        }
        const auto& models = howToUse == "Ceiling" ? main.ceilingProjectorXML() : main.floorProjectorXML();
        if (index < 0 || index >= static_cast<int>(models.size())) {
            return false;
        }
        main.setSelectedModelIndex(index);
        main.setProjectorID(models[static_cast<std::size_t>(index)].id());
        main.initProjector();
        if (!waitIdle()) {
            return false;
        }
        main.setScreenID(1);
        main.setImageAspect("16:9");
        main.setScreenAspect("16:9");
        main.setScreenSize(120);
        main.initScreen();
        main.screenSizeCalculate();
        main.projector().SetScreen(main.screen());
        main.setSelectedUnit(unit);
        if (howToUse == "Ceiling") {
            main.projector().SetCellingCenterOfScreen(0.5, "M");
        } else {
            main.projector().SetFloorBottomOfScreen(0.5, "M");
        }
        main.projector().SetDistanceFromCeiling(1.2, "M");
        main.projector().SetCenterPosition(0.1, "M");
        main.projector().Build();
        main.setAvailableLensList(main.selectedModelLensList());
        return true;
    }

    bool waitIdle() {
        return QTest::qWaitFor([this] { return !main.isBusy(); }, 5000);
    }

    template <class Screen>
    std::unique_ptr<Screen> open(const std::string& process) {
        main.setCurrentProcess(process);
        auto screen = std::make_unique<Screen>(main, nullptr);
        screen->show();
        return screen;
    }

    std::string text(double v) const { return sim::numberText(v); }

    Main main;
};

}  // namespace projector::testing
