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
#include "projector/process/shift/InputTheHorizontalPosition.h"
#include "projector/process/shift/ShiftRangeSimulation.h"
#include "projector/sim/NumberText.h"
#include "projector/ui/NumericInput.h"
#include "projector/ui/ShiftEnvelope.h"
#include "projector/ui/TableLook.h"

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

// Main with the shipped model set up as the basic data screens leave it, at the projection distance
// screen; false when it cannot be.
bool setUpShipped(projector::Main& main, const ShippedModel& m) {
    const auto idle = [&] { return QTest::qWaitFor([&] { return !main.isBusy(); }, 5000); };
    main.setHowToUse(m.ceiling ? "Ceiling" : "Floor");
    main.setSelectedModelSeries(m.series);
    main.goToInputBasicData();
    if (!idle()) {
        return false;
    }
    const auto& list = m.ceiling ? main.ceilingProjectorXML() : main.floorProjectorXML();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].id() == m.id) {
            main.setSelectedModelIndex(static_cast<int>(i));
        }
    }
    main.setCurrentProcess("Input Basic Data 1");
    { projector::process::InputBasicData1 screen(main, nullptr); }
    if (!idle()) {
        return false;
    }
    main.setCurrentProcess("Input Basic Data 2");
    { projector::process::InputBasicData2 screen(main, nullptr); }
    main.setCurrentProcess("Projection Distance");
    { projector::process::ProjectionDistance screen(main, nullptr); }
    return true;
}

// The envelope of every row agrees with the row: reachable exactly when the row is not "NA", and its
// reachable segment is the row's available range.
template <class Panel>
void expectEnvelopeAgreesWithTable(projector::Main& main, const char* process, const char* direction) {
    SCOPED_TRACE(process);
    main.setCurrentProcess("Shift Range Simulation");
    main.setFixedDirection(direction);
    main.setCurrentProcess(process);
    Panel panel(main, nullptr);
    auto* input = panel.template findChild<projector::ui::NumericInput*>();
    ASSERT_NE(input, nullptr);
    auto* table = panel.table();
    const std::string start = projector::sim::numberText(panel.fixedDistance());
    // The starting position, both ends of the first lens's range and a place beyond every lens.
    std::vector<std::string> positions{start, "99"};
    if (table->rowCount() > 0) {
        emit table->rowPicked(0);
        const auto& f = panel.shiftEnvelope()->figures();
        const bool vertical = std::string(direction) == "Fixed Vertical";
        for (double end : {vertical ? f.vLow : f.hLow, vertical ? f.vHigh : f.hHigh}) {
            positions.push_back(projector::sim::numberText(end));
        }
    }
    for (const std::string& position : positions) {
        input->setText(QString::fromStdString(position));
        for (int row = 0; row < table->rowCount(); ++row) {
            SCOPED_TRACE(position + " row " + std::to_string(row));
            emit table->rowPicked(row);
            ASSERT_EQ(panel.envelopeRow(), row);
            const auto& f = panel.shiftEnvelope()->figures();
            const std::string available = table->item(row)->availableValueText();
            EXPECT_EQ(f.lens.toStdString(), table->item(row)->lensText());
            EXPECT_EQ(f.reachable, available != "NA");
            if (f.reachable && f.hasShift) {
                EXPECT_EQ(projector::ui::rangeText(f.reachLow, f.reachHigh), available);
                EXPECT_GE(f.headroom, 0);
            }
        }
    }
}

TEST(ShiftEnvelope, ReachableSegmentAgreesWithTheTableForEveryLensOfEveryShippedModel) {
    int walked = 0;
    for (const ShippedModel& m : shippedModels()) {
        SCOPED_TRACE(m.id);
        projector::Main main(QStringLiteral(PLANNER_SOURCE_DIR "/data"));
        ASSERT_TRUE(setUpShipped(main, m));
        if (!main.enableShiftSim()) {
            continue;
        }
        expectEnvelopeAgreesWithTable<projector::process::EnterDistanceFromCeiling>(main, "Fixed Vertical",
                                                                                    "Fixed Vertical");
        expectEnvelopeAgreesWithTable<projector::process::InputTheHorizontalPosition>(
            main, "Fixed Horizontal", "Fixed Horizontal");
        ++walked;

        // The result screen shows the envelope of each lens picked, with the sideways range it reports.
        main.setCurrentProcess("Shift Range Simulation");
        main.setFixedDirection("Fixed Vertical");
        main.setCurrentProcess("Fixed Vertical");
        { projector::process::EnterDistanceFromCeiling panel(main, nullptr); }
        main.setCurrentProcess("Simulatino Result");
        projector::process::SimulatinoResult result(main, nullptr);
        for (const auto& lens : main.availableLensList()) {
            result.setSelectedLensID(lens.id());
            if (!main.projector().getEnableLensShift(lens.id())) {
                continue;
            }
            const auto* envelope = result.shiftEnvelope();
            if (lens.text("model") == "ZRNL-7150") {
                // The folded lens's height is its own figure, not a position on the shift area.
                EXPECT_EQ(envelope->state().toStdString(), "ZRNL-7150: no fixed position");
                continue;
            }
            EXPECT_EQ(envelope->state().toStdString(), lens.text("model") + ": reachable");
            const auto& f = envelope->figures();
            EXPECT_EQ(projector::ui::rangeText(f.reachLow, f.reachHigh) + " " + main.unitString(),
                      result.resultView()->texts().CenterToCenterText);
        }
    }
    EXPECT_GT(walked, 10);
}

}  // namespace
