// Rounding up is defined on the number text of a value: keep `places` decimals of the text and, when
// more follow, add one in the last kept place. Base::RoundUp works the digits out from the value and
// writes the text only near a decimal boundary, so these cases lie where the two could part. Every
// expected text is worked on the digits of the value's text, by hand: 2.341 keeps 2.34 at two places
// and rises to 2.35; 0.30000000000000004 rises to 0.31; 2.3499999999999996 rises to 2.35.
//
// The random sweeps check the same rule, written out on the digits of the text, over values of every
// kind. PLANNER_ROUNDUP_CASES sets how many values each kind draws (default 1,000,000).

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "projector/sim/Base.h"
#include "projector/sim/NumberText.h"

namespace projector::sim {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kMinNormal = std::numeric_limits<double>::min();
constexpr double kDenormal = std::numeric_limits<double>::denorm_min();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A value and the number texts of its rounding up at 0, 1, 2 and 3 places.
struct Row {
    double value;
    std::array<const char*, 4> atPlaces;
};

struct NamedRow {
    const char* name;
    double value;
    std::array<const char*, 4> atPlaces;
};

std::string negated(const std::string& text) {
    return text == "0" ? text : "-" + text;
}

// The value and its negative, at each place count: the magnitude rises, the sign stays.
void expectRow(const char* name, double value, const std::array<const char*, 4>& atPlaces) {
    for (int places = 0; places < 4; ++places) {
        const std::string expected = atPlaces[static_cast<std::size_t>(places)];
        EXPECT_EQ(numberText(Base::RoundUp(value, places)), expected) << name << " at " << places;
        EXPECT_EQ(numberText(Base::RoundUp(-value, places)), negated(expected))
            << "-" << name << " at " << places;
    }
}

TEST(RoundUp, EveryValueOfTheWorkedExamplesAtEveryPlaceCount) {
    // The figures the model rounds up: metres, inches, feet and percentages of screen sizes, among
    // them the conversions 0.0254 x 39.37, 39.37 / 12 and 1 / 3.280839895.
    const std::vector<Row> rows = {
        {2.341, {"3", "2.4", "2.35", "2.341"}},
        {2.34, {"3", "2.4", "2.34", "2.34"}},
        {2.3, {"3", "2.3", "2.3", "2.3"}},
        {2.0, {"2", "2", "2", "2"}},
        {1.991, {"2", "2", "2", "1.991"}},
        {9.999, {"10", "10", "10", "9.999"}},
        {0.001, {"1", "0.1", "0.01", "0.001"}},
        {12.301, {"13", "12.4", "12.31", "12.301"}},
        {2.0091, {"3", "2.1", "2.01", "2.01"}},
        {0.1 + 0.2, {"1", "0.4", "0.31", "0.301"}},
        {0.3, {"1", "0.3", "0.3", "0.3"}},
        {0.00000015, {"1", "0.1", "0.01", "0.001"}},
        {2.9000000000000004, {"3", "3", "2.91", "2.901"}},
        {3.5649999999999995, {"4", "3.6", "3.57", "3.565"}},
        {5.38, {"6", "5.4", "5.38", "5.38"}},
        {140.35000000000002, {"141", "140.4", "140.36", "140.351"}},
        {211.81000000000003, {"212", "211.9", "211.82", "211.811"}},
        {11.695833333333335, {"12", "11.7", "11.7", "11.696"}},
        {17.650833333333335, {"18", "17.7", "17.66", "17.651"}},
        {1.245, {"2", "1.3", "1.25", "1.245"}},
        {0.24900000000000003, {"1", "0.3", "0.25", "0.25"}},
        {9.8, {"10", "9.8", "9.8", "9.8"}},
        {49.0, {"49", "49", "49", "49"}},
        {0.3500000000000001, {"1", "0.4", "0.36", "0.351"}},
        {0.46944444444444444, {"1", "0.5", "0.47", "0.47"}},
        {0.6269230769230769, {"1", "0.7", "0.63", "0.627"}},
        {1.4576923076923078, {"2", "1.5", "1.46", "1.458"}},
        {0.8999999999999999, {"1", "0.9", "0.9", "0.9"}},
        {0.30000000000000004, {"1", "0.4", "0.31", "0.301"}},
        {0.6230769230769231, {"1", "0.7", "0.63", "0.624"}},
        {0.20769230769230773, {"1", "0.3", "0.21", "0.208"}},
        {7.874, {"8", "7.9", "7.88", "7.874"}},
        {9.186333333333334, {"10", "9.2", "9.19", "9.187"}},
        {0.6561666666666667, {"1", "0.7", "0.66", "0.657"}},
        {0.7655277777777778, {"1", "0.8", "0.77", "0.766"}},
        {0.4928, {"1", "0.5", "0.5", "0.493"}},
        {19.401536, {"20", "19.5", "19.41", "19.402"}},
        {1.6167946666666666, {"2", "1.7", "1.62", "1.617"}},
        {3.4567, {"4", "3.5", "3.46", "3.457"}},
        {136.09, {"137", "136.1", "136.09", "136.09"}},
        {11.341, {"12", "11.4", "11.35", "11.341"}},
        {0.9999979999999999, {"1", "1", "1", "1"}},
        {3.2808333333333333, {"4", "3.3", "3.29", "3.281"}},
        {0.3048000000012192, {"1", "0.4", "0.31", "0.305"}},
        {0.30479999999999996, {"1", "0.4", "0.31", "0.305"}},
        {16.666666666666668, {"17", "16.7", "16.67", "16.667"}},
        {5.08, {"6", "5.1", "5.08", "5.08"}},
        {39.37, {"40", "39.4", "39.37", "39.37"}},
        {3.280839895, {"4", "3.3", "3.29", "3.281"}},
    };
    for (const Row& r : rows) {
        expectRow(numberText(r.value).c_str(), r.value, r.atPlaces);
    }
}

TEST(RoundUp, ValuesAtTheEdgesOfTheShortcutAndOneUlpFromADecimal) {
    const std::vector<NamedRow> rows = {
        {"smallest-normal", kMinNormal, {"1", "0.1", "0.01", "0.001"}},
        {"smallest-denormal", kDenormal, {"1", "0.1", "0.01", "0.001"}},
        {"half-below-two-to-the-52",
         0x1p52 - 0.5,
         {"4503599627370496", "4503599627370495.5", "4503599627370495.5",
          "4503599627370495.5"}},  // text 4503599627370495.5
        {"just-below-the-shortcut-limit",
         1e15 - 0.5,
         {"1000000000000000", "999999999999999.5", "999999999999999.5",
          "999999999999999.5"}},  // text 999999999999999.5
        {"one-ulp-below-1e15",
         0x1.c6bf52633ffffp+49,
         {"1000000000000000", "999999999999999.9", "999999999999999.9",
          "999999999999999.9"}},  // text 999999999999999.9
        {"one-ulp-above-1e15",
         0x1.c6bf526340001p+49,
         {"1000000000000001", "1000000000000000.1", "1000000000000000.1",
          "1000000000000000.1"}},  // text 1000000000000000.1
        {"an-eighth-above-1e13",
         1e13 + 0.125,
         {"10000000000001", "10000000000000.2", "10000000000000.13",
          "10000000000000.125"}},  // text 10000000000000.125
        {"half-below-a-billion",
         1e9 - 0.5,
         {"1000000000", "999999999.5", "999999999.5", "999999999.5"}},  // text 999999999.5
        {"one-ulp-below-half-below-a-billion",
         0x1.dcd64ffbfffffp+29,
         {"1000000000", "999999999.5", "999999999.5", "999999999.5"}},  // text 999999999.4999999
        {"one-ulp-above-half-below-a-billion",
         0x1.dcd64ffc00001p+29,
         {"1000000000", "999999999.6", "999999999.51", "999999999.501"}},         // text 999999999.5000001
        {"0.5", 0.5, {"1", "0.5", "0.5", "0.5"}},                                 // text 0.5
        {"one-ulp-below-0.5", 0x1.fffffffffffffp-2, {"1", "0.5", "0.5", "0.5"}},  // text 0.49999999999999994
        {"one-ulp-above-0.5",
         0x1.0000000000001p-1,
         {"1", "0.6", "0.51", "0.501"}},               // text 0.5000000000000001
        {"0.05", 0.05, {"1", "0.1", "0.05", "0.05"}},  // text 0.05
        {"one-ulp-below-0.05",
         0x1.9999999999999p-5,
         {"1", "0.1", "0.05", "0.05"}},  // text 0.049999999999999996
        {"one-ulp-above-0.05",
         0x1.999999999999bp-5,
         {"1", "0.1", "0.06", "0.051"}},                  // text 0.05000000000000001
        {"0.005", 0.005, {"1", "0.1", "0.01", "0.005"}},  // text 0.005
        {"one-ulp-below-0.005",
         0x1.47ae147ae147ap-8,
         {"1", "0.1", "0.01", "0.005"}},  // text 0.004999999999999999
        {"one-ulp-above-0.005",
         0x1.47ae147ae147cp-8,
         {"1", "0.1", "0.01", "0.006"}},                    // text 0.005000000000000001
        {"0.0005", 0.0005, {"1", "0.1", "0.01", "0.001"}},  // text 0.0005
        {"one-ulp-below-0.0005",
         0x1.0624dd2f1a9fbp-11,
         {"1", "0.1", "0.01", "0.001"}},  // text 0.0004999999999999999
        {"one-ulp-above-0.0005",
         0x1.0624dd2f1a9fdp-11,
         {"1", "0.1", "0.01", "0.001"}},             // text 0.0005000000000000001
        {"0.999", 0.999, {"1", "1", "1", "0.999"}},  // text 0.999
        {"one-ulp-below-0.999", 0x1.ff7ced916872ap-1, {"1", "1", "1", "0.999"}},  // text 0.9989999999999999
        {"one-ulp-above-0.999", 0x1.ff7ced916872cp-1, {"1", "1", "1", "1"}},      // text 0.9990000000000001
        {"0.9999", 0.9999, {"1", "1", "1", "1"}},                                 // text 0.9999
        {"one-ulp-below-0.9999", 0x1.fff2e48e8a71dp-1, {"1", "1", "1", "1"}},     // text 0.9998999999999999
        {"one-ulp-above-0.9999", 0x1.fff2e48e8a71fp-1, {"1", "1", "1", "1"}},     // text 0.9999000000000001
        {"0.99999", 0.99999, {"1", "1", "1", "1"}},                               // text 0.99999
        {"one-ulp-below-0.99999", 0x1.fffeb074a771cp-1, {"1", "1", "1", "1"}},    // text 0.9999899999999999
        {"one-ulp-above-0.99999", 0x1.fffeb074a771ep-1, {"1", "1", "1", "1"}},    // text 0.9999900000000002
        {"2.35", 2.35, {"3", "2.4", "2.35", "2.35"}},                             // text 2.35
        {"one-ulp-below-2.35",
         0x1.2ccccccccccccp+1,
         {"3", "2.4", "2.35", "2.35"}},  // text 2.3499999999999996
        {"one-ulp-above-2.35",
         0x1.2cccccccccccep+1,
         {"3", "2.4", "2.36", "2.351"}},  // text 2.3500000000000005

    };
    for (const NamedRow& r : rows) {
        expectRow(r.name, r.value, r.atPlaces);
    }
}

// Far beyond any length, the last step of the rule, I x 100000 + K x 100000 divided by 100000 in
// double arithmetic, no longer gives the double of the decimal I.K; the rounding keeps to the rule.
// 1e14 + 0.25 at one place, by hand: I = 100000000000000 and K = 0.3; 10000000000000000000 + 30000
// is held as 10000000000000030720 (the doubles there lie 2048 apart), and divided by 100000 it is
// 100000000000000.3072, whose nearest double reads 100000000000000.31.
TEST(RoundUp, BeyondTheShortcutTheLastStepIsDoubleArithmetic) {
    const std::vector<NamedRow> rows = {
        {"1e14-and-a-quarter",
         1e14 + 0.25,
         {"100000000000001", "100000000000000.31", "100000000000000.25", "100000000000000.25"}},
        {"thirteen-digits-and-three-decimals",
         9876543210987.654,
         {"9876543210988", "9876543210987.701", "9876543210987.66", "9876543210987.654"}},
        {"twelve-digits-and-three-decimals",
         123456789012.345,
         {"123456789013", "123456789012.4", "123456789012.35", "123456789012.345"}},
        {"3e13-and-a-tenth",
         3e13 + 0.1,
         {"30000000000001", "30000000000000.1", "30000000000000.1", "30000000000000.1"}},
    };
    for (const NamedRow& r : rows) {
        expectRow(r.name, r.value, r.atPlaces);
    }
}

TEST(RoundUp, WholeAndNonFiniteValuesComeBackBitForBit) {
    for (const double v : {0.0, -0.0, kInf, -kInf, kMax, -kMax, 0x1.ffffffffffffep+1023, 0x1p52, 0x1p52 + 1,
                           0x1p53, 0x1p53 - 1, 0x1p53 + 2, 1e15, 2.0, -49.0}) {
        for (const int places : {-1, 0, 1, 2, 3, 9, 17}) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(Base::RoundUp(v, places)), std::bit_cast<std::uint64_t>(v))
                << numberText(v) << " at " << places;
        }
    }
    EXPECT_TRUE(std::isnan(Base::RoundUp(kNaN, 2)));
}

