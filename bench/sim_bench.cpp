// The simulation's hot path: the projection distance screen rebuilds the model on every change of
// its distance input and then reads each lens row. A full build plus read-out of a 64-lens model is
// measured against its floor, a bare loop doing the same arithmetic (about 40 flops a lens) on plain
// arrays, in the same run; the ratio should stay within 10.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "PairedRuns.h"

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

// The model of the projection distance screen: a 200 inch 16:9 screen on a 16:10 panel, the
// projector 0.5 m below the ceiling.
struct Model {
    CScreen screen;
    CProjector projector;
    const std::string unit = "M";
    double size = 0;

    Model() {
        screen.SetPanel(16, 10);
        screen.SetScreen(1, 16, 9);
        screen.SetImage(1, 16, 9);
        screen.Calc(200, "I", "D", "1");
        loadModel(projector);
        projector.SetScreen(screen);
        projector.SetCellingCenterOfScreen(0.5, "M");
        size = screen.getScreenSize("I", "D", true);
    }

    // One recompute and every figure the screen shows.
    void buildAndReadOut() {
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
};

// The floor: the arithmetic of a lens row in plain doubles, with nothing looked up, converted or
// stored: the throw-distance line at both ends, the vertical and horizontal shift ranges, the
// available ranges at the fixed positions, and a rounding of each shown figure.
struct BareLens {
    double wideSlope, wideIntercept, teleSlope, teleIntercept, up, down, right, left;
};

std::vector<BareLens> bareLenses() {
    std::vector<BareLens> lenses;
    for (int id = 1; id <= kLensCount; ++id) {
        const double k = 1 + id * 0.01;
        lenses.push_back({0.0301 * k, -0.047, 0.0452 * k, -0.044, 0.6, -0.2, 0.25, -0.25});
    }
    return lenses;
}

inline double shown(double v) {
    return std::floor(std::fabs(v) * 100) / 100;
}

double bareRows(const std::vector<BareLens>& lenses, double diagonal, double height, double width,
                double centre, double fixedV, double fixedH) {
    double sum = 0;
    for (const BareLens& l : lenses) {
        const double wide = diagonal * l.wideSlope + l.wideIntercept;
        const double tele = diagonal * l.teleSlope + l.teleIntercept;
        const double up = l.up * height;
        const double down = std::fabs(l.down * height);
        const double right = l.right * width;
        const double left = l.left * width;
        const double fixV = std::fabs(centre - fixedV);
        const double half = std::fabs((up - fixV) * (right / up));
        const double upLeft = (-up / right) * fixedH + up;
        const double downLeft = (down / left) * fixedH + down;
        sum += shown(wide) + shown(tele) + shown(centre - up) + shown(centre + down) + shown(left) +
               shown(right) + shown(half) + shown(centre - upLeft) + shown(centre + downLeft);
    }
    return sum;
}

void BM_BuildAndReadOut64Lenses(benchmark::State& state) {
    Model model;
    for (auto _ : state) {
        model.buildAndReadOut();
    }
    state.SetItemsProcessed(state.iterations() * kLensCount);
}
BENCHMARK(BM_BuildAndReadOut64Lenses)->Unit(benchmark::kMicrosecond);

void reportBuildAndReadOut() {
    Model model;
    const std::vector<BareLens> lenses = bareLenses();
    volatile double diagonal = 200;
    const bench::PairedResult result =
        bench::pairedRuns([&] { model.buildAndReadOut(); },
                          [&] {
                              double sum = bareRows(lenses, diagonal, 2.49, 4.43, 1.745, 1.0, 0.2);
                              benchmark::DoNotOptimize(sum);
                          },
                          31, 200);
    bench::report("Build and read-out of a 64-lens model", result, 10, "a bare loop of the same arithmetic");
}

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

void BM_RoundUp(benchmark::State& state) {
    const double values[] = {3.5649999999999995, 0.30000000000000004, 140.35000000000002, 0.00000015, -2.35,
                             211.81000000000003};
    for (auto _ : state) {
        for (const double v : values) {
            benchmark::DoNotOptimize(projector::sim::CProjector::RoundUp(v, 2));
        }
    }
    state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(BM_RoundUp);

}  // namespace

int main(int argc, char** argv) {
    bool paired = true;
    if (const auto status = bench::runRegisteredBenchmarks(argc, argv, paired)) {
        return *status;
    }
    if (!paired) {
        return 0;
    }
    reportBuildAndReadOut();
    return 0;
}
