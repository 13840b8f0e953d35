// Proration of a year's rate and amount over the months of a part year.
#include "calc/MonthProration.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

TEST(MonthProration, RateOfAPartYearIsRaisedToTheNextThousandth) {
    struct Case {
        int32_t rate;
        int32_t months;
        int32_t expected;
    } cases[] = {
        {250, 9, 188},  // 2,250 / 12 = 187.5
        {167, 5, 70},   // 835 / 12 = 69.58…
        {333, 6, 167},  // 1,998 / 12 = 166.5
        {200, 6, 100},  // exact: nothing to raise
        {100, 12, 100},
        {100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rate << " x " << c.months << "/12");
        EXPECT_EQ(sisan::ProrateUp(c.rate, c.months), c.expected);
    }
}

TEST(MonthProration, AmountIsTheRateOnTheBaseForTheMonthsOfTheYear) {
    // 0.100 × 1,000,000 × 9/12 = 75,000; 0.250 × 1,200,000 × 5/12 = 125,000;
    // 0.334 × 424,778 × 7/12 = 82,760.91… (left unrounded for the business's rule).
    EXPECT_DOUBLE_EQ(sisan::ProratedAmount(100, 1000000, 9, 12), 75000);
    EXPECT_DOUBLE_EQ(sisan::ProratedAmount(250, 1200000, 5, 12), 125000);
    EXPECT_NEAR(sisan::ProratedAmount(334, 424778, 7, 12), 82760.91, 0.01);
    // A year of six months: three months are half of it.
    EXPECT_DOUBLE_EQ(sisan::ProratedAmount(200, 600000, 3, 6), 60000);
    EXPECT_EQ(sisan::ProratedAmount(200, 600000, 3, 0), 0);
}

}  // namespace
}  // namespace wq
