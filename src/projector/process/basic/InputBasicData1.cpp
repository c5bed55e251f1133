#include "projector/process/basic/InputBasicData1.h"

#include <QFontMetricsF>
#include <QPainter>
#include <string>

#include "Main.h"
#include "projector/catalogue/Conversions.h"
#include "projector/component/Roulette.h"
#include "projector/process/basic/ScreenSizeSet.h"
#include "projector/process/basic/ScreenSizeUnit.h"
#include "projector/readout/LensReadout.h"
#include "projector/ui/TableLook.h"
#include "projector/ui/Theme.h"

namespace projector::process {

namespace {

constexpr QPoint modelPickerAt{24, 92};
constexpr QPoint aspectPickerAt{262, 92};
constexpr int screenSizeTextPx = 44;
constexpr int screenSizeTextMinPx = 24;

// The position of the entry with this id in the list; 0 when there is none.
int positionOf(const catalogue::EntryList& list, int id) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].id() == id) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// The `aspect` text of the first entry with this id; "" when there is none.
std::string aspectOf(const catalogue::EntryList& list, int id) {
    for (const auto& entry : list) {
        if (entry.id() == id) {
            return entry.text("aspect");
        }
    }
    return {};
}

// The large size read-out. The screen around it repaints on every frame of a held slider and on
// every visit, so its text is kept as a picture on the window's ground, shared by every visit, and
// is laid out and drawn again only when it changes. It is drawn as a label draws plain text.
class SizeReadout : public process::ScreenSizeText {
  public:
    explicit SizeReadout(QWidget* parent) : process::ScreenSizeText(parent) {}

  protected:
    void paintAsLabel(QPaintEvent*) override { ui::paintLabelText(*this, m_picture); }

  private:
    ui::PaintCache m_picture{ui::theme::ground, QStringLiteral("InputBasicData1.size")};
};

// The size in pixels the read-out's text is set in. The number must stay clear of the unit buttons
// beside it, in any unit and with a substitute font: a text too wide for its place is set smaller
// rather than clipped. The last text's size is kept: the screen sets its text three times while it
// is built, and a held slider sets it on every step, mostly to the same text.
int fittedPixelSize(const QString& text, int width) {
    static QFont lastType;
    static QString lastText;
    static int lastWidth = -1;
    static int lastSize = screenSizeTextPx;
    const QFont type = ui::theme::font(screenSizeTextPx, true);
    if (text == lastText && width == lastWidth && type == lastType) {
        return lastSize;
    }
    int pixelSize = screenSizeTextPx;
    while (pixelSize > screenSizeTextMinPx &&
           QFontMetricsF(ui::theme::font(pixelSize, true)).horizontalAdvance(text) > width) {
        --pixelSize;
    }
    lastType = type;
    lastText = text;
    lastWidth = width;
    lastSize = pixelSize;
    return pixelSize;
}

}  // namespace

InputBasicData1::InputBasicData1(Main& main, QWidget* parent)
    : QWidget(parent), m_main(main), m_screenSize(main.screenSize()) {
    setFixedSize(ui::theme::windowWidth, ui::theme::windowHeight);

    m_screenSizeText = new SizeReadout(this);
    m_screenSizeText->setObjectName(QStringLiteral("screenSizeText"));
    m_screenSizeText->setFont(ui::theme::font(screenSizeTextPx, true));
    m_screenSizeText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette pal = m_screenSizeText->palette();
    pal.setColor(QPalette::WindowText, ui::theme::accent);
    m_screenSizeText->setPalette(pal);
    m_screenSizeText->setGeometry(490, 84, 140, 56);

    m_screenSizeUnit = new process::ScreenSizeUnit(
        m_main, [this] { sliderChangeHandler(); }, this);
    m_screenSizeUnit->move(638, 96);

    m_screenSizeSet = new process::ScreenSizeSet(
        m_main, [this] { setScreenSizeText(); }, this);
    m_screenSizeSet->move(496, 164);

    m_slider = new component::Slider(this, this);
    m_slider->move(300, 372);
    m_slider->setAccessibleName(QStringLiteral("Screen diagonal in inches"));
    // The slider has already stored the whole-inch size when this runs.
    connect(m_slider, &component::Slider::change, this, &InputBasicData1::sliderChangeHandler);

    m_modelPicker = new component::Roulette(QStringLiteral("model"), 196, 270, 5, this);
    m_modelPicker->setObjectName(QStringLiteral("modelPicker"));
    m_modelPicker->setAccessibleName(QStringLiteral("Model"));
    m_modelPicker->move(modelPickerAt.x(), modelPickerAt.y());
    connect(m_modelPicker, &component::Roulette::selected, this, &InputBasicData1::modelSelected);
    // Said when there is nothing to go on with: a series without a model for this installation, or
    // a model without lenses. Next is hidden then, so the person never walks into empty screens.
    m_notice = ui::makeNotice(QStringLiteral("basicNotice"), QString(), this);
    m_notice->setWordWrap(true);
    m_notice->setGeometry(16, 378, 276, 46);
    m_notice->hide();

    // Main hides Next on entering when the list is empty.
    const auto& models = m_main.installationModels();
    if (models.empty()) {
        showNotice(m_main.isCeiling() ? QStringLiteral("This series has no model for ceiling installation.")
                                      : QStringLiteral("This series has no model for floor installation."));
    }
    m_modelPicker->init(models, m_main.selectedModelIndex());
    m_building = false;
    if (m_refreshPending) {
        refresh();
    }
}

