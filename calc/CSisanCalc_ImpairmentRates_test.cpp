// The rates of a corporation's impaired fixed asset: before this period's impairment,
// after it and after an earlier one, in a short year (rounded up two different ways), as
// entered, and derived from the residual value for old declining balance. Rates in
// thousandths; every expected figure is worked out beside it.
#include "calc/CSisanCalc_TestBase.h"

namespace wq {
namespace sisantest {
namespace {

class ImpairmentRatesTest : public SisanCalcTest {
protected:
    // Straight line over 9 years, acquired and in service on the first day of a short
    // fiscal year of five months (April to August 2023), impaired on 15 June and split there.
    SISAN ShortYear() {
        Year(20230401, 20230831);
        SISAN s = Asset(20230401, 900000, 2, 9);
        ImpairedThisYear(s, 20230615, 100000);
        return s;
    }

    // Old declining balance acquired 2005 for 2,000,000 with a 5% residual, opening
    // 900,000, impaired in 2022 down to 1,000,000 with 10 years left.
    SISAN OldDecliningBalanceImpairedEarlier() {
        SISAN s = Asset(20050401, 2000000, 1, 10);
        s.ZanzonInputRitu = 5;
        s.Kisyuchoubokakaku = 900000;
        ImpairedEarlier(s, 1000000, 10);
        return s;
    }
};

TEST_F(ImpairmentRatesTest, AShortYearRoundsTheRateBeforeAndAfterDifferently) {
    // Before: 5 x 112 (life 9) = 560, / 12 = 46.67: raised by the remainder to 47.
    // Life after: in service this year, less the year split: 9 - 1 = 8, rate 125;
    // 5 x 125 = 625, / 12 = 52.08: the first decimal is 0, so it stays 52 (the remainder
    // alone would have made it 53).
    SISAN s = ShortYear();
    calc.CalcAll(&s);
    ASSERT_EQ(calc.IsToukiGenson(&s), 1);
    EXPECT_EQ(s.GensonMaeTukisuu, 3);
    EXPECT_EQ(s.GensonGoTukisuu, 2);
    EXPECT_EQ(s.GensonMaeShoukyakuritu, 47);
    EXPECT_EQ(s.GensonTTaiyouKeisan, 8);
    EXPECT_EQ(s.GensonTShoukyakuKeisan, 52);
}

TEST_F(ImpairmentRatesTest, AnEnteredRateIsTakenAsItIs) {
    SISAN now = ShortYear();
    now.GensonTShoukyakuFlag = 1;
    now.GensonTShoukyaku = 321;
    calc.CalcAll(&now);
    EXPECT_EQ(now.GensonTShoukyakuKeisan, 321);

    Year(20230401, 20240331);
    SISAN before = Asset(20210401, 1000000, 2, 10);
    before.Kisyuchoubokakaku = 600000;
    ImpairedEarlier(before, 700000, 8);
    before.GensonKShoukyakuFlag = 1;
    before.GensonKShoukyaku = 99;
    calc.CalcAll(&before);
    ASSERT_EQ(calc.IsKanendoGenson(&before), 1);
    EXPECT_EQ(before.GensonKShoukyakuKeisan, 99);
    // The year at the entered rate on the value the impairment left: 99 x 700,000 / 1000.
    EXPECT_EQ(before.GensonKanendoShoukyakugaku, 69300);
}

TEST_F(ImpairmentRatesTest, OldDecliningBalanceDerivesItsRateFromTheResidual) {
    // Acquired 2005 for 2,000,000 with a 5% residual of 100,000; impaired in 2022 down to
    // 1,000,000 with 10 years left, the residual kept. (1 - (100,000 / 1,000,000)^(1/10))
    // x 1000 = 205.67, cut to 205.
    // The year: 205 x 900,000 (opening) x 12 / 12 / 1000 = 184,500; the floor, the 5% amount
    // 100,000, leaves room for it.
    SISAN s = OldDecliningBalanceImpairedEarlier();
    calc.CalcAll(&s);
    ASSERT_EQ(calc.IsKanendoGenson(&s), 1);
    EXPECT_EQ(s.GensonKZanzonKeisan, 100000);
    EXPECT_EQ(s.GensonKShoukyakuKeisan, 205);
    EXPECT_EQ(s.GensonKanendoShoukyakugaku, 184500);
    EXPECT_EQ(s.ToukiShoukyakugaku, 184500);
}

TEST_F(ImpairmentRatesTest, AResidualAboveTheBasisGivesNoRate) {
    // The residual entered above the value the impairment left: no rate brings the basis
    // down to it, so nothing is depreciated.
    SISAN s = OldDecliningBalanceImpairedEarlier();
    s.GensonKZanzonFlag = 1;
    s.GensonKZanzon = 1200000;
    calc.CalcAll(&s);
    EXPECT_EQ(s.GensonKShoukyakuKeisan, 0);
    EXPECT_EQ(s.ToukiShoukyakugaku, 0);
}

TEST_F(ImpairmentRatesTest, LivesOutsideTheTablesGiveNoRateAndNoError) {
    // Entered remaining lives no table holds, and one absurdly long earlier one: the rates
    // after the impairment are 0 and the record is still calculated.
    Year(20230401, 20240331);
    SISAN s = Asset(20210401, 1000000, 1, 10);
    s.Kisyuchoubokakaku = 640000;
    ImpairedThisYear(s, 20230815, 100000);
    s.GensonTTaiyouFlag = 1;
    s.GensonTTaiyou = 500;
    ImpairedEarlier(s, 700000, 2000000000);
    s.GensonTaiyouNennsuuHenkouKubun = 1;
    s.GensonTaiyouNennsuuKeisan = -3;
    calc.CalcAll(&s);
    ASSERT_EQ(calc.IsToukiGenson(&s), 1);
    EXPECT_EQ(s.GensonTTaiyouKeisan, 500);
    EXPECT_EQ(s.GensonTShoukyakuKeisan, 0);
    EXPECT_EQ(s.GensonKShoukyakuKeisan, 0);
    EXPECT_EQ(s.GensonTChouseimaeShoukyakugaku, 0);
    EXPECT_EQ(s.GensonTHoshougaku, 0);
}

TEST_F(ImpairmentRatesTest, AnIndividualGetsNoRateBeforeAnImpairment) {
    Business().HojinKojinKubun = 2;
    SISAN s = ShortYear();
    calc._CalcShoukyakuritu_2298(&s);
    EXPECT_EQ(s.GensonMaeShoukyakuritu, 0);
}

}  // namespace
}  // namespace sisantest
}  // namespace wq
