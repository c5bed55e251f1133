/*
 * Keeps one overlay widget around the focused part. Focus changes, moves within a choice group and
 * geometry or visibility events of the current target lead to follow(), which picks the target,
 * decides whether it gets a ring and places the overlay. paintEvent() then draws the outline from
 * the target's present position.
 */
#include "projector/shell/FocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>

#include "projector/theme/Theme.h"
#include "projector/ui/ChoiceFocus.h"
#include "projector/ui/PaintedButton.h"

namespace projector::shell {

namespace {
constexpr int ringGap = 3;    // pixels between the part and the ring
constexpr qreal ringPen = 2;  // wide enough to read at a device pixel ratio of 1
}  // namespace

FocusRing::FocusRing(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget*) { follow(); });
    connect(&ui::ChoiceFocus::instance(), &ui::ChoiceFocus::moved, this, &FocusRing::follow);
}

void FocusRing::follow() {
    QWidget* window = parentWidget();
    QWidget* focused = QApplication::focusWidget();
    // A group of choices holds the focus for its chosen button: the ring goes around the button.
    if (QWidget* chosen = ui::ChoiceFocus::heldBy(focused)) {
        focused = chosen;
    }
    // The event filter moves along with the target. A deleted target has already cleared the
    // QPointer, so nothing is left to remove.
    if (m_target != focused) {
        if (m_target) {
            m_target->removeEventFilter(this);
        }
        m_target = focused;
        if (m_target) {
            m_target->installEventFilter(this);
        }
    }
    const auto* input = qobject_cast<QLineEdit*>(focused);
    const bool ownBorder = input != nullptr && !input->isReadOnly();
    const bool ringed = focused != nullptr && focused != window && window->isAncestorOf(focused) &&
                        focused->isVisible() && !ownBorder;
    // The filter stays on the target, so its Show event can bring the ring back.
    if (!ringed) {
        hide();
        return;
    }
    const QRect around(focused->mapTo(window, QPoint(0, 0)), focused->size());
    // The extra 1 is half the pen's width. A part at (20, 50) sized 100 by 30 gets (16, 46) and
    // 108 by 38, cut to the window.
    setGeometry(around.adjusted(-ringGap - 1, -ringGap - 1, ringGap + 1, ringGap + 1) & window->rect());
    show();
    raise();
    update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_target) {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                follow();
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*) {
    if (!m_target) {
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Worked out from the target because clipping shifts the ring's corner: for a part at x = 2
    // the ring starts at 0 instead of -2, so the part lies at 2 inside it, not 4.
    const QRect target(m_target->mapTo(parentWidget(), QPoint(0, 0)) - pos(), m_target->size());
    const QRectF ring = QRectF(target).adjusted(-ringGap, -ringGap, ringGap, ringGap);
    p.setPen(QPen(theme::accent, ringPen));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(ring, 6, 6);
}

}  // namespace projector::shell
