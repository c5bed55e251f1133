#pragma once

#include <QLineEdit>
#include <QString>

class QValidator;

namespace projector {
struct InputTextFormat;
}

namespace projector::ui {

// The single-line numeric input of the projection distance and fixed-position screens. It takes only
// the characters of its filter: typed or pasted text loses every other character, as a restricted
// text field does, so the screen sees a change for each edit that keeps something. Its look is the
// application's input text format (size 23, centred) in the planner's typeface.
class NumericInput : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NumericInput)

  public:
    // allowed: the characters accepted, e.g. ". 0123456789".
    NumericInput(const QString& allowed, const InputTextFormat& format, QWidget* parent);

    const QString& allowedCharacters() const { return m_allowed; }

    // Shows a value the screen wrote, as it stands: the filter is for what the user types, so a
    // stored value that is not a number still reads "NaN" instead of vanishing. Emits no edit.
    void showValueText(const QString& text);

  private:
    QString m_allowed;
    QValidator* m_filter;
};

}  // namespace projector::ui
