#pragma once

#include <QWidget>
#include <string>

#include "projector/ui/LookButton.h"

namespace projector {
class Main;
}

namespace projector::process {

// One fit choice of the second basic data screen, drawn as a screen with the image on it: "1" the
// image fills the screen, "2" it is as wide as the screen, "3" it is as high as the screen.
class TypeButton : public ui::LookButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TypeButton)

  public:
    TypeButton(const QString& name, const QString& caption, QWidget* parent);

  protected:
    void paintArtwork(QPainter& painter) override;
};

// How an image of another aspect is fitted to the screen: buttons `type1`, `type2`, `type3`. When
// screen and image have the same aspect only "1" applies; otherwise the user picks "2" or "3".
class TypeSelect : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TypeSelect)

  public:
    // Shows Main's fit code and the relation of its screen and image aspects.
    TypeSelect(Main& main, QWidget* parent);
    // Shows the fit and the aspect relation Main holds now (after an image aspect pick).
    void showFit();

    // The caption of a fit code's button ("Fill the screen", ...); empty for any other code.
    static QString fitName(const std::string& code);

    const std::string& selectedType() const { return m_selectedType; }
    // The person's fit: written to Main as its fit code; "2" and "3" also mark the fit.
    void setSelectedType(const std::string& code);
    const std::string& aspect() const { return m_aspect; }
    // "same" or "different"; draws the buttons for it.
    void setAspect(const std::string& relation);

    TypeButton* type1() const { return m_type1; }
    TypeButton* type2() const { return m_type2; }
    TypeButton* type3() const { return m_type3; }

  private:
    void markFit();

    Main& m_main;
    std::string m_selectedType;
    std::string m_aspect;
    TypeButton* m_type1;
    TypeButton* m_type2;
    TypeButton* m_type3;
};

}  // namespace projector::process
