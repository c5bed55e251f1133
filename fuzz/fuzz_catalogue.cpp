// Reads arbitrary bytes as a catalogue and walks everything the planner would: every model, lens and
// screen entry, every value through every conversion, the model and aspect selections, and the
// checker. Nothing may crash, leak or trip a sanitizer, and a failure must say why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "CatalogueCheck.h"
#include "projector/catalogue/Conversions.h"
#include "projector/catalogue/Document.h"
#include "projector/catalogue/Selection.h"
#include "projector/sim/ExtensionList.h"

using namespace projector::catalogue;

namespace {

// Keeps the results observable so nothing is optimised away.
volatile std::size_t g_sink = 0;

void convertAll(std::string_view text) {
    g_sink = g_sink + static_cast<std::size_t>(toInteger(text)) + flagAnyCase(text) + flagExact(text) +
             isPlainFileName(text);
    const double number = toNumber(text);
    g_sink = g_sink + (number == number ? 1 : 0);
}

// Every attribute and the text of every element below entry, through every conversion.
void walk(const Entry& entry, int depth) {
    if (depth > 64) {
        return;
    }
    for (pugi::xml_attribute a = entry.node().first_attribute(); a; a = a.next_attribute()) {
        const std::string value = entry.attribute(a.name());
        convertAll(value);
        g_sink = g_sink + projector::sim::parseExtensionList(value).size();
    }
    convertAll(entry.text());
    g_sink = g_sink + static_cast<std::size_t>(entry.line() + entry.id());
    // Each name once, then all its elements in order: walking child(name) per element would revisit
    // the first one.
    std::set<std::string> names;
    for (pugi::xml_node c = entry.node().first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element && names.insert(c.name()).second) {
            for (const Entry& child : entry.children(c.name())) {
                walk(child, depth + 1);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const LoadResult loaded = Document::parse(bytes);
    if (!loaded.ok()) {
        // A failure must carry its reason and where it lies (a text converted from another encoding
        // than UTF-8 tells no line).
        if (loaded.message.empty() || loaded.line < 0 || loaded.offset < 0 ||
            static_cast<std::size_t>(loaded.offset) > size) {
            std::abort();
        }
        return 0;
    }
    const Document& document = *loaded.document;
    const EntryList models = document.projectors();
    const EntryList screens = document.screens();
    walk(document.root(), 0);

    for (const std::string series : {"ZRN-10 Series", "Video Projector"}) {
        g_sink = g_sink + floorModels(models, series).size() + ceilingModels(models, series).size();
    }
    for (const Entry& model : models) {
        for (const std::string kind : {"screen", "image"}) {
            const EntryList byId = getAspectXML(screens, kind, model.id());
            const EntryList byList = getAspectXML4List(screens, kind, model.attribute(kind + "_id"));
            g_sink = g_sink + getAspectRatio(byId, toInteger(model.attribute("default_screen_id"))).size() +
                     byList.size();
        }
        g_sink = g_sink + model.children("lens_info/lens").size();
    }
    g_sink = g_sink + checkDocument(document, "/nonexistent/xml").size();
    return 0;
}
