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

// Every model, lens, lens dimension and screen entry is checked on every read, and each step through
// the parser's attributes is a call into it. An absent attribute reads as the empty name, which no
// parsed attribute has, so the walk asks for names alone; most elements carry no attribute or two,
// a model about a dozen.

bool sameName(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

constexpr const char* kDuplicateAttribute = "Duplicate attribute";
constexpr const char* kTooManyAttributes = "Too many attributes";

// For elements with many attributes: counted no further than an entry may hold, then the names
// sorted and compared with their neighbours. The fault, or null.
const char* faultAmongMany(pugi::xml_attribute first) {
    std::vector<std::string_view> names;
    names.reserve(kMaxEntryAttributes);
    for (pugi::xml_attribute a = first; a; a = a.next_attribute()) {
        if (names.size() == kMaxEntryAttributes) {
            return kTooManyAttributes;
        }
        names.emplace_back(a.name());
    }
    std::sort(names.begin(), names.end());
    return std::adjacent_find(names.begin(), names.end()) != names.end() ? kDuplicateAttribute : nullptr;
}

// What is wrong with the attributes from the element's first one (present): a later attribute that
// has the name of an earlier one, or more attributes than an entry may hold; null when nothing is.
// Each name is marked by its first two characters (a parsed name has at least one, so
// the second can be read), and a bit of a word tells which marks were seen: only names whose mark
// was seen before are compared, without allocating.
const char* attributeFaultFrom(pugi::xml_attribute first) {
    const char* const firstName = first.name();
    pugi::xml_attribute a = first.next_attribute();
    const char* name = a.name();
    if (*name == '\0') {
        return nullptr;
    }
    a = a.next_attribute();
    const char* third = a.name();
    if (*third == '\0') {
        return sameName(firstName, name) ? kDuplicateAttribute : nullptr;
    }
    const auto markOf = [](const char* n) {
        return static_cast<unsigned int>(static_cast<unsigned char>(n[0])) |
               static_cast<unsigned int>(static_cast<unsigned char>(n[1])) << 8;
    };
    const auto bitOf = [](unsigned int mark) { return std::uint64_t{1} << ((mark * 0x9E3779B1u) >> 26); };
    constexpr std::size_t kGathered = 64;
    std::array<const char*, kGathered> names;
    std::array<unsigned int, kGathered> marks;
    std::uint64_t seen = 0;
    std::size_t count = 0;
    const auto add = [&](const char* n) {
        const unsigned int mark = markOf(n);
        const std::uint64_t bit = bitOf(mark);
        if ((seen & bit) != 0) {
            for (std::size_t i = 0; i < count; ++i) {
                if (marks[i] == mark && sameName(names[i], n)) {
                    return true;
                }
            }
        }
        seen |= bit;
        names[count] = n;
        marks[count] = mark;
        ++count;
        return false;
    };
    add(firstName);
    if (add(name)) {
        return kDuplicateAttribute;
    }
    for (name = third; *name != '\0'; a = a.next_attribute(), name = a.name()) {
        if (count == kGathered) {
            return faultAmongMany(first);
        }
        if (add(name)) {
            return kDuplicateAttribute;
        }
    }
    return nullptr;
}

constexpr const char* kModelNameTooLong = "Model name too long";
constexpr const char* kLensNameTooLong = "Lens name too long";
constexpr const char* kDisplayTooLong = "Screen display text too long";

// Whether a fault is one of the bounds of an entry rather than of the document's form.
bool isBeyondBounds(const char* fault) {
    return fault == kTooManyAttributes || fault == kModelNameTooLong || fault == kLensNameTooLong ||
           fault == kDisplayTooLong;
}

// Whether the attributes of an entry are at fault (one named twice, or more of them than an entry
// may hold), and then what is wrong in message.
bool hasAttributeFault(pugi::xml_node node, const char*& message) {
    const pugi::xml_attribute first = node.first_attribute();
    if (*first.name() == '\0') {
        return false;
    }
    const char* const fault = attributeFaultFrom(first);
    if (fault == nullptr) {
        return false;
    }
    message = fault;
    return true;
}

// Whether the text of the element (its character data, as written) is longer than a name may be,
// counted in characters. Bytes are never fewer than characters, so a text of few bytes is not
// counted; a longer one is counted no further than the limit.
bool isLongerThanAName(pugi::xml_node element) {
    const auto isText = [](pugi::xml_node c) {
        return c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata;
    };
    std::size_t bytes = 0;
    for (pugi::xml_node c = element.first_child(); c; c = c.next_sibling()) {
        if (isText(c)) {
            bytes += std::strlen(c.value());
        }
    }
    if (bytes <= kMaxNameCharacters) {
        return false;
    }
    std::size_t characters = 0;
    for (pugi::xml_node c = element.first_child(); c; c = c.next_sibling()) {
        if (!isText(c)) {
            continue;
        }
        for (const char* p = c.value(); *p != '\0'; ++p) {
            // A byte that does not continue a UTF-8 sequence begins a character.
            if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80 && ++characters > kMaxNameCharacters) {
                return true;
            }
        }
    }
    return false;
}

