/*
 * Turns slash-separated text into a keyed map and answers look-ups on it. Parsing happens once;
 * the two readers work on the finished map and treat a key stored without a value as a missing
 * one.
 */
#include "projector/sim/ExtensionList.h"

#include <limits>

#include "projector/sim/NumberText.h"

namespace projector::sim {

ExtensionMap parseExtensionList(std::string_view text) {
    ExtensionMap map;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = text.find('/', start);
        const std::string_view item =
            text.substr(start, slash == std::string_view::npos ? text.npos : slash - start);
        const std::size_t firstEq = item.find('=');
        if (firstEq == std::string_view::npos) {
            map.insert_or_assign(std::string(item), std::nullopt);
        } else {
            const std::string_view rest = item.substr(firstEq + 1);
            const std::size_t secondEq = rest.find('=');
            // Without a second "=", secondEq is npos and the whole rest is kept; "a=1=2" stores
            // "1" under "a".
            map.insert_or_assign(std::string(item.substr(0, firstEq)), std::string(rest.substr(0, secondEq)));
        }
        // Tested after the item is stored, so a trailing "/" still adds an empty key.
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return map;
}

bool extensionHasValue(const ExtensionMap& map, std::string_view key) {
    const auto it = map.find(key);
    return it != map.end() && it->second.has_value();
}

double extensionNumber(const ExtensionMap& map, std::string_view key) {
    const auto it = map.find(key);
    if (it == map.end() || !it->second.has_value()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return textToNumber(*it->second);
}

}  // namespace projector::sim
