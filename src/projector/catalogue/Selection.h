#pragma once

#include <string>

#include "projector/catalogue/Entry.h"

namespace projector::catalogue {

// The selections that depend on the document alone.

// Model entries whose `type` is 1 as a number and whose `model_type` equals the series exactly.
EntryList floorModels(const EntryList& projectors, const std::string& series);

// Model entries whose `type` is 2 as a number, whose `model_type` equals the series exactly and whose
// `enable_projection_sim` is exactly "true".
EntryList ceilingModels(const EntryList& projectors, const std::string& series);

// Screen entries enabled for the kind ("screen": `enable_screen` exactly "1"; "image":
// `enable_image` exactly "1"), without an `enable_projector` list, or once for every `project_id`
// equal to the projector id. Any other kind gives an empty list.
EntryList getAspectXML(const EntryList& aspects, const std::string& kind, int projectorId = 0);

// Screen entries enabled for the kind whose `id` text equals one of the pieces of the id list split
// at "," (no trimming), each once, in catalogue order; `enable_projector` is not consulted.
EntryList getAspectXML4List(const EntryList& aspects, const std::string& kind,
                            const std::string& idList = "");

// The `display` text of the first entry whose integer `id` equals id; "" when there is none.
std::string getAspectRatio(const EntryList& list, int id);

}  // namespace projector::catalogue
