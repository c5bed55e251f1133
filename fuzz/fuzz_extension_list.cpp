// The extension list parser on arbitrary text, checked against what the catalogue promises: every
// key the parser returns is a piece of the text before its first "=", no key or value holds a "/",
// and a value holds no "=".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "projector/sim/ExtensionList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const projector::sim::ExtensionMap map = projector::sim::parseExtensionList(text);
    if (map.empty()) {
        std::abort();  // even the empty text defines the empty key
    }
    for (const auto& [key, value] : map) {
        if (key.find('/') != std::string_view::npos || key.find('=') != std::string_view::npos) {
            std::abort();
        }
        if (value &&
            (value->find('/') != std::string_view::npos || value->find('=') != std::string_view::npos)) {
            std::abort();
        }
        if (text.find(key) == std::string_view::npos) {
            std::abort();
        }
        const double number = projector::sim::extensionNumber(map, key);
        if (!value && number == number) {
            std::abort();  // a key without a value reads as not-a-number
        }
    }
    return 0;
}
