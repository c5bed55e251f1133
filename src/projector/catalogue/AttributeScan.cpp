#include "projector/catalogue/AttributeScan.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <string.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace projector::catalogue {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// What each byte is in a tag: a blank, a sign that ends a name (a sign of the tag's syntax, a blank
// or any other control character), or neither.
enum : unsigned char { kBlank = 1, kEndsName = 2 };
constexpr std::array<unsigned char, 256> kTagBytes = [] {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c <= ' '; ++c) {
        table[static_cast<std::size_t>(c)] = kEndsName;
    }
    for (const char c : {' ', '\t', '\n', '\r'}) {
        table[static_cast<unsigned char>(c)] = kBlank | kEndsName;
    }
    for (const char c : {'=', '/', '>', '"', '\'', '<'}) {
        table[static_cast<unsigned char>(c)] = kEndsName;
    }
    return table;
}();

bool isTagBlank(char c) {
    return (kTagBytes[static_cast<unsigned char>(c)] & kBlank) != 0;
}

bool endsName(char c) {
    return (kTagBytes[static_cast<unsigned char>(c)] & kEndsName) != 0;
}

// The first byte from p on (before stop) that ends a name; stop when there is none. Names and
// values run some ten bytes: sixteen are compared at once where the processor can.
[[gnu::always_inline]] inline const char* nameEnd(const char* p, const char* stop) {
#if defined(__SSE2__)
    const __m128i space = _mm_set1_epi8(' ');
    const __m128i lt = _mm_set1_epi8('<');
    const __m128i two = _mm_set1_epi8(2);
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i apostrophe = _mm_set1_epi8('\'');
    const __m128i slash = _mm_set1_epi8('/');
    for (; stop - p >= 16; p += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // A control character or blank (at most ' ', unsigned), '<', '=' or '>' (within two of '<').
        const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(x, space), x);
        const __m128i fromLt = _mm_sub_epi8(x, lt);
        const __m128i signs = _mm_cmpeq_epi8(_mm_min_epu8(fromLt, two), fromLt);
        const __m128i quotes = _mm_or_si128(_mm_cmpeq_epi8(x, quote), _mm_cmpeq_epi8(x, apostrophe));
        const __m128i any =
            _mm_or_si128(_mm_or_si128(low, signs), _mm_or_si128(quotes, _mm_cmpeq_epi8(x, slash)));
        const auto found = static_cast<unsigned int>(_mm_movemask_epi8(any));
        if (found != 0) {
            return p + std::countr_zero(found);
        }
    }
#endif
    while (p != stop && !endsName(*p)) {
        ++p;
    }
    return p;
}

// The first byte from p on (before stop) equal to c or '>'; stop when there is none.
[[gnu::always_inline]] inline const char* byteOrGtAt(const char* p, const char* stop, char c) {
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(c);
    const __m128i gt = _mm_set1_epi8('>');
    for (; stop - p >= 16; p += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const auto found = static_cast<unsigned int>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(x, wanted), _mm_cmpeq_epi8(x, gt))));
        if (found != 0) {
            return p + std::countr_zero(found);
        }
    }
#endif
    while (p != stop && *p != c && *p != '>') {
        ++p;
    }
    return p;
}

