// projector-catalogue-check FILE: lists what is wrong with a catalogue, one "FILE:LINE: message"
// per line, and exits 0 when clean, 1 when it found problems, 2 when FILE cannot be read.
#include <iostream>
#include <new>

#include "CatalogueCheck.h"
#include "CatalogueWalk.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: projector-catalogue-check FILE\n";
        return 2;
    }
    try {
        return projector::catalogue::runCatalogueCheck(argv[1], std::cout,
                                                       projector::catalogue::walkDocument);
    } catch (const std::bad_alloc&) {
        std::cout << argv[1] << ": cannot be read: out of memory\n";
        return 2;
    }
}
