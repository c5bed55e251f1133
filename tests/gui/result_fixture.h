#pragma once

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <QtTest/QTest>
#include <memory>
#include <string>

#include "Main.h"
#include "wizard_setup.h"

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
        if (!setUpWizardModel(main, howToUse, series, index, 120)) {
            return false;
        }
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

    template <class Screen>
    std::unique_ptr<Screen> open(const std::string& process) {
        return openScreen<Screen>(main, process);
    }

    Main main;
};

}  // namespace projector::testing
