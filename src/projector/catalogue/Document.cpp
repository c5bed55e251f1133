#include "projector/catalogue/Document.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace projector::catalogue {

namespace {

// Offsets where lines begin: 0, and after every line break ("\n", "\r\n" or a lone "\r").
std::shared_ptr<const Entry::LineStarts> indexLines(std::string_view bytes) {
    auto starts = std::make_shared<Entry::LineStarts>();
    starts->push_back(0);
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    for (const char* p = begin; p != end; ++p) {
        if (*p == '\n' || (*p == '\r' && (p + 1 == end || p[1] != '\n'))) {
            starts->push_back(p + 1 - begin);
        }
    }
    return starts;
}

int lineIn(const Entry::LineStarts& starts, std::ptrdiff_t offset) {
    if (offset < 0 || starts.empty()) {
        return 0;
    }
    return static_cast<int>(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin());
}

EntryList elementsBelowRoot(const Entry& root, std::string_view group, std::string_view item) {
    EntryList list;
    for (const Entry& holder : root.children(group)) {
        EntryList items = holder.children(item);
        list.insert(list.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    }
    return list;
}

// The parser is lenient where XML is not: it accepts several root elements and an element that
// names one attribute twice. Both make the catalogue ambiguous, so both count as not well-formed.
// Returns the offending node, or null when there is none; message says what is wrong.
pugi::xml_node strictnessFault(const pugi::xml_document& xml, const char*& message) {
    bool seenRoot = false;
    for (pugi::xml_node top = xml.first_child(); top; top = top.next_sibling()) {
        if (top.type() != pugi::node_element) {
            continue;
        }
        if (seenRoot) {
            message = "More than one root element";
            return top;
        }
        seenRoot = true;
    }
    for (pugi::xml_node node = xml.document_element(); node;) {
        for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
            for (pugi::xml_attribute b = a.next_attribute(); b; b = b.next_attribute()) {
                if (std::strcmp(a.name(), b.name()) == 0) {
                    message = "Duplicate attribute";
                    return node;
                }
            }
        }
        // Depth-first, without recursion: a deeply nested document must not exhaust the stack.
        if (pugi::xml_node child = node.first_child()) {
            node = child;
            continue;
        }
        while (node && !node.next_sibling()) {
            node = node.parent();
        }
        if (node) {
            node = node.next_sibling();
        }
    }
    return {};
}

}  // namespace

LoadResult Document::parse(std::string_view bytes) {
    LoadResult result;
    auto lines = indexLines(bytes);
    auto xml = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result parsed = xml->load_buffer(bytes.data(), bytes.size(), kParseOptions);
    // The parser would convert UTF-16, UTF-32 or Latin-1 text to UTF-8 first, and then every offset
    // and line it reports would point into the converted text. The catalogue is UTF-8 text.
    if (parsed.encoding != pugi::encoding_utf8) {
        result.message = "Not UTF-8 text";
        result.offset = 0;
        result.line = 1;
        return result;
    }
    if (!parsed) {
        result.message = parsed.description();
        // The parser may point one past the end of a truncated text; keep the offset inside it.
        result.offset = std::min<std::ptrdiff_t>(parsed.offset, static_cast<std::ptrdiff_t>(bytes.size()));
        result.line = lineIn(*lines, parsed.offset);
        return result;
    }
    const char* fault = nullptr;
    if (const pugi::xml_node where = strictnessFault(*xml, fault)) {
        result.message = fault;
        result.offset = where.offset_debug();
        result.line = lineIn(*lines, result.offset);
        return result;
    }
    std::shared_ptr<Document> document(new Document());
    document->m_xml = std::move(xml);
    document->m_lineStarts = std::move(lines);
    result.document = std::move(document);
    return result;
}

LoadResult Document::load(const std::string& path) {
    LoadResult result;
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        result.message = "is a directory";
        return result;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        result.message = std::strerror(errno);
        return result;
    }
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        result.message = "read error";
        return result;
    }
    return parse(bytes);
}

Entry Document::root() const {
    return Entry(m_xml, m_xml->document_element(), m_lineStarts);
}

EntryList Document::projectors() const {
    return elementsBelowRoot(root(), "projector_info", "projector");
}

EntryList Document::screens() const {
    return elementsBelowRoot(root(), "screen_info", "screen");
}

int Document::lineOf(std::ptrdiff_t offset) const {
    return m_lineStarts ? lineIn(*m_lineStarts, offset) : 0;
}

}  // namespace projector::catalogue
