#include "projector/process/basic/InputBasicData1.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QScopedValueRollback>
#include <string>

#include "Main.h"
#include "projector/component/Roulette.h"
#include "projector/process/basic/ScreenSizeSet.h"
#include "projector/process/basic/ScreenSizeUnit.h"
#include "projector/readout/LensReadout.h"
#include "projector/theme/Theme.h"
#include "projector/ui/TableLook.h"

namespace projector::process {

namespace {

constexpr QPoint modelPickerAt{24, 92};
constexpr QPoint aspectPickerAt{262, 92};
constexpr int screenSizeTextPx = 44;
constexpr int screenSizeTextMinPx = 24;

// The size in pixels the large text is set in. The number must stay clear of the unit buttons
// beside it, in any unit and with a substitute font: a text too wide for its place is set smaller
// rather than clipped.
int fittedPixelSize(const QString& text, int width) {
    int pixelSize = screenSizeTextPx;
    while (pixelSize > screenSizeTextMinPx &&
           QFontMetricsF(theme::font(pixelSize, true)).horizontalAdvance(text) > width) {
        --pixelSize;
    }
    return pixelSize;
}

}  // namespace

InputBasicData1::InputBasicData1(Main& main, QWidget* parent) : QWidget(parent), m_main(main) {
    setFixedSize(theme::windowWidth, theme::windowHeight);

    m_screenSizeText = new QLabel(this);
    m_screenSizeText->setObjectName(QStringLiteral("screenSizeText"));
    m_screenSizeText->setFont(theme::font(screenSizeTextPx, true));
    m_screenSizeText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette pal = m_screenSizeText->palette();
    pal.setColor(QPalette::WindowText, theme::accent);
    m_screenSizeText->setPalette(pal);
    m_screenSizeText->setGeometry(490, 84, 140, 56);

    m_screenSizeUnit = new process::ScreenSizeUnit(
        m_main, [this] { refresh(); }, this);
    m_screenSizeUnit->move(638, 96);

    m_screenSizeSet = new process::ScreenSizeSet(
        m_main, [this] { setScreenSizeText(); }, this);
    m_screenSizeSet->move(496, 164);

    m_slider = new component::Slider(this, this);
    m_slider->move(300, 372);
    m_slider->setAccessibleName(QStringLiteral("Screen diagonal in inches"));

    m_modelPicker = new component::Roulette(QStringLiteral("model"), 196, 270, 5, this);
    m_modelPicker->setObjectName(QStringLiteral("modelPicker"));
    m_modelPicker->setAccessibleName(QStringLiteral("Model"));
    m_modelPicker->move(modelPickerAt.x(), modelPickerAt.y());
    // Said when there is nothing to go on with: a series without a model for this installation, or
    // a model without lenses. Main hides Next then, so the person never walks into empty screens.
    m_notice = ui::makeNotice(QStringLiteral("basicNotice"), QString(), this);
    m_notice->setWordWrap(true);
    m_notice->setGeometry(16, 378, 276, 46);
    m_notice->hide();

    const auto& models = m_main.installationModels();
    if (models.empty()) {
        showNotice(m_main.isCeiling() ? QStringLiteral("This series has no model for ceiling installation.")
                                      : QStringLiteral("This series has no model for floor installation."));
    }
    m_modelPicker->init(models, m_main.selectedModelIndex());
    showModel();
    // Without a model picked there is nothing to show: the labels stay empty.
    if (m_main.screenSizeRange()) {
        refresh();
    }

    // The slider has already handed the whole-inch size to Main when it reports a change.
    connect(m_slider, &component::Slider::change, this, &InputBasicData1::refresh);
    connect(m_modelPicker, &component::Roulette::selected, this,
            [this](const component::RouletteEvent& event) {
                m_main.chooseModel(event.index());
                showModel();
                refresh();
            });
}

void InputBasicData1::showModel() {
    if (!m_main.screenSizeRange()) {
        return;
    }
    showNotice(m_main.selectedModelLensList().empty()
                   ? QStringLiteral("This model has no lens to plan with. Choose another model.")
                   : QString());
    showSlider();
    const bool made = m_screenAspectPicker == nullptr;
    if (made) {
        m_screenAspectPicker = new component::Roulette(QStringLiteral("aspect"), 180, 225, 5, this);
        m_screenAspectPicker->setObjectName(QStringLiteral("screenAspectPicker"));
        m_screenAspectPicker->setAccessibleName(QStringLiteral("Screen aspect"));
        m_screenAspectPicker->move(aspectPickerAt.x(), aspectPickerAt.y());
        m_screenAspectPicker->show();
    }
    m_screenAspectPicker->init(m_main.screenAspectXML(), m_main.selectedScreenAspectIndex());
    if (made) {
        connect(m_screenAspectPicker, &component::Roulette::selected, this,
                [this](const component::RouletteEvent& event) {
                    m_main.chooseScreenAspect(event.index());
                    showSlider();
                    refresh();
                });
    }
}

void InputBasicData1::showSlider() {
    // The slider hands the size it is set to back to its screen: here it is Main's own.
    const QScopedValueRollback<bool> filling(m_filling, true);
    const auto& range = m_main.screenSizeRange();
    m_slider->setMinValue(range->min);
    m_slider->setMaxValue(range->max);
    m_slider->init(range->held);
}

void InputBasicData1::showNotice(const QString& text) {
    m_notice->setText(text);
    m_notice->setVisible(!text.isEmpty());
}

double InputBasicData1::screenSize() const {
    return m_main.screenSize();
}

void InputBasicData1::setScreenSize(double size) {
    if (!m_filling) {
        m_main.chooseScreenSize(size);
    }
}

void InputBasicData1::refresh() {
    const std::string& unit = m_main.selectedScreenSizeUnit();
    const readout::LensReadout readout = m_main.readout();
    m_screenSizeSet->setScreenSize(readout.screenSize(unit, readout::sizeDirection::diagonal),
                                   readout.screenSize(unit, readout::sizeDirection::width),
                                   readout.screenSize(unit, readout::sizeDirection::height));
    setScreenSizeText();
}

void InputBasicData1::setScreenSizeText() {
    const double value =
        m_main.readout().screenSize(m_main.selectedScreenSizeUnit(), m_main.selectedDirection());
    const QString text = QString::fromStdString(readout::LensReadout::numberText(value));
    const QFont font = theme::font(fittedPixelSize(text, m_screenSizeText->width()), true);
    if (font != m_screenSizeText->font()) {
        m_screenSizeText->setFont(font);
    }
    m_screenSizeText->setText(text);
}

void InputBasicData1::paintEvent(QPaintEvent*) {
    // The captions never change, and a held slider repaints the screen on every frame: they are
    // kept as pictures on the window's ground.
    QPainter p(this);
    const auto captions = [](QPainter& q) {
        q.setRenderHint(QPainter::TextAntialiasing);
        q.setPen(theme::inkSoft);
        q.setFont(theme::font(theme::smallSize, true));
        q.drawText(QRectF(modelPickerAt.x(), 64, 210, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("MODEL"));
        q.drawText(QRectF(aspectPickerAt.x(), 64, 200, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("SCREEN ASPECT"));
        q.drawText(QRectF(496, 64, 300, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("SCREEN SIZE"));
        q.drawText(QRectF(300, 352, 470, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("SCREEN DIAGONAL (INCH)"));
    };
    m_topCaptions.paint(p, *this, QRect(modelPickerAt.x(), 64, 496 + 300 - modelPickerAt.x(), 18), QString(),
                        captions);
    m_sliderCaption.paint(p, *this, QRect(300, 352, 470, 18), QString(), captions);
}

}  // namespace projector::process
