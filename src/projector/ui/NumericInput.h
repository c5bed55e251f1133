#pragma once

#include <QLineEdit>
#include <QString>

namespace projector {
struct InputTextFormat;
}

namespace projector::ui {

class CharacterFilter;

// The single-line numeric input of the projection distance and fixed-position screens. It takes only
// the characters of its filter: typed or pasted text loses every other character, as a restricted
// text field does, so the screen sees a change for each edit that keeps something; a comma is taken
// for the decimal point. Its look is the application's input text format (size 23, centred) in the
// planner's typeface, on a white field with a rounded outline that turns to a wider accent one in
// focus, drawn by a style sheet.
class NumericInput : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NumericInput)

  public:
    // The most characters a person can type or paste: a sign, a point and fourteen digits, more than
    // any distance of a room needs in inches with all the decimals a double carries, and far from
    // the 309 digits at which a number stops being finite.
    static constexpr int maxInputCharacters = 16;

    // allowed: the characters accepted, e.g. ". 0123456789".
    NumericInput(const QString& allowed, const InputTextFormat& format, QWidget* parent);

    const QString& allowedCharacters() const { return m_allowed; }

    // Shows a value the screen wrote, as it stands: the filter is for what the user types, so a
    // stored value that is not a number still reads "NaN" instead of vanishing. Emits no edit.
    void showValueText(const QString& text);

  private:
    QString m_allowed;
    CharacterFilter* m_filter;
};

}  // namespace projector::ui
