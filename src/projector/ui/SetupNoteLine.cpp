#include "projector/ui/SetupNoteLine.h"

#include <QFontMetrics>
#include <algorithm>

#include "projector/theme/Theme.h"

namespace projector::ui {

namespace {

constexpr int noteSize = 11;

}  // namespace

SetupNoteLine::SetupNoteLine(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("setupNotes"));
    setFont(theme::font(noteSize));
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The light of the drawings' beam: a warning that does not shout over the figures.
    setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 5px; padding: 0 8px; }")
                      .arg(theme::beamFill.name(), theme::ink.name()));
    hide();
}

void SetupNoteLine::setNotes(const QStringList& notes) {
    m_notes = notes;
    m_full = notes.join(QLatin1Char('\n'));
    setToolTip(m_full);
    setAccessibleName(notes.join(QLatin1Char(' ')));
    setVisible(!notes.isEmpty());
    fit();
}

void SetupNoteLine::setRowNotes(const std::vector<std::pair<QString, std::vector<std::string>>>& rows) {
    // Each sentence with the rows that say it, in the order of their first row.
    std::vector<std::pair<QString, QStringList>> grouped;
    for (const auto& [lens, sentences] : rows) {
        for (const std::string& s : sentences) {
            const QString sentence = QString::fromStdString(s);
            auto at = std::find_if(grouped.begin(), grouped.end(),
                                   [&sentence](const auto& g) { return g.first == sentence; });
            if (at == grouped.end()) {
                grouped.push_back({sentence, {lens}});
            } else {
                at->second << lens;
            }
        }
    }
    constexpr qsizetype namesShown = 2;
    QStringList notes;
    for (const auto& [sentence, lenses] : grouped) {
        QString names = QStringList(lenses.mid(0, namesShown)).join(QStringLiteral(", "));
        if (lenses.size() > namesShown) {
            names += QStringLiteral(" and %1 more").arg(lenses.size() - namesShown);
        }
        notes << names + QStringLiteral(": ") + sentence;
    }
    setNotes(notes);
}

void SetupNoteLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fit();
}

void SetupNoteLine::fit() {
    const QRect box = contentsRect();
    const QFontMetrics metrics(font());
    const auto fits = [&](const QString& text) {
        return metrics.boundingRect(box, Qt::TextWordWrap, text).height() <= box.height();
    };
    // One note a line; the notes that do not fit are counted on the last line.
    const qsizetype count = m_notes.size();
    for (qsizetype shown = count; shown >= 1; --shown) {
        const QString text = QStringList(m_notes.mid(0, shown)).join(QLatin1Char('\n'));
        if (shown == count) {
            if (fits(text)) {
                setText(text);
                return;
            }
            continue;
        }
        // The count on a line of its own, or after the last note shown where a box holds one line.
        const QString more = QStringLiteral("\u2026 and %1 more").arg(count - shown);
        for (const QString& counted : {text + QLatin1Char('\n') + more, text + QLatin1Char(' ') + more}) {
            if (fits(counted)) {
                setText(counted);
                return;
            }
        }
    }
    // Not even the first note fits: words are dropped from its end.
    QStringList words = count > 0 ? m_notes.front().split(QLatin1Char(' ')) : QStringList();
    QString text = words.join(QLatin1Char(' '));
    while (words.size() > 1 && !fits(text)) {
        words.removeLast();
        text = words.join(QLatin1Char(' ')) + QStringLiteral("\u2026");
    }
    setText(text);
}

}  // namespace projector::ui