TEST(RoundUp, PlaceCountsBeyondTheShortcut) {
    struct Case {
        int places;
        const char* ofAThreeDecimalValue;  // 2.341
        const char* ofADoubleSum;          // 0.1 + 0.2, whose text is 0.30000000000000004
    };
    const std::vector<Case> cases = {
        {-3, "3", "1"},
        {-1, "3", "1"},
        {4, "2.341", "0.3001"},
        {5, "2.341", "0.30001"},
        {8, "2.341", "0.30000001"},
        {9, "2.341", "0.300000001"},
        {12, "2.341", "0.300000000001"},
        {17, "2.341", "0.30000000000000004"},
        {30, "2.341", "0.30000000000000004"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numberText(Base::RoundUp(2.341, c.places)), c.ofAThreeDecimalValue) << c.places;
        EXPECT_EQ(numberText(Base::RoundUp(0.1 + 0.2, c.places)), c.ofADoubleSum) << c.places;
    }
}

// The rule on the digits of a number text: keep `places` decimals and, when more follow, add one in
// the last kept place, carrying as far as it goes; no trailing zeros, no point without decimals.
std::string roundedUpText(const std::string& text, int places) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos) {
        return text;
    }
    const bool negative = text.front() == '-';
    const std::string whole = text.substr(negative ? 1 : 0, point - (negative ? 1 : 0));
    const std::string fraction = text.substr(point + 1);
    const std::size_t kept = places > 0 ? static_cast<std::size_t>(places) : 0;
    if (fraction.size() <= kept) {
        return text;
    }
    std::string digits = whole + fraction.substr(0, kept);
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') {
        digits[--i] = '0';
    }
    if (i == 0) {
        digits.insert(digits.begin(), '1');
    } else {
        ++digits[i - 1];
    }
    std::string wholePart = digits.substr(0, digits.size() - kept);
    std::string fractionPart = digits.substr(digits.size() - kept);
    while (!fractionPart.empty() && fractionPart.back() == '0') {
        fractionPart.pop_back();
    }
    while (wholePart.size() > 1 && wholePart.front() == '0') {
        wholePart.erase(wholePart.begin());
    }
    const std::string magnitude = fractionPart.empty() ? wholePart : wholePart + "." + fractionPart;
    return negative ? "-" + magnitude : magnitude;
}

