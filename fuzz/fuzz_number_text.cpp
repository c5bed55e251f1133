// The planner's one text-to-number conversion and its number text, on arbitrary bytes: the number
// text of any value reads back as the same value, and a text that reads as a number reads as what
// the C library makes of the same digits.
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "projector/sim/NumberText.h"

using projector::sim::numberText;
using projector::sim::textToNumber;

namespace {

bool sameNumber(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = textToNumber(text);

    // Round trip through the number text (infinities are written as words, which do not read back).
    if (std::isfinite(value) && !sameNumber(textToNumber(numberText(value)), value)) {
        std::abort();
    }

    // Accepted texts agree with strtod on the same characters. The C library also reads hexadecimal,
    // "inf" and "nan", which the planner does not, so only texts the planner accepts are compared.
    if (!std::isnan(value) && size > 0 && std::memchr(data, '\0', size) == nullptr) {
        const std::string copy(text);
        errno = 0;
        char* end = nullptr;
        const double reference = std::strtod(copy.c_str(), &end);
        if (!sameNumber(reference, value)) {
            std::abort();
        }
    }

    // Any 8 bytes as a double: its number text reads back as the same double.
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        if (std::isfinite(raw) && !sameNumber(textToNumber(numberText(raw)), raw)) {
            std::abort();
        }
    }
    return 0;
}
