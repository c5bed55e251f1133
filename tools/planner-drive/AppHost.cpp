#include "AppHost.h"

#include "Main.h"
#include "MainState.h"
#include "projector/shell/MainWindow.h"

namespace projector::drive {

AppHost::AppHost(Main& main, ui::MainWindow& window) : m_main(main), m_window(window) {
    QObject::connect(&window, &ui::MainWindow::cancelled, &window, [this] { m_ended = true; });
}

QWidget* AppHost::window() const {
    return &m_window;
}
QWidget* AppHost::currentView() const {
    return m_window.currentView();
}
QString AppHost::viewName() const {
    return m_window.currentViewName();
}
QString AppHost::currentProcess() const {
    return QString::fromStdString(m_main.currentProcess());
}
QWidget* AppHost::nextButton() const {
    return m_window.nextButton();
}
QWidget* AppHost::backButton() const {
    return m_window.backButton();
}
bool AppHost::isBusy() const {
    return m_main.isBusy();
}
JsonValue AppHost::state() const {
    return mainState(m_main);
}

}  // namespace projector::drive