TEST(RoundUp, TheDigitRuleOfTheSweepsAgreesWithTheWorkedExamples) {
    EXPECT_EQ(roundedUpText("2.341", 2), "2.35");
    EXPECT_EQ(roundedUpText("1.991", 2), "2");
    EXPECT_EQ(roundedUpText("9.999", 2), "10");
    EXPECT_EQ(roundedUpText("-0.001", 2), "-0.01");
    EXPECT_EQ(roundedUpText("-2.3", 0), "-3");
    EXPECT_EQ(roundedUpText("0.30000000000000004", 2), "0.31");
    EXPECT_EQ(roundedUpText("0.00000015", 2), "0.01");
    EXPECT_EQ(roundedUpText("2.34", 2), "2.34");
    EXPECT_EQ(roundedUpText("2.3", -1), "3");
}

// Counts the values tried and reports the first few that break the rule. The rule's last step forms
// the result in double arithmetic, which gives the double of the decimal exactly only below a billion
// and up to four places: the sweeps keep to that, and the tables above hold the larger values.
struct Sweep {
    std::size_t tried = 0;
    std::size_t failed = 0;

    void check(double value, int places) {
        if (!std::isfinite(value) || std::fabs(value) >= 1e9 || places > 4) {
            return;
        }
        ++tried;
        const std::string got = numberText(Base::RoundUp(value, places));
        const std::string expected = roundedUpText(numberText(value), places);
        if (got != expected && ++failed <= 10) {
            ADD_FAILURE() << numberText(value) << " at " << places << ": " << got << ", not " << expected;
        }
    }
};

