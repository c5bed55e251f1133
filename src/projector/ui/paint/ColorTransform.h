#pragma once

#include <QColor>

namespace projector::ui::paint {

// A colour transform as the planner's looks use it: each of red, green and blue multiplied by
// `multiplier` and then `offset` added (alpha unchanged), clamped to 0..255. The dimmed looks are
// multiply(0.5), (0.7), (0.8), (0.9); the pale disabled look is multiply 0.2 plus 204; the inactive
// tab is multiply 0.4 plus 153.
struct ColorTransform {
    double multiplier = 1.0;
    double offset = 0.0;

    static constexpr ColorTransform identity() { return {1.0, 0.0}; }
    static constexpr ColorTransform dim(double m) { return {m, 0.0}; }
    static constexpr ColorTransform pale() { return {0.2, 204.0}; }
    static constexpr ColorTransform inactiveTab() { return {0.4, 153.0}; }

    bool isIdentity() const { return multiplier == 1.0 && offset == 0.0; }
    QColor apply(const QColor& c) const;
    bool operator==(const ColorTransform&) const = default;
};

}  // namespace projector::ui::paint
