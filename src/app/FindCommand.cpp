#include "FindCommand.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextStream>
#include <cmath>
#include <cstdio>

#include "projector/catalogue/Document.h"
#include "projector/finder/AnswerTable.h"
#include "projector/finder/Finder.h"
#include "projector/plan/PlanReport.h"
#include "projector/plan/file/PlanFile.h"
#include "projector/sim/NumberText.h"
#include "projector/sim/Units.h"

namespace {

int failure(const QString& file, const QString& problem) {
    QTextStream(stderr) << "projector-planner: " << file << ": " << problem << Qt::endl;
    return 1;
}

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

projector::finder::Room roomOf(const projector::Plan& plan) {
    projector::finder::Room room;
    room.ceiling = plan.installation == "Ceiling";
    room.screenAspect = plan.screenAspect;
    room.screenSize = plan.screenSize;
    room.imageAspect = plan.imageAspect;
    room.fit = plan.fit;
    room.unit = plan.unit;
    room.distance = plan.distance;
    room.throwDistanceMin = plan.throwDistanceMin;
    room.throwDistanceMax = plan.throwDistanceMax;
    if (std::isfinite(plan.fixedPosition)) {
        room.fixed = projector::finder::Room::Fixed{plan.fixedDirection == "Fixed Vertical",
                                                    plan.fixedPosition, plan.fixedUnit};
    }
    return room;
}

// The room in words, as the PDF's first lines state it.
QStringList roomLines(const projector::Plan& plan, const projector::finder::Room& room) {
    const QString unit = qs(std::string(projector::sim::unitTextOf(room.unit)));
    const auto num = [](double v) { return qs(projector::sim::numberText(v)); };
    QStringList lines;
    lines << QStringLiteral("%1 installation, %2 inch %3 screen, %4 image (fit %5)")
                 .arg(qs(plan.installation), num(room.screenSize), qs(room.screenAspect),
                      qs(room.imageAspect), qs(room.fit));
    lines << (room.isRange() ? QStringLiteral("Throw distance %1 to %2%3")
                                   .arg(num(room.throwDistanceMin), num(room.throwDistanceMax), unit)
                             : QStringLiteral("Throw distance %1%2").arg(num(room.throwDistanceMin), unit));
    lines << QStringLiteral("%1 %2%3").arg(
        room.ceiling ? QStringLiteral("Ceiling to top of image") : QStringLiteral("Floor to bottom of image"),
        num(room.distance), unit);
    if (room.fixed) {
        lines << QStringLiteral("Fixed %1 position %2%3")
                     .arg(room.fixed->vertical ? QStringLiteral("vertical") : QStringLiteral("horizontal"),
                          num(room.fixed->position),
                          qs(std::string(projector::sim::unitTextOf(room.fixed->unit))));
    }
    return lines;
}

// A plain page in the report's look: the title, the room, the date and the catalogue's date, and the
// table with the finder's own texts.
bool writePdf(const QString& path, const projector::Plan& plan, const projector::finder::Room& room,
              const projector::finder::Answer& answer, const QDate& catalogueDate, QString* error) {
    using namespace projector::finder;
    QString html =
        QStringLiteral("<h2>Projectors for the room%1</h2>")
            .arg(plan.planName.empty() ? QString()
                                       : QStringLiteral(" %1").arg(qs(plan.planName).toHtmlEscaped()));
    html +=
        QStringLiteral(
            "<p style=\"color:#5a6675\">Report date %1&nbsp;&nbsp;&nbsp;&nbsp;Catalogue file of %2</p><p>")
            .arg(QDate::currentDate().toString(Qt::ISODate),
                 catalogueDate.isValid() ? catalogueDate.toString(Qt::ISODate) : QStringLiteral("unknown"));
    html += roomLines(plan, room)
                .join(QStringLiteral("<br>"))
                .toHtmlEscaped()
                .replace(QStringLiteral("&lt;br&gt;"), QStringLiteral("<br>"));
    html += QStringLiteral("</p><p>%1 of the catalogue's %2 lenses fit; lengths in%3.</p>")
                .arg(answer.rows.size())
                .arg(answer.lensCount)
                .arg(qs(std::string(projector::sim::unitTextOf(room.unit))));
    html += QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" style=\"border-color:#c9d1da\"><tr>");
    const std::vector<Column> columns = columnsFor(room);
    for (const Column c : columns) {
        html +=
            QStringLiteral("<th style=\"background:#e8edf2\">%1</th>").arg(qs(heading(c)).toHtmlEscaped());
    }
    html += QStringLiteral("</tr>");
    for (const LensRow& row : answer.rows) {
        html += QStringLiteral("<tr>");
        for (const Column c : columns) {
            html += QStringLiteral("<td>%1</td>").arg(qs(cellText(row, c)).toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot be written (%1)").arg(file.errorString());
        return false;
    }
    {
        QPdfWriter writer(&file);
        projector::plan::setUpPages(writer);
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setTitle(QStringLiteral("Projectors for the room"));
        QTextDocument document;
        QFont font = document.defaultFont();
        font.setPointSizeF(6.5);
        document.setDefaultFont(font);
        document.setHtml(html);
        document.print(&writer);
    }
    if (!file.commit()) {
        *error = QStringLiteral("cannot be written (%1)").arg(file.errorString());
        return false;
    }
    return true;
}

}  // namespace

int runFindCommand(const QString& dataRoot, const QString& roomPath, const QString& out) {
    const projector::PlanRead read = projector::readPlanFile(roomPath);
    if (!read.plan) {
        return failure(roomPath, read.error);
    }
    if (!read.plan->isRoom()) {
        return failure(roomPath, QStringLiteral("names no throw distance (\"throwDistance\", or "
                                                "\"throwDistanceMin\" and \"throwDistanceMax\")"));
    }
    const QString cataloguePath = QDir(dataRoot).filePath(QStringLiteral("xml/projector.xml"));
    const projector::catalogue::LoadResult loaded =
        projector::catalogue::Document::load(QFile::encodeName(cataloguePath).toStdString());
    if (!loaded.ok()) {
        QString problem = QStringLiteral("cannot be read: %1").arg(qs(loaded.message));
        if (loaded.line > 0) {
            problem += QStringLiteral(" (line %1)").arg(loaded.line);
        }
        return failure(QDir::toNativeSeparators(cataloguePath), problem);
    }

    const projector::finder::Room room = roomOf(*read.plan);
    const projector::finder::Answer answer = projector::finder::Finder(loaded.document).search(room);
    if (out == QLatin1String("-")) {
        const std::string tsv = projector::finder::answerTsv(answer.rows, room);
        std::fwrite(tsv.data(), 1, tsv.size(), stdout);
        return std::fflush(stdout) == 0 ? 0
                                        : failure(QStringLiteral("-"), QStringLiteral("cannot be written"));
    }
    QString error;
    if (!writePdf(out, *read.plan, room, answer, QFileInfo(cataloguePath).lastModified().date(), &error)) {
        return failure(out, error);
    }
    return 0;
}
