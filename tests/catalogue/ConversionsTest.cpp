/*
 * Pins how catalogue text becomes numbers, flags and file-name verdicts, calling each function
 * directly on literal strings with no document loaded. In the cases here bad text raises no error
 * but yields NaN, 0 or false, so a caller sees an ordinary value. The table-driven tests print the
 * case's name or text when a row fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "projector/catalogue/Conversions.h"

namespace projector::catalogue {
namespace {

TEST(ConversionsTest, NumberIsTheDecimalConversion) {
    EXPECT_EQ(toNumber(" 30.1 "), 30.1);
    EXPECT_EQ(toNumber("-2.5e2"), -250);
    EXPECT_EQ(toNumber(""), 0);
    // Trailing letters or a decimal comma spoil the whole text; the 12 or the 1 in front is not
    // kept.
    EXPECT_TRUE(std::isnan(toNumber("12mm")));
    EXPECT_TRUE(std::isnan(toNumber("1,5")));
}

TEST(ConversionsTest, IntegerTruncatesTowardZeroAndWrapsTo32Bits) {
    struct Case {
        const char* name;
        const char* text;
        int expected;
    };
    // Finite values lose their fraction, then wrap modulo 2^32 into the signed range: 2147483648 -
    // 4294967296 = -2147483648, and 1e19 leaves 2313682944, which wraps to -1981284352. NaN and
    // the infinities give 0.
    const std::vector<Case> cases = {
        {"plain", "42", 42},
        {"blanks-around", " 7 ", 7},
        {"fraction-truncated", "7.9", 7},
        {"negative-fraction-toward-zero", "-7.9", -7},
        {"small-negative-is-zero", "-0.5", 0},
        {"exponent", "1e3", 1000},
        {"largest", "2147483647", 2147483647},
        {"one-past-largest-wraps-negative", "2147483648", -2147483647 - 1},
        {"two-to-the-32-plus-one-wraps-to-one", "4294967297", 1},
        {"below-smallest-wraps-positive", "-2147483649", 2147483647},
        {"huge-exact-power-of-two-wraps-to-zero", "1e19", -1981284352},
        {"empty", "", 0},
        {"not-a-number", "abc", 0},
        {"infinity", "1e999", 0},
        {"negative-infinity", "-1e999", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toInteger(c.text), c.expected) << c.name;
    }
}

TEST(ConversionsTest, FlagsAnyCaseAndExact) {
    struct Case {
        const char* text;
        bool anyCase;
        bool exact;
    };
    const std::vector<Case> cases = {
        {"true", true, true},    {"TRUE", true, false},   {"True", true, false},
        {" true", false, false}, {"true ", false, false}, {"false", false, false},
        {"1", false, false},     {"", false, false},      {"truee", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(flagAnyCase(c.text), c.anyCase) << '"' << c.text << '"';
        EXPECT_EQ(flagExact(c.text), c.exact) << '"' << c.text << '"';
    }
}

TEST(ConversionsTest, PlainFileNames) {
    struct Case {
        std::string name;
        bool plain;
    };
    // The explicit length 12 keeps the embedded NUL and the .exe behind it; built from the bare
    // literal, the string would end at top.png and count as plain.
    const std::vector<Case> cases = {
        {"zrn-10_top.png", true},
        {"with blank.png", true},
        {".hidden.png", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../secret.png", false},
        {"sub/top.png", false},
        {"/etc/passwd", false},
        {"..\\top.png", false},
        {"C:top.png", false},
        {std::string("top.png\0.exe", 12), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isPlainFileName(c.name), c.plain) << '"' << c.name << '"';
    }
}

}  // namespace
}  // namespace projector::catalogue
