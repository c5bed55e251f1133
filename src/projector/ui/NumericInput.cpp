#include "projector/ui/NumericInput.h"

#include <QSignalBlocker>
#include <QValidator>

#include "Main.h"
#include "projector/ui/Theme.h"

namespace projector::ui {

namespace {

// Drops every character outside the set, keeping the cursor where the user expects it.
class CharacterFilter : public QValidator {
  public:
    CharacterFilter(const QString& allowed, QObject* parent) : QValidator(parent), m_allowed(allowed) {}

    State validate(QString& input, int& pos) const override {
        QString kept;
        kept.reserve(input.size());
        int newPos = pos;
        for (int i = 0; i < input.size(); ++i) {
            if (m_allowed.contains(input.at(i))) {
                kept.append(input.at(i));
            } else if (i < pos) {
                --newPos;
            }
        }
        input = kept;
        pos = newPos;
        return Acceptable;
    }

  private:
    QString m_allowed;
};

}  // namespace

NumericInput::NumericInput(const QString& allowed, const InputTextFormat& format, QWidget* parent)
    : QLineEdit(parent), m_allowed(allowed), m_filter(new CharacterFilter(allowed, this)) {
    setObjectName(QStringLiteral("input"));
    setValidator(m_filter);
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
    setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 6px; }"
                       "QLineEdit:focus { border: 2px solid %4; }")
            .arg(theme::panel.name(), theme::ink.name(), theme::panelEdge.name(), theme::accent.name()));
}

void NumericInput::showValueText(const QString& text) {
    const QSignalBlocker quiet(this);
    setValidator(nullptr);
    setText(text);
    setValidator(m_filter);
}

}  // namespace projector::ui
