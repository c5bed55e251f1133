#include "projector/catalogue/LineIndex.h"

#include <algorithm>
#include <cstring>

namespace projector::catalogue {

namespace {

// Offsets where lines begin: 0, and after every line break.
std::vector<std::ptrdiff_t> lineStarts(std::string_view text) {
    std::vector<std::ptrdiff_t> starts{0};
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    if (std::memchr(begin, '\r', text.size()) == nullptr) {
        starts.reserve(static_cast<std::size_t>(std::count(begin, end, '\n')) + 1);
        for (const char* p = begin;
             (p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr;) {
            ++p;
            starts.push_back(p - begin);
        }
        return starts;
    }
    for (const char* p = begin; p != end; ++p) {
        if (*p == '\n' || (*p == '\r' && (p + 1 == end || p[1] != '\n'))) {
            starts.push_back(p + 1 - begin);
        }
    }
    return starts;
}

}  // namespace

int LineIndex::lineOf(std::ptrdiff_t offset) const {
    if (offset < 0 || !m_tells) {
        return 0;
    }
    std::call_once(m_indexed, [this] { m_starts = lineStarts(m_text); });
    return static_cast<int>(std::upper_bound(m_starts.begin(), m_starts.end(), offset) - m_starts.begin());
}

}  // namespace projector::catalogue
