#include "projector/sim/Base.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string_view>

#include "projector/sim/NumberText.h"
#include "projector/sim/UnitCode.h"

namespace projector::sim {

namespace {

// Powers of ten for the round-up shortcut, exact, and the magnitudes (in units of the last kept
// decimal) below which every figure it forms is a whole number held exactly.
constexpr double kPowersOfTen[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
constexpr unsigned int kMaxShortcutPlaces = 8;
constexpr double kShortcutLimit = 1e15;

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
    double k = units / Base::powerOfTen(scalePlaces);
    if (fraction.size() > kept) {
        k = (units * Base::powerOfTen(static_cast<unsigned int>(kept - keptDigits)) + 1) /
            Base::powerOfTen(static_cast<unsigned int>(kept));
    }
    const double integer = std::fabs(textToNumber(whole));
    const double magnitude = (integer * 100000 + k * 100000) / 100000;
    return negative ? -magnitude : magnitude;
}

}  // namespace

double Base::RoundUp(double value, int places) {
    // Read from the shortest text, so 2.9000000000000004 rounds up to 2.91 while 2.9 stays. Writing
    // the text costs more than the rest of a build, so the digits are worked out from the value
    // wherever that is certain: up to 8 places, and below 1e15 units of the last kept decimal.
    const double a = std::fabs(value);
    if (!std::isfinite(a)) {
        return value;
    }
    const double whole = std::floor(a);
    if (whole == a) {
        return value;  // written without a point: whole numbers, negative zero, every double from 2^52
    }
    const unsigned int kept = places > 0 ? static_cast<unsigned int>(places) : 0;
    if (kept > kMaxShortcutPlaces || a >= kShortcutLimit / kPowersOfTen[kept]) {
        return roundUpFromText(value, places);
    }
    const double scale = kPowersOfTen[kept];
    const double t = (a - whole) * scale;  // the difference is exact, the product off by half an ulp
    const double n = std::floor(t);
    // The shortest text differs from the value by at most half an ulp: how far that and the product's
    // rounding can move t, with room to spare.
    // The next double above a (positive and finite) is the one whose bits follow a's.
    const double ulp = std::bit_cast<double>(std::bit_cast<std::uint64_t>(a) + 1) - a;
    const double margin = 2 * ulp * scale + scale * 0x1p-50;
    double k = 0;
    if (t - n > margin && n + 1 - t > margin) {
        // No decimal of `kept` digits is near: the text has more digits, and its first `kept` ones are n.
        k = (n + 1) / scale;
    } else {
        // Near the decimal boundary m: when that decimal reads back as the value, the text is that
        // decimal (no other one of so few digits lies as near) and the value comes back unchanged.
        // Otherwise the text reads back as the value and the decimal does not, so the text lies on
        // the value's side of it; the fused product tells that side exactly.
        const double m = std::round(t);
        const double boundary = whole * scale + m;
        if (boundary / scale == a) {
            k = m / scale;
        } else {
            k = (std::fma(a, scale, -boundary) > 0 ? m + 1 : m) / scale;
        }
    }
    const double magnitude = (whole * 100000 + k * 100000) / 100000;
    return value < 0 ? -magnitude : magnitude;
}

double Base::powerOfTenBeyondTable(unsigned int places) {
    double m = 1;
    for (unsigned int i = 0; i < places; ++i) {
        m *= 10;
    }
    return m;
}

int Base::decimal_place(const std::string& unit) {
    return decimalPlaces(foldedUnitOf(unit));
}

}  // namespace projector::sim
