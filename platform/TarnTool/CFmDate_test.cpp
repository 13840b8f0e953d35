/*
 * Checks the era table, the conversion between era and western dates, and the text patterns. Most
 * tests run a table of cases, each on a fresh object, and compare the result, the packed date and
 * the era held. The later tests move one date through several steps, where each step starts from
 * the date the last one left. Two kinds of refusal matter: a failed creation leaves no date, a
 * failed step keeps the old one.
 */
#include "platform/TarnTool/CFmDate.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

TEST(CFmDate, EraTableHoldsTheFiveEras) {
    ASSERT_EQ(CFmDate::GetLatestEra(), 4);
    struct Row { const char* name; const char* shortName; const char* letter; int32_t start; } rows[] = {
        {"明治", "明", "M", 18680908}, {"大正", "大", "T", 19120730}, {"昭和", "昭", "S", 19261225},
        {"平成", "平", "H", 19890108}, {"令和", "令", "R", 20190501},
    };
    for (int32_t i = 0; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const FmEraInfo* era = CFmDate::GetEraInfo(i);
        ASSERT_NE(era, nullptr);
        EXPECT_STREQ(era->name, rows[i].name);
        EXPECT_STREQ(era->shortName, rows[i].shortName);
        EXPECT_STREQ(era->letter, rows[i].letter);
        EXPECT_EQ(era->startYMD, rows[i].start);
        // Each era ends the day before the next begins.
        if (i < 4) {
            // The expected last day is worked out by stepping back from the next era's start,
            // 19120730 to 19120729 for example, so a gap or overlap in the table shows up. The
            // newest era has no successor and is left out.
            CFmDate next(std::to_string(rows[i + 1].start));
            ASSERT_EQ(next.DecDay(1), 1);
            EXPECT_EQ(era->endYMD, next.GetYMD());
        }
    }
    EXPECT_EQ(CFmDate::GetEraInfo(-1), nullptr);
    EXPECT_EQ(CFmDate::GetEraInfo(5), nullptr);
}

