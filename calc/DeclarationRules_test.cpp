// The shared declaration rules: elapsed declaration years and the split of an amount over
// the three expense groups. Declaration year 2024: window 20230102..20240101.
#include <gtest/gtest.h>

#include "calc/DeclarationRules.h"

namespace wq::declaration {
namespace {

TEST(DeclarationRules, ElapsedYears) {
    const Window w{20230102, 20240101};
    struct Case {
        int32_t ymd;
        bool kojinOpening;
        int32_t years;
    };
    const Case cases[] = {
        {20230515, false, 0},   // new to this declaration
        {20230102, false, 0},   // first day of the window
        {20240101, false, 0},   // the assessment date itself
        {20240102, false, -1},  // after the assessment date
        {0, false, -1},
        {18010101, false, -1},  // no date entered
        {20220515, false, 2},   // 2023 - 2022 + 1
        {20230101, false, 2},   // stood on the 2023 assessment date: one year more
        {20220101, false, 3},
        {20230515, true, 2},    // carried in with its book value: at least its second year
        {20200401, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ymd);
        EXPECT_EQ(ElapsedYears(c.ymd, w, c.kojinOpening), c.years);
    }
}

TEST(DeclarationRules, SplitExpenses) {
    struct Case {
        const char* text;
        ExpenseFractions f;
        double total;
        ExpenseShares shares;
    };
    const Case cases[] = {
        // 33,333 each; the yen left over goes to the first of equal shares
        {"thirds", {"1", "3", "1", "3", "1", "3"}, 100000, {33334, 33333, 33333}},
        // 50,000 + 25,000 + 25,000 with different denominators
        {"half and quarters", {"1", "2", "1", "4", "1", "4"}, 100000, {50000, 25000, 25000}},
        // 110/100: not exactly one
        {"too much", {"50", "100", "30", "100", "30", "100"}, 100000, {0, 0, 0}},
        // 100 hundredths per part: 10,000^3 overflows 32 bits, still exact
        {"large parts", {"50", "100", "30", "100", "20", "100"}, 100001, {50001, 30000, 20000}},
        // 7 of 7 with a zero denominator counted as one on the other parts
        {"zero denominator", {"0", "0", "1", "1", "0", "0"}, 5000, {0, 5000, 0}},
        // 0.29 + 0.71: the binary 28.999... still counts 29 hundredths
        {"decimal parts", {"0.29", "1", "0.71", "1", "", ""}, 1000, {290, 710, 0}},
        // the largest share, not the first, takes the rest: 1/6, 2/3, 1/6 of 1,001
        // = 166 + 667 + 166 = 999, rest 2 to manufacturing
        {"largest takes rest", {"1", "6", "2", "3", "1", "6"}, 1001, {166, 669, 166}},
        // more than a ratio column holds
        {"oversized", {"1234567890123", "1234567890123", "0", "1", "0", "1"}, 1000, {0, 0, 0}},
        // the total is cut to whole yen first
        {"fraction of a yen", {"1", "1", "0", "1", "0", "1"}, 999.9, {999, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ExpenseShares s = SplitExpenses(c.f, c.total);
        EXPECT_EQ(s.hanbai, c.shares.hanbai);
        EXPECT_EQ(s.seizou, c.shares.seizou);
        EXPECT_EQ(s.eigyou, c.shares.eigyou);
    }
}

}  // namespace
}  // namespace wq::declaration
