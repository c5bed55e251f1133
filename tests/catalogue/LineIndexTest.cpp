// The line of every offset of a text, against counting the breaks before it.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "projector/catalogue/LineIndex.h"

namespace projector::catalogue {
namespace {

// 1 + the line breaks ("\n", "\r\n", lone "\r") that end before the offset.
int countedLine(const std::string& text, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
            ++line;
        }
    }
    return line;
}

TEST(LineIndex, EveryOffsetOfEveryKindOfText) {
    std::mt19937 random(3080);
    std::vector<std::string> texts = {
        "", "\n", "a\nb", "\n\n\n\n\n\n\n\n\n", "1234567\n89abcdef\n\nx", "a\r\nb\rc\n\rd\r", "\r",
        // Blocks of nothing but breaks, more of them than are gathered before they are stored.
        std::string(700, '\n')};
    for (const char* alphabet : {"ab\n", "abcdefghijklmnopqrstuvw\n", "a\n\r"}) {
        std::string text;
        for (int i = 0; i < 300; ++i) {
            text += alphabet[random() % std::char_traits<char>::length(alphabet)];
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        const LineIndex index(text);
        for (std::size_t offset = 0; offset <= text.size(); ++offset) {
            ASSERT_EQ(index.lineOf(static_cast<std::ptrdiff_t>(offset)), countedLine(text, offset))
                << "offset " << offset << " of a text of " << text.size();
        }
        EXPECT_EQ(index.lineOf(-1), 0);
    }
    EXPECT_EQ(LineIndex().lineOf(0), 0);
}

}  // namespace
}  // namespace projector::catalogue
