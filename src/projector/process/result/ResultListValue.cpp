#include "projector/process/result/ResultListValue.h"

#include <QFontMetricsF>
#include <QPainter>

#include "projector/theme/Theme.h"
#include "projector/ui/TextLines.h"

namespace projector::process {

namespace {

// The pieces a line may end after: each runs to a blank (the blank included) or a slash.
QStringList piecesOf(const QString& text) {
    QStringList pieces;
    QString piece;
    for (const QChar c : text) {
        piece += c;
        if (c == QLatin1Char(' ') || c == QLatin1Char('/')) {
            pieces.append(piece);
            piece.clear();
        }
    }
    if (!piece.isEmpty()) {
        pieces.append(piece);
    }
    return pieces;
}

// Fills lines piece by piece; a piece wider than the whole column is cut where it runs out of room.
void fill(const QFontMetricsF& m, const QStringList& pieces, double width, QStringList& lines) {
    QString line;
    for (QString piece : pieces) {
        if (!line.isEmpty() && m.horizontalAdvance((line + piece).trimmed()) > width) {
            lines.append(line.trimmed());
            line.clear();
        }
        while (line.isEmpty() && m.horizontalAdvance(piece.trimmed()) > width && piece.size() > 1) {
            qsizetype n = 1;
            while (n < piece.size() && m.horizontalAdvance(piece.left(n + 1)) <= width) {
                ++n;
            }
            lines.append(piece.left(n));
            piece = piece.mid(n);
        }
        line += piece;
    }
    if (!line.trimmed().isEmpty()) {
        lines.append(line.trimmed());
    }
}

}  // namespace

ResultListValue::ResultListValue(const QString& name, const QString& text, int pixelSize, QWidget* parent)
    : QLabel(text, parent) {
    setObjectName(name);
    setFont(theme::font(pixelSize));
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, theme::ink);
    setPalette(pal);
}

QStringList ResultListValue::linesFor(int width) const {
    const QFontMetricsF m(font());
    const QString value = text();
    if (m.horizontalAdvance(value) <= width) {
        return {value};
    }
    QStringList lines;
    fill(m, piecesOf(value), width, lines);
    const qsizetype slash = value.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        // Breaking at the slash first keeps the model's name whole on the first line, unless that
        // costs a line more than filling the lines as they come.
        QStringList atSlash;
        fill(m, piecesOf(value.left(slash + 1)), width, atSlash);
        fill(m, piecesOf(value.mid(slash + 1)), width, atSlash);
        return atSlash.size() <= lines.size() ? atSlash : lines;
    }
    if (lines.size() == 2) {
        // Two lines of about equal length rather than one word alone on the second.
        const QStringList balanced = ui::balancedTwoLines(m, value);
        if (!balanced.isEmpty() && ui::widestLine(m, balanced) <= width) {
            return balanced;
        }
    }
    return lines;
}

int ResultListValue::heightForWidth(int width) const {
    const int lines = int(linesFor(width).size());
    return lines == 0 ? 0 : fontMetrics().height() + (lines - 1) * fontMetrics().lineSpacing();
}

void ResultListValue::paintEvent(QPaintEvent*) {
    const QStringList lines = linesFor(width());
    if (lines.isEmpty()) {
        return;
    }
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const int lineHeight = fontMetrics().height();
    const int spacing = fontMetrics().lineSpacing();
    int top = (height() - heightForWidth(width())) / 2;
    for (const QString& line : lines) {
        p.drawText(QRect(0, top, width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
        top += spacing;
    }
}

}  // namespace projector::process
