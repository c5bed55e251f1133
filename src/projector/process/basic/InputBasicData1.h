#pragma once

#include <QLabel>
#include <QWidget>
#include <string>

#include "projector/component/Slider.h"
#include "projector/component/event/RouletteEvent.h"
#include "projector/ui/PaintCache.h"
#include "projector/ui/Theme.h"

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

// "Input Basic Data 1": the model, the screen aspect and the screen size. Every choice goes to Main
// at once and the screen sizes are recomputed and shown after each change. The size is always the
// diagonal in whole inches; the unit and dimension buttons change only how it reads.
class InputBasicData1 : public QWidget, public component::Slider::Owner {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InputBasicData1)

  public:
    InputBasicData1(Main& main, QWidget* parent);

    double screenSize() const { return m_screenSize; }
    // Also Main's screen size; the slider writes it before every recomputation.
    void setScreenSize(double size) override;
    // Recomputes the screen sizes and shows them.
    void sliderChangeHandler();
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
    void modelSelected(const component::RouletteEvent& event);
    void screenAspectSelected(const component::RouletteEvent& event);
    void refresh();
    // Shows the notice under the model picker; an empty text hides it.
    void showNotice(const QString& text);
    bool isAspectVariant() const;

    Main& m_main;
    double m_screenSize;
    // While the screen is built, the first model and aspect recompute the sizes several times;
    // the read-outs are written once, at the end, from the last recomputation.
    bool m_building = true;
    bool m_refreshPending = false;
    QLabel* m_screenSizeText;
    QLabel* m_notice = nullptr;
    ui::PaintCache m_topCaptions{ui::theme::ground, QStringLiteral("InputBasicData1.captions")};
    ui::PaintCache m_sliderCaption{ui::theme::ground, QStringLiteral("InputBasicData1.captions")};
    component::Slider* m_slider;
    process::ScreenSizeSet* m_screenSizeSet;
    process::ScreenSizeUnit* m_screenSizeUnit;
    component::Roulette* m_modelPicker = nullptr;
    component::Roulette* m_screenAspectPicker = nullptr;
};

}  // namespace projector::process
