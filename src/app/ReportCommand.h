#pragma once

#include <QString>
#include <QStringList>

// The headless report: `projector-planner --report PLAN OUT.pdf` writes the report of a plan as a
// PDF, `--report PLAN -` its result list as tab-separated text to standard output. No window is
// shown. Exit status 0, or 1 with one line on standard error naming the file and the problem.

// Notes whether standard output was closed when the program started, and holds its number on the
// null device so that no file opened later takes it. Called first thing in main; a report to
// standard output then fails instead of writing nowhere, or into another file.
void guardStandardOutput();

// Runs the report; a Qt Gui application must exist (no widgets are made).
int runReportCommand(const QString& dataRoot, const QString& planPath, const QString& output);
