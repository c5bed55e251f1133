#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace projector::catalogue {

// The lines of a catalogue's source text, for messages that tell where an entry stands. Reading a
// catalogue on a series pick never asks for a line, so the text is kept and the line starts are
// found only when the first line is asked for. Line breaks are "\n", "\r\n" or a lone "\r".
class LineIndex {
  public:
    // An index that tells no lines (a text the parser converted from another encoding).
    LineIndex() = default;
    explicit LineIndex(std::string_view text) : m_text(text), m_tells(true) {}

    // The 1-based line of a byte offset of the text; 0 for a negative offset or when no lines are told.
    int lineOf(std::ptrdiff_t offset) const;

  private:
    std::string m_text;
    bool m_tells = false;
    mutable std::once_flag m_indexed;
    mutable std::vector<std::ptrdiff_t> m_starts;
};

}  // namespace projector::catalogue