// Whether the element's text may be longer than a name, told without reading the text: character
// data is never longer than the source it was read from (a reference stands for fewer bytes than
// it takes), and that source ends where the next sibling starts. The walk has that sibling at hand,
// the text it would have to fetch.
bool mayBeLongerThanAName(pugi::xml_node element) {
    const pugi::xml_node next = element.next_sibling();
    const std::ptrdiff_t start = element.offset_debug();
    const std::ptrdiff_t end = next ? next.offset_debug() : -1;
    return start < 0 || end <= start || static_cast<std::size_t>(end - start) > kMaxNameCharacters;
}

// The entry's name element when it is longer than a name may be; null otherwise.
pugi::xml_node longName(pugi::xml_node entry, const char* nameElement) {
    const pugi::xml_node name = entry.child(nameElement);
    return name && mayBeLongerThanAName(name) && isLongerThanAName(name) ? name : pugi::xml_node();
}

// The parser is lenient where XML is not: it accepts several root elements and an element that
// names one attribute twice. Several roots make the catalogue ambiguous, and so does a model, lens or
// screen entry (or a lens dimension) with a doubled attribute: both count as not well-formed. The
// entries are checked rather than the whole tree, which would cost as much as half the parse of a
// large catalogue; the catalogue checker reports doubled attributes anywhere.
//
// An entry also holds at most kMaxEntryAttributes attributes, and its name (a model's or lens's
// `model`, a screen entry's `display`) at most kMaxNameCharacters characters: the pickers and tables
// lay out every name, and a name of megabytes or an entry of tens of thousands of attributes would
// hold the window for many seconds on every series pick. Such a catalogue is refused. Returns the
// offending node, or null when there is none; message says what is wrong.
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
    const pugi::xml_node root = xml.document_element();
    for (pugi::xml_node info = root.child("projector_info"); info;
         info = info.next_sibling("projector_info")) {
        for (pugi::xml_node model = info.child("projector"); model; model = model.next_sibling("projector")) {
            if (hasAttributeFault(model, message)) {
                return model;
            }
            if (const pugi::xml_node name = longName(model, "model")) {
                message = kModelNameTooLong;
                return name;
            }
            for (pugi::xml_node lens = model.child("lens_info").child("lens"); lens;
                 lens = lens.next_sibling("lens")) {
                if (hasAttributeFault(lens, message)) {
                    return lens;
                }
                if (const pugi::xml_node name = longName(lens, "model")) {
                    message = kLensNameTooLong;
                    return name;
                }
                for (pugi::xml_node pi = lens.child("projector_information").first_child(); pi;
                     pi = pi.next_sibling()) {
                    if (hasAttributeFault(pi, message)) {
                        return pi;
                    }
                }
            }
        }
    }
    for (pugi::xml_node info = root.child("screen_info"); info; info = info.next_sibling("screen_info")) {
        for (pugi::xml_node screen = info.child("screen"); screen; screen = screen.next_sibling("screen")) {
            if (hasAttributeFault(screen, message)) {
                return screen;
            }
            if (const pugi::xml_node name = longName(screen, "display")) {
                message = kDisplayTooLong;
                return name;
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
        result.beyondBounds = isBeyondBounds(fault);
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
    // The whole file in one read, into a buffer the parser takes over and parses in place: a large
    // catalogue is read on every series pick, and copying it costs as much as a good part of the parse.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        const int reason = errno;
        std::error_code error;
        result.message =
            std::filesystem::is_directory(path, error) ? "is a directory" : std::strerror(reason);
        return result;
    }
    struct stat info {};
    const bool stated = ::fstat(::fileno(file.get()), &info) == 0;
    // A folder opens for reading like a file; it is told as what it is, without a second look-up.
    if (stated && S_ISDIR(info.st_mode)) {
        result.message = "is a directory";
        return result;
    }
    if (stated && S_ISREG(info.st_mode)) {
        const auto size = static_cast<std::size_t>(info.st_size);
        char* buffer = static_cast<char*>(pugi::get_memory_allocation_function()(size == 0 ? 1 : size));
        if (buffer == nullptr) {
            result.message = "out of memory";
            return result;
        }
        const std::size_t got = std::fread(buffer, 1, size, file.get());
        // A file that grew since its size was taken is read again as a stream below.
        if (!std::ferror(file.get()) && got > 0 && (got < size || std::fgetc(file.get()) == EOF)) {
            // The parse works on the bytes themselves: the lines and attributes are read before.
            const std::string_view text(buffer, got);
            auto lines = std::make_shared<const LineIndex>(text);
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
