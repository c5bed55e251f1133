#pragma once

#include <QAbstractButton>
#include <QKeyEvent>
#include <QString>

#include "projector/theme/Theme.h"
#include "projector/ui/paint/CachedPixmap.h"
#include "projector/ui/paint/ColorTransform.h"

namespace projector::ui {

// The base of every drawn button of the planner. A subclass paints its artwork once per look into a
// cached pixmap (at the device pixel ratio, so it stays crisp on high-density screens); the base
// keeps the look's name
// (the `state` the driver reads), the colour transform the look applies, and the rule that a
// clickable button shows the hand cursor and an unclickable one ignores the pointer.
class PaintedButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QString state READ state)

  public:
    explicit PaintedButton(QWidget* parent = nullptr);

    QString state() const { return m_state; }

    // Switches to a named look drawn through the given colour transform.
    void setLook(const QString& state, paint::ColorTransform transform = paint::ColorTransform::identity());
    const paint::ColorTransform& transform() const { return m_transform; }

    // A clickable button reacts to the pointer and shows the hand cursor; an unclickable one is
    // disabled and shows the arrow.
    void setClickable(bool clickable);
    bool isClickable() const { return isEnabled(); }

    // Whether the button is one of a set of choices (units, sizes, fits, installations, tabs) whose
    // "selected" look marks the one chosen; assistive technology reads it as checked.
    virtual bool isChoice() const { return false; }
    bool isChosen() const { return m_state == QLatin1String("selected"); }

    // Enter, Return or Space without modifiers: the keys that activate a focused button.
    static bool isActivationKey(const QKeyEvent& event);

  protected:
    // Paints the artwork of the current look into a rectangle of size(). Colours go through
    // tint(), so a dimmed look is one transform and not a second drawing.
    virtual void paintArtwork(QPainter& painter) = 0;
    // Whether hover and press change the pixmap (cached separately).
    virtual bool showsPointerFeedback() const { return true; }
    // What the artwork depends on beyond the caption, the font, the look and its transform, the
    // size and the pointer: a subclass's own settings that change while it lives.
    virtual QString artworkKey() const { return {}; }

    QColor tint(const QColor& c) const { return m_transform.apply(c); }
    bool isHovered() const { return m_hovered; }
    // Drops the cached pixmap; call after anything the artwork depends on changed.
    void invalidate();

    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void updateCursor();

    QString m_state;
    paint::ColorTransform m_transform;
    bool m_hovered = false;

    paint::CachedPixmap m_pixmap{Qt::transparent};
};

}  // namespace projector::ui
