// The shipped catalogue end to end: every model has a wizard scenario, and the shift envelope of every
// lens agrees with its table row. What each screen shows for every model is checked by the full walk.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTest>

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
#include "shipped_models.h"

namespace {

using projector::testing::ShippedModel;
using projector::testing::shippedModels;

TEST(ResultWizardScenarios, EveryShippedModelHasOne) {
    const auto models = shippedModels();
    ASSERT_FALSE(models.empty());
    for (const ShippedModel& m : models) {
        const QString path = QStringLiteral(PLANNER_SOURCE_DIR "/tests/scenarios/wizard_%1.drive").arg(m.id);
        EXPECT_TRUE(QFileInfo::exists(path))
            << "model " << m.id << " has no wizard scenario; run tools/scenario-gen/scenario-gen.py";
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
    main.navigateTo("Input Basic Data 1");
    { projector::process::InputBasicData1 screen(main, nullptr); }
    if (!idle()) {
        return false;
    }
    main.navigateTo("Input Basic Data 2");
    { projector::process::InputBasicData2 screen(main, nullptr); }
    main.setNextFlag(true);
    main.showNext();
    main.next();  // the screen computed and handed to the projector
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
    main.navigateTo(process);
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
            EXPECT_EQ(f.lens, table->item(row)->lensText());
            EXPECT_EQ(f.reachable, available != "NA");
            if (f.reachable && f.hasShift) {
                EXPECT_EQ(projector::readout::LensReadout::rangeText(f.reachLow, f.reachHigh), available);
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
        main.navigateTo("Fixed Vertical");
        { projector::process::EnterDistanceFromCeiling panel(main, nullptr); }
        main.navigateTo("Simulatino Result");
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
            EXPECT_EQ(
                projector::readout::LensReadout::rangeText(f.reachLow, f.reachHigh) + " " + main.unitString(),
                result.resultView()->texts().CenterToCenterText);
        }
    }
    EXPECT_GT(walked, 10);
}

}  // namespace
