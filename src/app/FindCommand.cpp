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
#include "projector/plan/file/PlanFile.h"
#include "projector/plan/report/PlanReport.h"
#include "projector/sim/NumberText.h"
#include "projector/sim/Units.h"
#include "projector/theme/Theme.h"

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

QString colour(const QColor& c) {
    return c.name();
}

// The PDF in the report's look: the title, the date and the catalogue's date, the room, the table
// with the finder's own texts, and the models left out with why. Laid out as a text document, so
// the table flows over as many pages as it needs.
bool writePdf(const QString& path, const projector::Plan& plan, const projector::finder::Room& room,
              const projector::finder::Answer& answer, const QDate& catalogueDate, QString* error) {
    using namespace projector::finder;
    namespace theme = projector::theme;
    const auto esc = [](const QString& text) { return text.toHtmlEscaped(); };
    const QString title = plan.planName.empty() ? QStringLiteral("Projectors for the room")
                                                : QStringLiteral("Projectors for %1").arg(qs(plan.planName));
    QString html = QStringLiteral("<html><body style=\"color:%1\"><p style=\"font-size:16pt\"><b>%2</b></p>")
                       .arg(colour(theme::ink), esc(title));
    html +=
        QStringLiteral("<p style=\"color:%1\">Report date %2&nbsp;&nbsp;&nbsp;&nbsp;Catalogue file of %3</p>")
            .arg(colour(theme::inkSoft), QDate::currentDate().toString(Qt::ISODate),
                 catalogueDate.isValid() ? catalogueDate.toString(Qt::ISODate) : QStringLiteral("unknown"));
    QStringList lines;
    for (const QString& line : roomLines(plan, room)) {
        lines << esc(line);
    }
    html += QStringLiteral("<p>") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
    html += QStringLiteral("<p>%1 of the catalogue's %2 lenses fit; lengths in%3.</p>")
                .arg(answer.rows.size())
                .arg(answer.lensCount)
                .arg(qs(std::string(projector::sim::unitTextOf(room.unit))));
    html += QStringLiteral(
                "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" border=\"0.5\" "
                "style=\"border-color:%1; border-style:solid\"><thead><tr>")
                .arg(colour(theme::panelEdge));
    const std::vector<Column> columns = columnsFor(room);
    for (const Column c : columns) {
        html += QStringLiteral("<th style=\"background:%1\">%2</th>")
                    .arg(colour(theme::accentSoft), esc(qs(heading(c))));
    }
    html += QStringLiteral("</tr></thead>");
    for (const LensRow& row : answer.rows) {
        html += QStringLiteral("<tr>");
        for (const Column c : columns) {
            html += QStringLiteral("<td>%1</td>").arg(esc(qs(cellText(row, c))));
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    QString left;
    for (const ModelVerdict& model : answer.models) {
        if (model.missing != Missing::None) {
            left += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                        .arg(esc(qs(model.series)), esc(qs(model.model)), esc(qs(model.reason)));
        }
    }
    if (!left.isEmpty()) {
        html += QStringLiteral("<p><b>Models left out</b></p><table cellspacing=\"0\" cellpadding=\"2\">") +
                left + QStringLiteral("</table>");
    }
    html += QStringLiteral("</body></html>");

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot be written (%1)").arg(file.errorString());
        return false;
    }
    {
        QPdfWriter writer(&file);
        projector::plan::setUpPages(writer);
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setTitle(title);
        QTextDocument document;
        // Set as the report sets its text: the product's font, every letter on its own.
        QFont font = theme::font(7);
        font.setPointSizeF(7);
        font.setStyleStrategy(QFont::PreferNoShaping);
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
        QString problem = QStringLiteral("cannot be read: %1").arg(qs(loaded.message));
        if (loaded.line > 0) {
            problem += QStringLiteral(" (line %1)").arg(loaded.line);
        }
        return failure(QDir::toNativeSeparators(cataloguePath), problem);
    }

    if (out != QLatin1String("-") && sameFile(out, roomPath)) {
        return failure(out, QStringLiteral("cannot be written (it is the room the answer is made for)"));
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
