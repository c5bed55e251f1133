#pragma once

#include <QList>
#include <QString>

namespace projector::drive {

// One command line of a driver script, split into its parts. Which parts a verb uses:
//   name     the part, path, field, view or file the command is about
//   text     what to type or to expect
//   numbers  the picker row, the drag offsets or the milliseconds
struct DriveCommand {
    int line = 0;
    QString verb;
    QString name;
    QString text;
    QList<int> numbers;
    QString rest;         // everything after the verb, as written
    bool quoted = false;  // the name was written in double quotes
};

struct ScriptParse {
    QList<DriveCommand> commands;
    QString error;  // "line N: ..." for the first line that cannot be read; empty when all were read
    bool ok() const { return error.isEmpty(); }
};

// Reads a whole script: one command per line, blank lines and lines starting with "#" skipped.
// Names may contain spaces: where a name is the rest of the line it is taken whole; where numbers
// follow it they are taken from the end; where a text follows it the name is the first word, or a
// text in double quotes ("ZRN-10 Series").
ScriptParse parseScript(const QString& script);

}  // namespace projector::drive
