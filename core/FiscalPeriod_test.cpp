// The fiscal-year rules: the first day of a year, the whole-year tests, the two
// settlement-month rules and the month counts, each with the cases where its neighbours
// part ways with it.
#include "core/FiscalPeriod.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

TEST(FiscalPeriodTest, TheYearStartsOnTheFoundingDateOnlyWhenItFallsInside) {
    const struct {
        const char* name;
        int32_t seturitu;
        bool within;
        int32_t first;
    } cases[] = {
        {"unknown", 0, false, 20230401},
        {"founded long before", 19950510, false, 20230401},
        {"founded the day before", 20230331, false, 20230401},
        {"founded on the first day", 20230401, true, 20230401},
        {"founded within", 20230701, true, 20230701},
        {"founded on the last day", 20240331, true, 20240331},
        {"founded after the year", 20240401, false, 20230401},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FiscalPeriod year(20230401, 20240331, c.seturitu);
        EXPECT_EQ(year.FoundedWithin(), c.within);
        EXPECT_EQ(year.FirstDay(), c.first);
        // Containment takes both ends; a founding date outside the year is just that.
        EXPECT_EQ(year.Contains(c.seturitu), c.seturitu != 0 && c.within);
    }
}

TEST(FiscalPeriodTest, AYearOfNoDatesHoldsTheUnsetDateThoughNoFoundingLiesInIt) {
    // The settings reader asks whether the founding date lies outside the year; with the
    // business master's year unset the unset founding date does not.
    const FiscalPeriod unset(0, 0, 0);
    EXPECT_TRUE(unset.Contains(0));
    EXPECT_FALSE(unset.FoundedWithin());
    EXPECT_EQ(unset.FirstDay(), 0);
}

NENDODATA Block(int32_t hnekou, int32_t flag, int32_t touki = 12, int32_t cyuukan = 6) {
    NENDODATA n;
    n.HnekouNnendoKubun = hnekou;
    n.NendoFlag = flag;
    n.ToukiTukisuu = touki;
    n.CyuukanTukisuu = cyuukan;
    return n;
}

