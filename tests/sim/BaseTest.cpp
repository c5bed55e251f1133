/*
 * Pins the exact results of rounding, unit conversion and number parsing, down to the last digit
 * of a double. The rounding and conversion tests compare results as number text, so a stray
 * trailing digit fails a test instead of disappearing in a tolerance. RoundUp depends on that text
 * form too, because the decimals written there decide whether anything is left to round. Values in
 * an extension list follow the parser's rules, including empty text reading as zero. NaN marks an
 * unusable value throughout and is checked with isnan, since it never compares equal, even to
 * itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "SimFixtures.h"
#include "projector/sim/Base.h"
#include "projector/sim/ExtensionList.h"
#include "projector/sim/NumberText.h"
#include "projector/sim/UnitValue.h"

namespace projector::sim {
namespace {

using test::digits;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct RoundCase {
    const char* name;
    double value;
    int places;
    const char* expected;  // number text of the result
};

// A value with no more decimals than asked comes back as it is; otherwise the magnitude rises, so
// -2.341 becomes -2.35, away from zero. The decimals are those of the shortest text: 0.1 + 0.2 is
// written 0.30000000000000004 and rises to 0.31, while a plain 0.3 stays. An epsilon or a
// round-to-nearest step before the rise would change these results.
TEST(BaseRounding, RoundUpReadsTheNumberText) {
    const std::vector<RoundCase> cases = {
        {"more-decimals-than-asked-rise", 2.341, 2, "2.35"},
        {"as-many-decimals-unchanged", 2.34, 2, "2.34"},
        {"fewer-decimals-unchanged", 2.3, 2, "2.3"},
        {"whole-unchanged", 2, 2, "2"},
        {"negative-whole-unchanged", -2, 2, "-2"},
        {"carries-into-the-whole-part", 1.991, 2, "2"},
        {"carries-past-nines", 9.999, 2, "10"},
        {"negative-rounds-magnitude-up", -2.341, 2, "-2.35"},
        {"negative-below-one", -0.001, 2, "-0.01"},
        {"zero-places", 2.3, 0, "3"},
        {"negative-zero-places", -2.3, 0, "-3"},
        {"one-place", 12.301, 1, "12.4"},
        {"three-places", 2.0091, 3, "2.01"},
        {"double-sum-carries-a-trailing-digit", 0.1 + 0.2, 2, "0.31"},
        {"plain-three-tenths-unchanged", 0.3, 2, "0.3"},
        {"tiny-value-from-positional-text", 0.00000015, 2, "0.01"},
        {"trailing-digit-of-a-product", 2.9000000000000004, 2, "2.91"},
        {"half-of-an-odd-metre-figure", 1.245, 2, "1.25"},
        {"negative-percent-of-a-screen", -0.24900000000000003, 2, "-0.25"},
        {"negative-place-count-keeps-none", 2.3, -1, "3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(digits(Base::RoundUp(c.value, c.places)), c.expected) << c.name;
    }
    // NaN and infinity have no decimals to count, so they must pass through unchanged.
    EXPECT_TRUE(std::isnan(Base::RoundUp(kNaN, 2)));
    EXPECT_EQ(Base::RoundUp(kInf, 2), kInf);
}

// Truncation works on the binary product, not on the text: 0.29 * 100 is 28.999999999999996, so
// two places give 0.28. RoundUp and RoundDown therefore treat representation error differently,
// and neither can be written in terms of the other.
TEST(BaseRounding, RoundDownTruncatesInDoubleArithmetic) {
    const std::vector<RoundCase> cases = {
        {"positive", 2.349, 2, "2.34"},
        {"negative-toward-zero", -2.349, 2, "-2.34"},
        {"whole", 5, 0, "5"},
        {"product-just-below", 0.29, 2, "0.28"},
        {"product-just-below-again", 1.13, 2, "1.12"},
        {"negative-small-is-negative-zero", -0.004, 2, "0"},
        {"shift-read-out", -0.46944444444444444, 2, "-0.46"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(digits(Base::RoundDown(c.value, static_cast<unsigned>(c.places))), c.expected) << c.name;
    }
    // The text of negative zero is plain "0", so the table above cannot see the sign; signbit
    // shows that it survives truncation.
    EXPECT_TRUE(std::signbit(Base::RoundDown(-0.004, 2)));
    EXPECT_TRUE(std::isnan(Base::RoundDown(kNaN, 2)));
}

// Halves move away from zero, but only if the scaled product really is a half: 1.005 * 100 falls
// just below 100.5, so the result is 1 and not 1.01.
TEST(BaseRounding, RoundToNearestHalvesAwayFromZero) {
    const std::vector<RoundCase> cases = {
        {"half-up", 2.5, 0, "3"},
        {"negative-half", -2.5, 0, "-3"},
        {"negative-one-place", -1.25, 1, "-1.3"},
        {"two-places", 12.345, 2, "12.35"},
        {"product-just-below-half", 1.005, 2, "1"},
        {"negative-small-is-negative-zero", -0.001, 2, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(digits(Base::Round(c.value, static_cast<unsigned>(c.places))), c.expected) << c.name;
    }
    EXPECT_TRUE(std::isnan(Base::Round(kNaN, 0)));
}

// Case is folded and the whole string must match, so "IN" is not taken for inches. Anything
// unrecognised, empty text included, gets the two places of metres.
TEST(BaseRounding, DecimalPlacesFoldTheUnit) {
    EXPECT_EQ(Base::decimal_place("I"), 0);
    EXPECT_EQ(Base::decimal_place("M"), 2);
    EXPECT_EQ(Base::decimal_place("m"), 2);
    EXPECT_EQ(Base::decimal_place("F"), 1);
    EXPECT_EQ(Base::decimal_place("f"), 1);
    EXPECT_EQ(Base::decimal_place("i"), 0);
    EXPECT_EQ(Base::decimal_place(""), 2);
    EXPECT_EQ(Base::decimal_place("IN"), 2);
}

// The using-declarations make these Base converters public here, so the tests can call them
// without an object.
struct Conversions : Base {
    using Base::FeetToInch;
    using Base::FeetToM;
    using Base::InchToFeet;
    using Base::InchToM;
    using Base::MToFeet;
    using Base::MToInch;
};

// The result depends on the route taken. One inch to metres and back is 0.0254 * 39.37 = 0.999998,
// and one metre is 3.280839895 ft directly but 39.37 / 12 = 3.28083 ft by way of inches. Swapping
// one route for another, or deriving a factor from its inverse, shifts digits that other results
// rely on.
TEST(BaseConversions, FactorsAreFixedAndNotInverses) {
    EXPECT_EQ(digits(Conversions::MToInch(1)), "39.37");
    EXPECT_EQ(digits(Conversions::MToFeet(1)), "3.280839895");
    EXPECT_EQ(digits(Conversions::InchToM(200)), "5.08");
    EXPECT_EQ(digits(Conversions::InchToFeet(200)), "16.666666666666668");
    EXPECT_EQ(digits(Conversions::FeetToInch(1.5)), "18");
    EXPECT_EQ(digits(Conversions::MToInch(Conversions::InchToM(1))), "0.9999979999999999");
    EXPECT_EQ(digits(Conversions::FeetToM(1)), "0.3048000000012192");
    EXPECT_EQ(digits(Conversions::InchToM(Conversions::FeetToInch(1))), "0.30479999999999996");
    EXPECT_EQ(digits(Conversions::InchToFeet(Conversions::MToInch(1))), "3.2808333333333333");
}

// Text is never in exponent form, so 1e21 is written out with all its zeros, and negative zero
// loses its sign.
TEST(NumberText, ShortestPositionalDigits) {
    const std::vector<std::pair<double, const char*>> cases = {
        {5, "5"},
        {1.50, "1.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {0.00000015, "0.00000015"},
        {-0.0, "0"},
        {-2.35, "-2.35"},
        {kNaN, "NaN"},
        {1e21, "1000000000000000000000"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(numberText(value), text) << text;
    }
}

// Empty or blank text is zero, not an error, so a caller that must tell "nothing entered" from 0
// has to check the text first. Hex and the word "inf" are refused although strtod would take them.
TEST(NumberText, TextToNumberAcceptsDecimalsOnly) {
    struct Case {
        const char* name;
        const char* text;
        double expected;  // NaN: not a number
    };
    const std::vector<Case> cases = {
        {"empty-is-zero", "", 0},
        {"blanks-only-are-zero", "   ", 0},
        {"whole", "42", 42},
        {"trailing-point", "1.", 1},
        {"leading-point", ".5", 0.5},
        {"signs", "-2.5", -2.5},
        {"plus-sign", "+3", 3},
        {"blanks-around", "  12.5\t", 12.5},
        {"exponent", "1e3", 1000},
        {"sign-alone", "-", kNaN},
        {"point-alone", ".", kNaN},
        {"inner-minus", "1-2", kNaN},
        {"two-points", "1.2.3", kNaN},
        {"inner-blank", "1 2", kNaN},
        {"word", "abc", kNaN},
        {"exponent-without-digits", "1e", kNaN},
        {"hex", "0x10", kNaN},
        {"infinity-word", "inf", kNaN},
        {"too-large-is-infinite", "1e400", kInf},
        {"too-small-is-zero", "1e-400", 0},
    };
    for (const auto& c : cases) {
        const double v = textToNumber(c.text);
        // An expected NaN needs its own branch, as EXPECT_EQ on two NaNs fails.
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(v)) << c.name;
        } else {
            EXPECT_EQ(v, c.expected) << c.name;
        }
    }
}

TEST(NumberText, OverflowIsJudgedByTheWholeNumberNotTheExponentSign) {
    // A long mantissa can outweigh a negative exponent: 10^400 x 10^-10 is still too large.
    EXPECT_EQ(textToNumber("1" + std::string(400, '0') + "e-10"), kInf);
    EXPECT_EQ(textToNumber("-1" + std::string(400, '0') + "e-10"), -kInf);
    // The mirror case: the exponent is positive, yet 10^-401 x 10^10 is 10^-391, below the
    // smallest double, so the result is zero and not infinity.
    EXPECT_EQ(textToNumber("0." + std::string(400, '0') + "1e10"), 0);
}

// Writing a number and reading it back must give the identical double; 1e-300 makes this hold for
// a text with hundreds of decimals too.
TEST(NumberText, RoundTripsEveryDigit) {
    for (const double v :
         {3.5649999999999995, 140.35000000000002, 0.6561666666666667, 1e-300, 123456789.125}) {
        EXPECT_EQ(textToNumber(numberText(v)), v) << numberText(v);
    }
}

TEST(ExtensionList, LaterKeysWinAndBareKeysHaveNoValue) {
    // The second A replaces the first, and E keeps only what stands before its second equals sign.
    // C has no value and reads as NaN, while D has an empty one and reads as 0.
    const ExtensionMap map = parseExtensionList("A=1/B=2/A=3/C/D=/E=4=5");
    EXPECT_EQ(extensionNumber(map, "A"), 3);
    EXPECT_EQ(extensionNumber(map, "B"), 2);
    EXPECT_FALSE(extensionHasValue(map, "C"));
    EXPECT_TRUE(std::isnan(extensionNumber(map, "C")));
    EXPECT_TRUE(extensionHasValue(map, "D"));
    EXPECT_EQ(extensionNumber(map, "D"), 0);
    EXPECT_EQ(extensionNumber(map, "E"), 4);
    EXPECT_TRUE(std::isnan(extensionNumber(map, "missing")));
    EXPECT_TRUE(std::isnan(extensionNumber(parseExtensionList("K=x"), "K")));

    const ExtensionMap single = parseExtensionList("KEY");
    EXPECT_EQ(single.size(), 1u);
    EXPECT_FALSE(extensionHasValue(single, "KEY"));
    EXPECT_FALSE(extensionHasValue(parseExtensionList(""), ""));
}

// Keys are case-sensitive here, unlike in decimal_place: writing "m" leaves "M" at 2 and stores
// nothing that can be read back.
TEST(UnitValue, OnlyTheThreeCodesAreKeys) {
    UnitValue v;
    v.set("I", 1);
    v.set("M", 2);
    v.set("F", 3);
    v.set("m", 9);
    EXPECT_EQ(v["I"], 1);
    EXPECT_EQ(v["M"], 2);
    EXPECT_EQ(v["F"], 3);
    EXPECT_TRUE(std::isnan(v["m"]));
    EXPECT_TRUE(std::isnan(v[""]));
}

}  // namespace
}  // namespace projector::sim