void InputBasicData1::showNotice(const QString& text) {
    m_notice->setText(text);
    m_notice->setVisible(!text.isEmpty());
}

void InputBasicData1::setScreenSize(double size) {
    m_screenSize = size;
    m_main.setScreenSize(size);
}

bool InputBasicData1::isAspectVariant() const {
    return m_main.readout().variant().isShortThrow();
}

void InputBasicData1::modelSelected(const component::RouletteEvent& event) {
    m_main.setProjectorID(event.id());
    m_main.setSelectedModelIndex(event.index());

    const auto& models = m_main.installationModels();
    const catalogue::Entry model = models.at(static_cast<std::size_t>(event.index()));
    m_slider->setMinValue(catalogue::toNumber(model.attribute("screen_from")));
    m_slider->setMaxValue(catalogue::toNumber(model.attribute("screen_to")));
    m_slider->init(m_screenSize);

    m_main.initProjector();
    showNotice(m_main.selectedModelLensList().empty()
                   ? QStringLiteral("This model has no lens to plan with. Choose another model.")
                   : QString());
    const catalogue::EntryList aspects = m_main.screenAspectXML();

    // The model's default aspect holds only until the user has chosen one in this run.
    const int preselect = m_main.screenID() != 0 ? m_main.screenID()
                                                 : catalogue::toInteger(model.attribute("default_screen_id"));
    if (m_screenAspectPicker == nullptr) {
        m_screenAspectPicker = new component::Roulette(QStringLiteral("aspect"), 180, 225, 5, this);
        m_screenAspectPicker->setObjectName(QStringLiteral("screenAspectPicker"));
        m_screenAspectPicker->setAccessibleName(QStringLiteral("Screen aspect"));
        m_screenAspectPicker->move(aspectPickerAt.x(), aspectPickerAt.y());
        m_screenAspectPicker->show();
        connect(m_screenAspectPicker, &component::Roulette::selected, this,
                &InputBasicData1::screenAspectSelected);
        // An index kept from an earlier visit that no longer fits this list falls back to the preselection.
        const int kept = m_main.selectedScreenAspectIndex();
        if (kept == 0 || kept >= static_cast<int>(aspects.size())) {
            m_main.setSelectedScreenAspectIndex(positionOf(aspects, preselect));
        }
    } else {
        m_main.setSelectedScreenAspectIndex(positionOf(aspects, preselect));
    }
    m_screenAspectPicker->init(aspects, m_main.selectedScreenAspectIndex());

    if (isAspectVariant()) {
        m_main.rebuildImageAspect(std::to_string(m_main.screenID()));
        m_main.setSelectedImageAspectIndex(0);
    } else {
        m_main.setSelectedImageAspectIndex(positionOf(
            m_main.imageAspectXML(), catalogue::toInteger(model.attribute("default_image_screen_id"))));
    }
}

void InputBasicData1::screenAspectSelected(const component::RouletteEvent& event) {
    m_main.setScreenID(event.id());
    m_main.setScreenAspect(aspectOf(m_main.screenAspectXML(), event.id()));  // also the fit code
    if (isAspectVariant()) {
        const readout::LensReadout readout = m_main.readout();
        m_slider->setMinValue(readout.screenSizeLimit(m_main.screenAspect(), readout::rangeEnd::min));
        m_slider->setMaxValue(readout.screenSizeLimit(m_main.screenAspect(), readout::rangeEnd::max));
    }
    m_slider->init(m_screenSize);
    m_main.setSelectedScreenAspectIndex(event.index());
    if (isAspectVariant()) {
        // These models show the image in the screen's own aspect only.
        m_main.setSelectedImageAspectIndex(0);
        m_main.setImageAspect(m_main.screenAspect());
        m_main.rebuildImageAspect(std::to_string(event.id()));
    }
    m_main.initScreen();
    sliderChangeHandler();
}

void InputBasicData1::sliderChangeHandler() {
    m_main.screenSizeCalculate();
    if (m_building) {
        m_refreshPending = true;
        return;
    }
    refresh();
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
    const QFont font = ui::theme::font(fittedPixelSize(text, m_screenSizeText->width()), true);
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
        q.setPen(ui::theme::inkSoft);
        q.setFont(ui::theme::font(ui::theme::smallSize, true));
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
