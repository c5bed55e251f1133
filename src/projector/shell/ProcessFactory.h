#pragma once

#include <QWidget>
#include <string>

namespace projector {
class Main;
}

namespace projector::shell {

// Builds a fresh screen for a wizard process, 854 x 480, reading its start state from Main. Returns
// nullptr for a process that has no screen of its own yet; the shell then shows a placeholder with
// the process's title. The shell owns the screen and drops it when another process is shown.
QWidget* createProcessScreen(const std::string& process, Main& main, QWidget* parent);

// The title shown to a person for a process ("Simulatino Result" reads "Simulation Result").
QString processTitle(const std::string& process);

}  // namespace projector::shell
