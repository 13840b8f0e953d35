// A double converts to the number its "%16.15f" text gives when the text is cut to 16
// digits and parsed: the constructor reads the digits straight into the packed bytes,
// and must give the bytes the parse of the cut text gives, under each rounding mode. An
// integer part of more than 16 digits is parsed whole, which gives a number only when
// its digits beyond the 16th are zeros.
#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "decimal/CTarnBCD_EX.h"
#include "decimal/FixedDoubleText.h"
#include "decimal/testing/BcdTestSupport.h"

namespace wq {
namespace {

// The text with the decimals beyond 16 digits in all dropped; NaN, the infinities and
// magnitudes from 10^19 up print as 0.
std::string CutText(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e19) value = 0.0;
    char text[64];
    FixedDoubleText(value, text, sizeof text);
    std::string s = text;
    const size_t start = s[0] == '-' ? 1 : 0;
    const size_t point = s.find('.');
    const size_t before = point - start;
    if (before >= 16) return s.substr(0, point);
    return s.substr(0, point + 1 + (16 - before));
}

double Drawn(uint64_t bits, uint64_t kind) {
    switch (kind % 4) {
        case 0:  // any exponent up to 10^17
            return std::bit_cast<double>((((bits >> 52) % 1080) << 52) | (bits & ((1ULL << 52) - 1)));
        case 1:  // a decimal of up to 17 digits
            return static_cast<double>(bits % 100000000000000000ULL) / std::pow(10.0, static_cast<double>(bits >> 58));
        case 2:  // a multiple of 2^-16: ties at the 15th decimal
            return std::ldexp(static_cast<double>(bits >> 12), -static_cast<int>(16 + (bits & 31)));
        default:  // next to a power of ten
            return std::nextafter(std::pow(10.0, static_cast<double>(bits % 36) - 19.0), (bits & 64) ? 0.0 : 1e30);
    }
}

TEST(CTarnBCD_EX_Double, DigitsReadStraightFromTheTextMatchTheParsedCutText) {
    const int modes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
    const double fixed[] = {0.0, -0.0, 0.5, 0.1, 1e15, 9999999999999998.0, 9.9999999999999995,
                            std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity(), 1e19, 123456789.123456789};
    uint64_t state = 20261217;
    const int saved = std::fegetround();
    for (const int mode : modes) {
        std::fesetround(mode);
        for (int i = 0; i < 60000; ++i) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            const uint64_t bits = state ^ (state >> 29);
            double v = i < static_cast<int>(std::size(fixed)) ? fixed[i] : Drawn(bits, state >> 60);
            if (i >= static_cast<int>(std::size(fixed)) && (bits & 1)) v = -v;
            const std::string cut = CutText(v);
            const CTarnBCD_EX parsed(cut.c_str());
            ASSERT_EQ(testing::Hex(CTarnBCD_EX(v)), testing::Hex(parsed))
                << std::hexfloat << v << " " << cut << " mode " << mode;
            CTarnBCD_EX assigned;
            assigned = v;
            // A text of more than 16 significant digits leaves the new number's zero, which
            // the assignment's own re-parse turns into the zero of a parse.
            if (testing::Hex(parsed) == "08 10 00 00 00 00 00 00 00 00") {
                ASSERT_EQ(testing::Plain(assigned), "0") << std::hexfloat << v;
            } else {
                ASSERT_EQ(testing::Hex(assigned), testing::Hex(parsed)) << std::hexfloat << v;
            }
        }
    }
    std::fesetround(saved);
}

}  // namespace
}  // namespace wq
