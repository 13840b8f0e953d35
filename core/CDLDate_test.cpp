/*
 * Exercises the date value through its public calls: completeness states, parsing, era entry,
 * output texts, arithmetic and comparison. The tables write states and eras as bare numbers, 0 to
 * 5 and 0 to 4, matching the class's constants and era rows. Arithmetic cases enter and leave as
 * eight-digit texts, so they also depend on SetString and GetString(0). The parsing, era and
 * arithmetic loops make a new date per row, so no row inherits another's parts.
 */
#include "core/CDLDate.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

TEST(CDLDate, CheckTellsHowCompleteADateIs) {
    // One object serves all rows because Check judges its arguments alone and changes nothing.
    CDLDate d;
    // A zero part is absent while -1 is wrong, hence 2019-04-00 gives 1 but 2019-04 with day -1
    // gives 5.
    struct Case { int32_t y, m, d, state; } cases[] = {
        {2019, 4, 1, 0},  {2019, 2, 29, 5}, {2020, 2, 29, 0}, {2019, 4, 31, 5}, {2019, 4, -1, 5},
        {2019, 4, 0, 1},  {2019, 0, 0, 2},  {2019, 0, 1, 5},  {2019, 13, 0, 5}, {0, 2, 29, 3},
        {0, 2, 30, 5},    {0, 0, 0, 4},     {0, 0, 1, 5},     {10000, 1, 1, 5}, {-1, 1, 1, 5},
        {9999, 12, 31, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
        EXPECT_EQ(d.Check(c.y, c.m, c.d), c.state);
    }
}

TEST(CDLDate, SetStringParsesEightAndTenCharacterTexts) {
    // Rejected texts expect era and year 0, since a failed parse leaves the date cleared. The 1989
    // and 1868 pairs sit on either side of an era's first day.
    struct Case { const char* text; int32_t state; int32_t era; int32_t year; } cases[] = {
        {"2019/04/01", 0, 4, 2019},
        {"2019.04.01", 0, 4, 2019},
        {"2019-04-01", 0, 4, 2019},
        {"2019/04-01", 5, 0, 0},
        {"2019x04x01", 5, 0, 0},
        {"20190401", 0, 4, 2019},
        {"", 4, 0, 0},
        {"2019/4/1", 2, 4, 2019},   // eight characters: month "/4" and day "/1" read as 0
        {"201904", 5, 0, 0},
        {"20190400", 1, 4, 2019},
        {"20190000", 2, 4, 2019},
        {"00000229", 3, 0, 0},
        {"19890107", 0, 3, 1989},
        {"19890108", 0, 4, 1989},
        {"18680907", 0, 0, 1868},
        {"18680908", 0, 1, 1868},
        {"19890100", 1, 4, 1989},   // year and month compare with the era's first month
        {"19121200", 1, 2, 1912},
        {"19260000", 2, 3, 1926},   // a year alone takes the era that began in it
        {"19250000", 2, 2, 1925},
        {"2019/04/3ｱ", 0, 4, 2019},  // ten CP932 bytes; the day's digits stop at ｱ
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CDLDate d;
        // The returned state and the stored one are checked separately.
        EXPECT_EQ(d.SetString(c.text), c.state);
        EXPECT_EQ(d.GetState(), c.state);
        EXPECT_EQ(d.GetEra(), c.era);
        EXPECT_EQ(d.GetYear(), c.year);
    }
}

TEST(CDLDate, SetWarekiChecksTheEraRange) {
    // Era and era year must be given together or both be 0. 明治1 with month 8 and no day fails
    // because 10800 is below the start, 10900.
    struct Case { int32_t era, eraYear, m, d, state, year; } cases[] = {
        {3, 64, 1, 7, 0, 1989},
        {3, 64, 1, 8, 5, 0},
        {4, 1, 1, 8, 0, 1989},
        {4, 1, 1, 7, 5, 0},
        {4, 1, 1, 0, 1, 1989},
        {4, 1, 0, 0, 2, 1989},
        {1, 45, 7, 29, 0, 1912},
        {1, 45, 7, 30, 5, 0},
        {1, 1, 9, 0, 1, 1868},
        {1, 1, 8, 0, 5, 0},
        {4, 31, 5, 1, 0, 2019},     // this class knows no era after 平成
        {0, 0, 2, 29, 3, 0},
        {0, 0, 0, 0, 4, 0},
        {0, 5, 1, 1, 5, 0},
        {4, 0, 1, 1, 5, 0},
        {5, 1, 1, 1, 5, 0},
        {4, -1, 1, 1, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.era << ":" << c.eraYear << "-" << c.m << "-" << c.d);
        CDLDate d;
        EXPECT_EQ(d.SetWareki(c.era, c.eraYear, c.m, c.d), c.state);
        // The western year is era year plus offset: 昭和64 is 64 + 1925 = 1989. Refused rows stay at
        // 0.
        EXPECT_EQ(d.GetYear(), c.year);
    }
}

TEST(CDLDate, TextsAndEraNames) {
    CDLDate d("19890108");
    EXPECT_EQ(d.GetString(0), "19890108");
    EXPECT_EQ(d.GetString(1), "1989/01/08");
    EXPECT_EQ(d.GetString(2), "1989.01.08");
    EXPECT_EQ(d.GetString(3), "1989-01-08");
    EXPECT_EQ(d.GetString(4), "");
    EXPECT_EQ(d.GetWarekiString(), "平成01年01月08日");
    EXPECT_EQ(d.GetEraName(), "平成");
    EXPECT_EQ(d.GetEraChar(), "平");
    EXPECT_EQ(d.GetEraLetter(), "H");
    // 1989 less the offset 1988.
    EXPECT_EQ(d.GetEraYear(), 1);

    // Without a year there is no era, so the name's four bytes are blanks and the year prints as
    // 00.
    CDLDate md("00000301");
    EXPECT_EQ(md.GetWarekiString(), "    00年03月01日");
    EXPECT_EQ(md.GetEraName(), "");
}

TEST(CDLDate, AddMonthCutsTheDayToTheMonth) {
    // A refused row repeats its start in the last text, which proves the date was left unchanged.
    // In the year-and-month row the day stays 0 through the carry into 2025.
    struct Case { const char* from; int32_t months; const char* to; int ok; } cases[] = {
        {"20230131", 1, "20230228", 1},
        {"20240131", 1, "20240229", 1},
        {"20241130", 3, "20250228", 1},
        {"20240115", -1, "20231215", 1},
        {"20240400", 10, "20250200", 1},     // year and month
        {"00001231", 2, "00000229", 1},      // no year: wraps, leap lengths
        {"00000131", -1, "00001231", 1},
        {"20240000", 1, "20240000", 0},      // year only: refused
        {"99991201", 1, "99991201", 0},
        {"00010101", -1, "00010101", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " + " << c.months);
        CDLDate d(c.from);
        EXPECT_EQ(d.AddMonth(c.months), c.ok);
        EXPECT_EQ(d.GetString(0), c.to);
    }
}

TEST(CDLDate, AddYearAndAddDay) {
    // The kind picks AddYear for 'Y' and AddDay otherwise. From 2025-03-01, 365 days back is
    // 2024-03-01, so 366 reaches the leap day; 366 * 3 + 1 goes three times round the yearless
    // calendar and one day on.
    struct Case { const char* from; int kind; int32_t count; const char* to; int ok; } cases[] = {
        {"20240229", 'Y', 1, "20250228", 1},
        {"20240229", 'Y', 4, "20280229", 1},
        {"20240000", 'Y', -24, "20000000", 1},
        {"00000229", 'Y', 1, "00000229", 0},  // no year to move
        {"99990101", 'Y', 1, "99990101", 0},
        {"20240228", 'D', 1, "20240229", 1},
        {"20241231", 'D', 1, "20250101", 1},
        {"20250301", 'D', -366, "20240229", 1},
        {"19890107", 'D', 1, "19890108", 1},
        {"00001231", 'D', 1, "00000101", 1},   // no year: stays without one
        {"00000301", 'D', -1, "00000229", 1},
        {"00000101", 'D', 366 * 3 + 1, "00000102", 1},
        {"20240400", 'D', 1, "20240400", 0},
        {"99991231", 'D', 1, "99991231", 0},
        {"00010101", 'D', -1, "00010101", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " " << static_cast<char>(c.kind) << c.count);
        CDLDate d(c.from);
        EXPECT_EQ(c.kind == 'Y' ? d.AddYear(c.count) : d.AddDay(c.count), c.ok);
        EXPECT_EQ(d.GetString(0), c.to);
    }
    // The era follows the moved date.
    CDLDate d("19890107");
    // 8 January 1989 is the first day of era 4.
    d.AddDay(1);
    EXPECT_EQ(d.GetEra(), 4);
}

TEST(CDLDate, ComparesOnlyDatesOfTheSameValidState) {
    CDLDate a("2024/04/01");
    CDLDate b("2024/04/02");
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(a <= b);
    EXPECT_TRUE(b > a);
    EXPECT_TRUE(b >= a);
    EXPECT_TRUE(a != b);
    EXPECT_FALSE(a == b);
    // Texts are parsed before comparing, so the separators make no difference.
    EXPECT_TRUE(a == std::string("20240401"));
    EXPECT_TRUE(std::string("2024-04-02") > a);

    // Different states: nothing holds.
    CDLDate month("20240400");
    EXPECT_FALSE(month == a);
    EXPECT_FALSE(month != a);
    EXPECT_FALSE(month <= a);
    EXPECT_FALSE(month >= a);

    // Two empty dates are neither equal nor unequal, and so are two invalid ones.
    CDLDate e1, e2;
    EXPECT_FALSE(e1 == e2);
    EXPECT_FALSE(e1 != e2);
    EXPECT_FALSE(e1 <= e2);
    // One byte is neither of the accepted lengths, so both dates are invalid.
    CDLDate bad1("x"), bad2("x");
    EXPECT_FALSE(bad1 == bad2);
    EXPECT_FALSE(bad1 != bad2);

    // The date equals the lower bound, which counts as inside.
    EXPECT_EQ(a.IsBetween("20240401", "20240402"), 1);
    EXPECT_EQ(b.IsBetween(a, "20240401"), 0);
    // The empty text becomes an empty date, which compares with nothing, so it does not mean "from
    // the beginning".
    EXPECT_EQ(a.IsBetween("", b), 0);
}

TEST(CDLDate, CopiesTheDateButNotBeyondIt) {
    CDLDate a("20240401");
    CDLDate b(a);
    EXPECT_TRUE(a == b);
    CDLDate c;
    // Goes through the text assignment, which parses; the later c = b copies the parts and the
    // state.
    c = std::string("2024/04/01");
    EXPECT_TRUE(c == a);
    c = b;
    EXPECT_EQ(c.GetState(), 0);
    EXPECT_EQ(c.GetEra(), 4);
}

TEST(CDLDate, TodayIsAFullDate) {
    CDLDate d;
    EXPECT_EQ(d.SetToday(), 0);
    // Only a lower bound can be asserted, as the result follows the machine's clock.
    EXPECT_GE(d.GetYear(), 2024);
}

}  // namespace
}  // namespace wq
