// The date-time value: its day numbers, its parts, the ISO texts it is stored as and the
// states a value can be in.
#include "platform/VelkDBAccess/CVelkDBADateTime.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

// Checks the date-time value against known day numbers, ISO texts and the states other than valid.
// The first test goes from parts to number and from number to parts separately, the second formats
// and parses, and the third looks at values that have no parts. The tests share no state, so they
// can run in any order.
TEST(CVelkDBADateTime, DaysCountFromTheEndOf1899AndTheTimeIsTheFraction) {
    struct Case {
        int y, mo, d, h, mi, s;
        double value;
    } cases[] = {
        {1899, 12, 30, 0, 0, 0, 0.0},        {1900, 1, 1, 0, 0, 0, 2.0},
        {2019, 4, 1, 0, 0, 0, 43556.0},      {2019, 4, 1, 18, 0, 0, 43556.75},
        {1899, 12, 29, 6, 0, 0, -1.25},      {9999, 12, 31, 0, 0, 0, 2958465.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        CVelkDBADateTime v(c.y, c.mo, c.d, c.h, c.mi, c.s);
        ASSERT_TRUE(v.IsValid());
        EXPECT_DOUBLE_EQ(v.GetValue(), c.value);
        // Building this value from the expected number, not from v, keeps an error in SetDateTime
        // from being hidden by a matching one in Split.
        CVelkDBADateTime back(c.value, CVelkDBADateTime::valid);
        EXPECT_EQ(back.GetYear(), c.y);
        EXPECT_EQ(back.GetMonth(), c.mo);
        EXPECT_EQ(back.GetDay(), c.d);
        EXPECT_EQ(back.GetHour(), c.h);
        EXPECT_EQ(back.GetMinute(), c.mi);
    }
}

TEST(CVelkDBADateTime, IsoTextRoundTripsAndAnythingElseIsInvalid) {
    EXPECT_EQ(CVelkDBADateTime(2024, 2, 29).FormatIso(false), "2024-02-29");
    EXPECT_EQ(CVelkDBADateTime(2024, 2, 29, 23, 59, 59).FormatIso(true), "2024-02-29 23:59:59");
    EXPECT_EQ(CVelkDBADateTime::ParseIso("2024-02-29 23:59:59"), CVelkDBADateTime(2024, 2, 29, 23, 59, 59));
    EXPECT_EQ(CVelkDBADateTime::ParseIso("2019-04-01"), CVelkDBADateTime(2019, 4, 1));
    // The texts fail at different stages: some have the wrong length, separators or characters,
    // while 29 February 2023, year 99 and hour 24 have the right shape and are refused by the
    // range check.
    const char* bad[] = {"", "2023-02-29", "2019-4-01", "2019/04/01", "2019-04-01T10:00:00", "0099-01-01",
                         "2019-04-01 24:00:00", "abcd-ef-gh"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        CVelkDBADateTime v = CVelkDBADateTime::ParseIso(text);
        EXPECT_EQ(v.GetStatus(), CVelkDBADateTime::invalid);
        EXPECT_EQ(v.GetYear(), -1);
        EXPECT_EQ(v.FormatIso(false), "");
    }
}

TEST(CVelkDBADateTime, OnlyAValidValueHasParts) {
    // SetDateTime does not roll an impossible day over into March.
    CVelkDBADateTime thirtiethFebruary(2023, 2, 30);
    EXPECT_EQ(thirtiethFebruary.GetStatus(), CVelkDBADateTime::invalid);
    EXPECT_EQ(thirtiethFebruary.GetDay(), -1);
    CVelkDBADateTime none = CVelkDBADateTime::Null();
    EXPECT_EQ(none.GetMonth(), -1);
    // A default value is the zero date, valid, as the column reader expects before a read.
    EXPECT_EQ(CVelkDBADateTime().GetYear(), 1899);
}

}  // namespace
}  // namespace wq
