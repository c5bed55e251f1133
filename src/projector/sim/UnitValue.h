#pragma once

#include <cmath>
#include <limits>
#include <string_view>

namespace projector::sim {

// A unit code as the model works with it: "I" (inch), "M" (metre), "F" (feet), or None for any other
// text. The codes are matched once, where a text comes in, and compared as this from then on.
enum class Unit : unsigned char { I, M, F, None };

// The unit of an exact code ("I", "M" or "F"); None for any other text, lower case included.
constexpr Unit unitOf(std::string_view code) noexcept {
    if (code.size() != 1) {
        return Unit::None;
    }
    switch (code[0]) {
        case 'I':
            return Unit::I;
        case 'M':
            return Unit::M;
        case 'F':
            return Unit::F;
        default:
            return Unit::None;
    }
}

// One length held in the three units of the planner, keyed by the unit codes "I" (inch), "M" (metre)
// and "F" (feet). All three start at 0. Each owner fills the entries by its own conversion path, so
// the three entries of one value agree only to about six significant digits. A look-up with any other
// key than the three exact codes yields not-a-number, and a write to one is ignored.
struct UnitValue {
    double I = 0;
    double M = 0;
    double F = 0;

    double operator[](Unit unit) const noexcept {
        switch (unit) {
            case Unit::I:
                return I;
            case Unit::M:
                return M;
            case Unit::F:
                return F;
            case Unit::None:
                break;
        }
        return std::numeric_limits<double>::quiet_NaN();
    }
    double operator[](std::string_view unit) const noexcept { return (*this)[unitOf(unit)]; }

    void set(std::string_view unit, double value) noexcept {
        switch (unitOf(unit)) {
            case Unit::I:
                I = value;
                break;
            case Unit::M:
                M = value;
                break;
            case Unit::F:
                F = value;
                break;
            case Unit::None:
                break;
        }
    }

    void setAll(double value) noexcept { I = M = F = value; }

    bool operator==(const UnitValue&) const = default;
};

}  // namespace projector::sim