// Reads the start tag at *at == '<' to its closing '>', set in end. False when the tag names an
// attribute twice, or cannot be read as an element name followed by attributes `name="value"` or
// `name='value'` (the value without a ">") and a closing ">" or "/>".
bool readStartTag(const char* at, const char* stop, const char*& end) {
    constexpr std::size_t kNames = 64;
    const char* names[kNames];
    std::size_t sizes[kNames];
    std::size_t count = 0;
    // Which lengths and last characters were seen, one bit for each pair: names that differ in
    // them differ, and only a name whose bit is set is compared with the others.
    std::uint64_t seen = 0;
    const auto skipBlanks = [stop](const char* p) {
        while (p != stop && isTagBlank(*p)) {
            ++p;
        }
        return p;
    };
    const char* p = nameEnd(at + 1, stop);
    while (p != stop) {
        const char c = *p;
        if (isTagBlank(c)) {
            ++p;
            continue;
        }
        if (c == '>') {
            end = p;
            return true;
        }
        if (c == '/') {
            if (p + 1 != stop && p[1] == '>') {
                end = p + 1;
                return true;
            }
            return false;
        }
        if (endsName(c)) {
            return false;
        }
        const char* const name = p;
        p = nameEnd(p, stop);
        const auto size = static_cast<std::size_t>(p - name);
        // Mostly written name="value", without blanks.
        if (p == stop || *p != '=') {
            p = skipBlanks(p);
            if (p == stop || *p != '=') {
                return false;
            }
        }
        ++p;
        if (p == stop || (*p != '"' && *p != '\'')) {
            p = skipBlanks(p);
            if (p == stop || (*p != '"' && *p != '\'')) {
                return false;
            }
        }
        const char quote = *p;
        p = byteOrGtAt(p + 1, stop, quote);
        if (p == stop || *p != quote) {
            return false;
        }
        ++p;
        if (count == kNames) {
            return false;
        }
        const std::uint64_t bit = std::uint64_t{1}
                                  << ((size * 7 + static_cast<unsigned char>(name[size - 1])) & 63);
        if ((seen & bit) != 0) {
            for (std::size_t k = 0; k < count; ++k) {
                if (sizes[k] == size && std::memcmp(names[k], name, size) == 0) {
                    return false;
                }
            }
        }
        seen |= bit;
        names[count] = name;
        sizes[count] = size;
        ++count;
    }
    return false;
}

// Where the first element starts, past the declaration, instructions and comments before it; npos
// when there is none, or a document type or something else the scan does not follow stands first.
std::size_t firstElement(std::string_view text) {
    std::size_t at = 0;
    while ((at = text.find('<', at)) != npos && at + 1 < text.size()) {
        if (text[at + 1] == '?') {
            const std::size_t close = text.find("?>", at + 2);
            if (close == npos) {
                return npos;
            }
            at = close + 2;
        } else if (text.substr(at, 4) == "<!--") {
            const std::size_t close = text.find("-->", at + 4);
            if (close == npos) {
                return npos;
            }
            at = close + 3;
        } else if (text[at + 1] == '!') {
            return npos;
        } else {
            return at;
        }
    }
    return npos;
}

}  // namespace

bool startTagsNameAttributesOnce(std::string_view text) {
    const std::size_t first = firstElement(text);
    if (first == npos) {
        return false;
    }
    // Each "=" not yet read is in character data or in the start tag that the last "<" before it
    // opens: an attribute's "=" comes before its value, so the first "=" of a tag has only the tag's
    // names and blanks between it and the tag's "<". Everything before `done` is read. A "<" that
    // opens a comment, instruction or section is not read (the "=" may belong to its text), and a
    // tag that the text of one of those seems to open ends before the text does, since no value
    // read may hold a ">".
    const char* const begin = text.data();
    std::size_t done = first;
    for (std::size_t sign = text.find('=', done); sign != npos; sign = text.find('=', done)) {
        const void* const back = ::memrchr(begin + done, '<', sign - done);
        if (back == nullptr) {
            done = sign + 1;  // character data after a tag read before
            continue;
        }
        const char* const tag = static_cast<const char*>(back);
        if (tag[1] == '/') {
            done = sign + 1;  // character data after an end tag
            continue;
        }
        if (tag[1] == '!' || tag[1] == '?') {
            return false;
        }
        const char* end = nullptr;
        if (!readStartTag(tag, begin + text.size(), end)) {
            return false;
        }
        done = std::max(static_cast<std::size_t>(end - begin), sign) + 1;
    }
    return true;
}

}  // namespace projector::catalogue
