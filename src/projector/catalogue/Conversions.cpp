#include "projector/catalogue/Conversions.h"

#include <cmath>
#include <cstdint>

#include "projector/sim/NumberText.h"

namespace projector::catalogue {

double toNumber(std::string_view text) {
    return projector::sim::textToNumber(text);
}

int toInteger(std::string_view text) {
    const double value = toNumber(text);
    if (!std::isfinite(value)) {
        return 0;
    }
    // Truncate, then keep the low 32 bits as a two's complement number.
    constexpr double kTwoTo32 = 4294967296.0;
    double low = std::fmod(std::trunc(value), kTwoTo32);
    if (low < 0) {
        low += kTwoTo32;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(low));
}

bool flagAnyCase(std::string_view text) {
    constexpr std::string_view kTrue = "true";
    if (text.size() != kTrue.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != kTrue[i]) {
            return false;
        }
    }
    return true;
}

bool flagExact(std::string_view text) {
    return text == "true";
}

bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    // A "/" or "\\" would leave the drawing's folder, a colon names a drive (or a stream), and a NUL
    // would cut the name short when it reaches the file system.
    return name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

}  // namespace projector::catalogue
