// How the series pick grows with the catalogue: Main reads the file, builds the floor and ceiling
// model lists of the series and the screen entries, and sets up the first model with its aspect
// lists, on synthetic catalogues of 1,000 to 100,000 models. The time a model should stay the same
// from the smallest to the largest; the output ends with that growth as a ratio and with the largest
// catalogue whose series pick stays under 100 ms on this machine.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "CatalogueSynth.h"
#include "Main.h"
#include "PairedRuns.h"

namespace {

constexpr double kBudgetMs = 100;

bool writeCatalogue(const QString& root, int models) {
    if (!QDir(root).mkpath(QStringLiteral("xml"))) {
        return false;
    }
    QFile file(QDir(root).filePath(QStringLiteral("xml/projector.xml")));
    const std::string text = projector::synth::synthesizeCatalogue(models);
    return file.open(QIODevice::WriteOnly) &&
           file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
}

// One series pick, in milliseconds: the series button's work up to the model set-up.
double seriesPick(const QString& root) {
    projector::Main main(root);
    main.setHowToUse("Floor");
    main.setSelectedModelSeries("ZRN-10 Series");
    const auto start = std::chrono::steady_clock::now();
    main.goToInputBasicData();
    QElapsedTimer waited;
    waited.start();
    while (main.isBusy() && waited.elapsed() < 60000) {
        QCoreApplication::processEvents();
    }
    main.initProjector();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fputs("app_series_bench: no scratch folder\n", stderr);
        return 1;
    }
    struct Row {
        int models;
        double ms;
    };
    std::vector<Row> rows;
    for (int models : {1000, 3000, 10000, 30000, 100000}) {
        const QString root = scratch.filePath(QString::number(models));
        if (!writeCatalogue(root, models)) {
            std::fputs("app_series_bench: cannot write the catalogue\n", stderr);
            return 1;
        }
        std::vector<double> times;
        const int runs = models >= 30000 ? 3 : models >= 10000 ? 5 : 11;
        seriesPick(root);
        for (int i = 0; i < runs; ++i) {
            times.push_back(seriesPick(root));
        }
        const double ms = bench::median(times);
        rows.push_back({models, ms});
        std::printf("series pick, %d models: %.2f ms (%.2f us a model)\n", models, ms, ms * 1000 / models);
    }
    // Linear growth keeps the time a model the same; the largest catalogue under the budget follows
    // from the time a model at the largest size measured.
    const double smallest = rows.front().ms / rows.front().models;
    const double largest = rows.back().ms / rows.back().models;
    std::printf("series pick: largest catalogue under %.0f ms on this machine: about %.0f models\n",
                kBudgetMs, kBudgetMs / largest);
    std::printf("series pick growth per model, 1000 to 100000 models: ratio %.2f (target 1.5)\n",
                largest / smallest);
    return 0;
}
