/*
 * Turns pointer positions into a list offset relative to the press, while a repeating timer calls
 * the thumb callback until release or cancel stops it.
 */
#include "projector/ui/DragScroll.h"

#include <algorithm>
#include <utility>

namespace projector::ui {

namespace {
constexpr int frameIntervalMs = 16;  // 60 frames per second
}  // namespace

DragScroll::DragScroll(std::function<void()> followThumb) : m_followThumb(std::move(followThumb)) {
    m_tick.setInterval(frameIntervalMs);
    QObject::connect(&m_tick, &QTimer::timeout, [this] { m_followThumb(); });
}

void DragScroll::press(double pointerY, double offset) {
    m_dragging = true;
    m_pressY = pointerY;
    m_pressOffset = offset;
    m_tick.start();
}

double DragScroll::offsetFor(double pointerY, double lowest) const {
    // Pressed at 300 with offset -50, a pointer at 260 gives -90; with lowest at -80 that becomes
    // -80.
    return std::max(lowest, std::min(m_pressOffset + (pointerY - m_pressY), 0.0));
}

void DragScroll::release() {
    cancel();
    m_followThumb();
}

void DragScroll::cancel() {
    m_dragging = false;
    m_tick.stop();
}

}  // namespace projector::ui
