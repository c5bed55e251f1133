#include "projector/catalogue/LineIndex.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace projector::catalogue {

LineIndex::LineIndex(std::string_view text) {
    const char* const begin = text.data();
    const std::size_t size = text.size();
    m_starts.push_back(0);
    if (std::memchr(begin, '\r', size) != nullptr || std::endian::native != std::endian::little) {
        for (std::size_t i = 0; i < size; ++i) {
            if (begin[i] == '\n' || (begin[i] == '\r' && (i + 1 == size || begin[i + 1] != '\n'))) {
                m_starts.push_back(static_cast<std::ptrdiff_t>(i + 1));
            }
        }
        return;
    }
    // The usual case, and a large catalogue is read on every series pick: eight bytes at a time, each
    // line break found as a zero byte of the word xor "\n\n\n\n\n\n\n\n".
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, begin + i, 8);
        const std::uint64_t x = word ^ (kOnes * '\n');
        std::uint64_t zeros = ~(((x & kLow7) + kLow7) | x | kLow7);
        while (zeros != 0) {
            m_starts.push_back(
                static_cast<std::ptrdiff_t>(i + static_cast<std::size_t>(std::countr_zero(zeros)) / 8 + 1));
            zeros &= zeros - 1;
        }
    }
    for (; i < size; ++i) {
        if (begin[i] == '\n') {
            m_starts.push_back(static_cast<std::ptrdiff_t>(i + 1));
        }
    }
}

int LineIndex::lineOf(std::ptrdiff_t offset) const {
    if (offset < 0 || m_starts.empty()) {
        return 0;
    }
    return static_cast<int>(std::upper_bound(m_starts.begin(), m_starts.end(), offset) - m_starts.begin());
}

}  // namespace projector::catalogue
