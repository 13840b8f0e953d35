/*
 * Checks that dates survive the trip to a day count and back, and that refused or null values read
 * as -1.
 */
#include "platform/Mfc/COleDateTime.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

TEST(COleDateTime, CountsDaysFromTheZeroDay) {
    struct Case { int32_t y, mo, d, h, mi, s; double dt; } cases[] = {
        {1899, 12, 30, 0, 0, 0, 0.0},
        {1900, 1, 1, 0, 0, 0, 2.0},
        {2024, 2, 29, 12, 0, 0, 45351.5},
        {1899, 12, 29, 6, 0, 0, -1.25},
        {9999, 12, 31, 23, 59, 59, 2958465.999988426},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dt);
        COleDateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.GetStatus(), COleDateTime::valid);
        // The tolerance is in days: 1e-9 is about 0.09 milliseconds, far below one second.
        EXPECT_NEAR(t.m_dt, c.dt, 1e-9);
        EXPECT_EQ(t.GetYear(), c.y);
        EXPECT_EQ(t.GetMonth(), c.mo);
        EXPECT_EQ(t.GetDay(), c.d);
        EXPECT_EQ(t.GetHour(), c.h);
        EXPECT_EQ(t.GetMinute(), c.mi);
        EXPECT_EQ(t.GetSecond(), c.s);
    }
}

TEST(COleDateTime, RefusedDatesTurnInvalid) {
    COleDateTime t;
    // Each part is in range here; only the calendar check refuses it, as 2023 has no 29 February.
    EXPECT_EQ(t.SetDate(2023, 2, 29), 1);
    EXPECT_EQ(t.GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(t.GetYear(), -1);
    EXPECT_EQ(t.SetDate(99, 1, 1), 1);
    // The same object is set again, showing that a refusal does not stick.
    EXPECT_EQ(t.SetDate(2024, 2, 29), 0);
    EXPECT_EQ(t.GetStatus(), COleDateTime::valid);

    COleDateTime n;
    n.SetStatus(COleDateTime::null);
    EXPECT_EQ(n.GetDay(), -1);
}

}  // namespace
}  // namespace wq
