// projector-catalogue-check FILE: lists what is wrong with a catalogue, one "FILE:LINE: message"
// per line, and exits 0 when clean, 1 when it found problems, 2 when FILE cannot be read.
#include <iostream>

#include "CatalogueCheck.h"
#include "CatalogueWalk.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: projector-catalogue-check FILE\n";
        return 2;
    }
    return projector::catalogue::runCatalogueCheck(argv[1], std::cout, projector::catalogue::walkDocument);
}
