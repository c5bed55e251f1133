#pragma once

#include <QLabel>
#include <QWidget>
#include <string>

#include "projector/component/Slider.h"
#include "projector/theme/Theme.h"
#include "projector/ui/paint/CachedPixmap.h"

namespace projector {
class Main;
}

namespace projector::component {
class Roulette;
}

namespace projector::process {
class ScreenSizeSet;
class ScreenSizeUnit;
}  // namespace projector::process

namespace projector::process {

// "Input Basic Data 1": the model, the screen aspect and the screen size. Main has picked the model
// and the aspect when the screen is built; the screen shows what Main holds and hands every pick
// of the person to Main, then shows the sizes Main recomputed. The size is always the diagonal in
// whole inches; the unit and dimension buttons change only how it reads.
class InputBasicData1 : public QWidget, public component::Slider::Owner {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InputBasicData1)

  public:
    InputBasicData1(Main& main, QWidget* parent);

    double screenSize() const;
    // The slider's size, handed to Main (not while the screen sets the slider from Main).
    void setScreenSize(double size) override;
    // Shows the sizes Main holds: the three labels and the large text.
    void refresh();
    // The large text: the size in the chosen unit and direction, rounded.
    void setScreenSizeText();

    component::Roulette* modelPicker() const { return m_modelPicker; }
    component::Roulette* screenAspectPicker() const { return m_screenAspectPicker; }
    component::Slider* slider() const { return m_slider; }
    process::ScreenSizeSet* screenSizeSet() const { return m_screenSizeSet; }
    process::ScreenSizeUnit* screenSizeUnit() const { return m_screenSizeUnit; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Shows the model Main has picked: the notice, the slider's limits and value, and the screen
    // aspects with the one picked.
    void showModel();
    // The slider's limits and value as Main holds them.
    void showSlider();
    void showNotice(const QString& text);

    Main& m_main;
    // Set while the screen sets its slider from Main: what the slider hands back is Main's own.
    bool m_filling = false;
    QLabel* m_screenSizeText;
    QLabel* m_notice = nullptr;
    ui::paint::CachedPixmap m_topCaptions{theme::ground};
    ui::paint::CachedPixmap m_sliderCaption{theme::ground};
    component::Slider* m_slider;
    process::ScreenSizeSet* m_screenSizeSet;
    process::ScreenSizeUnit* m_screenSizeUnit;
    component::Roulette* m_modelPicker = nullptr;
    component::Roulette* m_screenAspectPicker = nullptr;
};

}  // namespace projector::process
