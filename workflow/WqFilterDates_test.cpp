/*
 * Checks the filter's date rules with dates shaped as the pages deliver them, with era fields
 * filled and the full date left at 0. The tables pair each kind of gap or impossible date with the
 * expected message code or verdict.
 */
#include "workflow/WqFilterDates.h"

#include <gtest/gtest.h>

#include "workflow/testing/WqAppTesting.h"

namespace wq {
namespace {

// As a page holds a date: era fields only, 0 in an empty field.
YMDDATA Fields(int32_t era, int32_t year, int32_t month, int32_t day) { return YMDDATA{0, era, year, month, day}; }
// Clears the full date again, so the code under test has to derive it from the era fields and
// cannot lean on a ready value.
YMDDATA Fields(int32_t ymd) {
    YMDDATA date = testing::Date(ymd);
    date.ymd = 0;
    return date;
}

// Year 6 of era 5 is 2024, so 29 February exists there but 30 February does not, and in year 5
// (2023) even the 29th is refused. The rows across eras show that a span is ordered by the real
// date: 30 April 2019 comes before 1 May 2019 although its year of the era is higher. Modes 0 and
// 4 accept even impossible dates, as they look at none.
TEST(WqKessanDatesRefusal, EachModeRefusesItsIncompleteOrImpossibleDatesWithItsMessage) {
    const YMDDATA none;
    struct Case {
        const char* name;
        int32_t mode;
        YMDDATA from, to;
        const char* refusal;
    } cases[] = {
        {"span, both empty", 1, none, none, ""},
        {"span, start only", 1, Fields(20240101), none, ""},
        {"span, end only", 1, none, Fields(20241231), ""},
        {"span, in order", 1, Fields(20240101), Fields(20241231), ""},
        {"span, one day", 1, Fields(20240101), Fields(20240101), ""},
        {"span, start without a day", 1, Fields(5, 6, 1, 0), Fields(20241231), "001"},
        {"span, start impossible", 1, Fields(5, 6, 2, 30), Fields(20241231), "001"},
        {"span, end only an era", 1, Fields(20240101), Fields(5, 0, 0, 0), "002"},
        {"span, end impossible", 1, none, Fields(5, 6, 2, 30), "002"},
        {"span, end before start", 1, Fields(20241231), Fields(20240101), "003"},
        {"span, across eras", 1, Fields(20190430), Fields(20190501), ""},
        {"span, across eras reversed", 1, Fields(20190501), Fields(20190430), "003"},
        {"one date", 2, Fields(20240229), none, ""},
        {"one date, empty", 2, none, Fields(20241231), "001"},
        {"one date, impossible", 2, Fields(5, 5, 2, 29), none, "001"},
        {"one month", 3, Fields(5, 6, 2, 0), none, ""},
        {"one month, the day left in the field", 3, Fields(5, 6, 2, 31), none, ""},
        {"one month, month 13", 3, Fields(5, 6, 13, 0), none, "001"},
        {"one month, empty", 3, none, none, "001"},
        {"every date", 0, Fields(5, 6, 2, 30), Fields(5, 6, 13, 1), ""},
        {"the latest", 4, Fields(5, 6, 2, 30), none, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WqKessanDatesRefusal(c.mode, c.from, c.to), c.refusal);
    }
}

// One missing field is enough to refuse a date, be it the day or the era. With all fields given
// the date must still exist, which 29 February of year 5 does not.
TEST(WqIsWholeDate, EveryFieldAndARealDate) {
    struct Case {
        YMDDATA date;
        bool whole;
    } cases[] = {
        {Fields(20240229), true},
        {Fields(20190501), true},
        {Fields(5, 6, 12, 0), false},
        {Fields(0, 6, 12, 31), false},
        {Fields(5, 5, 2, 29), false},
        {Fields(0, 0, 0, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.date.era << "/" << c.date.year << "/" << c.date.month << "/"
                                          << c.date.day);
        EXPECT_EQ(WqIsWholeDate(c.date), c.whole);
    }
}

}  // namespace
}  // namespace wq
