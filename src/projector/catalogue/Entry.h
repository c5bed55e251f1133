#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "projector/catalogue/LineIndex.h"

namespace projector::catalogue {

class Entry;
// An ordered list of catalogue elements, in document order.
using EntryList = std::vector<Entry>;

// One element of the catalogue: a model, a lens or a screen entry, or any element below one. An
// entry keeps its document alive, so lists taken from an earlier read stay valid after the
// catalogue is read again. A default-constructed entry is null and reads as empty everywhere.
class Entry {
  public:
    Entry() = default;
    Entry(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node);
    // An entry that can tell its line (entries taken from a Document are made this way).
    Entry(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node,
          std::shared_ptr<const LineIndex> lines);

    bool isNull() const { return !m_node; }
    explicit operator bool() const { return !isNull(); }

    // The element's own name ("projector", "lens", "screen").
    std::string name() const;

    // The character content of the element reached by a "/" path of child names ("model",
    // "throw_distance_m/wide_slope"), leading and trailing white space removed; the empty path is the
    // element itself. Comments and processing instructions do not count. An absent element gives "".
    std::string text(std::string_view path = {}) const;
    // That text by the catalogue's number conversion (toNumber of text(path)).
    double number(std::string_view path) const;

    // An attribute value exactly as written, blanks included; "" when absent. The two-argument form
    // reads the attribute of the child element at path ("projector_information/pi01", "pos_x").
    std::string attribute(std::string_view name) const;
    std::string attribute(std::string_view path, std::string_view name) const;

    bool hasAttribute(std::string_view name) const;
    bool hasChild(std::string_view path) const;

    // The first element at path (null when absent), and all elements at path: every segment but the
    // last takes the first match, the last segment lists every match ("lens_info/lens").
    Entry child(std::string_view path) const;
    EntryList children(std::string_view path) const;

    // The `id` attribute as an integer (the catalogue's integer conversion).
    int id() const;

    // Where the element starts in the document: byte offset and 1-based line, for messages (-1 and
    // 0 for a null entry; line 0 too for an entry made without the document's line index).
    std::ptrdiff_t offset() const;
    int line() const;

    // Same element of the same document.
    bool operator==(const Entry& other) const { return m_node == other.m_node; }

    pugi::xml_node node() const { return m_node; }

  private:
    std::shared_ptr<const pugi::xml_document> m_document;
    pugi::xml_node m_node;
    std::shared_ptr<const LineIndex> m_lines;

    Entry at(pugi::xml_node node) const { return Entry(m_document, node, m_lines); }
};

// The text and the number of an element as Entry::text and Entry::number read them at the element
// itself, for a reader that walks the elements on its own; a null element gives "" and the number
// of "".
std::string textOf(pugi::xml_node element);
double numberOf(pugi::xml_node element);

// The name a model or lens entry is shown by: its `model` text, or for an entry without one "Model N"
// or "Lens N" after its id, so that a nameless entry still reads as something in every picker, table,
// drawing and report. Names are compared (a plan's model, the special lens) by the text itself.
std::string shownName(const Entry& entry);

// The first entry of the list whose id is this one, or null. Every look-up of a model, lens or
// aspect by its catalogue id goes through here: a catalogue may repeat an id, and the first one wins.
const Entry* findById(const EntryList& list, int id);
// The position of that entry in the list, or -1 when there is none.
int positionOfId(const EntryList& list, int id);

}  // namespace projector::catalogue
