#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "projector/catalogue/Document.h"

namespace projector::catalogue {

// One thing wrong with a catalogue: where (1-based line; 0 when the file could not be read at all)
// and what, in words a catalogue author can act on.
struct Problem {
    int line = 0;
    std::string message;
    bool unreadable = false;  // the file itself could not be read: nothing else was checked
};

// A further check of a parsed document, run after the checks of its form: the walk of every model
// through the screens (walkDocument, CatalogueWalk.h), which needs the planner's read-out.
using DocumentCheck = std::function<std::vector<Problem>(const Document&)>;

// Everything wrong with the catalogue file at path, in line order; empty when it is clean: the file's
// own faults (checkDocument) and what the further check finds. Drawings are looked up in the images/
// folder beside the catalogue's own folder, as the planner does.
std::vector<Problem> checkCatalogue(const std::string& path, const DocumentCheck& further = {});

// The faults of a parsed document's own form; catalogueFolder is the folder the catalogue lies in
// (its xml/).
std::vector<Problem> checkDocument(const Document& document, const std::filesystem::path& catalogueFolder);

// The largest catalogue file the checker reads: a catalogue it accepts is picked within a second.
// The shipped one is under 200 KB, and 10,000 models take about 57 MB.
inline constexpr std::uintmax_t kMaxCatalogueBytes = std::uintmax_t{64} << 20;

// Checks path and writes one "FILE:LINE: message" line per problem to out. Returns the exit code of
// the checker: 0 clean, 1 problems found, 2 the file cannot be read.
int runCatalogueCheck(const std::string& path, std::ostream& out, const DocumentCheck& further = {});

}  // namespace projector::catalogue
