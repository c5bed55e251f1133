/*
 * Moves a choice among sibling buttons by keyboard and keeps the focus usable once the chosen one
 * is disabled. keepOn and moveChoice both lead to hold, which records the button in a Holder on
 * the shared parent and gives that parent the focus. From then on the parent's key events pass
 * through the Holder's event filter, which sends arrows back to moveChoice and walks the focus
 * chain for Tab. The hold lasts until the parent loses the focus, and heldBy reads it from the
 * same Holder.
 */
#include "projector/ui/ChoiceFocus.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "projector/ui/PaintedButton.h"

namespace projector::ui {

namespace {

const QString holderName = QStringLiteral("choiceFocus");

// The choices of the button's group, in reading order: by rows, then from the left.
std::vector<PaintedButton*> groupOf(const PaintedButton& button) {
    std::vector<PaintedButton*> group;
    QWidget* parent = button.parentWidget();
    if (parent == nullptr) {
        return group;
    }
    for (QObject* child : parent->children()) {
        auto* b = qobject_cast<PaintedButton*>(child);
        if (b != nullptr && b->isChoice() && !b->isHidden()) {
            group.push_back(b);
        }
    }
    // Rows are told apart by exact y, so a button one pixel lower starts a new row. Buttons at
    // (90,0), (0,30) and (0,0) come out as (0,0), (90,0), (0,30).
    std::stable_sort(group.begin(), group.end(), [](const PaintedButton* a, const PaintedButton* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    return group;
}

// Lives on a group's parent while it holds the focus for a chosen button.
class Holder : public QObject {
  public:
    explicit Holder(QWidget* group) : QObject(group), m_group(group) {
        setObjectName(holderName);
        group->installEventFilter(this);
    }

    // Becomes null by itself when the button is destroyed, after which the filter lets events
    // through and heldBy returns null.
    QPointer<PaintedButton> chosen;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_group || chosen.isNull()) {
            return QObject::eventFilter(watched, event);
        }
        switch (event->type()) {
            case QEvent::FocusOut:
                chosen = nullptr;
                break;
            case QEvent::ShortcutOverride:
            case QEvent::KeyPress: {
                auto* key = static_cast<QKeyEvent*>(event);
                if (handles(*key)) {
                    // Accepting the override makes Qt deliver the key as a KeyPress instead of
                    // firing a shortcut bound to it; the move waits for that KeyPress, so one
                    // stroke acts once.
                    event->accept();
                    if (event->type() == QEvent::KeyPress) {
                        act(*key);
                    }
                    return true;
                }
                break;
            }
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    static bool handles(const QKeyEvent& key) {
        if (PaintedButton::isActivationKey(key)) {
            return true;
        }
        if ((key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier) {
            return false;
        }
        switch (key.key()) {
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
                return true;
            default:
                return false;
        }
    }

    void act(const QKeyEvent& key) {
        PaintedButton* from = chosen.data();
        if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
            const bool forward = key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
            leave(from, forward);
            return;
        }
        // Enter and Space arrive here too; moveChoice returns false for them, so they are
        // swallowed without effect.
        ChoiceFocus::moveChoice(*from, key.key());
    }

    // Tab or Shift+Tab from the chosen button: the next part that Tab reaches, as from the button.
    void leave(PaintedButton* from, bool forward) {
        QWidget* w = from;
        for (int guard = 0; guard < 1000; ++guard) {
            w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
            if (w == nullptr || w == from) {
                return;
            }
            if (w != m_group && w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus) &&
                w->window() == from->window()) {
                w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return;
            }
        }
    }

    QWidget* m_group;
};

Holder* holderOf(const QWidget* group) {
    return group != nullptr
               ? static_cast<Holder*>(group->findChild<QObject*>(holderName, Qt::FindDirectChildrenOnly))
               : nullptr;
}

}  // namespace

ChoiceFocus& ChoiceFocus::instance() {
    static ChoiceFocus focus;
    return focus;
}

namespace {

// Needs a button with a parent: keepOn checks for one, and moveChoice only gets here with a button
// found among a parent's children.
void hold(PaintedButton& chosen) {
    QWidget* group = chosen.parentWidget();
    Holder* holder = holderOf(group);
    if (holder == nullptr) {
        holder = new Holder(group);
    }
    holder->chosen = &chosen;
    if (!group->hasFocus()) {
        group->setFocus(Qt::OtherFocusReason);
        // Taking the focus ends an earlier hold; this one starts now.
        holder->chosen = &chosen;
    }
    QAccessibleEvent focus(&chosen, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    emit ChoiceFocus::instance().moved();
}

}  // namespace

void ChoiceFocus::keepOn(PaintedButton& chosen) {
    QWidget* group = chosen.parentWidget();
    if (group == nullptr) {
        return;
    }
    const Holder* holder = holderOf(group);
    const bool held = holder != nullptr && !holder->chosen.isNull() && group->hasFocus();
    // The button must still be enabled here, because disabling it would take its focus away first;
    // PaintedButton::setClickable therefore calls this before setEnabled.
    if (chosen.hasFocus() || held) {
        hold(chosen);
    }
}

PaintedButton* ChoiceFocus::heldBy(const QWidget* focused) {
    const Holder* holder = holderOf(focused);
    return holder != nullptr ? holder->chosen.data() : nullptr;
}

bool ChoiceFocus::moveChoice(PaintedButton& from, int key) {
    int step = 0;
    if (key == Qt::Key_Right || key == Qt::Key_Down) {
        step = 1;
    } else if (key == Qt::Key_Left || key == Qt::Key_Up) {
        step = -1;
    } else {
        return false;
    }
    const std::vector<PaintedButton*> group = groupOf(from);
    const auto at = std::find(group.begin(), group.end(), &from);
    if (at == group.end()) {
        return false;
    }
    const int n = static_cast<int>(group.size());
    const int start = static_cast<int>(at - group.begin());
    for (int i = 1; i < n; ++i) {
        // Adding n keeps the index from going negative, as % keeps the sign in C++: with n = 3,
        // start = 0 and step = -1, the first try is (-1 + 3) % 3 = 2, the last button.
        PaintedButton* next = group[static_cast<std::size_t>(((start + step * i) % n + n) % n)];
        // A disabled button that is not the chosen one is not offered here.
        if (next->isEnabled()) {
            // Focus comes before the click so that, if the click disables this button as the
            // chosen one, keepOn finds it focused and passes the focus to the group.
            next->setFocus(Qt::OtherFocusReason);
            next->click();
            return true;
        }
        if (next->isChosen()) {
            hold(*next);
            return true;
        }
    }
    return true;
}

}  // namespace projector::ui
