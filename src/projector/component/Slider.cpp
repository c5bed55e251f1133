#include "projector/component/Slider.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "projector/component/assets/SliderButton.h"
#include "projector/component/assets/SliderCursol.h"
#include "projector/ui/Theme.h"

namespace projector::component {

namespace theme = ui::theme;

namespace {

constexpr int trackLeft = SliderButton::buttonSize + 10;
constexpr int trackWidth = Slider::sliderWidth - 2 * trackLeft;

// The track: a slim groove, filled in accent from its left end up to the thumb.
class SliderBack : public QWidget {
  public:
    SliderBack(const Slider& slider, QWidget* parent) : QWidget(parent), m_slider(slider) {
        setObjectName(QStringLiteral("sliderBack"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double cy = height() / 2.0;
        const QRectF groove(1, cy - 3, width() - 2, 6);
        p.setPen(QPen(theme::panelEdge, 1));
        p.setBrush(theme::panel);
        p.drawRoundedRect(groove, 3, 3);
        const double filled =
            m_slider.positionFor(m_slider.slideValue()) - m_slider.trackX() + SliderCursol::cursolWidth / 2.0;
        p.setPen(Qt::NoPen);
        p.setBrush(theme::accent);
        p.drawRoundedRect(QRectF(1, cy - 3, std::clamp(filled, 0.0, width() - 2.0), 6), 3, 3);
        // Ticks at every tenth of the range read like a ruler.
        p.setPen(QPen(theme::panelEdge, 1));
        const double travel = m_slider.travelLength();
        for (int i = 0; i <= 10; ++i) {
            const double x = SliderCursol::cursolWidth / 2.0 + travel * i / 10.0;
            p.drawLine(QPointF(x, cy + 8), QPointF(x, cy + (i % 5 == 0 ? 14 : 11)));
        }
    }

  private:
    const Slider& m_slider;
};

}  // namespace

Slider::Slider(Owner* owner, QWidget* parent) : QWidget(parent), m_owner(owner) {
    setObjectName(QStringLiteral("slider"));
    resize(sliderWidth, sliderHeight);
    m_sliderBack = new SliderBack(*this, this);
    m_sliderBack->setGeometry(trackLeft, 0, trackWidth, sliderHeight);
    m_downButton = new SliderButton(*this, QStringLiteral("downButton"), this);
    m_downButton->move(0, (sliderHeight - SliderButton::buttonSize) / 2);
    m_upButton = new SliderButton(*this, QStringLiteral("upButton"), this);
    m_upButton->move(sliderWidth - SliderButton::buttonSize, (sliderHeight - SliderButton::buttonSize) / 2);
    m_cursol = new SliderCursol(*this, trackLeft, trackWidth, this);
    placeCursol();
}

double Slider::trackX() const {
    return m_sliderBack->x();
}

double Slider::travelLength() const {
    return m_cursol->dragRect().width();
}

double Slider::positionFor(double value) const {
    return (value - _minValue) / m_valueRange * travelLength() + trackX();
}

void Slider::setMaxValue(double v) {
    _maxValue = v;
    m_valueRange = _maxValue - _minValue;
}

void Slider::setMinValue(double v) {
    _minValue = v;
    m_valueRange = _maxValue - _minValue;
}

void Slider::setSlideValue(double v) {
    _slideValue = v;
    // The screen stores the whole-inch size before anyone recomputes from it.
    if (m_owner != nullptr) {
        m_owner->setScreenSize(std::trunc(_slideValue));
    }
    m_sliderBack->update();
    emit change();
}

void Slider::init(double value) {
    setSlideValue(std::clamp(value, _minValue, _maxValue));
    placeCursol();
}

void Slider::setCurrentValueAtButtonClick(const QString& name) {
    if (name == QLatin1String("upButton") && _slideValue < _maxValue) {
        setSlideValue(std::min(_slideValue + m_add, _maxValue));
    } else if (name == QLatin1String("downButton") && _slideValue > _minValue) {
        setSlideValue(std::max(_slideValue - m_add, _minValue));
    }
    placeCursol();
}

void Slider::setCurrentValueAtDrag(double offset) {
    // Whole percents only: a drag picks one of 101 values.
    const double percent = std::trunc(offset / travelLength() * 100);
    const double fraction = percent * 0.01;
    const double value = m_valueRange * fraction + _minValue;
    setSlideValue(std::clamp(value, _minValue, _maxValue));
}

void Slider::placeCursol() {
    m_cursol->setX(positionFor(_slideValue));
    m_sliderBack->update();
}

}  // namespace projector::component
