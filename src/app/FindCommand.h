#pragma once

#include <QString>

// `--find ROOM OUT`: reads the room (a plan file with a throw distance) and the catalogue of the data
// folder, and writes every model and lens that fits it, as TSV on standard output when OUT is "-",
// else as a PDF. Returns the exit status: 0 when the room was read (an answer without a row is
// still an answer), 1 when the room, the catalogue or the output cannot be read or written, with a
// one-line message on standard error.
int runFindCommand(const QString& dataRoot, const QString& roomPath, const QString& out);
