/*
 * Measures lines of text and splits a text in two by trying each blank and keeping the narrowest
 * result.
 */
#include "projector/ui/TextLines.h"

#include <algorithm>

namespace projector::ui {

double widestLine(const QFontMetricsF& metrics, const QStringList& lines) {
    double w = 0;
    for (const QString& line : lines) {
        w = std::max(w, metrics.horizontalAdvance(line));
    }
    return w;
}

QStringList balancedTwoLines(const QFontMetricsF& metrics, const QString& text) {
    QStringList best;
    double bestWidth = 0;
    for (qsizetype i = text.indexOf(QLatin1Char(' ')); i >= 0; i = text.indexOf(QLatin1Char(' '), i + 1)) {
        const QStringList lines{text.left(i).trimmed(), text.mid(i + 1).trimmed()};
        // A blank at either end of the text would leave an empty line, so it is no candidate.
        if (lines[0].isEmpty() || lines[1].isEmpty()) {
            continue;
        }
        const double w = widestLine(metrics, lines);
        // The strict comparison keeps the earlier blank when two breaks are equally wide.
        if (best.isEmpty() || w < bestWidth) {
            best = lines;
            bestWidth = w;
        }
    }
    return best;
}

}  // namespace projector::ui
