#include "projector/catalogue/LineIndex.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    // The usual case, and a large catalogue is read on every series pick: sixty-four bytes at a time
    // where the processor compares sixteen at once, else eight, each line break found as a zero byte
    // of the word xor "\n\n\n\n\n\n\n\n". The starts are gathered in a small array first, so the scan
    // itself calls nothing.
    std::array<std::ptrdiff_t, 256> pending;
    std::size_t count = 0;
    const auto flush = [&] {
        m_starts.insert(m_starts.end(), pending.begin(),
                        pending.begin() + static_cast<std::ptrdiff_t>(count));
        count = 0;
    };
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i breaks = _mm_set1_epi8('\n');
    const auto breaksIn = [&](std::size_t at) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(begin + at));
        return static_cast<std::uint64_t>(
            static_cast<unsigned int>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, breaks))));
    };
    // Sixty-four bytes at a time: the four blocks' breaks as one mask, taken lowest first. A line of
    // the catalogue runs about sixty bytes, so a mask holds one or two.
    for (; i + 64 <= size; i += 64) {
        std::uint64_t found =
            breaksIn(i) | breaksIn(i + 16) << 16 | breaksIn(i + 32) << 32 | breaksIn(i + 48) << 48;
        for (; found != 0; found &= found - 1) {
            pending[count++] =
                static_cast<std::ptrdiff_t>(i + static_cast<std::size_t>(std::countr_zero(found)) + 1);
        }
        if (count > pending.size() - 64) {
            flush();
        }
    }
    for (; i + 16 <= size; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(begin + i));
        unsigned int found = static_cast<unsigned int>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, breaks)));
        // Lines run longer than sixteen bytes: the first two breaks of a block are stored without a
        // branch on how many there are, any further ones (empty lines) in a loop.
        const unsigned int second = found & (found - 1);
        pending[count] =
            static_cast<std::ptrdiff_t>(i + static_cast<std::size_t>(std::countr_zero(found)) + 1);
        count += found != 0 ? 1 : 0;
        pending[count] =
            static_cast<std::ptrdiff_t>(i + static_cast<std::size_t>(std::countr_zero(second)) + 1);
        count += second != 0 ? 1 : 0;
        for (found = second & (second - 1); found != 0; found &= found - 1) {
            pending[count++] =
                static_cast<std::ptrdiff_t>(i + static_cast<std::size_t>(std::countr_zero(found)) + 1);
        }
        if (count > pending.size() - 18) {
            flush();
        }
    }
#endif
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, begin + i, 8);
        const std::uint64_t x = word ^ (kOnes * '\n');
        std::uint64_t zeros = ~(((x & kLow7) + kLow7) | x | kLow7);
        while (zeros != 0) {
            pending[count++] =
                static_cast<std::ptrdiff_t>(i + static_cast<std::size_t>(std::countr_zero(zeros)) / 8 + 1);
            zeros &= zeros - 1;
        }
        if (count > pending.size() - 8) {
            flush();
        }
    }
    flush();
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
