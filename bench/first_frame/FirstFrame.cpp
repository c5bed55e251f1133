// first_frame: loaded into an unchanged Qt Widgets program (LD_PRELOAD), it ends the program as
// soon as the first frame of a window is out, so that the planner's own binary and the one-label
// window are timed from their start to their first frame by the same rule, from outside.
//
// The function below runs whenever a QCoreApplication is made. Once that application is a
// QApplication, a filter on it watches for the first paint of a window; the painting of the window's
// children and the flush to the screen finish in that same pass, so a zero-time timer queued then
// runs after the frame is out, and ends the process there without tearing anything down.

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

class FirstFrame : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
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

void watchFirstFrame() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app != nullptr) {
        app->installEventFilter(new FirstFrame(app));
    }
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFirstFrame)
