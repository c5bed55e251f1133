// Building a screen changes nothing: Main prepares the state when a process is entered, and the
// screen only shows it. Every shipped model is walked through Main alone to every process it
// reaches, and the screen of each process is built there; the state report is the same before and
// after, also once the events the building posted have run.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include "Main.h"
#include "MainState.h"
#include "Navigation.h"
#include "projector/readout/Codes.h"
#include "projector/readout/LensReadout.h"
#include "projector/shell/ProcessFactory.h"
#include "shipped_models.h"

namespace projector::testing {
namespace {

bool waitIdle(const Main& main) {
    return QTest::qWaitFor([&main] { return !main.isBusy(); }, 10000);
}

// The state report, and the screen's sizes as the model holds them (a recomputation the report
// does not show).
QString stateOf(const Main& main) {
    const readout::LensReadout readout = main.readout();
    QString sizes;
    for (const char* direction :
         {readout::sizeDirection::diagonal, readout::sizeDirection::width, readout::sizeDirection::height}) {
        sizes += QLatin1Char(' ') + QString::number(readout.screenSize("I", direction), 'g', 17);
    }
    return drive::mainState(main).toJson() + sizes;
}

// Builds the screen of the process Main shows and fails when the state report changed.
void expectBuildingChangesNothing(Main& main) {
    ASSERT_TRUE(waitIdle(main));
    const std::string process = main.currentProcess();
    SCOPED_TRACE(process);
    const QString before = stateOf(main);
    {
        QWidget window;
        QWidget* screen = shell::createProcessScreen(process, main, &window);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(stateOf(main), before) << "building the screen";
        EXPECT_FALSE(main.isBusy()) << "building the screen started a load";
        QCoreApplication::processEvents();
        EXPECT_FALSE(main.isBusy());
        EXPECT_EQ(stateOf(main), before) << "the events the building posted";
    }
    EXPECT_EQ(main.currentProcess(), process);
}

class ScreenBuild : public ::testing::TestWithParam<ShippedModel> {};

TEST_P(ScreenBuild, LeavesMainAsItWasOnEveryProcessOfTheWalk) {
    const ShippedModel& model = GetParam();
    Main main(QStringLiteral(PLANNER_SOURCE_DIR "/data"));
    main.start();
    expectBuildingChangesNothing(main);
    main.chooseInstallation(model.ceiling ? installation::Ceiling : installation::Floor);
    expectBuildingChangesNothing(main);
    main.next();
    expectBuildingChangesNothing(main);
    main.chooseSeries(model.series);
    ASSERT_TRUE(waitIdle(main));
    ASSERT_EQ(main.currentProcess(), processName::InputBasicData1);
    expectBuildingChangesNothing(main);
    main.chooseModel(model.index);
    ASSERT_EQ(main.projectorID(), model.id);
    expectBuildingChangesNothing(main);

    const std::string_view onward[] = {processName::InputBasicData2, processName::ProjectionDistance};
    for (const std::string_view process : onward) {
        main.next();
        ASSERT_EQ(main.currentProcess(), process);
        expectBuildingChangesNothing(main);
    }
    if (main.enableShiftSim()) {
        for (const std::string_view direction : {processName::FixedVertical, processName::FixedHorizontal}) {
            main.navigateTo(std::string(processName::ShiftRangeSimulation));
            expectBuildingChangesNothing(main);
            main.chooseFixedDirection(std::string(direction));
            expectBuildingChangesNothing(main);
            main.next();
            if (main.currentProcess() != direction) {
                ASSERT_TRUE(main.selectedModelLensList().empty()) << "only a model without lenses stays";
                return;
            }
            expectBuildingChangesNothing(main);
        }
    }
    if (!main.isNextShown()) {
        return;  // no lens to show a result for
    }
    main.next();
    ASSERT_EQ(main.currentProcess(), processName::SimulatinoResult);
    expectBuildingChangesNothing(main);
    main.next();
    ASSERT_EQ(main.currentProcess(), processName::SimulatinoResultList);
    expectBuildingChangesNothing(main);
    // Back to the first basic data screen, which keeps the choices of the visit before.
    main.navigateTo(std::string(processName::InputBasicData1));
    expectBuildingChangesNothing(main);
}

INSTANTIATE_TEST_SUITE_P(ShippedModels, ScreenBuild, ::testing::ValuesIn(shippedModels()),
                         [](const auto& info) { return std::to_string(info.param.id); });

}  // namespace
}  // namespace projector::testing
