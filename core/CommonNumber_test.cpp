#include "core/CommonNumber.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

std::string Plain(const CTarnNumber& n) { return n.GetString(0x108, -1, -1, -1, 0); }

TEST(CommonNumber, RatioMultipliesBeforeDividing) {
    // 1,000,000 × 1 ÷ 3 is 333,333.333…; dividing first would lose the 1,000,000 × 0.333… digits.
    EXPECT_EQ(CalcWariai(1000000, "1", "3").GetString(0x100, -1, -1, 0, 0), "333333");
    EXPECT_EQ(Plain(CalcWariai(1200000, "7", "10")), "840000");
    EXPECT_EQ(Plain(CalcWariai(1000, "", "4")), "0");
    EXPECT_EQ(Plain(CalcWariai(1000, "1", "0")), "0");  // no crash and no end of the run
    EXPECT_EQ(Plain(CalcWariai(1000, "1", "")), "0");
}

TEST(CommonNumber, NumberTextKeepsItsDecimals) {
    EXPECT_EQ(FormatNumberText("1234567.25"), "1,234,567.25");
    EXPECT_EQ(FormatNumberText("1234567"), "1,234,567");
    EXPECT_EQ(FormatNumberText("-1234.5"), "-1,234.5");
    EXPECT_EQ(FormatNumberText(""), "");
}

}  // namespace
}  // namespace wq
