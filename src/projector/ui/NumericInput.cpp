#include "projector/ui/NumericInput.h"

#include <QSignalBlocker>
#include <QValidator>
#include <algorithm>

#include "Main.h"
#include "projector/theme/Theme.h"

namespace projector::ui {

// Drops every character outside the set, keeping the cursor where the user expects it. Where the
// set holds the decimal point, a comma stands for it: many people write 1,5 for one and a half, and
// dropping the comma would read a tenfold 15. An edit that would make the text longer than
// maxInputCharacters loses what it inserted beyond that, so a long paste is cut where the limit
// falls and never reads as an infinitely large number.
class CharacterFilter : public QValidator {
  public:
    CharacterFilter(const QString& allowed, QObject* parent) : QValidator(parent), m_allowed(allowed) {}

    // The text before the next edit: the input already holds the edited text while it is checked.
    void setPrevious(const QString& text) { m_previousLength = text.size(); }

    State validate(QString& input, int& pos) const override {
        const bool commaIsPoint = m_allowed.contains(QLatin1Char('.'));
        QString kept;
        kept.reserve(input.size());
        int newPos = pos;
        for (int i = 0; i < input.size(); ++i) {
            QChar c = input.at(i);
            if (commaIsPoint && c == QLatin1Char(',')) {
                c = QLatin1Char('.');
            }
            if (m_allowed.contains(c)) {
                kept.append(c);
            } else if (i < pos) {
                --newPos;
            }
        }
        // What the edit inserted ends at the cursor; the excess is taken from there. A text that was
        // already longer (a value the screen showed) may keep its length but not grow.
        const qsizetype room = std::max<qsizetype>(NumericInput::maxInputCharacters, m_previousLength);
        if (kept.size() > room) {
            const qsizetype excess = std::min<qsizetype>(kept.size() - room, newPos);
            kept.remove(newPos - excess, excess);
            newPos -= static_cast<int>(excess);
            kept.truncate(room);
        }
        input = kept;
        pos = newPos;
        return Acceptable;
    }

  private:
    QString m_allowed;
    qsizetype m_previousLength = 0;
};

NumericInput::NumericInput(const QString& allowed, const InputTextFormat& format, QWidget* parent)
    : QLineEdit(parent), m_allowed(allowed), m_filter(new CharacterFilter(allowed, this)) {
    setObjectName(QStringLiteral("input"));
    setValidator(m_filter);
    connect(this, &QLineEdit::textChanged, m_filter, &CharacterFilter::setPrevious);
    // The stored family is the product's display face; the planner's own face stands in for it.
    setFont(theme::font(format.size));
    setAlignment(format.alignment | Qt::AlignVCenter);
    setFrame(false);
    QPalette p = palette();
    p.setColor(QPalette::Base, theme::panel);
    p.setColor(QPalette::Text, theme::ink);
    p.setColor(QPalette::Highlight, theme::accent);
    p.setColor(QPalette::HighlightedText, theme::panel);
    setPalette(p);
    setTextMargins(6, 0, 6, 0);
    // White, a thin outline with rounded corners, and a wider accent outline in focus.
    setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 6px; }"
                       "QLineEdit:focus { border: 2px solid %4; }")
            .arg(theme::panel.name(), theme::ink.name(), theme::panelEdge.name(), theme::accent.name()));
}

void NumericInput::showValueText(const QString& text) {
    const QSignalBlocker quiet(this);
    setValidator(nullptr);
    setText(text);
    m_filter->setPrevious(text);
    setValidator(m_filter);
}

}  // namespace projector::ui
