// catalogue-synth MODELS [SEED]: writes a synthetic catalogue of MODELS model entries to standard
// output.
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iostream>

#include "CatalogueSynth.h"

int main(int argc, char** argv) {
    int models = 0;
    std::uint32_t seed = 1;
    // std::from_chars stops at the first character it cannot use and still reports success, so the
    // check for the closing zero is what refuses "12x". Values too large for the type, and a minus
    // sign before the unsigned seed, fail through ec.
    const auto parse = [](const char* text, auto& value) {
        const auto result = std::from_chars(text, text + std::strlen(text), value);
        return result.ec == std::errc() && *result.ptr == '\0';
    };
    if (argc < 2 || argc > 3 || !parse(argv[1], models) || models < 0 ||
        (argc == 3 && !parse(argv[2], seed))) {
        std::cerr << "usage: catalogue-synth MODELS [SEED]\n";
        return 2;
    }
    std::cout << projector::synth::synthesizeCatalogue(models, seed);
    return std::cout ? 0 : 1;
}
