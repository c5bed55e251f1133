#include "projector/catalogue/Entry.h"

#include <algorithm>

#include "projector/catalogue/Conversions.h"

namespace projector::catalogue {

namespace {

bool isXmlBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isXmlBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isXmlBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Whether a name of the document is the text, compared as it is read rather than measured first
// (a series pick reads a few attributes of every model).
bool isName(std::string_view text, const char* name) {
    for (const char c : text) {
        if (*name == '\0' || *name != c) {
            return false;
        }
        ++name;
    }
    return *name == '\0';
}

// The first child element of node named segment; an empty segment names nothing, nor does one with
// a NUL in it (no name of the document has one).
pugi::xml_node firstChild(pugi::xml_node node, std::string_view segment) {
    if (segment.empty() || segment.find('\0') != std::string_view::npos) {
        return {};
    }
    // The document's own search finds the first child of that name in one call; it is the answer
    // unless that child is a processing instruction, which has a name too.
    constexpr std::size_t kShortName = 64;
    if (segment.size() < kShortName) {
        char name[kShortName];
        std::copy(segment.begin(), segment.end(), name);
        name[segment.size()] = '\0';
        const pugi::xml_node first = node.child(name);
        if (!first || first.type() == pugi::node_element) {
            return first;
        }
    }
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (isName(segment, child.name()) && child.type() == pugi::node_element) {
            return child;
        }
    }
    return {};
}

// The first attribute of node named name; null when there is none. An absent attribute reads as
// the empty name, which no parsed attribute has.
pugi::xml_attribute attributeNamed(pugi::xml_node node, std::string_view name) {
    for (pugi::xml_attribute a = node.first_attribute();; a = a.next_attribute()) {
        const char* const n = a.name();
        if (*n == '\0' || isName(name, n)) {
            return a;
        }
    }
}

// Follows every segment of path but the last; returns the parent of the last segment and the last
// segment itself. The empty path stays at node with an empty last segment.
pugi::xml_node walkToParent(pugi::xml_node node, std::string_view path, std::string_view& last) {
    std::size_t slash = path.find('/');
    while (node && slash != std::string_view::npos) {
        node = firstChild(node, path.substr(0, slash));
        path.remove_prefix(slash + 1);
        slash = path.find('/');
    }
    last = path;
    return node;
}

// The element at path below node (node itself for the empty path); null when absent.
pugi::xml_node nodeAt(pugi::xml_node node, std::string_view path) {
    if (!node || path.empty()) {
        return node;
    }
    std::string_view last;
    const pugi::xml_node parent = walkToParent(node, path, last);
    return parent ? firstChild(parent, last) : pugi::xml_node();
}

// Character data may be split by comments or processing instructions, which the parser drops: the
// text is every piece of the element's own character data, joined, then trimmed. The usual element
// holds one piece, which is read where it lies; spare holds the joined pieces otherwise.
std::string_view textIn(pugi::xml_node element, std::string& spare) {
    const auto isCharacterData = [](pugi::xml_node piece) {
        return piece.type() == pugi::node_pcdata || piece.type() == pugi::node_cdata;
    };
    const pugi::xml_node first = element.first_child();
    if (!first) {
        return {};
    }
    if (!first.next_sibling()) {
        return isCharacterData(first) ? trimmed(first.value()) : std::string_view();
    }
    for (pugi::xml_node piece = first; piece; piece = piece.next_sibling()) {
        if (isCharacterData(piece)) {
            spare += piece.value();
        }
    }
    return trimmed(spare);
}

}  // namespace

Entry::Entry(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node)
    : m_document(std::move(document)), m_node(node) {}

Entry::Entry(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node,
             std::shared_ptr<const LineIndex> lines)
    : m_document(std::move(document)), m_node(node), m_lines(std::move(lines)) {}

std::string Entry::name() const {
    return m_node ? std::string(m_node.name()) : std::string();
}

std::string Entry::text(std::string_view path) const {
    const pugi::xml_node element = nodeAt(m_node, path);
    if (!element) {
        return {};
    }
    std::string spare;
    return std::string(textIn(element, spare));
}

double Entry::number(std::string_view path) const {
    const pugi::xml_node element = nodeAt(m_node, path);
    if (!element) {
        return toNumber({});
    }
    std::string spare;
    return toNumber(textIn(element, spare));
}

std::string Entry::attribute(std::string_view name) const {
    return attributeNamed(m_node, name).value();
}

std::string Entry::attribute(std::string_view path, std::string_view name) const {
    const pugi::xml_node element = nodeAt(m_node, path);
    return element ? attributeNamed(element, name).value() : "";
}

bool Entry::hasAttribute(std::string_view name) const {
    return !name.empty() && *attributeNamed(m_node, name).name() != '\0';
}

bool Entry::hasChild(std::string_view path) const {
    return !child(path).isNull();
}

Entry Entry::child(std::string_view path) const {
    if (!m_node) {
        return {};
    }
    if (path.empty()) {
        return *this;
    }
    const pugi::xml_node found = nodeAt(m_node, path);
    return found ? at(found) : Entry();
}

EntryList Entry::children(std::string_view path) const {
    EntryList list;
    if (!m_node) {
        return list;
    }
    if (path.empty()) {
        list.push_back(*this);
        return list;
    }
    std::string_view last;
    const pugi::xml_node parent = walkToParent(m_node, path, last);
    if (!parent || last.empty()) {
        return list;
    }
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
        if (isName(last, c.name()) && c.type() == pugi::node_element) {
            list.push_back(at(c));
        }
    }
    return list;
}

int Entry::id() const {
    return toInteger(attribute("id"));
}

std::ptrdiff_t Entry::offset() const {
    return m_node ? m_node.offset_debug() : -1;
}

int Entry::line() const {
    return m_lines ? m_lines->lineOf(offset()) : 0;
}

std::string textOf(pugi::xml_node element) {
    if (!element) {
        return {};
    }
    std::string spare;
    return std::string(textIn(element, spare));
}

double numberOf(pugi::xml_node element) {
    if (!element) {
        return toNumber({});
    }
    std::string spare;
    return toNumber(textIn(element, spare));
}

std::string shownName(const Entry& entry) {
    std::string name = entry.text("model");
    if (name.empty() && entry) {
        name = (entry.name() == "lens" ? "Lens " : "Model ") + std::to_string(entry.id());
    }
    return name;
}

const Entry* findById(const EntryList& list, int id) {
    const int position = positionOfId(list, id);
    return position < 0 ? nullptr : &list[static_cast<std::size_t>(position)];
}

int positionOfId(const EntryList& list, int id) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].id() == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace projector::catalogue