TEST(FiscalPeriodTest, WholeYearAndTheSettlementsThatCountAsOne) {
    const struct {
        const char* name;
        int32_t hnekou, flag, kessan, mode;
        bool whole, settlesWhole;
    } cases[] = {
        {"twelve months, year end", 1, 0, 1, 0, true, true},
        {"twelve months, interim", 1, 0, 2, 0, true, false},
        {"twelve months, interim in mode 2", 1, 0, 2, 2, true, true},
        {"founded within, year end", 1, 2, 1, 0, false, false},
        {"six months, year end", 0, 0, 1, 0, false, false},
        {"nine months, year end", 2, 1, 1, 0, false, false},
        {"nine months, interim in mode 2", 2, 1, 2, 2, false, true},
        {"twelve months, no settlement kind", 1, 0, 0, 2, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NENDODATA n = Block(c.hnekou, c.flag);
        EXPECT_EQ(FiscalPeriod::IsWholeYear(n), c.whole);
        EXPECT_EQ(FiscalPeriod::SettlesWholeYear(n, c.kessan, c.mode), c.settlesWhole);
    }
}

TEST(FiscalPeriodTest, TheTwoSettlementMonthRulesPartOnlyOnAnInterimInMode2) {
    const NENDODATA n = Block(2, 1, 9, 4);
    const struct {
        const char* name;
        int32_t kessan, mode;
        int32_t months, wholeInterim, corporation;
    } cases[] = {
        {"year end", 1, 0, 9, 9, 9},
        {"year end in mode 2", 1, 2, 9, 9, 9},
        {"interim", 2, 0, 4, 4, 4},
        {"interim in mode 2", 2, 2, 4, 9, 9},
        {"no settlement kind", 0, 0, 9, 9, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FiscalPeriod::SettlementMonths(n, c.kessan), c.months);
        EXPECT_EQ(FiscalPeriod::SettlementMonthsWholeInterim(n, c.kessan, c.mode), c.wholeInterim);
        EXPECT_EQ(FiscalPeriod::YearDivisor(false, n, c.kessan, c.mode), c.corporation);
        // An individual divides by a calendar year whatever the block says.
        EXPECT_EQ(FiscalPeriod::YearDivisor(true, n, c.kessan, c.mode), 12);
    }
}

TEST(FiscalPeriodTest, CalendarMonthsCountTheLastMonthOnceItsDayIsReached) {
    const struct {
        int32_t from, to, months;
    } cases[] = {
        {20240415, 20240514, 1}, {20240415, 20240515, 2}, {20230401, 20240331, 12},
        {20240131, 20240229, 1}, {20240115, 20240114, 0}, {20240215, 20240110, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to);
        EXPECT_EQ(FiscalPeriod::CalendarMonths(c.from, c.to), c.months);
    }
}

TEST(FiscalPeriodTest, PeriodMonthsTakeTheLastPeriodHoldingEachDate) {
    FiscalPeriod::Periods p{};
    const int32_t bounds[][2] = {{20230401, 20230420}, {20230421, 20230520}, {20230521, 20230620}};
    for (int i = 0; i < 3; ++i) {
        p[i].NendoFrom.ymd = bounds[i][0];
        p[i].NendoTo.ymd = bounds[i][1];
    }
    // Overlapping periods: the later one holds the shared day.
    p[3].NendoFrom.ymd = 20230620;
    p[3].NendoTo.ymd = 20230720;
    EXPECT_EQ(FiscalPeriod::PeriodMonths(p, 20230405, 20230605), 3);
    EXPECT_EQ(FiscalPeriod::PeriodMonths(p, 20230425, 20230425), 1);
    EXPECT_EQ(FiscalPeriod::PeriodMonths(p, 20230405, 20230620), 4);
    // A date no period holds counts as the first period.
    EXPECT_EQ(FiscalPeriod::PeriodMonths(p, 20230405, 20250101), 1);
    EXPECT_EQ(FiscalPeriod::PeriodMonths(p, 20230605, 20230405), -1);
}

TEST(FiscalPeriodTest, TheTwoMonthEndRulesOfAYearEndingOnThe20th) {
    // The date calculator reads the rule by calendar months; the fixed-asset calculator
    // by fiscal months running from the 21st to the 20th.
    const struct {
        const char* name;
        int32_t from, to;
        int32_t calendar, fiscal;
    } cases[] = {
        {"a calendar month short of the day", 20240415, 20240514, 1, 2},
        {"on the day", 20240415, 20240515, 2, 2},
        {"fiscal month to fiscal month", 20240121, 20240520, 4, 4},
        {"across two fiscal month ends", 20240110, 20240525, 5, 6},
        {"one fiscal month", 20230421, 20230520, 1, 1},
        {"into the next fiscal month", 20230421, 20230521, 2, 2},
        {"within the 21st to the end of a month", 20240422, 20240430, 1, 1},
        {"within the first twenty days", 20240405, 20240415, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FiscalPeriod::MonthEndMonths(c.from, c.to, 2), c.calendar);
        EXPECT_EQ(FiscalPeriod::FiscalMonths(c.from, c.to, 20), c.fiscal);
    }
}

TEST(FiscalPeriodTest, AMonthEndYearCountsEveryMonthStarted) {
    const struct {
        int32_t from, to, months;
    } cases[] = {
        {20240415, 20240514, 2}, {20240415, 20240415, 1}, {20230401, 20240331, 12}, {20240131, 20240201, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to);
        EXPECT_EQ(FiscalPeriod::MonthEndMonths(c.from, c.to, 1), c.months);
        // The month-end kind is only ever 1 or 2; an unset kind reads as a month-end year.
        EXPECT_EQ(FiscalPeriod::MonthEndMonths(c.from, c.to, 0), c.months);
    }
}

}  // namespace
}  // namespace wq
