#pragma once

#include <QLineEdit>
#include <QString>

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

  private:
    QString m_allowed;
};

}  // namespace projector::ui
