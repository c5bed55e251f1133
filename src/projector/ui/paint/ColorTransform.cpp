/*
 * Turns one colour into another channel by channel, with a shortcut for the identity transform.
 */
#include "projector/ui/paint/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace projector::ui::paint {

namespace {
int channel(int value, double multiplier, double offset) {
    // Rounds before clamping: 255 dimmed by 0.5 is 127.5, which gives 128.
    return std::clamp(static_cast<int>(std::lround(value * multiplier + offset)), 0, 255);
}
}  // namespace

QColor ColorTransform::apply(const QColor& c) const {
    if (isIdentity()) {
        return c;
    }
    return QColor(channel(c.red(), multiplier, offset), channel(c.green(), multiplier, offset),
                  channel(c.blue(), multiplier, offset), c.alpha());
}

}  // namespace projector::ui::paint
