#pragma once

#include <QTimer>
#include <functional>

namespace projector::ui {

// Drag-scrolling of the planner's lists (the pickers, the lens tables, the result list): from a
// press to its release the list's offset follows the pointer one for one, without inertia, held to
// lowest..0. While the drag lasts the list's thumb follows on every frame tick, and once more at the
// release, so that it ends where the list ended.
class DragScroll {
    Q_DISABLE_COPY_MOVE(DragScroll)

  public:
    // `followThumb` places the list's thumb for the list's offset.
    explicit DragScroll(std::function<void()> followThumb);

    // A press at `pointerY` (global) on a list scrolled to `offset` starts a drag.
    void press(double pointerY, double offset);
    // The offset for the pointer at `pointerY`, held to lowest..0.
    double offsetFor(double pointerY, double lowest) const;
    // Ends the drag and places the thumb a last time.
    void release();
    // Ends the drag without placing the thumb (the list is filled anew).
    void cancel();

    bool isDragging() const { return m_dragging; }
    // The offset the list had at the press.
    double pressOffset() const { return m_pressOffset; }

  private:
    std::function<void()> m_followThumb;
    QTimer m_tick;
    bool m_dragging = false;
    double m_pressY = 0;
    double m_pressOffset = 0;
};

}  // namespace projector::ui
