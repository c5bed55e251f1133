#pragma once

#include <QByteArray>
#include <QString>

// What the commands without a window (`--report`, `--find`) share: the one line that says why a
// file failed, the test that an output is not the file read, and writing to standard output.

// Says on standard error which file failed and why ("projector-planner: FILE: PROBLEM"); returns the
// exit status 1.
int commandFailure(const QString& file, const QString& problem);

// Whether two names lead to the same file (a link, another spelling of the path, a hard link).
bool isSameFile(const QString& a, const QString& b);

// Notes whether standard output was closed when the program started, and holds its number on the
// null device so that no file opened later takes it. Called first thing in main; a command writing
// to standard output then fails instead of writing nowhere, or into another file.
void guardStandardOutput();

// Writes the text whole to standard output and flushes it; empty, or why it cannot (closed at
// start-up, full, a write that failed).
QString writeToStandardOutput(const QByteArray& text);
