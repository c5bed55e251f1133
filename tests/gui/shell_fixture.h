#pragma once

#include <QCoreApplication>
#include <QString>

#include "Main.h"
#include "projector/shell/MainWindow.h"

namespace projector::testing {

// A Main over the shell's small catalogue and the window that follows it, shown offscreen.
struct ShellFixture {
    ShellFixture() : ShellFixture(QStringLiteral(PLANNER_TEST_DATA_DIR "/gui/shell")) {}
    explicit ShellFixture(const QString& dataRoot) : main(dataRoot), window(main) { window.show(); }
    ~ShellFixture() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    template <class T = QWidget>
    T* part(const QString& name) const {
        return window.currentView() ? window.currentView()->findChild<T*>(name) : nullptr;
    }

    Main main;
    shell::MainWindow window;
};

}  // namespace projector::testing
