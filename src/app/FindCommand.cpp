/*
 * Answers which models and lenses fit a room by reading the room's plan file, loading the
 * catalogue, searching it and writing the rows as TSV or PDF. Each step returns through
 * commandFailure when it fails, so the output is touched only after both inputs have been read and
 * accepted. Both forms of output are made from the same room and the same answer.
 */
#include "FindCommand.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

#include "CommandOutput.h"
#include "projector/catalogue/Document.h"
#include "projector/finder/AnswerTable.h"
#include "projector/finder/Finder.h"
#include "projector/plan/file/PlanFile.h"
#include "projector/shell/finder/FinderPdf.h"

int runFindCommand(const QString& dataRoot, const QString& roomPath, const QString& out) {
    const projector::PlanRead read = projector::readPlanFile(roomPath);
    // Tested first, since the plan is dereferenced from here on; without one, the error text says
    // why.
    if (!read.plan) {
        return commandFailure(roomPath, read.error);
    }
    // An answer is made of the room as it stands; one that had to replace a value is not.
    if (!read.notes.isEmpty()) {
        return commandFailure(roomPath,
                              QStringLiteral("is not answered: ") + read.notes.join(QLatin1Char(' ')));
    }
    if (!read.plan->isRoom()) {
        return commandFailure(roomPath, QStringLiteral("names no throw distance (\"throwDistance\", or "
                                                       "\"throwDistanceMin\" and \"throwDistanceMax\")"));
    }
    const QString cataloguePath = QDir(dataRoot).filePath(QStringLiteral("xml/projector.xml"));
    // As the window reads it: only a regular file, since a named pipe in its place would hold the
    // command on its read for good.
    const QFileInfo catalogueFile(cataloguePath);
    // A missing file passes this test and is left to the load below to report.
    if (catalogueFile.exists() && !catalogueFile.isFile()) {
        return commandFailure(QDir::toNativeSeparators(cataloguePath),
                              QStringLiteral("is not a regular file"));
    }
    // encodeName turns the path into the bytes the file system uses, so that names beyond ASCII
    // still open.
    const projector::catalogue::LoadResult loaded =
        projector::catalogue::Document::load(QFile::encodeName(cataloguePath).toStdString());
    if (!loaded.ok()) {
        QString problem = QStringLiteral("cannot be read: %1").arg(QString::fromStdString(loaded.message));
        if (loaded.line > 0) {
            problem += QStringLiteral(" (line %1)").arg(loaded.line);
        }
        return commandFailure(QDir::toNativeSeparators(cataloguePath), problem);
    }

    // Must come before the write, which would replace the room with its own answer. "-" is exempt
    // because it means standard output and not a file name.
    if (out != QLatin1String("-") && isSameFile(out, roomPath)) {
        return commandFailure(out,
                              QStringLiteral("cannot be written (it is the room the answer is made for)"));
    }

    const projector::finder::Room room = projector::shell::finder::roomOf(*read.plan);
    const projector::finder::Answer answer = projector::finder::Finder(loaded.document).search(room);
    if (out == QLatin1String("-")) {
        const std::string tsv = projector::finder::answerTsv(answer.rows, room);
        // An empty text from the write means success, which becomes status 0; for a failure
        // commandFailure supplies the 1.
        return writeToStandardOutput(QByteArray::fromStdString(tsv)).isEmpty()
                   ? 0
                   : commandFailure(QStringLiteral("-"), QStringLiteral("cannot be written"));
    }
    QString error;
    // The catalogue file's last modification day goes to the PDF writer along with the rows, and
    // the error text is filled in for the message below.
    if (!projector::shell::finder::writeFinderPdf(out, QString::fromStdString(read.plan->planName), room,
                                                  answer.rows, answer,
                                                  QFileInfo(cataloguePath).lastModified().date(), &error)) {
        return commandFailure(out, error);
    }
    return 0;
}
