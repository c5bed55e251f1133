#pragma once

#include <QString>
#include <QStringList>

namespace projector::app {

// What the planner was asked to do on its command line. main() reads it before any window exists,
// so --help and --version answer without a display.
struct CommandLine {
    enum class Action {
        Run,          // start the window
        ShowHelp,     // print `output` on standard output, exit 0
        ShowVersion,  // the same for the version line
        Fail,         // print `output` (one line) on standard error, exit 2
        Report,       // write the report of `planFile` to `reportOutput` without a window
        Find,         // write the finder's answer for the room in `planFile` to `findOutput`
    };

    Action action = Action::Run;
    // The data folder to read from: the one found beside the program, or the folder --data named,
    // always absolute.
    QString dataFolder;
    // A plan file handed over by the desktop or the person; empty when none.
    QString planFile;
    // Where --report writes: a PDF file, or "-" for the result list as text on standard output.
    QString reportOutput;
    // Where --find writes: a PDF file, or "-" for the table as TSV on standard output.
    QString findOutput;
    // The text to print for every action but Run, Report and Find.
    QString output;

    int exitCode() const;
};

// Reads the arguments (the program name first). `foundDataFolder` is the folder the planner found by
// itself; --help names it, and it is the data folder unless --data names another.
CommandLine parseCommandLine(const QStringList& arguments, const QString& foundDataFolder);

}  // namespace projector::app