std::size_t casesPerKind() {
    const char* text = std::getenv("PLANNER_ROUNDUP_CASES");
    return text != nullptr ? std::strtoull(text, nullptr, 10) : 1000000;
}

TEST(RoundUpSweep, RandomBitPatterns) {
    Sweep sweep;
    std::mt19937_64 random(20261224);
    for (std::size_t i = 0; i < casesPerKind(); ++i) {
        const double v = std::bit_cast<double>(random());
        sweep.check(v, static_cast<int>(random() % 6) - 1);
    }
    EXPECT_EQ(sweep.failed, 0u);
    EXPECT_GT(sweep.tried, casesPerKind() / 4);
}

TEST(RoundUpSweep, RandomLengthsOfEverySize) {
    Sweep sweep;
    std::mt19937_64 random(7150);
    std::uniform_real_distribution<double> unit(0, 1);
    for (std::size_t i = 0; i < casesPerKind(); ++i) {
        // Magnitudes from a millionth to a hundred million, as lengths, products and sums give them.
        const double magnitude = std::pow(10.0, static_cast<int>(random() % 15) - 6);
        sweep.check(unit(random) * magnitude, static_cast<int>(random() % 4));
    }
    EXPECT_EQ(sweep.failed, 0u);
}

TEST(RoundUpSweep, ValuesNearEveryDecimalBoundary) {
    // Decimals of up to five digits and the doubles a few ulps either side: where the digits of the
    // value alone cannot tell which decimal its text is.
    Sweep sweep;
    std::mt19937_64 random(90);
    for (std::size_t i = 0; i < casesPerKind() / 8; ++i) {
        const int digits = static_cast<int>(random() % 6);
        const double scale = std::pow(10.0, digits);
        const double whole = static_cast<double>(random() % 100000);
        const double decimal =
            (whole * scale + static_cast<double>(random() % static_cast<std::uint64_t>(scale))) / scale;
        double below = decimal;
        double above = decimal;
        sweep.check(decimal, static_cast<int>(random() % 4));
        for (int ulps = 0; ulps < 4; ++ulps) {
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, 1e300);
            sweep.check(below, static_cast<int>(random() % 4));
            sweep.check(-above, static_cast<int>(random() % 4));
        }
    }
    EXPECT_EQ(sweep.failed, 0u);
}

TEST(RoundUpSweep, ModelArithmetic) {
    // What the model rounds up: slope x diagonal + intercept, in metres, inches and feet, and
    // percentages of rounded screen sizes.
    Sweep sweep;
    std::mt19937_64 random(2026);
    for (std::size_t i = 0; i < casesPerKind() / 4; ++i) {
        const double slope = static_cast<double>(random() % 100000) / 10000;
        const double intercept = (static_cast<double>(random() % 20000) - 10000) / 1000;
        const double diagonal = static_cast<double>(random() % 60000) / 100;
        const double metres = diagonal * slope / 40 + intercept;
        sweep.check(metres, 2);
        sweep.check(metres, 3);
        sweep.check(metres * 39.37, 0);
        sweep.check(metres * 39.37 / 12, 1);
        sweep.check(std::round(diagonal) * (static_cast<double>(random() % 101) / 100), 0);
        sweep.check((std::round(diagonal * 2.54) / 100) * (-static_cast<double>(random() % 101) / 100), 2);
    }
    EXPECT_EQ(sweep.failed, 0u);
}

}  // namespace
}  // namespace projector::sim
