#include "projector/sim/Base.h"

#include <cmath>
#include <string_view>

#include "projector/sim/NumberText.h"
#include "projector/sim/UnitCode.h"

namespace projector::sim {

namespace {

// 10 to the power places as a whole number, exact for every place count in use.
double powerOfTen(unsigned int places) {
    double m = 1;
    for (unsigned int i = 0; i < places; ++i) {
        m *= 10;
    }
    return m;
}

// The rounding up as it is defined: on the number text of the value.
double roundUpFromText(double value, int places) {
    const std::string text = numberText(value);
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos) {
        return value;
    }
    const std::string_view whole(text.data(), dot);
    const std::string_view fraction = std::string_view(text).substr(dot + 1);
    const bool negative = !whole.empty() && whole.front() == '-';
    // A negative place count keeps no decimals, like 0.
    const std::size_t kept = places > 0 ? static_cast<std::size_t>(places) : 0;
    const std::size_t keptDigits = fraction.size() < kept ? fraction.size() : kept;

    // K as whole units of the last kept decimal, so adding one unit is exact and carries.
    double units = 0;
    for (std::size_t i = 0; i < keptDigits; ++i) {
        units = units * 10 + (fraction[i] - '0');
    }
    const unsigned int scalePlaces = static_cast<unsigned int>(keptDigits);
    double k = units / powerOfTen(scalePlaces);
    if (fraction.size() > kept) {
        k = (units * powerOfTen(static_cast<unsigned int>(kept - keptDigits)) + 1) /
            powerOfTen(static_cast<unsigned int>(kept));
    }
    const double integer = std::fabs(textToNumber(whole));
    const double magnitude = (integer * 100000 + k * 100000) / 100000;
    return negative ? -magnitude : magnitude;
}

}  // namespace

double Base::RoundUp(double value, int places) {
    // Read from the shortest text, so 2.9000000000000004 rounds up to 2.91 while 2.9 stays.
    return roundUpFromText(value, places);
}

double Base::RoundDown(double value, unsigned int places) {
    const double m = powerOfTen(places);
    double r = std::floor(std::fabs(value) * m);
    if (value < 0) {
        r = -r;
    }
    return r / m;
}

double Base::Round(double value, unsigned int places) {
    const double m = powerOfTen(places);
    double r = std::floor(std::fabs(value) * m + 0.5);
    if (value < 0) {
        r = -r;
    }
    return r / m;
}

int Base::decimal_place(const std::string& unit) {
    return decimalPlaces(foldedUnitOf(unit));
}

}  // namespace projector::sim
