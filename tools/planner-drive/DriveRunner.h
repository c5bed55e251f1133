#pragma once

#include <QPoint>
#include <QString>
#include <QTextStream>

#include "DriveHost.h"
#include "DriveScript.h"
#include "WidgetTree.h"

namespace projector::drive {

// Plays a parsed script against the application, as a person would: mouse events go through the
// window (so Qt's routing, implicit grab and enter/leave apply), typing goes key by key to the
// input. After each command it lets pending events run and waits, bounded, until no file read or
// picture load is pending. Reports (dump, state) go to out, one JSON object per line.
class DriveRunner {
  public:
    DriveRunner(DriveHost& host, QTextStream& out);

    // Runs the commands in order; stops at the first failure and returns false, with error() naming
    // the script line.
    bool run(const QList<DriveCommand>& commands);
    const QString& error() const { return m_error; }
    // The line at which the application ended, 0 when it did not.
    int endedAtLine() const { return m_endedAtLine; }

    // How long the driver waits after a command for pending loads to complete.
    void setBusyTimeoutMs(int ms) { m_busyTimeoutMs = ms; }

    // The reports, as printed by dump and state.
    JsonValue dump() const;
    PartValues partValues() const;

  private:
    bool execute(const DriveCommand& command);
    bool settle();
    bool fail(const QString& message);

    // The part for a name: looked up in the view shown, then among the window's own parts.
    QWidget* part(const QString& name) const;
    QWidget* visiblePart(const QString& name);

    // A press and a release at the centre of w, sent to its window.
    void click(QWidget* w);
    bool typeText(QWidget* part, const QString& name, const QString& text);
    bool pick(QWidget* picker, const QString& name, int index);
    // One key with its modifiers to the window ("Tab", "Alt+N", "1", ",").
    // Fills the clipboard with one of the kinds of data the clipboard command names.
    bool fillClipboard(const QString& what);
    bool pressKey(const QString& keys);
    // A wheel or touchpad event over the centre of w.
    void scrollAt(QWidget* w, QPoint pixelDelta, QPoint angleDelta);
    // Press at from (window coordinates), move by dx, dy in small steps, release.
    void drag(QWidget* w, QPoint from, int dx, int dy);

    DriveHost& m_host;
    QTextStream& m_out;
    QString m_error;
    int m_line = 0;
    int m_endedAtLine = 0;
    int m_busyTimeoutMs = 5000;
};

}  // namespace projector::drive
