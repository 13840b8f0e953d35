/*
 * Exercises the calendar class through its public calls: a date is set, moved by days, months or
 * years, and read back as one YYYYMMDD number. Tables of cases cover leap years, month ends and
 * the year limits, while single checks cover refused steps and ordering. A refused Set must leave
 * no date, whereas a refused step must leave the earlier one.
 */
#include "platform/TarnTool/CDateData.h"

#include <gtest/gtest.h>

#include <limits>

namespace wq {
namespace {

// Uses EXPECT_EQ because the fatal ASSERT macros need a function returning void. A bad input date
// is therefore reported, and the test goes on with an empty date.
CDateData Date(int32_t y, int32_t m, int32_t d) {
    CDateData date;
    EXPECT_EQ(date.Set(y, m, d), 1) << y << "-" << m << "-" << d;
    return date;
}

TEST(CDateData, SetRefusesDaysThatDoNotExist) {
    struct Case { int32_t y, m, d; int ok; } cases[] = {
        {2024, 2, 29, 1}, {2023, 2, 29, 0}, {1900, 2, 29, 0}, {2000, 2, 29, 1},
        {2024, 4, 31, 0}, {2024, 13, 1, 0}, {2024, 0, 1, 0}, {2024, 1, 0, 0},
        {0, 1, 1, 0},     {10000, 1, 1, 0}, {9999, 12, 31, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
        CDateData date;
        EXPECT_EQ(date.Set(c.y, c.m, c.d), c.ok);
        EXPECT_EQ(date.HasDate(), c.ok == 1);
        EXPECT_EQ(date.GetYMD(), c.ok ? c.y * 10000 + c.m * 100 + c.d : 0);
    }
}

TEST(CDateData, MonthArithmeticLandsOnTheLastDayWhenTheDayIsMissing) {
    struct Case { int32_t from; int32_t months; int32_t to; } cases[] = {
        {20230131, 1, 20230228},
        {20240131, 1, 20240229},   // leap February
        {20240229, 12, 20250228},
        {20240229, 48, 20280229},
        {20240331, -1, 20240229},
        {20240531, 1, 20240630},
        {20240415, 1, 20240515},
        {20241130, 2, 20250130},   // across the year end
        {20250115, -1, 20241215},
        {20240401, 12, 20250401},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " + " << c.months);
        // Splits the packed number: 20230131 gives 2023, then 202301 % 100 = 1, then 31.
        CDateData date = Date(c.from / 10000, c.from / 100 % 100, c.from % 100);
        ASSERT_EQ(date.AddMonth(c.months), 1);
        EXPECT_EQ(date.GetYMD(), c.to);
    }
}

TEST(CDateData, YearAndDaySteps) {
    CDateData date = Date(2024, 2, 29);
    // A year step is twelve month steps, so 29 February 2024 lands in February 2023 and is cut to
    // day 28.
    ASSERT_EQ(date.DecYear(1), 1);
    EXPECT_EQ(date.GetYMD(), 20230228);

    date = Date(2024, 3, 1);
    ASSERT_EQ(date.DecDay(1), 1);
    EXPECT_EQ(date.GetYMD(), 20240229);
    ASSERT_EQ(date.AddDay(366), 1);
    EXPECT_EQ(date.GetYMD(), 20250301);

    date = Date(2024, 12, 31);
    ASSERT_EQ(date.AddDay(1), 1);
    EXPECT_EQ(date.GetYMD(), 20250101);
}

TEST(CDateData, RefusesStepsOffTheCalendarAndKeepsTheDate) {
    CDateData date = Date(9999, 12, 31);
    EXPECT_EQ(date.AddDay(1), 0);
    EXPECT_EQ(date.AddMonth(1), 0);
    // The largest count checks that the month index is summed in 64 bits; a 32-bit sum would
    // overflow.
    EXPECT_EQ(date.AddMonth(std::numeric_limits<int32_t>::max()), 0);
    EXPECT_EQ(date.GetYMD(), 99991231);

    date = Date(1, 1, 1);
    EXPECT_EQ(date.DecDay(1), 0);
    EXPECT_EQ(date.DecMonth(1), 0);
    // Year 1 has no leading zeros as a number: 1 * 10000 + 1 * 100 + 1 = 10101.
    EXPECT_EQ(date.GetYMD(), 10101);

    CDateData none;
    EXPECT_EQ(none.AddDay(1), 0);
    EXPECT_FALSE(none.HasDate());
}

TEST(CDateData, ComparesByDay) {
    EXPECT_LT(Date(2024, 1, 31), Date(2024, 2, 1));
    EXPECT_EQ(Date(2024, 2, 1), Date(2024, 2, 1));
    // An empty date compares as 0, below the smallest date that can be held, 10101.
    EXPECT_LT(CDateData(), Date(1, 1, 1));
}

}  // namespace
}  // namespace wq
