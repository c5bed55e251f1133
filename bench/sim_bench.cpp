// The simulation's hot path: the projection distance screen rebuilds the model on every change of
// its distance input and then reads each lens row. A full build plus read-out of a 64-lens model
// must stay well under 50 µs.
#include <benchmark/benchmark.h>

#include <string>

#include "projector/sim/CProjector.h"
#include "projector/sim/CScreen.h"
#include "projector/sim/NumberText.h"

namespace {

using projector::sim::CProjector;
using projector::sim::CScreen;

constexpr int kLensCount = 64;

void loadModel(CProjector& projector) {
    projector.InitProjector(1, 2, "BENCH", "p.png", "t.png", "f.png", "cat", "info", "0", 0, 0,
                            "16:9_SCREEN_MIN=60/16:9_SCREEN_MAX=300", true, true, 60, 300, "to");
    for (int id = 1; id <= kLensCount; ++id) {
        const double k = 1 + id * 0.01;
        const std::string extension = id % 4 == 0 ? "16:9_WIDE_SLOPE_M=" + std::to_string(0.03 * k) : "";
        projector.AddLens(id, "LENS-" + std::to_string(id), 0.0301 * k, -0.047, 0.0452 * k, -0.044, 1.185 * k,
                          -1.85, 1.7795 * k, -1.73, 123.5, "4.86", 4.86, 10, 20, 246.78, "9.72", 30, 40, 180,
                          "7.09", 50, 60, "95", "3.74", 1, 0, "", 0, 0, 60, -20, 25, -25, id % 16 == 0,
                          id % 8 != 0, id % 3 == 0 ? "mm" : "", "", id % 2 == 0, extension,
                          id % 5 == 0 ? "80" : "", id % 5 == 0 ? "250" : "");
    }
}

double readRow(const CProjector& p, int id, const std::string& unit, double size) {
    double sum = 0;
    sum += p.getThrowDistance(id, unit, "MIN");
    sum += p.getThrowDistance(id, unit, "MAX");
    sum += p.getThrowDistance(id, unit, "");
    sum += p.getVerticalLensShift(id, unit, "MIN");
    sum += p.getVerticalLensShift(id, unit, "MAX");
    sum += p.getHorizontalLensShift(id, unit, "MIN");
    sum += p.getHorizontalLensShift(id, unit, "MAX");
    sum += p.checkEnableScreen(id, size) ? 1 : 0;
    return sum;
}

void BM_BuildAndReadOut64Lenses(benchmark::State& state) {
    CScreen screen;
    screen.SetPanel(16, 10);
    screen.SetScreen(1, 16, 9);
    screen.SetImage(1, 16, 9);
    screen.Calc(200, "I", "D", "1");
    CProjector projector;
    loadModel(projector);
    projector.SetScreen(screen);
    projector.SetCellingCenterOfScreen(0.5, "M");
    const std::string unit = "M";
    const double size = screen.getScreenSize("I", "D", true);
    for (auto _ : state) {
        projector.Build();
        double sum = 0;
        for (int id = 1; id <= kLensCount; ++id) {
            sum += readRow(projector, id, unit, size);
        }
        std::string top = projector.getCeilingTopOfTheScreen(unit);
        std::string edge = projector.getCenterOfLensFromEdgeOfScreen(unit);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(top);
        benchmark::DoNotOptimize(edge);
    }
    state.SetItemsProcessed(state.iterations() * kLensCount);
}
BENCHMARK(BM_BuildAndReadOut64Lenses)->Unit(benchmark::kMicrosecond);

void BM_NumberText(benchmark::State& state) {
    const double values[] = {3.5649999999999995, 0.30000000000000004, 140, 0.00000015, -2.35,
                             211.81000000000003};
    for (auto _ : state) {
        for (const double v : values) {
            std::string text = projector::sim::numberText(v);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(BM_NumberText);

}  // namespace

BENCHMARK_MAIN();
