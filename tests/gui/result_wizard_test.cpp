// The shipped catalogue end to end: every model has a wizard scenario, and for every model the
// projection distance screen, the result screen and the result list agree on the chosen lens.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTest>
#include <pugixml.hpp>

#include "Main.h"
#include "projector/process/basic/InputBasicData1.h"
#include "projector/process/basic/InputBasicData2.h"
#include "projector/process/distance/ProjectionDistance.h"
#include "projector/process/result/SimulatinoResult.h"
#include "projector/process/result/SimulationResultList.h"
#include "projector/process/shift/EnterDistanceFromCeiling.h"
#include "projector/process/shift/ShiftRangeSimulation.h"

namespace {

struct ShippedModel {
    int id;
    bool ceiling;
    std::string series;
};

std::vector<ShippedModel> shippedModels() {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(PLANNER_SOURCE_DIR "/data/xml/projector.xml"));
    std::vector<ShippedModel> out;
    for (auto m : doc.child("catalogue").child("projector_info").children("projector")) {
        out.push_back({m.attribute("id").as_int(), std::string(m.attribute("type").value()) == "2",
                       m.attribute("model_type").value()});
    }
    return out;
}

TEST(ResultWizardScenarios, EveryShippedModelHasOne) {
    const auto models = shippedModels();
    ASSERT_FALSE(models.empty());
    for (const ShippedModel& m : models) {
        const QString path = QStringLiteral(PLANNER_SOURCE_DIR "/tests/scenarios/wizard_%1.drive").arg(m.id);
        EXPECT_TRUE(QFileInfo::exists(path))
            << "model " << m.id << " has no wizard scenario; run tools/scenario-gen/scenario-gen.py";
    }
}

TEST(ResultWizard, DistanceScreenResultScreenAndListAgreeForEveryShippedModel) {
    for (const ShippedModel& m : shippedModels()) {
        SCOPED_TRACE(m.id);
        projector::Main main(QStringLiteral(PLANNER_SOURCE_DIR "/data"));
        const auto idle = [&] { return QTest::qWaitFor([&] { return !main.isBusy(); }, 5000); };
        main.setHowToUse(m.ceiling ? "Ceiling" : "Floor");
        main.setSelectedModelSeries(m.series);
        main.goToInputBasicData();
        ASSERT_TRUE(idle());
        const auto& list = m.ceiling ? main.ceilingProjectorXML() : main.floorProjectorXML();
        int index = -1;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].id() == m.id) {
                index = static_cast<int>(i);
            }
        }
        ASSERT_GE(index, 0);
        main.setSelectedModelIndex(index);
        main.setCurrentProcess("Input Basic Data 1");
        { projector::process::InputBasicData1 screen(main, nullptr); }
        ASSERT_TRUE(idle());
        main.setCurrentProcess("Input Basic Data 2");
        { projector::process::InputBasicData2 screen(main, nullptr); }
        main.setNextFlag(true);
        main.showNext();
        main.next();
        ASSERT_EQ(main.currentProcess(), "Projection Distance");
        std::string distance;
        {
            projector::process::ProjectionDistance screen(main, nullptr);
            const auto rows = screen.getDataVector();
            const auto& lenses = main.selectedModelLensList();
            if (main.enableShiftSim()) {
                main.setCurrentProcess("Fixed Vertical");
                projector::process::EnterDistanceFromCeiling panel(main, nullptr);
            }
            for (std::size_t i = 0; i < lenses.size(); ++i) {
                if (lenses[i].id() == main.selectedLensID()) {
                    distance = rows[i].distance;
                }
            }
        }
        if (distance.empty() || distance == "NA") {
            continue;  // no usable lens at the default size: nothing to compare
        }
        main.setCurrentProcess("Simulatino Result");
        projector::process::SimulatinoResult result(main, nullptr);
        EXPECT_EQ(result.resultView()->texts().projectionDistanceText, distance + " " + main.unitString());
        main.setCurrentProcess("Simulatino Result List");
        projector::process::SimulationResultList summary(main, nullptr);
        const auto calc = summary.getCalclationResultData();
        ASSERT_FALSE(calc.empty());
        EXPECT_EQ(std::get<std::string>(calc.front().data), distance + main.unitString());
        for (const auto& row : calc) {
            if (const auto* text = std::get_if<std::string>(&row.data)) {
                EXPECT_EQ(text->find("NaN"), std::string::npos) << row.label;
            }
        }
    }
}

}  // namespace
