#pragma once

#include <malloc.h>

namespace projector {

// Blocks of 128 KiB and more (the pictures of screens and cards, a drawing's pixels) are given their
// own pages and handed back when freed. Left to itself the allocator raises that bound after every
// large block it frees, so the pictures of the next screens come from the heap instead and stay
// resident after the screen that drew them has gone. Called first thing in main.
inline void keepLargeBlocksApart() {
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

}  // namespace projector
