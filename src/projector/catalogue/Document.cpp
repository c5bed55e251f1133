#include "projector/catalogue/Document.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <vector>

#include <sys/stat.h>

namespace projector::catalogue {

namespace {

EntryList elementsBelowRoot(const Entry& root, std::string_view group, std::string_view item) {
    EntryList list;
    for (const Entry& holder : root.children(group)) {
        EntryList items = holder.children(item);
        list.insert(list.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    }
    return list;
}

// A cheap mark of a name: its length and its first, middle and last characters, so names that share
// a long prefix ("enable_lens_shift", "enable_lens_replace") are mostly told apart without comparing
// them. Names of the same mark are compared in full.
std::uint64_t nameMark(const char* name) {
    const std::size_t length = std::strlen(name);
    if (length == 0) {
        return 0;
    }
    const auto at = [name](std::size_t i) {
        return static_cast<std::uint64_t>(static_cast<unsigned char>(name[i]));
    };
    return length | at(0) << 32 | at(length / 2) << 40 | at(length - 1) << 48;
}

bool hasDuplicateAttribute(pugi::xml_node node) {
    pugi::xml_attribute first = node.first_attribute();
    if (!first || !first.next_attribute()) {
        return false;
    }
    // Elements carry a handful of attributes: each name is marked once, and only names of the same
    // mark are compared, without allocating.
    constexpr std::size_t kGathered = 64;
    std::array<const char*, kGathered> names;
    std::array<std::uint64_t, kGathered> marks;
    std::size_t count = 0;
    for (pugi::xml_attribute a = first; a; a = a.next_attribute()) {
        if (count == kGathered) {
            // Very many attributes: every pair is compared in the document.
            for (pugi::xml_attribute x = first; x; x = x.next_attribute()) {
                for (pugi::xml_attribute y = x.next_attribute(); y; y = y.next_attribute()) {
                    if (std::strcmp(x.name(), y.name()) == 0) {
                        return true;
                    }
                }
            }
            return false;
        }
        const char* name = a.name();
        const std::uint64_t mark = nameMark(name);
        for (std::size_t i = 0; i < count; ++i) {
            if (marks[i] == mark && std::strcmp(names[i], name) == 0) {
                return true;
            }
        }
        names[count] = name;
        marks[count] = mark;
        ++count;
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
    auto lines = std::make_shared<const LineIndex>(bytes);
    auto xml = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result parsed = xml->load_buffer(bytes.data(), bytes.size(), kParseOptions);
    return made(std::move(xml), parsed, std::move(lines), bytes.size());
}

LoadResult Document::made(std::shared_ptr<pugi::xml_document> xml, const pugi::xml_parse_result& parsed,
                          std::shared_ptr<const LineIndex> lines, std::size_t size) {
    LoadResult result;
    // A catalogue in UTF-16, UTF-32 or Latin-1 is converted to UTF-8 by the parser and read like any
    // other; its offsets then point into the converted text, so no line numbers are told for it.
    if (parsed.encoding != pugi::encoding_utf8) {
        lines = std::make_shared<const LineIndex>();
    }
    if (!parsed) {
        result.message = parsed.description();
        // The parser may point one past the end of a truncated text; keep the offset inside it.
        result.offset = std::min<std::ptrdiff_t>(parsed.offset, static_cast<std::ptrdiff_t>(size));
        result.line = lines->lineOf(parsed.offset);
        return result;
    }
    const char* fault = nullptr;
    if (const pugi::xml_node where = strictnessFault(*xml, fault)) {
        result.message = fault;
        result.offset = where.offset_debug();
        result.line = lines->lineOf(result.offset);
        return result;
    }
    std::shared_ptr<Document> document(new Document());
    document->m_xml = std::move(xml);
    document->m_lines = std::move(lines);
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
    // The whole file in one read, into a buffer the parser takes over and parses in place: a large
    // catalogue is read on every series pick, and copying it costs as much as a good part of the parse.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        result.message = std::strerror(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(::fileno(file.get()), &info) == 0 && S_ISREG(info.st_mode)) {
        const auto size = static_cast<std::size_t>(info.st_size);
        char* buffer = static_cast<char*>(pugi::get_memory_allocation_function()(size == 0 ? 1 : size));
        if (buffer == nullptr) {
            result.message = "out of memory";
            return result;
        }
        const std::size_t got = std::fread(buffer, 1, size, file.get());
        // A file that grew since its size was taken is read again as a stream below.
        if (!std::ferror(file.get()) && got > 0 && (got < size || std::fgetc(file.get()) == EOF)) {
            // The parse works on the bytes themselves: the lines are found before.
            auto lines = std::make_shared<const LineIndex>(std::string_view(buffer, got));
            auto xml = std::make_shared<pugi::xml_document>();
            const pugi::xml_parse_result parsed = xml->load_buffer_inplace_own(buffer, got, kParseOptions);
            return made(std::move(xml), parsed, std::move(lines), got);
        }
        pugi::get_memory_deallocation_function()(buffer);
        std::rewind(file.get());
    }
    // Not a plain file (a pipe, a device): read to its end.
    std::string bytes;
    char chunk[65536];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0;) {
        bytes.append(chunk, got);
    }
    if (std::ferror(file.get())) {
        result.message = "read error";
        return result;
    }
    return parse(bytes);
}

Entry Document::root() const {
    return Entry(m_xml, m_xml->document_element(), m_lines);
}

EntryList Document::projectors() const {
    return elementsBelowRoot(root(), "projector_info", "projector");
}

EntryList Document::screens() const {
    return elementsBelowRoot(root(), "screen_info", "screen");
}

int Document::lineOf(std::ptrdiff_t offset) const {
    return m_lines ? m_lines->lineOf(offset) : 0;
}

}  // namespace projector::catalogue
