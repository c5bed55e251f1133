#pragma once

#include <limits>
#include <string_view>

#include "projector/sim/UnitValue.h"

namespace projector::sim {

// The length conversions of the planner, shared by the model, the screens and the report. The
// factors are fixed and deliberately not mutual inverses (1 inch to metres and back is
// 0.9999979999999999 inch, metre to feet is not metre to inch to feet), so each value is converted
// along the path its owner states.
constexpr double inchToM(double x) {
    return x * 0.0254;
}
constexpr double mToInch(double x) {
    return x * 39.37;
}
constexpr double mToFeet(double x) {
    return x * 3.280839895;
}
constexpr double feetToM(double x) {
    return x / 3.280839895;
}
constexpr double feetToInch(double x) {
    return x * 12;
}
constexpr double inchToFeet(double x) {
    return x / 12;
}

// A metre length in the given unit: inches by 39.37, feet by 3.280839895; not-a-number for no unit.
constexpr double metresIn(double metres, Unit unit) {
    switch (unit) {
        case Unit::I:
            return mToInch(metres);
        case Unit::M:
            return metres;
        case Unit::F:
            return mToFeet(metres);
        case Unit::None:
            break;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// A length in the given unit in metres: inches by 0.0254, feet divided by 3.280839895; not-a-number
// for no unit.
constexpr double metresOf(double value, Unit unit) {
    switch (unit) {
        case Unit::I:
            return inchToM(value);
        case Unit::M:
            return value;
        case Unit::F:
            return feetToM(value);
        case Unit::None:
            break;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// A length given in one unit, in all three by the direct conversions from that unit (inches: ×0.0254
// to metres, ÷12 to feet; metres: ×39.37, ×3.280839895; feet: ×12, ÷3.280839895). False for no unit,
// leaving out as it was.
constexpr bool inAllUnits(double value, Unit unit, UnitValue& out) {
    switch (unit) {
        case Unit::I:
            out = {value, inchToM(value), inchToFeet(value)};
            return true;
        case Unit::M:
            out = {mToInch(value), value, mToFeet(value)};
            return true;
        case Unit::F:
            out = {feetToInch(value), feetToM(value), value};
            return true;
        case Unit::None:
            break;
    }
    return false;
}

// A metre length in all three units: inches and feet both converted from the metres.
constexpr UnitValue fromMetres(double metres) {
    return {mToInch(metres), metres, mToFeet(metres)};
}

// The text a length is written with after its number, with its leading blank: " inch", " m" or
// " feet" for the codes "I", "M" and "F"; empty for any other code.
constexpr std::string_view unitTextOf(std::string_view code) {
    return code == "I" ? " inch" : code == "M" ? " m" : code == "F" ? " feet" : "";
}

}  // namespace projector::sim
