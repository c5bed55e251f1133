/*
 * Converts between a plan and the finder's room, describes a room in words, and writes the
 * finder's answer as a PDF. The report is first put together as one HTML string: title, dates,
 * room lines, table of fitting lenses, then the models left out. A text document then lays that
 * string out on landscape pages. The output goes through a save file, so a failed write leaves an
 * existing report as it was.
 */
#include "projector/shell/finder/FinderPdf.h"

#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <cmath>

#include "Main.h"
#include "projector/finder/AnswerTable.h"
#include "projector/plan/report/PlanReport.h"
#include "projector/readout/LensReadout.h"
#include "projector/theme/Theme.h"

namespace projector::shell::finder {

using projector::finder::Room;

namespace {
QString qs(const std::string& s) {
    return QString::fromStdString(s);
}
}  // namespace

// Copies the fields a room shares with a plan; the others are dropped. An installation other than
// exactly "Ceiling" counts as floor.
Room roomOf(const Plan& plan) {
    Room room;
    room.ceiling = plan.installation == "Ceiling";
    room.screenAspect = plan.screenAspect;
    room.screenSize = plan.screenSize;
    room.imageAspect = plan.imageAspect;
    room.fit = plan.fit;
    room.unit = plan.unit;
    room.distance = plan.distance;
    room.throwDistanceMin = plan.throwDistanceMin;
    room.throwDistanceMax = plan.throwDistanceMax;
    // A fixed position that is NaN or infinite means there is none, so room.fixed stays empty and
    // the plan's direction and unit for it are ignored. A position of 0 is finite and is kept.
    if (std::isfinite(plan.fixedPosition)) {
        room.fixed = Room::Fixed{plan.fixedDirection == processName::FixedVertical, plan.fixedPosition,
                                 plan.fixedUnit};
    }
    return room;
}

// The reverse of roomOf. Plan fields that a room does not carry keep their defaults, and so do the
// fixed direction and position when the room has none.
Plan planOf(const Room& room) {
    Plan plan;
    plan.installation = room.ceiling ? "Ceiling" : "Floor";
    plan.screenAspect = room.screenAspect;
    plan.screenSize = room.screenSize;
    plan.imageAspect = room.imageAspect;
    plan.fit = room.fit;
    plan.unit = room.unit;
    plan.distance = room.distance;
    plan.throwDistanceMin = room.throwDistanceMin;
    plan.throwDistanceMax = room.throwDistanceMax;
    // Gives the fixed unit a value that agrees with the room's when nothing is fixed; a fixed
    // position replaces it with its own unit below.
    plan.fixedUnit = room.unit;
    if (room.fixed) {
        plan.fixedDirection =
            room.fixed->vertical ? processName::FixedVertical : processName::FixedHorizontal;
        plan.fixedPosition = room.fixed->position;
        plan.fixedUnit = room.fixed->unit;
    }
    return plan;
}

// Gives three lines, and a fourth when a position is fixed. The text is plain, so a caller that
// puts it into HTML has to escape it.
QStringList roomLines(const Room& room) {
    const QString unit = qs(Main::unitTextOf(room.unit));
    const auto num = [](double v) { return qs(readout::LensReadout::numberText(v)); };
    QStringList lines;
    lines << QStringLiteral("%1 installation, %2 inch %3 screen, %4 image (fit %5)")
                 .arg(room.ceiling ? QStringLiteral("Ceiling") : QStringLiteral("Floor"),
                      num(room.screenSize), qs(room.screenAspect), qs(room.imageAspect), qs(room.fit));
    // The unit follows the number with no space in the pattern, here and in the lines below, so
    // any gap has to come from the unit text itself. Without a range the minimum stands for the
    // single distance.
    lines << (room.isRange() ? QStringLiteral("Throw distance %1 to %2%3")
                                   .arg(num(room.throwDistanceMin), num(room.throwDistanceMax), unit)
                             : QStringLiteral("Throw distance %1%2").arg(num(room.throwDistanceMin), unit));
    lines << QStringLiteral("%1 %2%3").arg(
        room.ceiling ? QStringLiteral("Ceiling to top of image") : QStringLiteral("Floor to bottom of image"),
        num(room.distance), unit);
    // The fixed position is shown in its own unit, which may differ from the one used for the
    // other lengths.
    if (room.fixed) {
        lines << QStringLiteral("Fixed %1 position %2%3")
                     .arg(room.fixed->vertical ? QStringLiteral("vertical") : QStringLiteral("horizontal"),
                          num(room.fixed->position), qs(Main::unitTextOf(room.fixed->unit)));
    }
    return lines;
}

// Returns true once the finished file is in place. On failure it returns false and sets *error,
// which therefore must not be null; on success *error is left untouched.
bool writeFinderPdf(const QString& path, const QString& planName, const Room& room,
                    const std::vector<projector::finder::LensRow>& rows,
                    const projector::finder::Answer& answer, const QDate& catalogueDate, QString* error) {
    using namespace projector::finder;
    namespace theme = projector::theme;
    const auto esc = [](const QString& text) { return text.toHtmlEscaped(); };
    const auto colour = [](const QColor& c) { return c.name(); };
    // Kept unescaped because the PDF's title property takes plain text; the heading escapes it
    // where it enters the HTML. A name such as "A & B" would otherwise show "&amp;" in the
    // document's properties.
    const QString title = planName.isEmpty() ? QStringLiteral("Projectors for the room")
                                             : QStringLiteral("Projectors for %1").arg(planName);
    QString html = QStringLiteral("<html><body style=\"color:%1\"><p style=\"font-size:16pt\"><b>%2</b></p>")
                       .arg(colour(theme::ink), esc(title));
    html +=
        QStringLiteral("<p style=\"color:%1\">Report date %2&nbsp;&nbsp;&nbsp;&nbsp;Catalogue file of %3</p>")
            .arg(colour(theme::inkSoft), QDate::currentDate().toString(Qt::ISODate),
                 catalogueDate.isValid() ? catalogueDate.toString(Qt::ISODate) : QStringLiteral("unknown"));
    QStringList lines;
    for (const QString& line : roomLines(room)) {
        lines << esc(line);
    }
    html += QStringLiteral("<p>") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
    html += QStringLiteral("<p>%1 of the catalogue's %2 lenses fit; lengths in%3.</p>")
                .arg(rows.size())
                .arg(answer.lensCount)
                .arg(qs(Main::unitTextOf(room.unit)));
    // Only %1 is filled in here: the percent sign in the width is followed by a quote and not a
    // digit, so arg() leaves it alone.
    html += QStringLiteral(
                "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" border=\"0.5\" "
                "style=\"border-color:%1; border-style:solid\"><thead><tr>")
                .arg(colour(theme::panelEdge));
    // The headings and each row walk this same list, which keeps every cell under its heading.
    const std::vector<Column> columns = columnsFor(room);
    for (const Column c : columns) {
        html += QStringLiteral("<th style=\"background:%1\">%2</th>")
                    .arg(colour(theme::accentSoft), esc(qs(heading(c))));
    }
    html += QStringLiteral("</tr></thead>");
    for (const LensRow& row : rows) {
        html += QStringLiteral("<tr>");
        for (const Column c : columns) {
            html += QStringLiteral("<td>%1</td>").arg(esc(qs(cellText(row, c))));
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    // Rows are gathered first, so the heading and its table appear only when at least one model
    // was left out.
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

    // Writes to a temporary file that takes the target's place at commit, so each early return
    // leaves a file already at that path unchanged.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot be written (%1)").arg(file.errorString());
        return false;
    }
    {
        // The writer lives in this inner block so that it is destroyed before commit and no longer
        // uses the file when it is put in place.
        QPdfWriter writer(&file);
        plan::setUpPages(writer);
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setTitle(title);
        QTextDocument document;
        // Set as the report sets its text: the product's font, every letter on its own.
        QFont font = theme::font(7);
        // Fixes the size in points, which stay the same physical size at the writer's resolution,
        // where a size in pixels would shrink.
        font.setPointSizeF(7);
        font.setStyleStrategy(QFont::PreferNoShaping);
        document.setDefaultFont(font);
        document.setHtml(html);
        document.print(&writer);
    }
    // Also catches trouble during printing, which is not checked above: after a failed write,
    // commit refuses and the old file stays.
    if (!file.commit()) {
        *error = QStringLiteral("cannot be written (%1)").arg(file.errorString());
        return false;
    }
    return true;
}

}  // namespace projector::shell::finder
