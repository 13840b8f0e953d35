// Rounding to whole yen: each mode on positive, negative and half amounts, and the
// rounding kinds of the settings.
#include "calc/YenRounding.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

TEST(YenRoundingTest, EachModeRoundsToWholeYen) {
    const struct {
        double amount;
        short mode;
        double yen;
    } cases[] = {
        {1234.5, BCDMODE_FLOOR, 1234},       {-1234.5, BCDMODE_FLOOR, -1234},
        {1234.01, BCDMODE_ROUNDUP, 1235},    {-1234.01, BCDMODE_ROUNDUP, -1235},
        {1234.0, BCDMODE_ROUNDUP, 1234},     {1234.5, BCDMODE_ROUNDHALF, 1235},
        {1234.49, BCDMODE_ROUNDHALF, 1234},  {-1234.5, BCDMODE_ROUNDHALF, -1235},
        {-1234.9, BCDMODE_NOSIGN, 1234},     {1234.9, BCDMODE_NOSIGN, 1234},
        // 0.1 + 0.2 is 0.30000000000000004 as a double; the decimal class sees 0.3.
        {(0.1 + 0.2) * 10, BCDMODE_ROUNDUP, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " mode " << c.mode);
        EXPECT_EQ(RoundYen(c.amount, c.mode), c.yen);
    }
}

TEST(YenRoundingTest, ADecimalAmountRoundsWithoutPassingADouble) {
    // 1/3 of 100 yen worked out by the decimal class, rounded up: 34, as from a double.
    const CTarnNumber third = CTarnNumber(100) / CTarnNumber(3);
    EXPECT_EQ(RoundYen(third, BCDMODE_ROUNDUP), 34);
    EXPECT_EQ(RoundYen(third, BCDMODE_FLOOR), 33);
}

TEST(YenRoundingTest, TheSettingsKindsNameTheirFlagsAndNothingElse) {
    EXPECT_EQ(BcdModeOfKind(static_cast<int32_t>(RoundingKind::Cut)), BCDMODE_FLOOR);
    EXPECT_EQ(BcdModeOfKind(static_cast<int32_t>(RoundingKind::Up)), BCDMODE_ROUNDUP);
    EXPECT_EQ(BcdModeOfKind(static_cast<int32_t>(RoundingKind::HalfUp)), BCDMODE_ROUNDHALF);
    for (const int32_t kind : {0, 4, -1, 99}) {
        EXPECT_FALSE(BcdModeOfKind(kind).has_value()) << kind;
    }
}

}  // namespace
}  // namespace wq
