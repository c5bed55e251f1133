#include <gtest/gtest.h>

#include "projector/ui/ScrollTrack.h"

namespace {

using projector::ui::scrollThumbLength;
using projector::ui::scrollThumbY;

struct ThumbCase {
    const char* name;
    double offset, lowest, y;
};

// A 270-high track at y 10 for a list showing 270 of 540: the thumb is half the 240-pixel travel and
// goes from the travel's top (10 + 15) to its bottom (10 + 15 + 240 - 120).
const ThumbCase thumbCases[] = {
    {"top", 0, -270, 25},
    {"middle", -135, -270, 85},
    {"end", -270, -270, 145},
    {"nothing to scroll", 0, 0, 25},
};

TEST(ScrollThumb, LengthFollowsTheVisiblePartAndTheTopFollowsTheOffset) {
    const double length = scrollThumbLength(270, 270, 540);
    EXPECT_DOUBLE_EQ(length, 120);
    EXPECT_DOUBLE_EQ(scrollThumbLength(270, 1, 1), 240);
    for (const ThumbCase& c : thumbCases) {
        EXPECT_DOUBLE_EQ(scrollThumbY(10, 270, length, c.offset, c.lowest), c.y) << c.name;
    }
}

}  // namespace
