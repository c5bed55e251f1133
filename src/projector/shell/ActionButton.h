#pragma once

#include "projector/ui/PaintedButton.h"

namespace projector::shell {

// A drawn text button: the filled accent button that leads on (Next, Agree, Start) or the outlined
// one beside it (Back, Cancel), optionally with an arrow that says which way it goes.
class ActionButton : public ui::PaintedButton {
    Q_OBJECT

  public:
    enum class Kind { Primary, Secondary };
    enum class Arrow { None, Forward, Backward };

    ActionButton(const QString& text, Kind kind, Arrow arrow, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    // Underlines the first occurrence of this letter in the caption, for the Alt+letter shortcut the
    // window gives the button.
    void setMnemonic(QChar letter);

  protected:
    void paintArtwork(QPainter& painter) override;
    QString artworkKey() const override;

  private:
    Kind m_kind;
    Arrow m_arrow;
    qsizetype m_mnemonicAt = -1;
};

// The shared Next control of the wizard, object name "next".
class NextButton : public ActionButton {
    Q_OBJECT

  public:
    explicit NextButton(QWidget* parent = nullptr);
};

// The shared Back control of the wizard, object name "back".
class BackButton : public ActionButton {
    Q_OBJECT

  public:
    explicit BackButton(QWidget* parent = nullptr);
};

}  // namespace projector::shell
