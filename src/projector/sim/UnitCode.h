#pragma once

#include <string_view>

#include "projector/sim/UnitValue.h"

namespace projector::sim {

// The three entries of a unit-keyed value, for loops that treat every unit alike.
inline constexpr double UnitValue::*kUnits[] = {&UnitValue::I, &UnitValue::M, &UnitValue::F};

// True when text equals the upper-case word once folded to upper case (ASCII only, no locale).
constexpr bool isFolded(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char folded = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        if (folded != word[i]) {
            return false;
        }
    }
    return true;
}

// A unit code folded to upper case, as a key of a unit-keyed value; any other text as it is.
constexpr std::string_view foldedUnit(std::string_view unit) {
    if (isFolded(unit, "I")) {
        return "I";
    }
    if (isFolded(unit, "M")) {
        return "M";
    }
    if (isFolded(unit, "F")) {
        return "F";
    }
    return unit;
}

// The unit of a code in either case; None for any other text.
constexpr Unit foldedUnitOf(std::string_view unit) {
    return unitOf(foldedUnit(unit));
}

// Which end of a range a getter is asked for: "MAX", "MIN" (either case), or anything else.
enum class RangeEnd : unsigned char { Max, Min, Other };

constexpr RangeEnd rangeEndOf(std::string_view end) {
    // Asked for on every figure a screen reads: the first two letters are folded once, and tell
    // which of the two words the text can be.
    if (end.size() != 3) {
        return RangeEnd::Other;
    }
    const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    if (fold(end[0]) != 'M') {
        return RangeEnd::Other;
    }
    const char second = fold(end[1]);
    const char third = fold(end[2]);
    if (second == 'A' && third == 'X') {
        return RangeEnd::Max;
    }
    if (second == 'I' && third == 'N') {
        return RangeEnd::Min;
    }
    return RangeEnd::Other;
}

}  // namespace projector::sim
