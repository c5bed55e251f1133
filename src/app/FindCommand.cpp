#include "FindCommand.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

#include "projector/catalogue/Document.h"
#include "projector/finder/AnswerTable.h"
#include "projector/finder/Finder.h"
#include "projector/plan/file/PlanFile.h"
#include "projector/shell/finder/FinderPdf.h"

namespace {

int failure(const QString& file, const QString& problem) {
    QTextStream(stderr) << "projector-planner: " << file << ": " << problem << Qt::endl;
    return 1;
}

// Whether two names are one file (a link, another spelling of the path).
bool sameFile(const QString& a, const QString& b) {
    const QFileInfo first(a);
    const QFileInfo second(b);
    return first.exists() && second.exists() && first.canonicalFilePath() == second.canonicalFilePath();
}

}  // namespace

int runFindCommand(const QString& dataRoot, const QString& roomPath, const QString& out) {
    const projector::PlanRead read = projector::readPlanFile(roomPath);
    if (!read.plan) {
        return failure(roomPath, read.error);
    }
    // An answer is made of the room as it stands; one that had to replace a value is not.
    if (!read.notes.isEmpty()) {
        return failure(roomPath, QStringLiteral("is not answered: ") + read.notes.join(QLatin1Char(' ')));
    }
    if (!read.plan->isRoom()) {
        return failure(roomPath, QStringLiteral("names no throw distance (\"throwDistance\", or "
                                                "\"throwDistanceMin\" and \"throwDistanceMax\")"));
    }
    const QString cataloguePath = QDir(dataRoot).filePath(QStringLiteral("xml/projector.xml"));
    // As the window reads it: only a regular file, since a named pipe in its place would hold the
    // command on its read for good.
    const QFileInfo catalogueFile(cataloguePath);
    if (catalogueFile.exists() && !catalogueFile.isFile()) {
        return failure(QDir::toNativeSeparators(cataloguePath), QStringLiteral("is not a regular file"));
    }
    const projector::catalogue::LoadResult loaded =
        projector::catalogue::Document::load(QFile::encodeName(cataloguePath).toStdString());
    if (!loaded.ok()) {
        QString problem = QStringLiteral("cannot be read: %1").arg(QString::fromStdString(loaded.message));
        if (loaded.line > 0) {
            problem += QStringLiteral(" (line %1)").arg(loaded.line);
        }
        return failure(QDir::toNativeSeparators(cataloguePath), problem);
    }

    if (out != QLatin1String("-") && sameFile(out, roomPath)) {
        return failure(out, QStringLiteral("cannot be written (it is the room the answer is made for)"));
    }

    const projector::finder::Room room = projector::shell::finder::roomOf(*read.plan);
    const projector::finder::Answer answer = projector::finder::Finder(loaded.document).search(room);
    if (out == QLatin1String("-")) {
        const std::string tsv = projector::finder::answerTsv(answer.rows, room);
        std::fwrite(tsv.data(), 1, tsv.size(), stdout);
        return std::fflush(stdout) == 0 ? 0
                                        : failure(QStringLiteral("-"), QStringLiteral("cannot be written"));
    }
    QString error;
    if (!projector::shell::finder::writeFinderPdf(out, QString::fromStdString(read.plan->planName), room,
                                                  answer.rows, answer,
                                                  QFileInfo(cataloguePath).lastModified().date(), &error)) {
        return failure(out, error);
    }
    return 0;
}
