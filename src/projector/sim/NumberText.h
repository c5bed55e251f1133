#pragma once

#include <string>
#include <string_view>

namespace projector::sim {

// The text written for a number wherever the planner shows one or joins one into a text: the
// shortest decimal digits that read back as the same double, always positional (0.00000015, never
// 1.5e-07), no trailing zeros, negative zero as "0" and not-a-number as "NaN". Infinities are
// written "Infinity" and "-Infinity".
std::string numberText(double value);

// The one text-to-number conversion of the planner, used for catalogue values, extension values,
// aspect terms and typed input. Leading and trailing white space is ignored; the empty text gives 0;
// an optional sign, digits with at most one decimal point (at least one digit: "1." and ".5" are
// numbers), and an optional exponent are accepted; anything else gives not-a-number.
double textToNumber(std::string_view text);

}  // namespace projector::sim
