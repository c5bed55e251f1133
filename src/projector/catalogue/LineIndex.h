#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace projector::catalogue {

// The lines of a catalogue's source text, for messages that tell where an entry stands: where each
// line starts, found once when the text is read. Line breaks are "\n", "\r\n" or a lone "\r".
class LineIndex {
  public:
    // An index that tells no lines (a text the parser converted from another encoding).
    LineIndex() = default;
    explicit LineIndex(std::string_view text);

    // The 1-based line of a byte offset of the text; 0 for a negative offset or when no lines are told.
    int lineOf(std::ptrdiff_t offset) const;

  private:
    std::vector<std::ptrdiff_t> m_starts;  // empty: no lines told
};

}  // namespace projector::catalogue
