#pragma once

#include <QFontMetricsF>
#include <QString>
#include <QStringList>

namespace projector::ui {

// Breaking a short text (a lens name, a value) into lines for a cell of fixed width. Used by the
// picker rows and the result list, which break names at blanks only.

// The width of the widest line.
double widestLine(const QFontMetricsF& metrics, const QStringList& lines);

// The text broken at one of its blanks into two lines, at the blank that leaves the longer line
// shortest, so "ZRNL-9010 Standard Zoom Lens" reads "ZRNL-9010 Standard" over "Zoom Lens" rather
// than leaving one word alone below; empty when the text has no blank between two words.
QStringList balancedTwoLines(const QFontMetricsF& metrics, const QString& text);

}  // namespace projector::ui
