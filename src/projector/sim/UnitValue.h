#pragma once

#include <cmath>
#include <limits>
#include <string_view>

namespace projector::sim {

// One length held in the three units of the planner, keyed by the unit codes "I" (inch), "M" (metre)
// and "F" (feet). All three start at 0. Each owner fills the entries by its own conversion path, so
// the three entries of one value agree only to about six significant digits. A look-up with any other
// key than the three exact codes yields not-a-number, and a write to one is ignored.
struct UnitValue {
    double I = 0;
    double M = 0;
    double F = 0;

    double operator[](std::string_view unit) const noexcept {
        if (unit == "I") {
            return I;
        }
        if (unit == "M") {
            return M;
        }
        if (unit == "F") {
            return F;
        }
        return std::numeric_limits<double>::quiet_NaN();
    }

    void set(std::string_view unit, double value) noexcept {
        if (unit == "I") {
            I = value;
        } else if (unit == "M") {
            M = value;
        } else if (unit == "F") {
            F = value;
        }
    }

    void setAll(double value) noexcept { I = M = F = value; }

    bool operator==(const UnitValue&) const = default;
};

}  // namespace projector::sim
