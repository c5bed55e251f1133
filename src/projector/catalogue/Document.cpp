#include "projector/catalogue/Document.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace projector::catalogue {

namespace {

// Offsets where lines begin: 0, and after every line break ("\n", "\r\n" or a lone "\r").
std::shared_ptr<const Entry::LineStarts> indexLines(std::string_view bytes) {
    auto starts = std::make_shared<Entry::LineStarts>();
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    const bool carriageReturns = std::memchr(begin, '\r', bytes.size()) != nullptr;
    starts->push_back(0);
    if (!carriageReturns) {
        // The usual case, and a large catalogue is read on every series pick: let memchr find them.
        for (const char* p = begin;
             (p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr;) {
            ++p;
            starts->push_back(p - begin);
        }
        return starts;
    }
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

bool hasDuplicateAttribute(pugi::xml_node node) {
    pugi::xml_attribute first = node.first_attribute();
    if (!first || !first.next_attribute()) {
        return false;
    }
    // Elements carry a handful of attributes; names are compared once each, by length first.
    std::vector<std::string_view> names;
    for (pugi::xml_attribute a = first; a; a = a.next_attribute()) {
        const std::string_view name(a.name());
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            return true;
        }
        names.push_back(name);
    }
    return false;
}

// The parser is lenient where XML is not: it accepts several root elements and an element that
// names one attribute twice. Several roots make the catalogue ambiguous, and so does a model, lens or
// screen entry (or a lens dimension) with a doubled attribute: both count as not well-formed. The
// entries are checked rather than the whole tree, which would cost as much as half the parse of a
// large catalogue; the catalogue checker reports doubled attributes anywhere.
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
    message = "Duplicate attribute";
    const pugi::xml_node root = xml.document_element();
    for (pugi::xml_node info = root.child("projector_info"); info;
         info = info.next_sibling("projector_info")) {
        for (pugi::xml_node model = info.child("projector"); model; model = model.next_sibling("projector")) {
            if (hasDuplicateAttribute(model)) {
                return model;
            }
            for (pugi::xml_node lens = model.child("lens_info").child("lens"); lens;
                 lens = lens.next_sibling("lens")) {
                if (hasDuplicateAttribute(lens)) {
                    return lens;
                }
                for (pugi::xml_node pi = lens.child("projector_information").first_child(); pi;
                     pi = pi.next_sibling()) {
                    if (hasDuplicateAttribute(pi)) {
                        return pi;
                    }
                }
            }
        }
    }
    for (pugi::xml_node info = root.child("screen_info"); info; info = info.next_sibling("screen_info")) {
        for (pugi::xml_node screen = info.child("screen"); screen; screen = screen.next_sibling("screen")) {
            if (hasDuplicateAttribute(screen)) {
                return screen;
            }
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
    // A catalogue in UTF-16, UTF-32 or Latin-1 is converted to UTF-8 by the parser and read like any
    // other; its offsets then point into the converted text, so no line numbers are told for it.
    if (parsed.encoding != pugi::encoding_utf8) {
        lines = std::make_shared<const Entry::LineStarts>();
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
