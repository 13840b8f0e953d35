// The depreciation rate of the period by case, with the proration of rates in a short
// year, the revised rate and the rate of the remaining life; and the estimated life of a
// used asset.
#include "calc/CSisanCalc_TestBase.h"

namespace wq {
namespace sisantest {
namespace {

using RatesTest = SisanCalcTest;

TEST_F(RatesTest, ACorporationsShortYearProratesOrStretches) {
    // A first year of six months, October to March.
    Year(20231001, 20240331, 0, 20231001);
    ASSERT_EQ(calc.GetNendoData().ToukiTukisuu, 6);
    const struct {
        int32_t syutoku, houhou, life;
        int32_t rate, keisanLife;
    } cases[] = {
        // Old declining balance: life 10 over half a year is read as life 20 (0.109).
        {20051001, 1, 10, 109, 20},
        // Life 60 would be 120, which no table holds: its own rate 0.038, life kept at 120.
        {20051001, 1, 60, 38, 120},
        // Old straight line 0.100 for six months: 50.
        {20051001, 2, 10, 50, 0},
        // 200% declining balance 0.200 for six months: 100.
        {20231001, 1, 10, 100, 0},
        // Straight line 0.167 (life 6) for six months: 83.5, up to 84.
        {20231001, 2, 6, 84, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.syutoku << " method " << c.houhou << " life " << c.life);
        SISAN s = Asset(c.syutoku, 1000000, c.houhou, c.life);
        s.Kisyuchoubokakaku = 900000;
        calc.CalcShoukyakuritu(&s);
        EXPECT_EQ(s.Shoukyakuritu, c.rate);
        EXPECT_EQ(s.KeisanTaiyouNennsuu, c.keisanLife);
    }
}

TEST_F(RatesTest, SevenMonthsOfAStraightLineRateRoundUp) {
    // 0.334 (life 3) x 7 / 12 = 194.83: 195.
    Year(20230901, 20240331, 0, 20230901);
    SISAN s = Asset(20230901, 300000, 2, 3);
    calc.CalcShoukyakuritu(&s);
    EXPECT_EQ(s.Shoukyakuritu, 195);
}

TEST_F(RatesTest, AnIndividualsShortYearKeepsFullRatesButNotItsCompressedSide) {
    Business().HojinKojinKubun = 2;
    Year(20230101, 20231231, 0, 20230701);
    SISAN s = Asset(20230701, 1000000, 2, 10);
    s.AssyukuKeiriKubun = 2;
    calc.CalcShoukyakuritu(&s);
    calc.CalcShoukyakurituAsyuku(&s);
    EXPECT_EQ(s.Shoukyakuritu, 100);
    EXPECT_EQ(s.KeisanTaiyouNennsuu, 0);
    EXPECT_EQ(s.Shoukyakuritu_Asyuku, 50);
}

TEST_F(RatesTest, RevisedRateOnceUnderTheGuaranteeAmount) {
    SISAN s = Asset(20150401, 1000000, 1, 10);
    s.ShoukyakuHosyougaku = 65520;
    s.ChouseimaeShoukyakugaku = 65520;
    calc.CalcShoukyakuritu(&s);
    EXPECT_EQ(s.Shoukyakuritu, 200);
    s.ChouseimaeShoukyakugaku = 65519;
    calc.CalcShoukyakuritu(&s);
    EXPECT_EQ(s.Shoukyakuritu, 250);
    EXPECT_EQ(s.KeisanTaiyouNennsuu, 10);
    // An asset not in service yet keeps the declining-balance rate.
    s.KyouyouNengappi = YMDDATA{};
    ASSERT_EQ(calc.CheckYMDKyouyou(&s), 0);
    calc.CalcShoukyakuritu(&s);
    EXPECT_EQ(s.Shoukyakuritu, 200);
}

TEST_F(RatesTest, RemainingLifeRateAfterTheLifeWasChanged) {
    // 12 months over 7 years: 1000 x 12 / 84 = 142.857..., the fourth decimal 8 rounds up.
    SISAN s = Asset(20150401, 1000000, 1, 7);
    s.TaiyouNennsuuHenkouKubun = 1;
    s.HoshougakuUnderKubun = 1;
    calc.CalcShoukyakuritu(&s);
    EXPECT_EQ(s.Shoukyakuritu, 143);
    // 12 months over 4 years is exactly 250.
    s.TaiyouNennsuu = 4;
    calc.CalcShoukyakuritu(&s);
    EXPECT_EQ(s.Shoukyakuritu, 250);
}

TEST_F(RatesTest, OldAssetsInTheFiveYearWriteOffHaveNoRate) {
    SISAN s = Asset(20050401, 1000000, 1, 5);
    s.Sashihikikagaku5Per = 50000;
    s.Kisyuchoubokakaku = 50000;
    calc.CalcShoukyakuritu(&s);
    EXPECT_EQ(s.Shoukyakuritu, 0);
    // The same asset in a year that ended before April 2007 still had its old rate.
    Year(20060401, 20070331);
    calc.CalcShoukyakuritu(&s);
    EXPECT_EQ(s.Shoukyakuritu, 369);
}

TEST_F(RatesTest, NoRateWithoutALifeTheTablesHold) {
    for (int32_t life : {0, 101, -3}) {
        SCOPED_TRACE(life);
        SISAN s = Asset(20150401, 1000000, 1, life);
        s.KeisanTaiyouNennsuu = 9;
        calc.CalcShoukyakuritu(&s);
        EXPECT_EQ(s.Shoukyakuritu, 0);
        EXPECT_EQ(s.KeisanTaiyouNennsuu, 0);
    }
}

TEST_F(RatesTest, AYearWithoutMonthsHasNoRate) {
    // An interim settlement without an interim date counts no months to prorate by.
    Year(20231001, 20240331, 0, 20231001);
    calc.SetKeisanSiteibi(20240331, 0, 2);
    SISAN s = Asset(20051001, 1000000, 1, 10);
    calc.CalcShoukyakuritu(&s);
    EXPECT_EQ(s.Shoukyakuritu, 0);
}

TEST_F(RatesTest, EstimatedLifeOfAUsedAsset) {
    EXPECT_EQ(CSisanCalc::CalcMitumoriTaiyouNennsuu(10, 4), 6);
    EXPECT_EQ(CSisanCalc::CalcMitumoriTaiyouNennsuu(10, 12), 2);
    EXPECT_EQ(CSisanCalc::CalcMitumoriTaiyouNennsuu(4, 3), 2);
    EXPECT_EQ(CSisanCalc::CalcMitumoriTaiyouNennsuu(30, 10), 22);
}

}  // namespace
}  // namespace sisantest
}  // namespace wq
