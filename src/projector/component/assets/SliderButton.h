#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include "projector/ui/paint/CachedPixmap.h"

namespace projector::component {

class Slider;

// A step button of the slider, "upButton" or "downButton" by its name. A press steps once; held for
// a second, it steps once per frame until released.
class SliderButton : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SliderButton)
    Q_PROPERTY(QString state READ state)

  public:
    static constexpr int holdDelayMs = 1000;
    static constexpr int buttonSize = 34;

    SliderButton(Slider& slider, const QString& name, QWidget* parent);

    // "1" normal, "2" pressed.
    const QString& state() const { return m_state; }
    bool isRepeating() const { return m_frameTick.isActive(); }
    bool isHoldPending() const { return m_holdTimer.isActive(); }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void setState(const QString& state);

    Slider& m_slider;
    QString m_state = QStringLiteral("1");
    QTimer m_holdTimer;
    QTimer m_frameTick;
    // The slider sits on the window's ground.
    ui::paint::CachedPixmap m_pixmap;
};

}  // namespace projector::component
