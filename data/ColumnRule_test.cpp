// The amount rule at its edges: whole yen of up to fifteen digits, either sign, and
// nothing else, each refusal saying which part of the rule the value breaks.
#include "data/ColumnRule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace wq {
namespace {

TEST(ColumnRuleTest, AnAmountIsWholeYenOfAtMostFifteenDigits) {
    const char* const whole = "1円未満の端数がある金額です。金額は1円単位です。";
    const char* const large = "15桁を超える金額です。金額は15桁（999兆9999億9999万9999円）までです。";
    const char* const infinite = "有限の数値ではありません。";
    const struct {
        double value;
        const char* fault;
    } cases[] = {
        {0.0, ""},
        {-0.0, ""},
        {-150000.0, ""},
        {999999999999999.0, ""},
        {-999999999999999.0, ""},
        {0.5, whole},
        {2.5, whole},
        {-1234.5, whole},
        {999999999999998.5, whole},
        {1e15, large},
        {-1e15, large},
        {9999999999999998.0, large},
        {9007199254740992.0, large},
        {1e300, large},
        {std::numeric_limits<double>::infinity(), infinite},
        {std::nan(""), infinite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(NumberFault(c.value, true), c.fault);
        EXPECT_EQ(IsAmount(c.value), *c.fault == '\0');
    }
}

TEST(ColumnRuleTest, ASearchBoundMayHoldAFractionButNoAmountMay) {
    EXPECT_FALSE(IsAmountTable("WqKensakujouken"));
    EXPECT_TRUE(IsAmountTable("WqSisan"));
    EXPECT_TRUE(IsAmountTable("WqLeaseSisan"));
    EXPECT_EQ(NumberFault(1234567.5, false), "");
    EXPECT_EQ(NumberFault(1e15, false), "15桁を超える金額です。金額は15桁（999兆9999億9999万9999円）までです。");
}

}  // namespace
}  // namespace wq
