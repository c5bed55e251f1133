// Rounding up works out the digits from the value and writes the number text only near a decimal
// boundary. This proves it equal, bit for bit, to rounding up on the number text, kept here as the
// reference, over random values of every kind and the values near every decimal boundary.
// PLANNER_ROUNDUP_CASES sets how many values each kind draws (default 1,000,000; run it with tens of
// million for a longer proof).

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "projector/sim/Base.h"
#include "projector/sim/NumberText.h"

namespace projector::sim {
namespace {

double powerOfTen(std::size_t places) {
    double m = 1;
    for (std::size_t i = 0; i < places; ++i) {
        m *= 10;
    }
    return m;
}

// Rounding up as it is defined: the magnitude raised at the last kept decimal of the number text.
double roundUpOnText(double value, int places) {
    const std::string text = numberText(value);
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos) {
        return value;
    }
    const std::string_view whole(text.data(), dot);
    const std::string_view fraction = std::string_view(text).substr(dot + 1);
    const bool negative = !whole.empty() && whole.front() == '-';
    const std::size_t kept = places > 0 ? static_cast<std::size_t>(places) : 0;
    const std::size_t keptDigits = fraction.size() < kept ? fraction.size() : kept;
    double units = 0;
    for (std::size_t i = 0; i < keptDigits; ++i) {
        units = units * 10 + (fraction[i] - '0');
    }
    double k = units / powerOfTen(keptDigits);
    if (fraction.size() > kept) {
        k = (units * powerOfTen(kept - keptDigits) + 1) / powerOfTen(kept);
    }
    const double integer = std::fabs(textToNumber(whole));
    const double magnitude = (integer * 100000 + k * 100000) / 100000;
    return negative ? -magnitude : magnitude;
}

std::uint64_t bitsOf(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

// Counts the values tried and reports the first few that differ.
struct Proof {
    std::size_t tried = 0;
    std::size_t failed = 0;

    void check(double value, int places) {
        ++tried;
        const double fast = Base::RoundUp(value, places);
        const double reference = roundUpOnText(value, places);
        const bool same = bitsOf(fast) == bitsOf(reference) || (std::isnan(fast) && std::isnan(reference));
        if (!same && ++failed <= 10) {
            ADD_FAILURE() << numberText(value) << " at " << places << ": " << numberText(fast) << " against "
                          << numberText(reference);
        }
    }
    void checkPlaces(double value) {
        for (int places : {0, 1, 2, 3}) {
            check(value, places);
            check(-value, places);
        }
    }
};

std::size_t casesPerKind() {
    const char* text = std::getenv("PLANNER_ROUNDUP_CASES");
    return text != nullptr ? std::strtoull(text, nullptr, 10) : 1000000;
}

TEST(RoundUpAgainstText, EveryValueOfTheWorkedExamples) {
    Proof proof;
    for (double v : {2.341,
                     2.34,
                     2.3,
                     2.0,
                     1.991,
                     9.999,
                     0.001,
                     12.301,
                     2.0091,
                     0.1 + 0.2,
                     0.3,
                     0.00000015,
                     2.9000000000000004,
                     3.5649999999999995,
                     5.38,
                     140.35000000000002,
                     211.81000000000003,
                     11.695833333333335,
                     17.650833333333335,
                     1.245,
                     0.24900000000000003,
                     9.8,
                     49.0,
                     0.3500000000000001,
                     0.46944444444444444,
                     0.6269230769230769,
                     1.4576923076923078,
                     0.8999999999999999,
                     0.30000000000000004,
                     0.6230769230769231,
                     0.20769230769230773,
                     7.874,
                     9.186333333333334,
                     0.6561666666666667,
                     0.7655277777777778,
                     0.4928,
                     19.401536,
                     1.6167946666666666,
                     3.4567,
                     136.09,
                     11.341,
                     0.9999979999999999,
                     3.2808333333333333,
                     0.3048000000012192,
                     0.30479999999999996,
                     16.666666666666668,
                     5.08,
                     39.37,
                     3.280839895}) {
        proof.checkPlaces(v);
    }
    for (int places : {-3, -1, 4, 5, 8, 9, 12, 17, 30}) {
        proof.check(2.341, places);
        proof.check(0.1 + 0.2, places);
    }
    EXPECT_EQ(proof.failed, 0u);
}

TEST(RoundUpAgainstText, SpecialAndExtremeValues) {
    Proof proof;
    constexpr double kMax = std::numeric_limits<double>::max();
    constexpr double kMinNormal = std::numeric_limits<double>::min();
    constexpr double kDenormal = std::numeric_limits<double>::denorm_min();
    for (double v : {0.0,
                     -0.0,
                     std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN(),
                     kMax,
                     kMinNormal,
                     kDenormal,
                     0x1p52,
                     0x1p52 + 0.5,
                     0x1p53,
                     1e15,
                     1e15 - 0.5,
                     1e14 + 0.25,
                     1e13 + 0.125,
                     1e9 - 0.5,
                     0.5,
                     0.05,
                     0.005,
                     0.0005,
                     0.999,
                     0.9999,
                     0.99999}) {
        proof.checkPlaces(v);
        proof.checkPlaces(std::nextafter(v, 0.0));
        proof.checkPlaces(std::nextafter(v, kMax));
    }
    EXPECT_EQ(proof.failed, 0u);
}

TEST(RoundUpAgainstText, RandomBitPatterns) {
    Proof proof;
    std::mt19937_64 random(20261224);
    for (std::size_t i = 0; i < casesPerKind(); ++i) {
        const double v = std::bit_cast<double>(random());
        proof.check(v, static_cast<int>(random() % 6) - 1);
    }
    EXPECT_EQ(proof.failed, 0u);
}

TEST(RoundUpAgainstText, RandomLengthsOfEverySize) {
    Proof proof;
    std::mt19937_64 random(7150);
    std::uniform_real_distribution<double> unit(0, 1);
    for (std::size_t i = 0; i < casesPerKind(); ++i) {
        // Magnitudes from a millionth to a hundred million, as lengths, products and sums give them.
        const double magnitude = std::pow(10.0, static_cast<int>(random() % 15) - 6);
        proof.check(unit(random) * magnitude, static_cast<int>(random() % 4));
    }
    EXPECT_EQ(proof.failed, 0u);
}

TEST(RoundUpAgainstText, ValuesNearEveryDecimalBoundary) {
    // Decimals of up to five digits and the doubles a few ulps either side: where the digits of the
    // value alone cannot tell which decimal its text is.
    Proof proof;
    std::mt19937_64 random(90);
    for (std::size_t i = 0; i < casesPerKind() / 8; ++i) {
        const int digits = static_cast<int>(random() % 6);
        const double scale = std::pow(10.0, digits);
        const double whole = static_cast<double>(random() % 100000);
        const double decimal =
            (whole * scale + static_cast<double>(random() % static_cast<std::uint64_t>(scale))) / scale;
        double below = decimal;
        double above = decimal;
        proof.check(decimal, static_cast<int>(random() % 4));
        for (int ulps = 0; ulps < 4; ++ulps) {
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, 1e300);
            proof.check(below, static_cast<int>(random() % 4));
            proof.check(-above, static_cast<int>(random() % 4));
        }
    }
    EXPECT_EQ(proof.failed, 0u);
}

TEST(RoundUpAgainstText, ModelArithmetic) {
    // What the model rounds up: slope × diagonal + intercept, in metres, inches and feet, and
    // percentages of rounded screen sizes.
    Proof proof;
    std::mt19937_64 random(2026);
    for (std::size_t i = 0; i < casesPerKind() / 4; ++i) {
        const double slope = static_cast<double>(random() % 100000) / 10000;
        const double intercept = (static_cast<double>(random() % 20000) - 10000) / 1000;
        const double diagonal = static_cast<double>(random() % 60000) / 100;
        const double metres = diagonal * slope / 40 + intercept;
        proof.check(metres, 2);
        proof.check(metres, 3);
        proof.check(metres * 39.37, 0);
        proof.check(metres * 39.37 / 12, 1);
        proof.check(std::round(diagonal) * (static_cast<double>(random() % 101) / 100), 0);
        proof.check((std::round(diagonal * 2.54) / 100) * (-static_cast<double>(random() % 101) / 100), 2);
    }
    EXPECT_EQ(proof.failed, 0u);
}

}  // namespace
}  // namespace projector::sim
