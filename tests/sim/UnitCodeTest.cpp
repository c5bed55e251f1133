#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "projector/sim/UnitCode.h"

namespace projector::sim {
namespace {

// The range end of every text of up to four characters drawn from the letters of the two words in
// both cases, their neighbours in the character table and a byte beyond ASCII, against the rule
// itself: "MAX" or "MIN" once folded to upper case, anything else neither.
TEST(UnitCodeTest, RangeEndsFollowTheFoldedWords) {
    const std::string alphabet = std::string("MAXINmaxin@[`{LlOoHhJj \xC9\xE9") + '\0';
    const auto expected = [](std::string_view text) {
        return isFolded(text, "MAX")   ? RangeEnd::Max
               : isFolded(text, "MIN") ? RangeEnd::Min
                                       : RangeEnd::Other;
    };
    std::vector<std::string> texts = {""};
    for (std::size_t length = 1; length <= 4; ++length) {
        std::vector<std::string> longer;
        for (const std::string& text : texts) {
            if (text.size() == length - 1) {
                for (const char c : alphabet) {
                    longer.push_back(text + c);
                }
            }
        }
        texts.insert(texts.end(), longer.begin(), longer.end());
    }
    int ends = 0;
    for (const std::string& text : texts) {
        ASSERT_EQ(rangeEndOf(text), expected(text)) << text;
        ends += expected(text) != RangeEnd::Other ? 1 : 0;
    }
    EXPECT_EQ(ends, 16);  // each word in its eight spellings
}

}  // namespace
}  // namespace projector::sim
