// start_probe: the planner's start-up, or an empty window of the same size, up to its first painted
// frame and no further. The start-up benchmark runs the two in turn and compares their wall time and
// peak memory, so the planner's start is measured against what any Qt Widgets window costs.
//
//   start_probe empty|text|planner [DATA_ROOT]
//
// "text" is the empty window with one line of text in the default face: what the font set-up of any
// window with text costs, shown beside the two for reference.
//
// The program ends at once after the frame is out, without tearing anything down, so neither side
// is charged for its shutdown.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "Main.h"
#include "projector/shell/MainWindow.h"
#include "projector/ui/ProductType.h"
#include "projector/ui/Theme.h"

namespace {

// Ends the program once the watched window has been painted: the painting of its children and the
// flush to the screen finish in the same pass, so the queued exit runs after the frame is out.
class FirstFrame : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, this, [] {
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool m_seen = false;
};

int usage() {
    std::fputs("usage: start_probe empty|text|planner [DATA_ROOT]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return usage();
    }
    const bool planner = std::strcmp(argv[1], "planner") == 0;
    const bool text = std::strcmp(argv[1], "text") == 0;
    if (!planner && !text && std::strcmp(argv[1], "empty") != 0) {
        return usage();
    }
    if (planner) {
        // What the planner's own main does before its application object is made.
        projector::ui::theme::readFontConfigurationAhead();
    }
    QApplication app(argc, argv);
    FirstFrame firstFrame;
    std::unique_ptr<projector::Main> main;
    std::unique_ptr<QWidget> window;
    if (planner) {
        // What the planner's own main does before its window shows.
        projector::ui::theme::useProductType();
        const QString root =
            argc > 2 ? QString::fromLocal8Bit(argv[2]) : QCoreApplication::applicationDirPath();
        main = std::make_unique<projector::Main>(root);
        window = std::make_unique<projector::shell::MainWindow>(*main);
        window->setWindowTitle(QStringLiteral("Projector Installation Planner"));
    } else {
        window = std::make_unique<QWidget>();
        window->setFixedSize(projector::ui::theme::windowWidth, projector::ui::theme::windowHeight);
        if (text) {
            (new QLabel(QStringLiteral("Projector Installation Planner"), window.get()))->move(24, 24);
        }
    }
    window->installEventFilter(&firstFrame);
    window->show();
    return QApplication::exec();
}
