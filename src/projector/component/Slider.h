#pragma once

#include <QString>
#include <QWidget>

namespace projector::component {

class SliderButton;
class SliderCursol;

// The screen-size slider of the first basic data screen: a track with a draggable thumb and a step
// button at each end. Its value lies between two limits; every write of the value first hands the
// value, truncated to whole inches, to the owning screen and then sends `change`, so the screen
// recomputes with the size already stored.
class Slider : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Slider)

  public:
    // The screen that keeps the size the slider sets.
    class Owner {
      public:
        virtual ~Owner() = default;
        virtual void setScreenSize(double size) = 0;
    };

    static constexpr int sliderWidth = 470;
    static constexpr int sliderHeight = 44;

    explicit Slider(Owner* owner, QWidget* parent = nullptr);

    // Clamps the value into the limits, sets it (which notifies) and places the thumb at it.
    void init(double value);
    // One step of `add` for "upButton" or "downButton", held within the limits; the thumb is placed
    // again in every case, the value set only when it moved.
    void setCurrentValueAtButtonClick(const QString& name);
    // The value at the thumb's offset along the track, at whole percents of the range.
    void setCurrentValueAtDrag(double offset);

    double maxValue() const { return _maxValue; }
    void setMaxValue(double v);
    double minValue() const { return _minValue; }
    void setMinValue(double v);
    double slideValue() const { return _slideValue; }
    // Notifies on every write, changed or not.
    void setSlideValue(double v);
    double valueRange() const { return m_valueRange; }
    double add() const { return m_add; }

    // Track geometry: the thumb travels from trackX() over travelLength().
    double trackX() const;
    double travelLength() const;
    // The value held within the limits: at most the upper, then at least the lower limit.
    double clampToLimits(double value) const;
    // Where the thumb stands for a value.
    double positionFor(double value) const;

    SliderCursol* cursol() const { return m_cursol; }
    SliderButton* upButton() const { return m_upButton; }
    SliderButton* downButton() const { return m_downButton; }

  signals:
    void change();

  protected:
    // Left and Right one step, Page Up and Page Down ten, Home and End the limits: the steps go
    // the way of the step buttons, the limits the way of init.
    void keyPressEvent(QKeyEvent* event) override;
    // One step per wheel notch, up for a wheel turned away from the person.
    void wheelEvent(QWheelEvent* event) override;

  private:
    void placeCursol();

    Owner* m_owner;
    double _maxValue = 600;
    double _minValue = 40;
    double _slideValue = 100;
    double m_add = 1;
    double m_valueRange = 560;
    int m_wheelRest = 0;  // angle delta not yet turned into a step
    QWidget* m_sliderBack;
    SliderCursol* m_cursol;
    SliderButton* m_upButton;
    SliderButton* m_downButton;
};

}  // namespace projector::component
