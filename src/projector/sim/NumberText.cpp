#include "projector/sim/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace projector::sim {

std::string numberText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (value == 0) {
        return "0";  // also negative zero
    }
    // Fixed notation with no precision asks for the shortest digits that round-trip; the largest
    // double needs 309 integer digits.
    std::array<char, 400> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// True when text is a decimal number as the planner accepts it: [sign] digits [. digits] [exponent],
// with at least one digit in the mantissa.
bool isDecimalNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        std::size_t exponentDigits = 0;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return false;
        }
    }
    return i == text.size();
}

}  // namespace

double textToNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return 0;
    }
    if (!isDecimalNumber(text)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    double value = 0;
    const auto result =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value untouched on overflow and underflow; tell them apart by the
        // decimal magnitude: the digits before the point (or the zeros after it) plus the exponent,
        // so "1" followed by 400 zeros and "e-10" still overflows.
        const auto e = text.find_first_of("eE");
        const std::string_view mantissa = text.substr(0, e);
        const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
        const std::size_t firstNonZero = mantissa.find_first_not_of("0.");
        long long magnitude = 0;
        if (firstNonZero < point) {
            magnitude = static_cast<long long>(point - firstNonZero);
        } else if (firstNonZero != std::string_view::npos) {
            magnitude = -static_cast<long long>(firstNonZero - point - 1);
        }
        long long exponent = 0;
        if (e != std::string_view::npos) {
            std::string_view digits = text.substr(e + 1);
            const bool negativeExponent = digits.starts_with('-');
            if (digits.starts_with('-') || digits.starts_with('+')) {
                digits.remove_prefix(1);
            }
            for (const char c : digits) {
                exponent = std::min(exponent * 10 + (c - '0'), 1000000000LL);  // saturate
            }
            exponent = negativeExponent ? -exponent : exponent;
        }
        value = magnitude + exponent <= 0 ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

}  // namespace projector::sim
