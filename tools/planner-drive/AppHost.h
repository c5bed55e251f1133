/*
 * Declares the driver's host for the real planner, which answers from the live window and Main and
 * keeps no copy of their state.
 */
#pragma once

#include "DriveHost.h"

namespace projector {
class Main;
namespace shell {
class MainWindow;
}
}  // namespace projector

namespace projector::drive {

// The planner as the driver sees it: its MainWindow and its Main.
class AppHost : public DriveHost {
  public:
    AppHost(Main& main, shell::MainWindow& window);

    QWidget* window() const override;
    QWidget* currentView() const override;
    QString viewName() const override;
    QString currentProcess() const override;
    QWidget* nextButton() const override;
    QWidget* backButton() const override;
    bool isBusy() const override;
    JsonValue state() const override;
    bool hasEnded() const override { return m_ended; }
    std::optional<QString> appCommand(const QString& verb, const QString& argument) override;

  private:
    // Neither object is owned; both must outlive the host.
    Main& m_main;
    shell::MainWindow& m_window;
    // Set by the window's cancelled signal and never cleared, so one host serves a single session.
    bool m_ended = false;
};

}  // namespace projector::drive
