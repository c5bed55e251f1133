/*
 * Filters lists of model and screen entries by their attributes and returns the matches in the
 * order of the input. Models are chosen by type and series, screens by the kind they are enabled
 * for and then by projector or by an id list. The results hold copies of the entries, which share
 * the document with the originals.
 */
#include "projector/catalogue/Selection.h"

#include <string_view>
#include <vector>

#include "projector/catalogue/Conversions.h"

namespace projector::catalogue {

namespace {

EntryList modelsOfType(const EntryList& projectors, double type, const std::string& series, bool ceiling) {
    EntryList list;
    for (const Entry& model : projectors) {
        if (toNumber(model.attribute("type")) != type || model.attribute("model_type") != series) {
            continue;
        }
        // Only the ceiling selection asks for this flag; floor models are listed whatever it says.
        if (ceiling && !flagExact(model.attribute("enable_projection_sim"))) {
            continue;
        }
        list.push_back(model);
    }
    return list;
}

// Whether a screen entry may be offered for the kind; false for any kind but "screen" and "image".
bool enabledFor(const Entry& screen, const std::string& kind) {
    if (kind == "screen") {
        return screen.attribute("enable_screen") == "1";
    }
    if (kind == "image") {
        return screen.attribute("enable_image") == "1";
    }
    return false;
}

// The pieces are views into text, which must outlive them. Empty pieces are kept: "3,,5" gives
// "3", "" and "5", and an empty text gives one empty piece.
std::vector<std::string_view> splitAtComma(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t comma = text.find(',');
    while (comma != std::string_view::npos) {
        pieces.push_back(text.substr(0, comma));
        text.remove_prefix(comma + 1);
        comma = text.find(',');
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace

EntryList floorModels(const EntryList& projectors, const std::string& series) {
    return modelsOfType(projectors, 1, series, false);
}

EntryList ceilingModels(const EntryList& projectors, const std::string& series) {
    return modelsOfType(projectors, 2, series, true);
}

EntryList getAspectXML(const EntryList& aspects, const std::string& kind, int projectorId) {
    EntryList list;
    for (const Entry& screen : aspects) {
        if (!enabledFor(screen, kind)) {
            continue;
        }
        // The test is on project_id elements, so an enable_projector element without any of them
        // restricts nothing.
        const EntryList restriction = screen.children("enable_projector/project_id");
        if (restriction.empty()) {
            list.push_back(screen);
            continue;
        }
        // An entry that names the model twice is offered twice, as the catalogue says.
        for (const Entry& projectId : restriction) {
            if (toInteger(projectId.text()) == projectorId) {
                list.push_back(screen);
            }
        }
    }
    return list;
}

EntryList getAspectXML4List(const EntryList& aspects, const std::string& kind, const std::string& idList) {
    const std::vector<std::string_view> pieces = splitAtComma(idList);
    EntryList list;
    for (const Entry& screen : aspects) {
        if (!enabledFor(screen, kind)) {
            continue;
        }
        // Ids are compared as text here, not as integers as in getAspectRatio, so the piece " 5"
        // does not match the id "5". An entry without an id reads as "" and matches an empty
        // piece.
        const std::string id = screen.attribute("id");
        for (const std::string_view piece : pieces) {
            if (piece == id) {
                list.push_back(screen);
                // Stopping at the first match keeps an id repeated in the list from adding the
                // entry twice.
                break;
            }
        }
    }
    return list;
}

std::string getAspectRatio(const EntryList& list, int id) {
    // The pointer refers to an element of list, so the text is copied out before returning.
    const Entry* screen = findById(list, id);
    return screen != nullptr ? screen->text("display") : std::string();
}

}  // namespace projector::catalogue
