#include "projector/component/Slider.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "projector/component/assets/SliderButton.h"
#include "projector/component/assets/SliderCursol.h"
#include "projector/theme/Theme.h"
#include "projector/ui/paint/CachedPixmap.h"

namespace projector::component {

namespace {

constexpr int trackLeft = SliderButton::buttonSize + 10;
constexpr int trackWidth = Slider::sliderWidth - 2 * trackLeft;
constexpr int pageSteps = 10;    // steps of Page Up and Page Down
constexpr int wheelNotch = 120;  // angle delta of one wheel step

// The track: a slim groove, filled in accent from its left end up to the thumb.
class SliderBack : public QWidget {
  public:
    SliderBack(const Slider& slider, QWidget* parent)
        : QWidget(parent), m_slider(slider), m_rule(theme::ground) {
        setObjectName(QStringLiteral("sliderBack"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const double cy = height() / 2.0;
        // The groove and the ticks stay as they are while the thumb moves: they are a cached
        // pixmap of the band they lie in, and only the accent fill, which lies clear of the ticks,
        // is drawn over it every frame.
        const QRect band(0, static_cast<int>(cy) - 4, width(), 20);
        const double travel = m_slider.travelLength();
        const QString key = ui::paint::keyText(travel) + QLatin1Char('|') + QString::number(height());
        m_rule.paint(p, *this, band, key, [this, cy, travel](QPainter& q) {
            q.setRenderHint(QPainter::Antialiasing);
            q.setPen(QPen(theme::panelEdge, 1));
            q.setBrush(theme::panel);
            q.drawRoundedRect(QRectF(1, cy - 3, width() - 2, 6), 3, 3);
            // Ticks at every tenth of the range read like a ruler.
            for (int i = 0; i <= 10; ++i) {
                const double x = SliderCursol::cursolWidth / 2.0 + travel * i / 10.0;
                q.drawLine(QPointF(x, cy + 8), QPointF(x, cy + (i % 5 == 0 ? 14 : 11)));
            }
        });
        const double filled =
            m_slider.positionFor(m_slider.slideValue()) - m_slider.trackX() + SliderCursol::cursolWidth / 2.0;
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(theme::accent);
        p.drawRoundedRect(QRectF(1, cy - 3, std::clamp(filled, 0.0, width() - 2.0), 6), 3, 3);
    }

  private:
    const Slider& m_slider;
    ui::paint::CachedPixmap m_rule;
};

}  // namespace

Slider::Slider(Owner* owner, QWidget* parent) : QWidget(parent), m_owner(owner) {
    setObjectName(QStringLiteral("slider"));
    resize(sliderWidth, sliderHeight);
    setFocusPolicy(Qt::TabFocus);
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

double Slider::clampToLimits(double value) const {
    // The upper limit first, then the lower: with a lower limit above the upper one (a catalogue can
    // say so) the lower limit wins, where std::clamp would be undefined.
    return std::max(_minValue, std::min(value, _maxValue));
}

void Slider::init(double value) {
    setSlideValue(clampToLimits(value));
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
    setSlideValue(clampToLimits(value));
}

void Slider::keyPressEvent(QKeyEvent* event) {
    const QString up = QStringLiteral("upButton");
    const QString down = QStringLiteral("downButton");
    switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Up:
            setCurrentValueAtButtonClick(up);
            break;
        case Qt::Key_Left:
        case Qt::Key_Down:
            setCurrentValueAtButtonClick(down);
            break;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            for (int i = 0; i < pageSteps; ++i) {
                setCurrentValueAtButtonClick(event->key() == Qt::Key_PageUp ? up : down);
            }
            break;
        case Qt::Key_Home:
            init(_minValue);
            break;
        case Qt::Key_End:
            init(_maxValue);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void Slider::wheelEvent(QWheelEvent* event) {
    // A touchpad's small deltas add up to whole notches.
    const QPoint angle = event->angleDelta();
    m_wheelRest += angle.y() != 0 ? angle.y() : -angle.x();
    while (std::abs(m_wheelRest) >= wheelNotch) {
        setCurrentValueAtButtonClick(m_wheelRest > 0 ? QStringLiteral("upButton")
                                                     : QStringLiteral("downButton"));
        m_wheelRest -= m_wheelRest > 0 ? wheelNotch : -wheelNotch;
    }
    event->accept();
}

void Slider::placeCursol() {
    m_cursol->setX(positionFor(_slideValue));
    m_sliderBack->update();
}

}  // namespace projector::component
