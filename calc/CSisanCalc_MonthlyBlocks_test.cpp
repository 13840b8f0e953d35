// The monthly depreciation block of a record through CalcAll: a whole year, quarterly
// reporting with an idle month, and disposals in the seventh month by either method.
#include <gtest/gtest.h>

#include "calc/CSisanCalc_MonthlyTestBase.h"

namespace wq {
namespace {

class MonthlyBlockTest : public sisantest::MonthlyTestBase {
protected:
    static void ExpectMonths(const GETUGAKUDATA& b, const double (&expected)[12]) {
        MonthlyTestBase::ExpectMonths(b, expected);
        for (double h : b.Hasuu) EXPECT_EQ(h, 0);
    }
};

// 1,200,000 x 0.100 = 120,000 a year: 10,000 in each month, nothing left over.
TEST_F(MonthlyBlockTest, AYearOverTwelveMonths) {
    SISAN s = Held(1200000);
    calc.CalcAll(&s);
    const double expected[12] = {10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000};
    ExpectMonths(s.Getugaku, expected);
    EXPECT_EQ(s.Getugaku.Nengaku, 120000);
    EXPECT_EQ(s.Getugaku.HasuuZan, 0);
    EXPECT_EQ(s.GetugakuKeisanchuu, 0);
    // The block changes nothing else: the record keeps the year's amount.
    EXPECT_EQ(s.ToukiShoukyakugaku, 120000);
}

// 1,000,000 x 0.100 with June idle: 11 months of depreciation, 100,000 x 11 / 12 = 91,666.
// 91,666 / 11 = 8,333 a month; the rounded shares k x 91,666 / 11 run a yen ahead at the
// 4th, 8th and 11th month in use (August, December, March). Quarterly reporting moves each
// yen to the quarter's last month: September, December and March take 8,334.
TEST_F(MonthlyBlockTest, QuarterlyReportingWithAnIdleMonth) {
    Business().HasuuGetujiSyori = 2;
    SISAN s = Held(1000000);
    s.YuukyuuKadou3 = 1;
    calc.CalcAll(&s);
    ASSERT_EQ(s.ToukiShoukyakugaku, 91666);
    const double expected[12] = {8333, 8333, 0, 8333, 8333, 8334, 8333, 8333, 8334, 8333, 8333, 8334};
    ExpectMonths(s.Getugaku, expected);
    EXPECT_EQ(s.Getugaku.Nengaku, 91666);
    EXPECT_EQ(Months(s.Getugaku) + s.Getugaku.HasuuZan, s.Getugaku.Nengaku);
    EXPECT_EQ(s.Getugaku.HasuuZan, 0);
}

// Disposed on 15 October, the seventh fiscal month. Depreciating up to the disposal
// (method 2): 7 months of 10,000 and nothing after. Without depreciation in the disposal
// year (method 1): the months before hold 10,000 each and October takes them back.
TEST_F(MonthlyBlockTest, DisposalInTheSeventhMonth) {
    struct Case {
        int32_t method;
        double months[12];
        double nengaku;
    };
    const Case cases[] = {
        {2, {10000, 10000, 10000, 10000, 10000, 10000, 10000, 0, 0, 0, 0, 0}, 70000},
        {1, {10000, 10000, 10000, 10000, 10000, 10000, -60000, 0, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SISAN s = Held(1200000);
        s.JyokyakuKubun = 1;
        s.JyokyakuNengappi = Date(20231015);
        s.JyokyakuKeisanhouhou = c.method;
        calc.CalcAll(&s);
        SCOPED_TRACE(c.method);
        ExpectMonths(s.Getugaku, c.months);
        EXPECT_EQ(s.Getugaku.Nengaku, c.nengaku);
        EXPECT_EQ(s.Getugaku.HasuuZan, 0);
        EXPECT_EQ(Months(s.Getugaku) + s.Getugaku.HasuuZan, s.Getugaku.Nengaku);
    }
}

// The block's temporary calculator is set up once and kept: when the business moves to the
// next fiscal year it must follow, and give what a calculator set up for that year gives.
TEST_F(MonthlyBlockTest, TheKeptCalculatorFollowsTheNextYear) {
    SISAN s = Held(1200000);
    calc.CalcAll(&s);
    ASSERT_EQ(s.Getugaku.Nengaku, 120000);

    Carry(s);
    Year(20240401, 20250331);
    Business().GetugakuInfo.KeisanSiteibiFrom = Date(20240401);
    s.JyokyakuKubun = 1;
    s.JyokyakuNengappi = Date(20241015);
    s.JyokyakuKeisanhouhou = 2;
    SISAN kept = s;
    calc.CalcAll(&kept);

    CSisanCalc fresh;
    fresh.SetData(&data);
    fresh.SetJigyounendoData(Date(20240401), Date(20250331), YMDDATA{}, YMDDATA{});
    fresh.SetKeisanSiteibi(20250331, 2, 1);
    SISAN expected = s;
    fresh.CalcAll(&expected);
    const double months[12] = {10000, 10000, 10000, 10000, 10000, 10000, 10000, 0, 0, 0, 0, 0};
    ExpectMonths(expected.Getugaku, months);
    ExpectMonths(kept.Getugaku, months);
    EXPECT_EQ(kept.Getugaku.Nengaku, expected.Getugaku.Nengaku);
    EXPECT_EQ(kept.Getugaku.HasuuZan, expected.Getugaku.HasuuZan);
}

TEST_F(MonthlyBlockTest, NoBlockWithoutMonthsToFill) {
    // A range start outside the year.
    Business().GetugakuInfo.KeisanSiteibiFrom = Date(20220401);
    SISAN s = Held(1200000);
    s.Getugaku.Getugaku[3] = 99;
    calc.CalcAll(&s);
    EXPECT_EQ(Months(s.Getugaku), 0);
    EXPECT_EQ(s.Getugaku.Nengaku, 0);
    // An asset put in service after the calculation date.
    Business().GetugakuInfo.KeisanSiteibiFrom = Date(20230401);
    calc.SetKeisanSiteibi(20230930, 2, 1);
    SISAN later = Asset(20231101, 1200000, 2, 10);
    calc.CalcAll(&later);
    EXPECT_EQ(Months(later.Getugaku), 0);
    EXPECT_EQ(later.GetugakuKeisanchuu, 0);
}

// Every block, whichever builder makes it: the months and what is left over add up to
// the year's amount, and with a reporting period set nothing is left over once a month
// of the range holds an amount. Records of each kind, calculated at the period end.
TEST_F(MonthlyBlockTest, EveryBlockAddsUpToItsYear) {
    struct Case {
        const char* name;
        void (*set)(SISAN&);
        // Months entered: the months take the year without them, and what the entered
        // months change is kept apart in HasuuZan.
        bool keptApart = false;
    };
    auto dispose = [](SISAN& s, int32_t method) {
        s.JyokyakuKubun = 1;
        s.JyokyakuKeisanhouhou = method;
    };
    static auto disposeIt = dispose;
    const Case cases[] = {
        {"ordinary", [](SISAN&) {}},
        {"idle June", [](SISAN& s) { s.YuukyuuKadou3 = 1; }},
        {"idle June still depreciated", [](SISAN& s) {
             s.YuukyuuKadou3 = 1;
             s.YuukyuuToukiShoukyakuGakuKeijyou = 1;
         }},
        {"sold by method 1", [](SISAN& s) { disposeIt(s, 1); }},
        {"sold by method 2", [](SISAN& s) { disposeIt(s, 2); }},
        {"disposed of in place by method 2", [](SISAN& s) {
             s.YuushiUmn = 1;
             s.YuushiKeisanhouhou = 2;
         }},
        {"entered", [](SISAN& s) {
             s.ToukishoukyakugakuInputKubun = 1;
             s.ToukishoukyakugakuInput = 100001;
         }},
        {"entered, sold by method 1", [](SISAN& s) {
             s.ToukishoukyakugakuInputKubun = 1;
             s.ToukishoukyakugakuInput = 100001;
             disposeIt(s, 1);
         }},
        {"entered, sold by method 2", [](SISAN& s) {
             s.ToukishoukyakugakuInputKubun = 1;
             s.ToukishoukyakugakuInput = 70001;
             disposeIt(s, 2);
         }},
        {"entered, sold by method 2, idle June still depreciated", [](SISAN& s) {
             s.ToukishoukyakugakuInputKubun = 1;
             s.ToukishoukyakugakuInput = 70001;
             s.YuukyuuKadou3 = 1;
             s.YuukyuuToukiShoukyakuGakuKeijyou = 1;
             disposeIt(s, 2);
         }},
        {"immediate write-off", [](SISAN& s) { s.SokujishoukyakuKubun = 1; }},
        {"one-time write-off", [](SISAN& s) { s.ShoukyakuHouhou = 4; }},
        {"one-time write-off sold by method 2", [](SISAN& s) {
             s.ShoukyakuHouhou = 4;
             disposeIt(s, 2);
         }},
        {"months entered", [](SISAN& s) {
             s.ShoukyakuTukisuuInputKubun = 1;
             s.ShoukyakuTukisuuInput = 7;
         },
         true},
    };
    for (int32_t period : {0, 1, 2, 3, 4}) {
        Business().HasuuGetujiSyori = period;
        for (const Case& c : cases) {
            SISAN s = Held(1000000);
            c.set(s);
            if (s.JyokyakuKubun == 1) s.JyokyakuNengappi = Date(20231015);
            if (s.YuushiUmn == 1) s.YuushiJyokyaku = Date(20231015);
            calc.CalcAll(&s);
            SCOPED_TRACE(::testing::Message() << c.name << ", period " << period);
            const GETUGAKUDATA& b = s.Getugaku;
            EXPECT_EQ(Months(b) + b.HasuuZan, b.Nengaku);
            for (double h : b.Hasuu) EXPECT_EQ(h, 0);
            bool anyAmount = false;
            for (double m : b.Getugaku) anyAmount = anyAmount || m != 0;
            if (period != 0 && anyAmount && !c.keptApart) {
                EXPECT_EQ(b.HasuuZan, 0);
            }
        }
    }
}

// The same for the block of a retirement obligation, recognised on 1 April with an asset
// bought that day.
TEST_F(MonthlyBlockTest, EveryObligationBlockAddsUpToItsYear) {
    struct Case {
        const char* name;
        int32_t entered;
        int32_t method;
    };
    const Case cases[] = {
        {"ordinary", 0, 0},
        {"sold by method 1", 0, 1},
        {"sold by method 2", 0, 2},
        {"entered", 1, 0},
        {"entered, sold by method 1", 1, 1},
        {"entered, sold by method 2", 1, 2},
    };
    for (int32_t period : {0, 2, 4}) {
        Business().HasuuGetujiSyori = period;
        for (const Case& c : cases) {
            SISAN s = WithObligation();
            s.JyokyosaimuToukishoukyakugakuInputKubun = c.entered;
            s.JyokyosaimuToukishoukyakugakuInput = c.entered == 1 ? 100001 : 0;
            if (c.method != 0) {
                s.JyokyakuKubun = 1;
                s.JyokyakuNengappi = Date(20231015);
                s.JyokyakuKeisanhouhou = c.method;
            }
            calc.CalcAll(&s);
            SCOPED_TRACE(::testing::Message() << c.name << ", period " << period);
            const GETUGAKUDATA& b = s.JyosaiGetugaku;
            EXPECT_EQ(Months(b) + b.HasuuZan, b.Nengaku);
            for (double h : b.Hasuu) EXPECT_EQ(h, 0);
            bool anyAmount = false;
            for (double m : b.Getugaku) anyAmount = anyAmount || m != 0;
            if (period != 0 && anyAmount) {
                EXPECT_EQ(b.HasuuZan, 0);
            }
        }
    }
}

TEST_F(MonthlyBlockTest, MonthlyRate) {
    // 7 months of a 5-year life: 7000 / 60 = 116.6, raised to 117.
    EXPECT_EQ(CSisanCalc::CalcTukiwariRitu(7, 5), 117);
    EXPECT_EQ(CSisanCalc::CalcTukiwariRitu(12, 10), 100);
    EXPECT_EQ(CSisanCalc::CalcTukiwariRitu(0, 5), 0);
    EXPECT_EQ(CSisanCalc::CalcTukiwariRitu(7, 101), 0);
}

}  // namespace
}  // namespace wq
