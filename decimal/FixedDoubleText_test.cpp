// The exact text of a double against printf's "%16.15f" itself, in every rounding mode:
// millions of doubles of every exponent in range, amounts of whole yen and hundredths,
// values exactly half-way between two texts, and the limits.
#include "decimal/FixedDoubleText.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace wq {
namespace {

// Sets a rounding mode for as long as it lives.
class RoundingMode {
public:
    explicit RoundingMode(int mode) : previous_(std::fegetround()) { std::fesetround(mode); }
    ~RoundingMode() { std::fesetround(previous_); }
    RoundingMode(const RoundingMode&) = delete;
    RoundingMode& operator=(const RoundingMode&) = delete;

private:
    int previous_;
};

const int kModes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};

// The values of a run; the same in every mode.
std::vector<double> Values() {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::min(),
                                  std::nextafter(1e19, 0.0),
                                  -std::nextafter(1e19, 0.0),
                                  9007199254740993.0,
                                  0.1,
                                  0.5e-15,
                                  1.5e-15,
                                  -2.5e-15,
                                  999999999999999.9,
                                  1e-16,
                                  4.9999999999999996e-16};
    // Exactly half-way between two texts: an odd count of 2^-k with k from 16 to 60 over
    // 10^-15 steps; and halves of the last place that only powers of two can hold.
    for (int k = 1; k <= 60; ++k) {
        for (int64_t odd : {1LL, 3LL, 5LL, 12345LL, 999999999LL}) {
            const double v = std::ldexp(static_cast<double>(odd), -k);
            values.push_back(v);
            values.push_back(-v);
            values.push_back(v + 1.0);
            values.push_back(std::nextafter(v, 0.0));
            values.push_back(std::nextafter(v, 1.0));
        }
    }
    std::mt19937_64 random(20261217);
    // Amounts as the calculator makes them: yen, hundredths, rates and their products.
    for (int i = 0; i < 600000; ++i) {
        const auto yen = static_cast<double>(static_cast<int64_t>(random() % 100000000000ULL));
        values.push_back(yen / 100.0);
        values.push_back(-yen / 1000.0);
        values.push_back(yen * 0.167 / 12.0);
    }
    // Any bit pattern below 10^19.
    while (values.size() < 3000000) {
        uint64_t bits = random();
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v) && std::fabs(v) < 1e19) values.push_back(v);
    }
    return values;
}

TEST(FixedDoubleText, EqualsPrintfInEveryRoundingMode) {
    const std::vector<double> values = Values();
    for (int mode : kModes) {
        SCOPED_TRACE(mode);
        RoundingMode rounding(mode);
        size_t differences = 0;
        for (double v : values) {
            char expected[64];
            std::snprintf(expected, sizeof expected, "%16.15f", v);
            char text[64];
            const size_t length = FixedDoubleText(v, text, sizeof text);
            if (length != std::strlen(expected) || std::strcmp(text, expected) != 0) {
                if (++differences <= 5) ADD_FAILURE() << std::hexfloat << v << ": " << text << " for " << expected;
            }
        }
        EXPECT_EQ(differences, 0u);
    }
}

TEST(FixedDoubleText, WritesNothingBeyondItsRange) {
    char text[64] = "untouched";
    for (double v : {1e19, -1e19, 1e300, std::numeric_limits<double>::infinity(), std::nan("")}) {
        EXPECT_EQ(FixedDoubleText(v, text, sizeof text), 0u) << v;
        EXPECT_STREQ(text, "untouched");
    }
}

}  // namespace
}  // namespace wq
