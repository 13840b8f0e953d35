/*
 * Checks the number helpers on their edge inputs: ratios with an empty or zero operand, grouped
 * text with and without decimals, and doubles at the ends of the integer ranges. The integer
 * helpers are held to one rule, which judges a value after its fraction is cut. FitsInteger
 * answers yes or no, TruncatedInteger gives an empty optional when the value does not fit, and
 * CheckedInteger throws a CWQException that carries the caller's label.
 */
#include "core/CommonNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/CWQException.h"

namespace wq {
namespace {

std::string Plain(const CTarnNumber& n) { return n.GetString(0x108, -1, -1, -1, 0); }

TEST(CommonNumber, RatioMultipliesBeforeDividing) {
    // 1,000,000 × 1 ÷ 3 is 333,333.333…; dividing first would lose the 1,000,000 × 0.333… digits.
    EXPECT_EQ(CalcWariai(1000000, "1", "3").GetString(0x100, -1, -1, 0, 0), "333333");
    EXPECT_EQ(Plain(CalcWariai(1200000, "7", "10")), "840000");
    // An empty multiplier counts as zero, so the result is 0 just as for the zero and empty
    // divisors below.
    EXPECT_EQ(Plain(CalcWariai(1000, "", "4")), "0");
    EXPECT_EQ(Plain(CalcWariai(1000, "1", "0")), "0");  // no crash and no end of the run
    EXPECT_EQ(Plain(CalcWariai(1000, "1", "")), "0");
}

TEST(CommonNumber, NumberTextKeepsItsDecimals) {
    EXPECT_EQ(FormatNumberText("1234567.25"), "1,234,567.25");
    EXPECT_EQ(FormatNumberText("1234567"), "1,234,567");
    // The sign is no digit: the grouping counts only 1234, and the decimals stay as given.
    EXPECT_EQ(FormatNumberText("-1234.5"), "-1,234.5");
    EXPECT_EQ(FormatNumberText(""), "");
}

TEST(CommonNumber, IntegerCutChecksTheRange) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // The limits lie one whole step beyond the integer range: for int32_t 2147483647.9 still fits,
    // 2147483648.0 does not.
    const struct {
        double value;
        bool fits32, fits64, fitsU32;
    } cases[] = {
        {0, true, true, true},
        {-0.9, true, true, true},  // cut toward zero: 0
        {2147483647.9, true, true, true},
        {2147483648.0, false, true, true},
        {-2147483648.9, true, true, false},
        {-2147483649.0, false, true, false},
        {4294967295.5, false, true, true},
        {4294967296.0, false, true, false},
        {9223372036854775808.0, false, false, false},  // 2^63
        {-9223372036854775808.0, false, true, false},
        {1e300, false, false, false},
        {kInf, false, false, false},
        {-kInf, false, false, false},
        {kNaN, false, false, false},
    };
    for (const auto& c : cases) {
        // A failed EXPECT does not stop the loop, so the trace names the row's value.
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FitsInteger<int32_t>(c.value), c.fits32);
        EXPECT_EQ(FitsInteger<int64_t>(c.value), c.fits64);
        EXPECT_EQ(FitsInteger<uint32_t>(c.value), c.fitsU32);
        EXPECT_EQ(TruncatedInteger<int32_t>(c.value).has_value(), c.fits32);
    }
    EXPECT_EQ(TruncatedInteger<int32_t>(-2147483648.9), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(TruncatedInteger<int64_t>(-12.7), -12);
    EXPECT_EQ(CheckedInteger<int32_t>(1234.99, "率"), 1234);
}

TEST(CommonNumber, IntegerCutOutOfRangeNamesTheValue) {
    try {
        CheckedInteger<int32_t>(1e300, "減価償却率");
        // Reached only when nothing was thrown.
        FAIL() << "no CWQException";
    } catch (const CWQException& e) {
        EXPECT_EQ(e.GetMessage(), "減価償却率の値(1e+300)が整数で扱える範囲を超えています。");
    }
}

}  // namespace
}  // namespace wq
