/*
 * Checks the era date functions mostly at the edges of eras: 昭和 ends on 7 January 1989, 平成 runs
 * from the next day to 30 April 2019, and 令和 starts on 1 May 2019. The table tests give each row a
 * fresh CFmDate and compare both the result and GetYMD, where 0 means that no date was stored. The
 * conversion tests reuse one output variable over several calls, so the order of those calls
 * matters where a value is expected to survive.
 */
#include "core/CommonDate.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

TEST(CommonDate, CheckWarekiDate) {
    // ymd is what the date must hold afterwards. It is 0 for refused rows and also for the empty
    // date, which succeeds without storing a day.
    struct Case { int32_t era, y, m, d, flags; int ok; int32_t ymd; } cases[] = {
        {0, 0, 0, 0, 0, 1, 0},           // the empty date
        {0, 0, 4, 0, 0, 0, 0},
        {0, 1, 4, 1, 0, 0, 0},
        {4, 31, 4, 30, 0, 1, 20190430},
        {4, 31, 5, 1, 0, 0, 0},
        {5, 1, 5, 1, 0, 1, 20190501},
        {5, 1, 1, 1, 0, 0, 0},
        {5, 1, 1, 1, 1, 1, 20190101},    // lenient: 1 January of an era year before the era began
        {4, 1, 1, 7, 0, 0, 0},
        {3, 64, 1, 7, 0, 1, 19890107},
        {5, 6, 2, 29, 0, 1, 20240229},
        {5, 5, 2, 29, 0, 0, 0},
        {5, 6, 2, 0, 0, 0, 0},
        {6, 1, 1, 1, 0, 0, 0},
        {5, 2024, 4, 1, 0, 0, 0},        // a western year is no era year
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.era << ":" << c.y << "-" << c.m << "-" << c.d << " flags " << c.flags);
        CFmDate date;
        EXPECT_EQ(CheckWarekiDate(date, c.era, c.y, c.m, c.d, c.flags), c.ok);
        EXPECT_EQ(date.GetYMD(), c.ymd);
        // The short overload has no flags and always checks strictly, so the lenient row would
        // give a different answer there.
        if (c.flags == 0) {
            EXPECT_EQ(CheckWarekiDate(c.era, c.y, c.m, c.d), c.ok);
        }
    }
}

TEST(CommonDate, CheckWarekiString) {
    // The same day is written with the era as number, full name, short name and letter, and with
    // or without leading zeros. The last row has a known era and fails only because 平成 had ended
    // by 1 May.
    struct Case { const char *era, *y, *m, *d; int ok; int32_t ymd; } cases[] = {
        {"", "", "", "", 1, 0},
        {"5", "", "", "", 0, 0},
        {"5", "06", "02", "29", 1, 20240229},
        {"令和", "6", "2", "29", 1, 20240229},
        {"令", "6", "2", "29", 1, 20240229},
        {"R", "6", "2", "29", 1, 20240229},
        {"西暦", "6", "2", "29", 0, 0},
        {"0", "6", "2", "29", 0, 0},
        {"平成", "31", "5", "1", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.era << ":" << c.y << "-" << c.m << "-" << c.d);
        CFmDate date;
        EXPECT_EQ(CheckWarekiString(date, c.era, c.y, c.m, c.d), c.ok);
        EXPECT_EQ(date.GetYMD(), c.ymd);
    }
}

