// The planner's window as a person drives it, each figure against its floor in the same run:
// - a keystroke in the distance input of "Projection Distance" (a model of 10 lenses: the projector
//   is rebuilt and the table rewritten), up to the repaint, against a key in a plain line edit;
// - a series pick, from the click through the catalogue read to the painted "Input Basic Data 1",
//   and Next from "Input Basic Data 2" to the painted "Projection Distance", each against swapping an
//   empty view into the planner's own window: the window's ground, its title band with a new title,
//   Next, Back and the plan strip are painted by every screen change, whatever the screen. Beside it
//   the same figure is told against an empty window of the planner's size that has none of them.
// Everything runs on Qt's offscreen platform in one window that is shown, so events, updates and
// the repaint go the way they go for a person.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "Main.h"
#include "PairedRuns.h"
#include "projector/shell/MainWindow.h"
#include "projector/ui/ProductType.h"
#include "projector/ui/Theme.h"

namespace {

using projector::Main;
using projector::shell::MainWindow;
using Clock = std::chrono::steady_clock;

double microsecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Lets queued work run: the catalogue read and the drawing loads complete this way.
void settle(const Main* main = nullptr) {
    QApplication::processEvents();
    QElapsedTimer waited;
    waited.start();
    while (main != nullptr && main->isBusy() && waited.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window's pending repaint, done now: the update request that the next frame of a shown window
// handles, painting what changed and flushing it.
void paintNow(QWidget& window) {
    QApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    QApplication::sendPostedEvents();
}

void click(QWidget& window, const char* name) {
    auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (button == nullptr || !button->isVisible()) {
        std::fprintf(stderr, "gui_flow_bench: no %s to click\n", name);
        std::exit(1);
    }
    button->click();
}

void key(QWidget* target, int code, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// The planner, walked by its own buttons to the series screen for the floor models.
struct Planner {
    Main main{QStringLiteral(PLANNER_SOURCE_DIR "/data")};
    MainWindow window{main};

    Planner() {
        window.show();
        settle();
        click(window, "agreeButton");
        settle();
        click(window, "startButton");
        settle();
        click(window, "floorInstallation");
        settle();
        main.next();
        settle();
        paintNow(window);
    }

    // Times `step` up to the painted screen, then goes back, untimed, to where it started.
    double timedStep(const std::function<void()>& step) {
        const auto start = Clock::now();
        step();
        settle(&main);
        paintNow(window);
        const double spent = microsecondsSince(start);
        main.back();
        settle(&main);
        paintNow(window);
        return spent;
    }

    double seriesPick() {
        return timedStep([this] { click(window, "ZRN-80 Series"); });
    }

    void toInputBasicData2() {
        click(window, "ZRN-80 Series");
        settle(&main);
        main.next();
        settle(&main);
        paintNow(window);
    }

    double nextToProjectionDistance() {
        return timedStep([this] { main.next(); });
    }
};

// The floor of a screen change: a second planner on the series screen, whose view is swapped for an
// empty one the way the window swaps its screens (the old view hidden and deleted later, the new one
// shown beneath the band and the controls, the title changed), then painted.
struct ShellSwaps {
    Planner planner;
    QLabel* title = planner.window.findChild<QLabel*>(QStringLiteral("title"));
    QPointer<QWidget> view;
    int count = 0;

    ShellSwaps() {
        if (title == nullptr) {
            std::fputs("gui_flow_bench: no title in the window\n", stderr);
            std::exit(1);
        }
    }

    double timedSwap() {
        const auto start = Clock::now();
        QWidget* old = view ? view.data() : planner.window.currentView();
        old->hide();
        old->deleteLater();
        view = new QWidget(&planner.window);
        view->setGeometry(planner.window.rect());
        view->show();
        view->lower();
        title->setText(count++ % 2 == 0 ? QStringLiteral("Input Basic Data 1")
                                        : QStringLiteral("Projection Distance"));
        settle();
        paintNow(planner.window);
        return microsecondsSince(start);
    }
};

// An empty view swapped into a bare window of the planner's size, told beside the floor above.
struct EmptyViews {
    QWidget window;
    QPointer<QWidget> view;

    EmptyViews() {
        window.setFixedSize(projector::ui::theme::windowWidth, projector::ui::theme::windowHeight);
        window.show();
        settle();
        swap();
    }

    void swap() {
        if (view) {
            view->hide();
            view->deleteLater();
        }
        view = new QWidget(&window);
        view->setGeometry(window.rect());
        view->show();
    }

    double timedSwap() {
        const auto start = Clock::now();
        swap();
        settle();
        paintNow(window);
        return microsecondsSince(start);
    }
};

// A key and its undoing, in turn: the input holds the same text after every second key.
struct Keys {
    QWidget* target;
    int count = 0;

    double press(QWidget& window) {
        const bool digit = count++ % 2 == 0;
        const auto start = Clock::now();
        if (digit) {
            key(target, Qt::Key_5, QStringLiteral("5"));
        } else {
            key(target, Qt::Key_Backspace, QString());
        }
        settle();
        paintNow(window);
        return microsecondsSince(start);
    }
};

struct PlainLineEdit {
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);

    PlainLineEdit() {
        window.setFixedSize(projector::ui::theme::windowWidth, projector::ui::theme::windowHeight);
        edit->setGeometry(330, 70, 170, 40);
        edit->setText(QStringLiteral("3"));
        window.show();
        settle();
        edit->setFocus();
        paintNow(window);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    projector::ui::theme::useProductType();
    // "keys" alone measures the keystroke only, for profiling it.
    const bool keysOnly = QCoreApplication::arguments().contains(QStringLiteral("keys"));

    Planner planner;
    ShellSwaps shell;
    EmptyViews empty;
    // A screen change against both floors, in turn within each round; the summary is the planner's
    // own window.
    const auto screenChange = [&](const char* name, const std::function<double()>& step) {
        std::vector<double> bare;
        const bench::PairedResult result = bench::pairedSamples([&] { return step(); },
                                                                [&] {
                                                                    const double bareUs = empty.timedSwap();
                                                                    bare.push_back(bareUs);
                                                                    return shell.timedSwap();
                                                                },
                                                                21, 3);
        std::printf("%s: %.1f us against %.1f us for an empty view in a bare window (ratio %.1f)\n", name,
                    result.figureUs, bench::median(bare), result.figureUs / bench::median(bare));
        bench::report(name, result, 5, "swapping in an empty view in the planner's window");
    };

    if (!keysOnly) {
        screenChange("series pick to painted", [&] { return planner.seriesPick(); });
    }

    planner.toInputBasicData2();
    if (!keysOnly) {
        screenChange("Next to painted Projection Distance",
                     [&] { return planner.nextToProjectionDistance(); });
    }

    planner.main.next();
    settle(&planner.main);
    auto* input = planner.window.findChild<QLineEdit*>(QStringLiteral("input"));
    if (input == nullptr || !input->isVisible()) {
        std::fputs("gui_flow_bench: no distance input\n", stderr);
        return 1;
    }
    input->setFocus();
    paintNow(planner.window);
    PlainLineEdit plain;
    Keys distanceKeys{input};
    Keys plainKeys{plain.edit};
    bench::report("keystroke in the distance input",
                  bench::pairedSamples([&] { return distanceKeys.press(planner.window); },
                                       [&] { return plainKeys.press(plain.window); }, 31, 10),
                  1.5, "a key in a plain line edit");
    return 0;
}
