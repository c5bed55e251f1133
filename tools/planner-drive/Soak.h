#pragma once

#include <QString>
#include <QTextStream>

namespace projector {
class Main;
}

namespace projector::drive {

class DriveHost;

struct SoakOptions {
    quint32 seed = 0;
    int seconds = 10;
    // Where the lines of a failing run are written, as a script that plays them again.
    QString keepFile;
};

// Plays random lines (RandomDrive) against the planner for a while, among them pastes of every kind
// of clipboard data and the opening of damaged plan files made for the run, and checks after every line
// that the view shown is Main's current process, that every wizard screen between the first and
// the last offers a way on or back (a Next or Back that is shown, takes the pointer and leads to
// another view), and that no text shown reads "NaN" or "Infinity" while every value typed into
// a distance or position input is a number. Returns 0 when the whole run held, 1 at the first
// check that failed, with the seed, the line and what failed written to err and the lines so far
// kept in a script.
int runSoak(DriveHost& host, const SoakOptions& options, QTextStream& out, QTextStream& err);

}  // namespace projector::drive