TEST(CFmDate, WesternDatesFallInTheirEra) {
    // The pairs sit on both sides of each era change, where an off-by-one in the search would
    // show. The first row is one day too early for the table, so it expects no date, era -1 and
    // empty text.
    struct Case { const char* text; int32_t era; int32_t eraYear; const char* wyymmdd; } cases[] = {
        {"18680907", -1, 0, ""},
        {"18680908", 0, 1, "M010908"},
        {"19120729", 0, 45, "M450729"},
        {"19120730", 1, 1, "T010730"},
        {"19261224", 1, 15, "T151224"},
        {"19261225", 2, 1, "S011225"},
        {"19890107", 2, 64, "S640107"},
        {"19890108", 3, 1, "H010108"},
        {"20190430", 3, 31, "H310430"},
        {"20190501", 4, 1, "R010501"},
        {"20240229", 4, 6, "R060229"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CFmDate date(c.text);
        // The expected era also tells whether a date is held, as -1 occurs only in the refused
        // row.
        EXPECT_EQ(date.HasDate(), c.era >= 0);
        EXPECT_EQ(date.GetEra(), c.era);
        EXPECT_EQ(date.GetEraYear(), c.eraYear);
        EXPECT_EQ(date.GetFormat("WYYMMDD"), c.wyymmdd);
    }
}

TEST(CFmDate, TextMustBeEightDigitsOfARealDay) {
    // The texts fail at different points: wrong length first, then a character that is no digit,
    // then a day or month that does not exist. "2024-229" has the right length, so only the digit
    // test stops it.
    for (const char* text : {"", "2024022", "202402290", "2024/2/29", "20230229", "20241301", "2024-229"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(CFmDate(text).HasDate());
    }
}

TEST(CFmDate, SetCheckTakesEraYearsWithinTheEra) {
    // ymd and heldEra are what the object must show afterwards, 0 and -1 after a refusal. In the
    // row with year 2024 and era 3 the result is era 4, because the index is ignored for such a
    // year and the era is found from the date.
    struct Case { int32_t y, m, d, era, flags; int ok; int32_t ymd; int32_t heldEra; } cases[] = {
        {64, 1, 7, 2, 0, 1, 19890107, 2},
        {64, 1, 8, 2, 0, 0, 0, -1},        // 平成 had begun
        {1, 1, 7, 3, 0, 0, 0, -1},         // 平成 had not begun yet
        {1, 1, 8, 3, 0, 1, 19890108, 3},
        {31, 4, 30, 3, 0, 1, 20190430, 3},
        {31, 5, 1, 3, 0, 0, 0, -1},
        {1, 5, 1, 4, 0, 1, 20190501, 4},
        {1, 4, 30, 4, 0, 0, 0, -1},
        {6, 2, 29, 4, 0, 1, 20240229, 4},
        {5, 2, 29, 4, 0, 0, 0, -1},
        {0, 1, 1, 4, 0, 0, 0, -1},
        {1, 1, 1, 5, 0, 0, 0, -1},          // no sixth era
        {2024, 2, 29, -1, 0, 1, 20240229, 4},
        {1868, 1, 1, -1, 0, 0, 0, -1},
        {2024, 4, 1, 3, 0, 1, 20240401, 4},  // a four-digit year is western whatever the era
        // With kLenient a day of the era's years outside the era is taken, in that era.
        {1, 1, 1, 4, 1, 1, 20190101, 4},
        {31, 12, 31, 3, 1, 1, 20191231, 3},
        {32, 1, 1, 3, 1, 0, 0, -1},
        {1, 1, 1, 0, 1, 0, 0, -1},           // before any era began
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.era << ":" << c.y << "-" << c.m << "-" << c.d << " flags " << c.flags);
        CFmDate date;
        EXPECT_EQ(date.SetCheck(c.y, c.m, c.d, c.era, c.flags), c.ok);
        EXPECT_EQ(date.GetYMD(), c.ymd);
        EXPECT_EQ(date.GetEra(), c.heldEra);
    }
}

TEST(CFmDate, LenientDateKeepsItsEraUntilMoved) {
    CFmDate date;
    ASSERT_EQ(date.SetCheck(1, 1, 1, 4, CFmDate::kLenient), 1);
    EXPECT_EQ(date.GetFormat("WYYMMDD"), "R010101");
    EXPECT_EQ(date.GetFormat("YYYYMMDD"), "20190101");
    // The step goes to 1 January 2018 and finds the era by the calendar: 2018 - 1989 + 1 = 30 of
    // 平成.
    ASSERT_EQ(date.DecYear(1), 1);
    EXPECT_EQ(date.GetFormat("WYYMMDD"), "H300101");
    // Back on the same day as at the start, but the era is not restored: the date now reads as
    // 平成31 instead of 令和1.
    ASSERT_EQ(date.AddYear(1), 1);
    EXPECT_EQ(date.GetFormat("WYYMMDD"), "H310101");
}

TEST(CFmDate, CreateFillsTheFirstMonthAndDayOfTheEra) {
    // Zeros stand for a month or day to be filled in. 昭和64 with month 1 gives 1 January 1989, as
    // only an era's first year needs the later start. Month 2 of that year is filled to 1 February
    // and refused, since the era ended on 7 January.
    struct Case { int32_t era, year, m, d, flags; int ok; int32_t ymd; } cases[] = {
        {3, 1, 0, 0, 0, 1, 19890108},
        {3, 1, 1, 0, 0, 1, 19890108},
        {3, 1, 2, 0, 0, 1, 19890201},
        {4, 1, 0, 0, 0, 1, 20190501},
        {4, 1, 4, 0, 0, 0, 0},
        {4, 1, 0, 0, 1, 1, 20190101},
        {4, 1, 1, 1, 1, 1, 20190101},
        {4, 6, 0, 0, 0, 1, 20240101},
        {4, 6, 2, 30, 0, 0, 0},
        {2, 64, 1, 0, 0, 1, 19890101},
        {2, 64, 2, 0, 0, 0, 0},
        {3, 0, 1, 1, 0, 0, 0},
        {-1, 1, 1, 1, 0, 0, 0},
        {3, 1, 13, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.era << ":" << c.year << "-" << c.m << "-" << c.d << " flags " << c.flags);
        CFmDate date;
        EXPECT_EQ(date.Create(c.era, c.year, c.m, c.d, c.flags), c.ok);
        EXPECT_EQ(date.GetYMD(), c.ymd);
    }
}

TEST(CFmDate, FormatsByPattern) {
    CFmDate date("20230405");
    // 5 April 2023 has one-digit month, day and era year (2023 - 2019 + 1 = 5), so zero-filling
    // and its suppression are visible in each of those fields.
    struct Case { const char* pattern; int32_t suppress; const char* text; } cases[] = {
        {"YYYYMMDD", 0, "20230405"},
        {"WYYMMDD", 0, "R050405"},
        {"ＷＷ", 0, "令和"},
        {"YY", 0, "05"},
        {"YY", 1, "5"},
        {"MM", 0, "04"},
        {"DD", 1, "5"},
        {"YYYY", 0, "2023"},
        {"ＷＷ YY 年 MM 月 DD 日", 0, "令和 05 年 04 月 05 日"},
        {"ＷYY.MM.DD", 0, "令05.04.05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(date.GetFormat(c.pattern, c.suppress, 1, 1), c.text);
    }
    // The first year of an era is written as 01, with no special word for it.
    EXPECT_EQ(CFmDate("19890108").GetFormat("ＷＷ YY 年 MM 月 DD 日"), "平成 01 年 01 月 08 日");
    EXPECT_EQ(CFmDate().GetFormat("YYYYMMDD"), "");
}

TEST(CFmDate, StepsAcrossEraBoundaries) {
    CFmDate date("20190430");
    // Moving over the boundary must change letter and year together: 平成31 on 30 April becomes 令和1
    // on 1 May, and the step back returns to 平成.
    ASSERT_EQ(date.AddDay(1), 1);
    EXPECT_EQ(date.GetFormat("WYYMMDD"), "R010501");
    ASSERT_EQ(date.DecDay(1), 1);
    EXPECT_EQ(date.GetEraShortName(), "平");

    // Nothing is held before the first era: the step is refused and the date kept.
    CFmDate first("18680908");
    // 7 September 1868 lies in no era, so the date is refused before anything is stored, and the
    // era stays as well.
    EXPECT_EQ(first.DecDay(1), 0);
    EXPECT_EQ(first.GetYMD(), 18680908);
    EXPECT_EQ(first.GetEraName(), "明治");
}

}  // namespace
}  // namespace wq
