#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace projector::sim {

// The keyed values that model and lens entries carry in their `extension` attribute, as
// "key=value" items joined by "/". A key may be present without a value (an item with no "=");
// such a key reads like an absent one.
using ExtensionMap = std::map<std::string, std::optional<std::string>, std::less<>>;

// Splits at every "/"; each item's key is what stands before its first "=", its value what stands
// between the first and a second "=" (anything after that is dropped). Nothing is trimmed, a later
// item replaces an earlier one with the same key, and the empty text yields the empty key with no
// value. The one parser of the planner: the model, its lenses and the catalogue checker all use it.
ExtensionMap parseExtensionList(std::string_view text);

// True when the key is present with a value, even an empty one.
bool extensionHasValue(const ExtensionMap& map, std::string_view key);

// The key's value as a number: an absent key or a key without a value gives not-a-number, an empty
// value gives 0 (the planner's text-to-number conversion).
double extensionNumber(const ExtensionMap& map, std::string_view key);

}  // namespace projector::sim
