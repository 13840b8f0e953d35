/*
 * Table-driven test of WqAcceptKeisanSiteibi: each row gives a fiscal period, a founding date, an
 * entered date and the western number expected back, or 0 for a refusal. The entered dates carry
 * era fields only, so a pass also shows that the rule works out the western number itself. One
 * loop builds the settings record for a row, calls the rule and compares the whole returned date.
 */
#include "workflow/WqKeisanSiteibi.h"

#include <gtest/gtest.h>

#include "workflow/testing/WqAppTesting.h"
#include "model/KANYOSAKI.h"

namespace wq {
namespace {

using testing::Date;

// As the dialog hands a date over: era fields only.
YMDDATA Entered(int32_t era, int32_t year, int32_t month, int32_t day) { return YMDDATA{0, era, year, month, day}; }
// Date fills the era fields from the western number, which is then cleared, so 20240101 arrives as
// era fields with ymd 0.
YMDDATA Entered(int32_t ymd) {
    YMDDATA date = Date(ymd);
    date.ymd = 0;
    return date;
}

TEST(WqAcceptKeisanSiteibi, TheDateMustLieInTheFiscalPeriodFromTheFoundingWhenItFallsInside) {
    // The founding date counts only when it falls inside the period: founded 20240601, the date
    // 20240531 is refused, but founded 20250301, after the 2024 period, 20240101 is still
    // accepted.
    struct Case {
        const char* name;
        int32_t from, to, founded;
        YMDDATA entered;
        int32_t accepted;  // 0: refused
    } cases[] = {
        {"first day", 20240101, 20241231, 19900401, Entered(20240101), 20240101},
        {"last day", 20240101, 20241231, 19900401, Entered(20241231), 20241231},
        {"day before", 20240101, 20241231, 19900401, Entered(20231231), 0},
        {"day after", 20240101, 20241231, 19900401, Entered(20250101), 0},
        {"across the year end", 20230401, 20240331, 19900401, Entered(20240229), 20240229},
        {"before the founding in the period", 20240101, 20241231, 20240601, Entered(20240531), 0},
        {"the founding day", 20240101, 20241231, 20240601, Entered(20240601), 20240601},
        {"founded after the period", 20240101, 20241231, 20250301, Entered(20240101), 20240101},
        {"founded on the last day", 20240101, 20241231, 20241231, Entered(20241230), 0},
        {"no such day", 20240101, 20241231, 19900401, Entered(5, 6, 2, 30), 0},
        {"month 13", 20240101, 20241231, 19900401, Entered(5, 6, 13, 1), 0},
        // The date calendar reads a missing era as the latest one (the era stays empty).
        {"no era", 20240101, 20241231, 19900401, Entered(0, 6, 12, 31), 20241231},
        {"nothing entered", 20240101, 20241231, 19900401, Entered(0, 0, 0, 0), 0},
        {"last day of the old era", 20190101, 20191231, 19900401, Entered(20190430), 20190430},
        {"first day of the new era", 20190101, 20191231, 19900401, Entered(20190501), 20190501},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KANYOSAKI k;
        k.JigyonendoFrom = Date(c.from);
        k.JigyonendoTo = Date(c.to);
        k.SeturituYMD = Date(c.founded);
        const std::optional<YMDDATA> accepted = WqAcceptKeisanSiteibi(c.entered, k);
        if (c.accepted == 0) {
            // The message is evaluated only when the check fails, which is when there is a value
            // to read.
            EXPECT_FALSE(accepted) << accepted->ymd;
            continue;
        }
        // A fatal check, because the lines below dereference the result; a failure here ends the
        // test and leaves the later rows unchecked.
        ASSERT_TRUE(accepted);
        // The era fields stay as entered; the western number is added.
        YMDDATA expected = c.entered;
        expected.ymd = c.accepted;
        EXPECT_EQ(*accepted, expected) << accepted->ymd;
    }
}

}  // namespace
}  // namespace wq
