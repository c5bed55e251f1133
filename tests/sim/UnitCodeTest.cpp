#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "projector/sim/UnitCode.h"

namespace projector::sim {
namespace {

// The range end of every text of up to four characters drawn from the letters of the two words in
// both cases, their neighbours in the character table and a byte beyond ASCII: "MAX" and "MIN" in
// each of their eight spellings, and nothing else, name an end.
TEST(UnitCodeTest, RangeEndsAreTheTwoWordsInAnyCase) {
    const std::set<std::string> maxSpellings = {"MAX", "MAx", "MaX", "Max", "mAX", "mAx", "maX", "max"};
    const std::set<std::string> minSpellings = {"MIN", "MIn", "MiN", "Min", "mIN", "mIn", "miN", "min"};
    const std::string alphabet = std::string("MAXINmaxin@[`{LlOoHhJj \xC9\xE9") + '\0';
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
        const RangeEnd expected = maxSpellings.count(text) != 0   ? RangeEnd::Max
                                  : minSpellings.count(text) != 0 ? RangeEnd::Min
                                                                  : RangeEnd::Other;
        ASSERT_EQ(rangeEndOf(text), expected) << text;
        ends += expected != RangeEnd::Other ? 1 : 0;
    }
    EXPECT_EQ(ends, 16);
}

// The unit codes in either case, and nothing else.
TEST(UnitCodeTest, UnitCodesFoldToUpperCaseOnly) {
    struct Case {
        const char* text;
        const char* folded;
    };
    const std::vector<Case> cases = {
        {"I", "I"}, {"i", "I"},   {"M", "M"},   {"m", "M"},       {"F", "F"},   {"f", "F"},
        {"", ""},   {"II", "II"}, {"mm", "mm"}, {"inch", "inch"}, {" m", " m"}, {"\xC9", "\xC9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(foldedUnit(c.text), c.folded) << c.text;
    }
    EXPECT_TRUE(isFolded("max", "MAX"));
    EXPECT_TRUE(isFolded("Inch", "INCH"));
    EXPECT_FALSE(isFolded("maxi", "MAX"));
    EXPECT_FALSE(isFolded("ma", "MAX"));
    EXPECT_FALSE(isFolded("m\xC1x", "MAX"));
}

}  // namespace
}  // namespace projector::sim
