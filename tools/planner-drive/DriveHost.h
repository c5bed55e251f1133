#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "JsonValue.h"

namespace projector::drive {

// What the driver needs of the application it drives: the window, the view shown, the shared
// controls and the application state. The planner's own host wraps Main and the MainWindow; tests
// of the driver give it a small widget tree of their own.
class DriveHost {
  public:
    DriveHost() = default;
    virtual ~DriveHost() = default;
    DriveHost(const DriveHost&) = delete;
    DriveHost& operator=(const DriveHost&) = delete;

    // The application area; overlays and the shell's own parts are its children.
    virtual QWidget* window() const = 0;
    // Root of the view shown, and its name ("agreement", "start" or the process name).
    virtual QWidget* currentView() const = 0;
    virtual QString viewName() const = 0;
    virtual QString currentProcess() const = 0;
    virtual QWidget* nextButton() const = 0;
    virtual QWidget* backButton() const = 0;
    // True while a file read or a picture load is still to complete.
    virtual bool isBusy() const = 0;
    // The application state as one JSON object, field by field.
    virtual JsonValue state() const = 0;
    // A command of the application beyond its widgets (saving and opening plans, writing reports):
    // nothing when the host does not know the verb, else the empty text on success or what failed.
    virtual std::optional<QString> appCommand(const QString& verb, const QString& argument) {
        (void)verb;
        (void)argument;
        return std::nullopt;
    }
    // True once the application has ended (Cancel on the agreement); the script stops there.
    virtual bool hasEnded() const { return false; }
};

}  // namespace projector::drive
