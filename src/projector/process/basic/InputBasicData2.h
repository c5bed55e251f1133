#pragma once

#include <QWidget>

namespace projector {
class Main;
}

namespace projector::component {
class Roulette;
}

namespace projector::process {
class DimensionButton;
class TypeSelect;
}  // namespace projector::process

namespace projector::process {

// "Input Basic Data 2": the image aspect and how an image of another aspect fits the screen. Main
// has picked the image aspect when the screen is built; each pick of the person goes to Main, which
// resets the fit, and the screen shows the fit Main holds. The sizes are recomputed when the screen
// is left with Next or when the dimension window opens.
class InputBasicData2 : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InputBasicData2)

  public:
    InputBasicData2(Main& main, QWidget* parent);

    component::Roulette* imageAspectPicker() const { return m_imageAspectPicker; }
    process::TypeSelect* typeSelect() const { return m_typeSelect; }
    process::DimensionButton* dimensionButton() const { return m_dimensionButton; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Main& m_main;
    process::TypeSelect* m_typeSelect;
    process::DimensionButton* m_dimensionButton;
    component::Roulette* m_imageAspectPicker;
};

}  // namespace projector::process
