#include "projector/ui/PaintedButton.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QPainter>

#include "projector/ui/ChoiceFocus.h"

namespace projector::ui {

namespace {

// A pixmap larger than this is a card's.
constexpr qint64 cardBytes = 256 * 1024;

}  // namespace

PaintedButton::PaintedButton(QWidget* parent) : QAbstractButton(parent) {
    // Reached by Tab, not by a click: the focus ring then only shows for someone using the keyboard.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    updateCursor();
}

void PaintedButton::setLook(const QString& state, paint::ColorTransform transform) {
    if (state == m_state && transform == m_transform) {
        return;
    }
    m_state = state;
    m_transform = transform;
    invalidate();
}

void PaintedButton::setClickable(bool clickable) {
    // A choice made by the keyboard keeps the keyboard on the chosen button.
    if (!clickable && isChoice() && isChosen() && isEnabled()) {
        ChoiceFocus::keepOn(*this);
    }
    setEnabled(clickable);
    updateCursor();
}

void PaintedButton::invalidate() {
    m_pixmap.invalidate();
    update();
}

void PaintedButton::updateCursor() {
    setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PaintedButton::paintEvent(QPaintEvent*) {
    const bool feedback = showsPointerFeedback() && isEnabled();
    // Joined rather than formatted: a caption may hold a per cent sign.
    const QChar bar = QLatin1Char('|');
    const QString key = text() + bar + font().key() + bar + m_state + bar +
                        paint::keyText(m_transform.multiplier) + bar + paint::keyText(m_transform.offset) +
                        bar + QLatin1Char(feedback && m_hovered ? 'h' : '-') +
                        QLatin1Char(feedback && isDown() ? 'd' : '-') + QLatin1Char(isEnabled() ? 'e' : '-') +
                        bar + artworkKey();
    m_pixmap.paint(*this, key, [this](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        paintArtwork(p);
    });
    // A choice card (the installation, type and shift range cards) is drawn afresh whenever its look
    // changes, so its pixmap is not kept between paints: the two cards of a screen would hold up to
    // 3 MiB while it is up. The smaller choice buttons keep theirs: a held slider repaints the size
    // buttons beside it on every frame.
    const QPixmap& pixmap = m_pixmap.pixmap();
    if (isChoice() && qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8 > cardBytes) {
        m_pixmap.release();
    }
}

bool PaintedButton::isActivationKey(const QKeyEvent& event) {
    const int key = event.key();
    return (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
           (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool PaintedButton::event(QEvent* event) {
    // The focused button keeps Enter and Space to itself, ahead of any default of its view.
    if (event->type() == QEvent::ShortcutOverride && isActivationKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QAbstractButton::event(event);
}

void PaintedButton::keyPressEvent(QKeyEvent* event) {
    // Space presses and releases as Qt's buttons do; Enter clicks at once.
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && isActivationKey(*event)) {
        event->accept();
        click();
        return;
    }
    // In a group of choices the arrows move the choice, as in a group of radio buttons.
    if (isChoice() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        ChoiceFocus::moveChoice(*this, key)) {
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PaintedButton::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PaintedButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void PaintedButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        updateCursor();
        update();
    }
    QAbstractButton::changeEvent(event);
}

void PaintedButton::resizeEvent(QResizeEvent* event) {
    m_pixmap.invalidate();
    QAbstractButton::resizeEvent(event);
}

void PaintedButton::hideEvent(QHideEvent* event) {
    // A hidden button, or one on a screen the window has just left, has no use for its pixmap; the
    // screen that follows is built and painted while the one it replaces waits to be deleted.
    m_pixmap.release();
    QAbstractButton::hideEvent(event);
}

}  // namespace projector::ui
