// One frame of a held slider thumb on "Input Basic Data 1": the thumb's drag step, the screen-size
// recomputation with the read-out texts, and the repaint of the whole screen into a picture at a
// device pixel ratio of 2. A held thumb does this 60 times a second. The summary figure is the moving
// thumb's frame against rendering an empty widget of the same size into the same picture.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <memory>

#include "Main.h"
#include "PairedRuns.h"
#include "projector/component/Slider.h"
#include "projector/component/assets/SliderCursol.h"
#include "projector/process/basic/InputBasicData1.h"

namespace {

using projector::Main;
using projector::process::InputBasicData1;

constexpr int kPictureScale = 2;

// Main with the shipped catalogue read for the floor models of one series, as the series screen
// leaves it.
std::unique_ptr<Main> loadedMain() {
    auto main = std::make_unique<Main>(QStringLiteral(PLANNER_SOURCE_DIR "/data"));
    main->setHowToUse("Floor");
    main->setSelectedModelSeries("ZRN-80 Series");
    main->goToInputBasicData();
    QElapsedTimer waited;
    waited.start();
    while (main->isBusy() && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    main->setCurrentProcess("Input Basic Data 1");
    return main;
}

struct Frame {
    std::unique_ptr<Main> main = loadedMain();
    InputBasicData1 screen{*main, nullptr};
    QImage picture{screen.size() * kPictureScale, QImage::Format_ARGB32_Premultiplied};

    Frame() { picture.setDevicePixelRatio(kPictureScale); }

    // What the thumb's tick does with the thumb at this offset, then the repaint.
    void run(double offset) {
        projector::component::Slider* slider = screen.slider();
        slider->cursol()->setX(slider->cursol()->zero() + offset);
        slider->setCurrentValueAtDrag(offset);
        picture.fill(Qt::transparent);
        screen.render(&picture);
    }
};

// The thumb sweeps the track, so the size and every read-out text change from frame to frame.
void BM_HeldThumbMoving(benchmark::State& state) {
    Frame frame;
    const double travel = frame.screen.slider()->travelLength();
    int step = 0;
    for (auto _ : state) {
        frame.run(travel * (step % 101) / 100.0);
        step += 7;
        benchmark::DoNotOptimize(frame.picture.constBits());
    }
    state.SetLabel("size " + std::to_string(static_cast<int>(frame.main->screenSize())));
}
BENCHMARK(BM_HeldThumbMoving)->Unit(benchmark::kMicrosecond);

// The thumb held still: the frame recomputes all the same.
void BM_HeldThumbStill(benchmark::State& state) {
    Frame frame;
    const double offset = frame.screen.slider()->travelLength() * 0.5;
    for (auto _ : state) {
        frame.run(offset);
        benchmark::DoNotOptimize(frame.picture.constBits());
    }
}
BENCHMARK(BM_HeldThumbStill)->Unit(benchmark::kMicrosecond);

// The held thumb's frame against the floor of any frame of that size.
void reportHeldThumb() {
    Frame frame;
    QWidget empty;
    empty.setFixedSize(frame.screen.size());
    QImage emptyPicture(empty.size() * kPictureScale, QImage::Format_ARGB32_Premultiplied);
    emptyPicture.setDevicePixelRatio(kPictureScale);
    const double travel = frame.screen.slider()->travelLength();
    int step = 0;
    const bench::PairedResult result = bench::pairedRuns(
        [&] {
            frame.run(travel * (step % 101) / 100.0);
            step += 7;
        },
        [&] {
            emptyPicture.fill(Qt::transparent);
            empty.render(&emptyPicture);
        });
    bench::report("held slider-thumb frame at scale 2", result, 3, "an empty widget's render");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    reportHeldThumb();
    return 0;
}
