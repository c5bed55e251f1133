// one_label: a plain Qt Widgets window of the planner's size with one label and nothing else, the
// floor of the planner's cold start and of its peak memory. It runs until it is ended; the benchmark
// ends it after its first frame, as it ends the planner (first_frame, loaded beside it).
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    // The planner's window size.
    window.setFixedSize(854, 480);
    window.setWindowTitle(QStringLiteral("Projector Installation Planner"));
    QLabel label(QStringLiteral("Projector Installation Planner"), &window);
    label.move(24, 24);
    window.show();
    return QApplication::exec();
}
