#pragma once

#include <QAbstractButton>
#include <QString>

#include "projector/ui/Theme.h"

namespace projector::ui {

// A painted button whose whole look is one colour transform over its own colours: the selectors of
// the basic data screens show the chosen button in its own colours and dim the others by a multiply.
// The look is exposed to the driver as the `state` property ("selected", "dimmed", "enabled",
// "disabled"). Subclasses draw their own face through paintFace, always through the transform.
class LookButton : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LookButton)
    Q_PROPERTY(QString state READ state)

  public:
    LookButton(const QString& name, const QString& caption, QWidget* parent);

    // The look and whether the button takes the pointer (a hand cursor when it does).
    void setLook(const QString& state, theme::ColorTransform transform, bool clickable);
    const QString& state() const { return m_state; }
    const theme::ColorTransform& transform() const { return m_transform; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    // The face in its own colours, every colour passed through t. The default is a framed caption.
    virtual void paintFace(QPainter& painter, const QRectF& rect, const theme::ColorTransform& t);

  private:
    QString m_state;
    theme::ColorTransform m_transform;
};

}  // namespace projector::ui
