// The monthly block of entered amounts and disposals through CalcAll: an entered current
// depreciation, a one-time write-off, disposals in the seventh month by either method,
// a disposal after the calculation date, an interim settlement and the obligation's block.
#include <gtest/gtest.h>

#include "calc/CSisanCalc_MonthlyTestBase.h"

namespace wq {
namespace {

class MonthlyInputTest : public sisantest::MonthlyTestBase {
protected:
    // Straight line 0.100 over 10 years, in service since April 2020, with the current
    // depreciation entered.
    SISAN Entered(double amount) {
        SISAN s = Held(1200000);
        s.ToukishoukyakugakuInputKubun = 1;
        s.ToukishoukyakugakuInput = amount;
        return s;
    }
};

// 60,000 entered for an asset bought on 1 July: 9 months, 60,000 / 9 = 6,666 a month. The
// rounded shares k x 60,000 / 9 (6,666, 13,333, 20,000, 26,666, 33,333, 40,000, 46,666,
// 53,333, 60,000) run a yen ahead of k x 6,666 at the 2nd, 3rd, 5th, 6th, 8th and 9th
// month. Reporting every month, those months take 6,667; without a reporting period the
// six yen stay over.
TEST_F(MonthlyInputTest, AnEnteredDepreciationOverTheMonthsHeld) {
    struct Case {
        int32_t period;
        double months[12];
        double hasuuZan;
    };
    const Case cases[] = {
        {1, {0, 0, 0, 6666, 6667, 6667, 6666, 6667, 6667, 6666, 6667, 6667}, 0},
        {0, {0, 0, 0, 6666, 6666, 6666, 6666, 6666, 6666, 6666, 6666, 6666}, 6},
    };
    for (const Case& c : cases) {
        Business().HasuuGetujiSyori = c.period;
        SISAN s = Asset(20230701, 1200000, 2, 10);
        s.ToukishoukyakugakuInputKubun = 1;
        s.ToukishoukyakugakuInput = 60000;
        calc.CalcAll(&s);
        SCOPED_TRACE(c.period);
        ASSERT_EQ(s.ToukiShoukyakugaku, 60000);
        ExpectMonths(s.Getugaku, c.months);
        EXPECT_EQ(s.Getugaku.Nengaku, 60000);
        EXPECT_EQ(s.Getugaku.HasuuZan, c.hasuuZan);
        ExpectWhole(s.Getugaku);
    }
}

// A one-time write-off of 100,000 bought on 1 July: 100,000 / 9 = 11,111 a month; the
// shares k x 100,000 / 9 equal k x 11,111 until the ninth, 100,000 against 99,999.
// Quarterly reporting puts that yen into March.
TEST_F(MonthlyInputTest, AOneTimeWriteOff) {
    Business().HasuuGetujiSyori = 2;
    SISAN s = Asset(20230701, 100000, 4, 10);
    calc.CalcAll(&s);
    ASSERT_EQ(s.ToukiShoukyakugaku, 100000);
    const double expected[12] = {0, 0, 0, 11111, 11111, 11111, 11111, 11111, 11111, 11111, 11111, 11112};
    ExpectMonths(s.Getugaku, expected);
    EXPECT_EQ(s.Getugaku.Nengaku, 100000);
    EXPECT_EQ(s.Getugaku.HasuuZan, 0);
    ExpectWhole(s.Getugaku);
}

// Disposed of on 15 October, the seventh month, with the depreciation entered.
// Method 2 (depreciated up to the disposal): 70,000 entered for April to October, 10,000
// in each of the seven months. Method 1 (nothing in the disposal year): the 120,000
// entered for a year gives 10,000 a month to the months before October, October takes
// the 60,000 back, and the year's amount is 0.
TEST_F(MonthlyInputTest, ADisposalInTheSeventhMonthByEachMethod) {
    struct Case {
        int32_t method;
        double entered;
        double months[12];
        double nengaku;
    };
    const Case cases[] = {
        {2, 70000, {10000, 10000, 10000, 10000, 10000, 10000, 10000, 0, 0, 0, 0, 0}, 70000},
        {1, 120000, {10000, 10000, 10000, 10000, 10000, 10000, -60000, 0, 0, 0, 0, 0}, 0},
    };
    for (int32_t period : {0, 4}) {
        Business().HasuuGetujiSyori = period;
        for (const Case& c : cases) {
            SISAN s = Entered(c.entered);
            s.JyokyakuKubun = 1;
            s.JyokyakuNengappi = Date(20231015);
            s.JyokyakuKeisanhouhou = c.method;
            calc.CalcAll(&s);
            SCOPED_TRACE(::testing::Message() << "method " << c.method << " period " << period);
            EXPECT_EQ(s.ToukiShoukyakugaku, c.nengaku);
            ExpectMonths(s.Getugaku, c.months);
            EXPECT_EQ(s.Getugaku.Nengaku, c.nengaku);
            EXPECT_EQ(s.Getugaku.HasuuZan, 0);
            ExpectWhole(s.Getugaku);
        }
    }
}

// Idle June still depreciated, calendar months: 70,001 entered up to a sale on 15 October
// by method 2 gives every month April to October the same cut amount, 70,001 / 7 = 10,000.
// The yen the cut leaves stays over without a reporting period; with one it goes, as in
// every other block, to the month that closes it, here October, the last of the range.
TEST_F(MonthlyInputTest, IdleMonthsStillDepreciatedTakeTheSameAmount) {
    struct Case {
        int32_t period;
        double october;
        double hasuuZan;
    };
    for (const Case& c : {Case{0, 10000, 1}, Case{2, 10001, 0}, Case{4, 10001, 0}}) {
        Business().HasuuGetujiSyori = c.period;
        SISAN s = Entered(70001);
        s.YuukyuuKadou3 = 1;
        s.YuukyuuToukiShoukyakuGakuKeijyou = 1;
        s.JyokyakuKubun = 1;
        s.JyokyakuNengappi = Date(20231015);
        s.JyokyakuKeisanhouhou = 2;
        calc.CalcAll(&s);
        SCOPED_TRACE(c.period);
        ASSERT_EQ(s.ToukiShoukyakugaku, 70001);
        const double expected[12] = {10000, 10000, 10000, 10000, 10000, 10000, c.october, 0, 0, 0, 0, 0};
        ExpectMonths(s.Getugaku, expected);
        EXPECT_EQ(s.Getugaku.Nengaku, 70001);
        EXPECT_EQ(s.Getugaku.HasuuZan, c.hasuuZan);
        ExpectWhole(s.Getugaku);
    }
}

// The same by a disposal in place on 15 October.
TEST_F(MonthlyInputTest, ADisposalInPlaceInTheSeventhMonth) {
    SISAN s = Entered(70000);
    s.YuushiUmn = 1;
    s.YuushiJyokyaku = Date(20231015);
    s.YuushiKeisanhouhou = 2;
    calc.CalcAll(&s);
    ASSERT_EQ(s.ToukiShoukyakugaku, 70000);
    const double expected[12] = {10000, 10000, 10000, 10000, 10000, 10000, 10000, 0, 0, 0, 0, 0};
    ExpectMonths(s.Getugaku, expected);
    EXPECT_EQ(s.Getugaku.HasuuZan, 0);
    ExpectWhole(s.Getugaku);
}

// Calculated as of 30 November (the eighth month) for a sale on 15 January by method 2,
// with 100,000 entered for April to January (10 months). As of the calculation date the
// entry does not count yet: the depreciation computed to November is 1,200,000 x 0.100
// x 8 / 12 = 80,000, 10,000 a month. The block's year is the entered 100,000, of which
// the 20,000 of December and January is left over.
TEST_F(MonthlyInputTest, ASaleAfterTheCalculationDate) {
    calc.SetKeisanSiteibi(20231130, 2, 1);
    SISAN s = Entered(100000);
    s.JyokyakuKubun = 1;
    s.JyokyakuNengappi = Date(20240115);
    s.JyokyakuKeisanhouhou = 2;
    calc.CalcAll(&s);
    const double expected[12] = {10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 0, 0, 0, 0};
    ExpectMonths(s.Getugaku, expected);
    EXPECT_EQ(s.Getugaku.Nengaku, 100000);
    EXPECT_EQ(s.Getugaku.HasuuZan, 20000);
    ExpectWhole(s.Getugaku);
}

// An interim settlement at 30 September with a sale on 15 July by method 2 and 40,000
// entered for April to July: 10,000 in each of the four months.
TEST_F(MonthlyInputTest, AnInterimSettlement) {
    Business().CyuukannYMD = Date(20230930);
    calc.SetJigyounendoData(Date(20230401), Date(20240331), YMDDATA{}, Date(20230930));
    calc.SetKeisanSiteibi(20230930, 2, 2);
    SISAN s = Entered(40000);
    s.JyokyakuKubun = 1;
    s.JyokyakuNengappi = Date(20230715);
    s.JyokyakuKeisanhouhou = 2;
    calc.CalcAll(&s);
    const double expected[12] = {10000, 10000, 10000, 10000, 0, 0, 0, 0, 0, 0, 0, 0};
    ExpectMonths(s.Getugaku, expected);
    EXPECT_EQ(s.Getugaku.Nengaku, 40000);
    ExpectWhole(s.Getugaku);
}

// The obligation's block with its depreciation entered: the capitalised cost of an
// obligation recognised on 1 April, 70,000 entered up to a sale on 15 October by
// method 2, 10,000 in each of the seven months.
TEST_F(MonthlyInputTest, TheObligationsEnteredDepreciation) {
    SISAN s = WithObligation();
    s.JyokyosaimuToukishoukyakugakuInputKubun = 1;
    s.JyokyosaimuToukishoukyakugakuInput = 70000;
    s.JyokyakuKubun = 1;
    s.JyokyakuNengappi = Date(20231015);
    s.JyokyakuKeisanhouhou = 2;
    calc.CalcAll(&s);
    ASSERT_EQ(s.JyokyosaimuToukiShoukyakugaku, 70000);
    const double expected[12] = {10000, 10000, 10000, 10000, 10000, 10000, 10000, 0, 0, 0, 0, 0};
    ExpectMonths(s.JyosaiGetugaku, expected);
    EXPECT_EQ(s.JyosaiGetugaku.Nengaku, 70000);
    EXPECT_EQ(s.JyosaiGetugaku.HasuuZan, 0);
    ExpectWhole(s.JyosaiGetugaku);
}

}  // namespace
}  // namespace wq
