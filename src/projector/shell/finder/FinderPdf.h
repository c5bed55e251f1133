#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "projector/finder/Finder.h"
#include "projector/finder/Room.h"
#include "projector/plan/file/PlanFile.h"

// What the finder's window and the `--find` command share: the room as a plan file holds it, and
// the answer written as a PDF.
namespace projector::shell::finder {

// The room a plan file states (its throw distance, screen and fixed position).
projector::finder::Room roomOf(const Plan& plan);

// The plan file of a room: no series, model or lens, the throw distance in the room's unit.
Plan planOf(const projector::finder::Room& room);

// The room in words, as the PDF's first lines state it.
QStringList roomLines(const projector::finder::Room& room);

// Writes the answer as a PDF in the report's look: the title (with the plan's name when it has
// one), the date and the catalogue's date, the room, the table with the finder's own texts, and the
// models left out with why. The file is replaced only once it is written whole; false with a
// reason in `error` when it cannot be written.
bool writeFinderPdf(const QString& path, const QString& planName, const projector::finder::Room& room,
                    const std::vector<projector::finder::LensRow>& rows,
                    const projector::finder::Answer& answer, const QDate& catalogueDate, QString* error);

}  // namespace projector::shell::finder