TEST(CommonDate, WarekiToDateTime) {
    // Starts as another valid day, so the checks below can tell that the call really wrote to it.
    COleDateTime out(2000, 1, 1, 0, 0, 0);
    EXPECT_EQ(WarekiToOleDate(out, 5, 6, 2, 29), 1);
    EXPECT_EQ(out.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(out.GetYear(), 2024);
    EXPECT_EQ(out.GetDay(), 29);

    // 令和 5 is 2023, which has no 29 February; 令和 6 above is the leap year 2024.
    EXPECT_EQ(WarekiToOleDate(out, 5, 5, 2, 29), 0);

    COleDateTime kept(2000, 1, 1, 0, 0, 0);
    EXPECT_EQ(WarekiStringToOleDate(kept, "", "", "", ""), 1);
    // The year is still 2000: four empty texts succeed without touching the output.
    EXPECT_EQ(kept.GetYear(), 2000);
    EXPECT_EQ(WarekiStringToOleDate(kept, "平成", "01", "01", "08"), 1);
    // Comparing the raw value also proves that the time of day is midnight, which the year, month
    // and day would not show.
    EXPECT_EQ(kept.m_dt, COleDateTime(1989, 1, 8, 0, 0, 0).m_dt);
    // One missing text among four is an error, whereas four missing ones are the empty date.
    EXPECT_EQ(WarekiStringToOleDate(kept, "平成", "01", "01", ""), 0);
}

TEST(CommonDate, EraTextLayout) {
    std::string era, y, m, d;
    ASSERT_EQ(SplitDateText("平成31年04月30日", era, y, m, d, 15), 1);
    EXPECT_EQ(era, "平成");
    EXPECT_EQ(y, "31");
    EXPECT_EQ(m, "04");
    EXPECT_EQ(d, "30");
    // The text is the same as above, so only the layout number can cause the refusal.
    EXPECT_EQ(SplitDateText("平成31年04月30日", era, y, m, d, 8), 0);

    COleDateTime out;
    EXPECT_EQ(WarekiTextToOleDate(out, "平成31年04月30日", 15), 1);
    EXPECT_EQ(out.GetMonth(), 4);
    // The text splits without trouble; it is the era check that refuses 1 May in 平成 31.
    EXPECT_EQ(WarekiTextToOleDate(out, "平成31年05月01日", 15), 0);
    EXPECT_EQ(WarekiTextToOleDate(out, "平成31年04月30日", 1), 0);
    // Layout 1 is refused one line above, but an empty text returns before the layout is looked
    // at.
    EXPECT_EQ(WarekiTextToOleDate(out, "", 1), 1);
}

TEST(CommonDate, CreateDatesAndMonths) {
    // kind picks the function: 'D' for CreateWarekiDate, 'M' for CreateWarekiMonth, which ignores
    // d. The rows with era 0 show that a day, or for months a month, may be set and the date still
    // counts as empty.
    struct Case { int kind; int32_t era, y, m, d; int ok; int32_t ymd; } cases[] = {
        {'D', 0, 0, 0, 9, 1, 0},
        {'D', 0, 1, 0, 0, 0, 0},
        {'D', 5, 1, 5, 1, 1, 20190501},
        {'D', 5, 1, 4, 1, 0, 0},
        {'D', 5, 6, 4, 0, 1, 20240401},
        {'D', 4, 1, 1, 0, 1, 19890108},
        {'D', 5, 6, 0, 1, 0, 0},
        {'M', 0, 0, 7, 0, 1, 0},
        {'M', 0, 1, 0, 0, 0, 0},
        {'M', 5, 1, 0, 0, 1, 20190501},
        {'M', 5, 1, 4, 0, 0, 0},
        {'M', 3, 64, 1, 0, 1, 19890101},
        {'M', 5, 0, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<char>(c.kind) << " " << c.era << ":" << c.y << "-" << c.m << "-" << c.d);
        CFmDate date;
        EXPECT_EQ(c.kind == 'D' ? CreateWarekiDate(date, c.era, c.y, c.m, c.d) : CreateWarekiMonth(date, c.era, c.y, c.m),
                  c.ok);
        EXPECT_EQ(date.GetYMD(), c.ymd);
    }
}

TEST(CommonDate, DateTimeToEraTexts) {
    std::string era = "x", y = "x", m = "x", d = "x";
    // The time, 10:00, must have no effect on the four texts.
    EXPECT_EQ(GetOleDateString(COleDateTime(2019, 5, 1, 10, 0, 0), era, y, m, d), 1);
    EXPECT_EQ(era, "令和");
    EXPECT_EQ(y, "01");
    EXPECT_EQ(m, "05");
    EXPECT_EQ(d, "01");

    COleDateTime none;
    InitNullDate(none);
    EXPECT_EQ(none.GetStatus(), COleDateTime::null);
    EXPECT_EQ(GetOleDateString(none, era, y, m, d), 0);
    EXPECT_EQ(GetOleDateString(COleDateTime(1850, 1, 1, 0, 0, 0), era, y, m, d), 0);  // before any era

    // The last day of 昭和, year 64, so an era boundary off by one day would show up as H01.
    EXPECT_EQ(FormatOleDate(COleDateTime(1989, 1, 7, 0, 0, 0), "WYYMMDD"), "S640107");
    EXPECT_EQ(FormatOleDate(none, "WYYMMDD"), "");

    CFmDate date;
    EXPECT_EQ(OleDateToFmDate(COleDateTime(2024, 2, 29, 0, 0, 0), date), 1);
    EXPECT_EQ(date.GetYMD(), 20240229);
    COleDateTime out(2000, 1, 1, 0, 0, 0);
    // The call returns 0 yet still changes out: the valid day it held is replaced by null.
    EXPECT_EQ(FmDateToOleDate(out, CFmDate()), 0);
    EXPECT_EQ(out.GetStatus(), COleDateTime::null);
}

TEST(CommonDate, FormatEraYearUsesTheLastTwoDigits) {
    // "10" is taken as 平成 10, which is 1998, and month 1 starts on 1 January.
    EXPECT_EQ(FormatEraYear("H10", "YYYYMMDD"), "19980101");
    EXPECT_EQ(FormatEraYear("1", "WYY"), "H01");
    EXPECT_EQ(FormatEraYear("", "WYY"), "");
}

}  // namespace
}  // namespace wq
