#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "projector/catalogue/Entry.h"

namespace projector::catalogue {

class Document;

// What a catalogue entry may hold, beyond which the catalogue is refused: the attributes of a model,
// lens or screen entry (or a lens dimension), and the characters of a model's or lens's name and of a
// screen entry's display text. The shipped entries have at most a few dozen attributes and names of a
// few dozen characters.
inline constexpr std::size_t kMaxEntryAttributes = 256;
inline constexpr std::size_t kMaxNameCharacters = 256;

// The outcome of reading a catalogue: a document, or why there is none. A missing file or a text
// that is not well-formed XML is a failure, never an empty catalogue.
struct LoadResult {
    std::shared_ptr<const Document> document;  // null on failure
    std::string message;                       // the parser's or the file system's message
    std::ptrdiff_t offset = -1;                // byte offset of a parse error, -1 when none
    int line = 0;                              // 1-based line of a parse error, 0 when none
    bool beyondBounds = false;  // well-formed, but an entry holds more than the bounds below allow
    bool ok() const { return document != nullptr; }
};

// A parsed catalogue document (the root element may have any name).
class Document {
  public:
    static LoadResult parse(std::string_view bytes);
    static LoadResult load(const std::string& path);

    Entry root() const;

    // Every `projector` element of every `projector_info` child of the root, in document order.
    EntryList projectors() const;
    // Every `screen` element of every `screen_info` child of the root, in document order.
    EntryList screens() const;

    // 1-based line of a byte offset of the source text.
    int lineOf(std::ptrdiff_t offset) const;

    // The parse options of the catalogue: character data kept, comments and processing instructions
    // dropped, attribute values exactly as written (no white-space conversion of attributes).
    static constexpr unsigned int kParseOptions = pugi::parse_default & ~pugi::parse_wconv_attribute;

  private:
    Document() = default;
    // The document once parsed, or why there is none; size is the length of the text parsed.
    static LoadResult made(std::shared_ptr<pugi::xml_document> xml, const pugi::xml_parse_result& parsed,
                           std::shared_ptr<const LineIndex> lines, std::size_t size);
    std::shared_ptr<pugi::xml_document> m_xml;
    std::shared_ptr<const LineIndex> m_lines;
};

}  // namespace projector::catalogue
