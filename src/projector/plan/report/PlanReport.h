#pragma once

#include <QDate>
#include <QLocale>
#include <QPageSize>
#include <QString>

class QPagedPaintDevice;

namespace projector {
class Main;
}

namespace projector::plan {

// What stands in the report's header besides the figures.
struct ReportDetails {
    QString planName;
    QString notes;
    QDate date;           // the day the report is made
    QDate catalogueDate;  // the catalogue file's own date
};

// The details of the application state's plan: its name and notes, today, the catalogue's date.
ReportDetails detailsOf(const Main& main);

// The paper of a locale: Letter where it is the usual paper, A4 everywhere else.
QPageSize::PageSizeId pageSizeFor(const QLocale& locale);

// Sets the locale's paper and the report's margins on a PDF writer or a printer.
void setUpPages(QPagedPaintDevice& device, const QLocale& locale = QLocale());

// Paints the report of the result the application state holds (the lens chosen on the result
// screen) onto a PDF writer or a printer set up beforehand: the header on every page, the notes
// (at most a share of the first page, the rest on the next), the inputs, the result drawing with
// the shift-limit line, the notes the screens show, the option view as the result screen draws
// it, the result list, the fixed-position panel's table and the projection distance table, a block
// never cut by a page edge, the plan name and "page N of M" at the foot. Every figure and text comes
// from the state's read-out; nothing is changed and no widget is made, so a report needs no display.
// Returns the number of pages, 0 when nothing could be painted.
int paintReport(const Main& main, QPagedPaintDevice& device, const ReportDetails& details);

// Writes the report as a PDF file, atomically. False with a sentence in error when it cannot.
bool writeReportPdf(const Main& main, const QString& path, const ReportDetails& details, QString* error);

}  // namespace projector::plan
