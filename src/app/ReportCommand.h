#pragma once

#include <QString>
#include <QStringList>

// The headless report: `projector-planner --report PLAN OUT.pdf` writes the report of a plan as a
// PDF, `--report PLAN -` its result list as tab-separated text to standard output. No window is
// shown. Exit status 0, or 1 with one line on standard error naming the file and the problem.

// True when the command line asks for a report (looked at before the application exists, since a
// report runs on the offscreen platform).
bool wantsReport(int argc, char** argv);

// Runs the report for the arguments after the program name; the application must exist.
int runReportCommand(const QString& dataRoot, const QStringList& arguments);
