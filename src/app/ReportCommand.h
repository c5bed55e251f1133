#pragma once

#include <QString>
#include <QStringList>

// The headless report: `projector-planner --report PLAN OUT.pdf` writes the report of a plan as a
// PDF, `--report PLAN -` its result list as tab-separated text to standard output. No window is
// shown. Exit status 0, or 1 with one line on standard error naming the file and the problem.

// Runs the report; a Qt Gui application must exist (no widgets are made).
int runReportCommand(const QString& dataRoot, const QString& planPath, const QString& output);
