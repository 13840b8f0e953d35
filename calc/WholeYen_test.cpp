// The shortcut to whole yen against the decimal class's text route, value for value, in
// every set of the rounding flags and under each floating-point rounding mode (the text of
// a double rounds in the current mode). The values: ties and limits listed here, then
// values drawn from a fixed generator. WQ_WHOLE_YEN_VALUES sets how many are drawn (more
// than the default for a longer check by hand).
#include "calc/WholeYen.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <string>
#include <vector>

#include "calc/YenRounding.h"
#include "decimal/BcdMode.h"
#include "platform/TarnNumber/CTarnNumber.h"

namespace wq {
namespace {

constexpr int kRoundingModes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
constexpr short kFlags[] = {BCDMODE_FLOOR, BCDMODE_ROUNDUP, BCDMODE_ROUNDHALF, BCDMODE_NOSIGN};
constexpr int kModeSets = 16;
constexpr uint64_t kDefaultDrawn = 100000;

short ModeSet(int bits) {
    short mode = 0;
    for (int i = 0; i < 4; ++i) {
        if (bits & (1 << i)) mode = static_cast<short>(mode | kFlags[i]);
    }
    return mode;
}

// Restores the rounding mode however the test ends.
class RoundingMode {
public:
    explicit RoundingMode(int mode) : saved_(std::fegetround()) { std::fesetround(mode); }
    ~RoundingMode() { std::fesetround(saved_); }
    RoundingMode(const RoundingMode&) = delete;
    RoundingMode& operator=(const RoundingMode&) = delete;

private:
    int saved_;
};

// Both routes give the same double, bit for bit (a zero without sign included); the
// shortcut answers for everything below 10^16 and for what converts as zero.
::testing::AssertionResult SameYen(double amount, short mode) {
    const std::optional<double> fast = WholeYen(amount, mode);
    const double text = RoundYenByText(amount, mode);
    const bool mustAnswer = !(std::fabs(amount) >= 1e16) || std::fabs(amount) >= 1e19 || std::isnan(amount);
    if (!fast) {
        if (!mustAnswer) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no answer for " << std::hexfloat << amount;
    }
    if (std::bit_cast<uint64_t>(*fast) == std::bit_cast<uint64_t>(text)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hexfloat << amount << std::defaultfloat << " ("
                                         << std::setprecision(17) << amount << ") mode " << mode << " rounding "
                                         << std::fegetround() << ": shortcut " << *fast << ", text " << text;
}

double Up(double v) { return std::nextafter(v, std::numeric_limits<double>::infinity()); }
double Down(double v) { return std::nextafter(v, -std::numeric_limits<double>::infinity()); }

// Ties and limits: integers and halves across the magnitudes, the values one step beside
// them, ties of the 15-decimal text (odd multiples of 2^-16), digits around the cut to
// 16, and what converts as zero.
std::vector<double> Limits() {
    std::vector<double> base = {0.0,
                                0.5,
                                1.5,
                                2.5,
                                0.49999999999999994,
                                0.9999999999999999,
                                9.9999999999999995,
                                99.999999999999995,
                                1.0 / 65536,
                                3.0 / 65536,
                                12345.0 + 1.0 / 65536,
                                0.1234567890123456,
                                1.234567890123456,
                                123456789012345.6,
                                999999999999999.5,
                                999999999999999.9,
                                1234567890123456.5,
                                4503599627370495.5,
                                4503599627370496.0,
                                9007199254740992.0,
                                9999999999999998.0,
                                1e15,
                                1e16,
                                1e19,
                                std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN(),
                                5e-16,
                                1.5e-15,
                                4.9999999999999996e-16};
    for (int e = -20; e <= 19; ++e) {
        const double p = std::pow(10.0, e);
        base.push_back(p);
        base.push_back(p * 0.5);
        base.push_back(p + 0.5);
    }
    for (double k = 1; k < 1e16; k *= 7) {
        base.push_back(std::floor(k) + 0.5);
        base.push_back(std::floor(k) + 0.25);
    }
    std::vector<double> all;
    for (const double v : base) {
        for (const double w : {v, Up(v), Down(v), Up(Up(v)), Down(Down(v))}) {
            all.push_back(w);
            all.push_back(-w);
        }
    }
    return all;
}

// splitmix64: the same values on every run.
class Draw {
public:
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    uint64_t Below(uint64_t n) { return Next() % n; }

    double Value() {
        double v = 0;
        switch (Below(7)) {
            case 0: {  // any bits with an exponent from the subnormals to past 10^19
                const uint64_t exponent = Below(1024 + 70);
                v = std::bit_cast<double>((exponent << 52) | (Next() >> 12));
                break;
            }
            case 1: {  // an amount times a rate over a base, as the calculators form them
                const double a = static_cast<double>(Below(100000000));
                const double t = static_cast<double>(Below(1000)) + 1;
                const double b = static_cast<double>(Below(100000)) + 1;
                v = Below(2) ? a * t / b : a / b * t;
                break;
            }
            case 2:  // a decimal of up to 18 digits with up to 17 decimals
                v = static_cast<double>(Below(1000000000000000000ULL)) / std::pow(10.0, static_cast<double>(Below(18)));
                break;
            case 3:  // a multiple of 2^-k: exact ties at the 15th decimal from k = 16 on
                v = std::ldexp(static_cast<double>(Below(1ULL << Below(54))), -static_cast<int>(Below(64)));
                break;
            case 4:  // whole and half yen
                v = static_cast<double>(Below(1ULL << Below(64))) + (Below(2) ? 0.5 : 0.0);
                break;
            case 5:  // near 10^k
                v = std::pow(10.0, static_cast<double>(Below(40)) - 20.0) * (1 + static_cast<double>(Below(9)));
                break;
            default:  // a year's depreciation: a value times a rate in thousandths
                v = static_cast<double>(Below(1000)) * static_cast<double>(Below(10000000000ULL)) / 1000;
                break;
        }
        switch (Below(4)) {
            case 0:
                v = Up(v);
                break;
            case 1:
                v = Down(v);
                break;
            default:
                break;
        }
        return Below(2) ? -v : v;
    }

private:
    uint64_t state_ = 0x20261217ULL;
};

uint64_t DrawnCount() {
    const char* text = std::getenv("WQ_WHOLE_YEN_VALUES");
    return text != nullptr ? std::strtoull(text, nullptr, 10) : kDefaultDrawn;
}

TEST(WholeYenTest, TiesAndLimitsMatchTheTextInEveryModeAndRounding) {
    const std::vector<double> values = Limits();
    for (const int rounding : kRoundingModes) {
        const RoundingMode scope(rounding);
        for (const double v : values) {
            for (int bits = 0; bits < kModeSets; ++bits) ASSERT_TRUE(SameYen(v, ModeSet(bits)));
        }
    }
}

TEST(WholeYenTest, DrawnValuesMatchTheText) {
    Draw draw;
    const uint64_t count = DrawnCount();
    for (uint64_t i = 0; i < count; ++i) {
        const double v = draw.Value();
        const short mode = ModeSet(static_cast<int>(i % kModeSets));
        for (const int rounding : kRoundingModes) {
            const RoundingMode scope(rounding);
            ASSERT_TRUE(SameYen(v, mode)) << "value " << i;
        }
    }
}

// Decimal numbers from texts of 1 to 16 digits with a point anywhere and an exponent
// from far below to past 16 integer digits, and from quotients of them.
TEST(WholeYenTest, DecimalNumbersMatchTheText) {
    Draw draw;
    std::string text;
    for (int i = 0; i < 12000; ++i) {
        text.clear();
        if (draw.Below(2)) text += '-';
        const uint64_t digits = 1 + draw.Below(16);
        const uint64_t point = draw.Below(digits + 1);
        for (uint64_t k = 0; k < digits; ++k) {
            if (k == point && k != 0) text += '.';
            text += static_cast<char>('0' + (draw.Below(4) == 0 ? 9 : draw.Below(10)));
        }
        if (draw.Below(3) == 0) text += "E" + std::to_string(static_cast<int>(draw.Below(150)) - 90);
        CTarnNumber number(text);
        if (i % 3 == 0) number = number / CTarnNumber(static_cast<int>(1 + draw.Below(999)));
        for (int bits = 0; bits < kModeSets; ++bits) {
            const short mode = ModeSet(bits);
            const double fast = RoundYen(number, mode);
            const double slow = RoundYenByText(number, mode);
            ASSERT_EQ(std::bit_cast<uint64_t>(fast), std::bit_cast<uint64_t>(slow))
                << text << " mode " << mode << ": " << fast << " against " << slow;
        }
    }
}

TEST(WholeYenTest, OtherFlagsAndTheLastDigitsRangeAreLeftToTheDecimalClass) {
    EXPECT_FALSE(WholeYen(12.5, BCDMODE_COMMA).has_value());
    EXPECT_FALSE(WholeYen(12.5, BCDMODE_ROUNDHALF | BCDMODE_YEN).has_value());
    EXPECT_FALSE(WholeYen(1e16, BCDMODE_FLOOR).has_value());
    EXPECT_FALSE(WholeYen(-9.9e18, BCDMODE_FLOOR).has_value());
    // The decimal class keeps the last 16 integer digits there; RoundYen still does.
    EXPECT_EQ(RoundYen(12345678901234567890.0 / 1000, BCDMODE_FLOOR),
              RoundYenByText(12345678901234567890.0 / 1000, BCDMODE_FLOOR));
    EXPECT_EQ(RoundYen(12.5, BCDMODE_ROUNDHALF), 13);
}

}  // namespace
}  // namespace wq
