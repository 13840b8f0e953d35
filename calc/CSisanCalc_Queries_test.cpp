// Questions asked of one fixed asset: impairments that apply, the five-year write-off of
// old-system assets, the month cases of the monthly blocks and the depreciation they
// spread. The fiscal year runs from 1 April 2023 to 31 March 2024.
#include "calc/CSisanCalc_TestBase.h"

namespace wq {
namespace sisantest {
namespace {

using QueriesTest = SisanCalcTest;

TEST_F(QueriesTest, ImpairmentOfThePeriodUpToTheCalculationDate) {
    SISAN s = Asset(20200401, 1000000, 2, 10);
    s.GensonToukiFlag = 1;
    s.GensonTNengappi = Date(20231001);
    EXPECT_EQ(calc.IsToukiGenson(&s), 1);
    calc.SetKeisanSiteibi(20230930, 2, 1);
    EXPECT_EQ(calc.IsToukiGenson(&s), 0);
    calc.SetKeisanSiteibi(20240331, 2, 1);
    // Impairment accounting is a corporation's.
    Business().HojinKojinKubun = 2;
    EXPECT_EQ(calc.IsToukiGenson(&s), 0);
    s.GensonToukiFlag = 0;
    s.GensonKanendoFlag = 1;
    s.GensonKNengappi = Date(20220101);
    EXPECT_EQ(calc.IsKanendoGenson(&s), 0);
    Business().HojinKojinKubun = 1;
    EXPECT_EQ(calc.IsKanendoGenson(&s), 1);
}

TEST_F(QueriesTest, ImpairmentsCountFromTheYearEndingOn31March2004) {
    SISAN s = Asset(20000401, 1000000, 2, 10);
    s.GensonToukiFlag = 1;
    s.GensonTNengappi = Date(20031001);
    Year(20030401, 20040331);
    EXPECT_EQ(calc.IsToukiGenson(&s), 1);
    s.GensonTNengappi = Date(20021001);
    Year(20020401, 20030331);
    EXPECT_EQ(calc.IsToukiGenson(&s), 0);
}

TEST_F(QueriesTest, FiveYearWriteOffFromTheFivePercentAmount) {
    SISAN s = Asset(20050401, 1000000, 1, 5);
    s.Sashihikikagaku5Per = 50000;
    s.Kisyuchoubokakaku = 50000;
    EXPECT_EQ(calc.IsKintouShoukyaku5Nen(&s), 1);
    s.Kisyuchoubokakaku = 50001;
    EXPECT_EQ(calc.IsKintouShoukyaku5Nen(&s), 0);
    // The excess carried in and the reserve count into the opening value.
    s.KisyuShoukyakuKafusoku = -1;
    EXPECT_EQ(calc.IsKintouShoukyaku5Nen(&s), 1);
    // Not in a year that began before April 2007, nor for the new system.
    s.KisyuShoukyakuKafusoku = 0;
    s.Kisyuchoubokakaku = 50000;
    Year(20070101, 20071231);
    EXPECT_EQ(calc.IsKintouShoukyaku5Nen(&s), 0);
    Year(20230401, 20240331);
    SISAN n = Asset(20070401, 1000000, 1, 5);
    n.Sashihikikagaku5Per = 50000;
    n.Kisyuchoubokakaku = 50000;
    EXPECT_EQ(calc.IsKintouShoukyaku5Nen(&n), 0);
    // The compressed-entry side looks at its own amounts, for the reserve kinds only.
    s.AssyukuKeiriKubun = 2;
    s.Sashihikikagaku5Per_Asyuku = 65000;
    s.Kisyuchoubokakaku = 60000;
    EXPECT_EQ(calc.IsKintouShoukyaku5NenAsyuku(&s), 1);
    s.AssyukuKeiriKubun = 1;
    EXPECT_EQ(calc.IsKintouShoukyaku5NenAsyuku(&s), 0);
    s.AssyukuKeiriKubun = 5;
    EXPECT_EQ(Caught([&] { calc.IsKintouShoukyaku5NenAsyuku(&s); }).GetMessage(), "圧縮記帳の区分が不正です。");
}

TEST_F(QueriesTest, MonthCasesOfTheMonthlyBlocks) {
    const int32_t a = 20230401, b = 20240331, c = 20240331;
    SISAN s = Asset(20200401, 1000000, 2, 10);
    EXPECT_EQ(calc._GetGetujiKubun(&s, a, b, c, 1, 0), 9);
    EXPECT_EQ(calc._GetGetujiKubun(&s, a, b, c, 2, 0), 10);
    EXPECT_EQ(calc._GetGetujiTukisuu(9, &s, a, b, c, 0), 12);
    // Sold on 31 October: by method 1 case 1, by method 2 case 5 counted to the sale.
    s.JyokyakuKubun = 1;
    s.JyokyakuNengappi = Date(20231031);
    s.JyokyakuKeisanhouhou = 1;
    EXPECT_EQ(calc._GetGetujiKubun(&s, a, b, c, 1, 0), 1);
    s.JyokyakuKeisanhouhou = 2;
    EXPECT_EQ(calc._GetGetujiKubun(&s, a, b, c, 1, 0), 5);
    EXPECT_EQ(calc._GetGetujiTukisuu(5, &s, a, b, c, 0), 7);
    // Put in service after the range: no case.
    SISAN later = Asset(20240401, 1000000, 2, 10);
    EXPECT_EQ(calc._GetGetujiKubun(&later, a, b, c, 1, 0), -1);
    EXPECT_EQ(calc._GetGetujiTukisuu(-1, &later, a, b, c, 0), -1);
}

TEST_F(QueriesTest, MonthsToSpreadOver) {
    SISAN s = Asset(20200401, 1000000, 6, 0);
    s.ShoukyakuTukisuu = 12;
    s.YuukyuuKadou2 = 1;
    s.YuukyuuKadou5 = 2;
    // Arbitrary depreciation spreads over the months in use of the range.
    EXPECT_EQ(calc._GetHaifuTukisuu(&s, 0, 11, 99), 10);
    EXPECT_EQ(calc._GetHaifuTukisuu(&s, 2, 3, 99), 2);
    // A range reaching outside the year counts only its months.
    EXPECT_EQ(calc._GetHaifuTukisuu(&s, -1, 12, 99), 10);
    s.ShoukyakuHouhou = 2;
    EXPECT_EQ(calc._GetHaifuTukisuu(&s, 0, 11, 99), 12);
    s.ShoukyakuTukisuuInputKubun = 1;
    EXPECT_EQ(calc._GetHaifuTukisuu(&s, 0, 11, 99), 99);
}

TEST_F(QueriesTest, DepreciationToSpreadOverTheMonths) {
    SISAN s = Asset(20200401, 1000000, 2, 10);
    s.ToukiShoukyakugaku = 130000;
    s.TokubetuShoukyakugaku = 30000;
    EXPECT_EQ(calc.GetToukiShoukyakugaku(&s), 130000);
    // Special depreciation booked apart and not spread stays out of the months.
    s.TokubetuKeiriKubun = 1;
    EXPECT_EQ(calc.GetToukiShoukyakugaku(&s), 100000);
    Business().TokubetuShoukyakuKeijyouMonth = 1;
    EXPECT_EQ(calc.GetToukiShoukyakugaku(&s), 130000);
    // An individual spreads the business share: 2 of 3 of 130,000 is 86,666.67.
    Business().HojinKojinKubun = 2;
    s.JigyouSenyouWariaiBunsi = "2";
    s.JigyouSenyouWariaiBunbo = "3";
    EXPECT_EQ(calc.GetToukiShoukyakugaku(&s), 86666);
    Business().HasuuSyoukyaku = 3;
    EXPECT_EQ(calc.GetToukiShoukyakugaku(&s), 86667);
}

TEST_F(QueriesTest, AmountsOnTheBasisLeftByAnEarlierImpairment) {
    // 200% declining balance, life 10 after the impairment: guarantee rate 0.06552 on the
    // value after it, 500,000: 32,760; the rate 0.200 on the opening value 300,000: 60,000.
    SISAN s = Asset(20150401, 1000000, 1, 10);
    s.Kisyuchoubokakaku = 300000;
    s.GensonKTaiyou = 10;
    s.GensonKAtochoubo = 500000;
    EXPECT_EQ(calc.CalcGensonHoshougaku(&s), 32760);
    EXPECT_EQ(calc.CalcGensonChouseimaeShoukyakugaku(&s), 60000);
    // The life recalculated at the impairment, 8 years (0.250, guarantee rate 0.07909),
    // on its own basis 400,000: 31,636 and 75,000.
    s.GensonTaiyouNennsuuHenkouKubun = 1;
    s.GensonTaiyouNennsuuKeisan = 8;
    s.GensonKisyubokaKeisan = 400000;
    EXPECT_EQ(calc.CalcGensonHoshougaku(&s), 31636);
    EXPECT_EQ(calc.CalcGensonChouseimaeShoukyakugaku(&s), 75000);
    // Only declining balance from April 2007 has them.
    s.ShoukyakuHouhou = 2;
    EXPECT_EQ(calc.CalcGensonHoshougaku(&s), 0);

    // The floor of an impaired old asset is the 5% amount of the side its compressed entry
    // keeps; a living asset's is its residual value.
    SISAN old = Asset(20050401, 1000000, 1, 5);
    old.Kisyuchoubokakaku = 200000;
    old.Sashihikikagaku5Per = 50000;
    old.Sashihikikagaku5Per_Asyuku = 65000;
    old.ZanzonKingaku = 100000;
    EXPECT_EQ(calc._CalcSaiteiBokaGenson(&old), 50000);
    old.AssyukuKeiriKubun = 2;
    EXPECT_EQ(calc._CalcSaiteiBokaGenson(&old), 65000);
    old.SisanSyuruiRecord = &seibutu;
    old.AssyukuKeiriKubun = 0;
    EXPECT_EQ(calc._CalcSaiteiBokaGenson(&old), 100000);
}

TEST_F(QueriesTest, FiveYearWriteOffOfTheObligationsCost) {
    SISAN s = Asset(20050401, 1000000, 1, 5);
    s.JyokyosaimuKeijyouFlag = 1;
    s.JyokyosaimuKeijyouNengappi = Date(20050401);
    s.JyokyosaimuSashihikikagaku5Per = 5000;
    s.JyokyosaimuKisyuchoubokakaku = 5000;
    s.JyokyosaimuSyutokukakakuKiso = 100000;
    EXPECT_EQ(calc.IsJyosaiKintouShoukyaku5Nen(&s), 1);
    // Recognised in the period: measured against the capitalised cost.
    s.JyokyosaimuKeijyouNengappi = Date(20230601);
    EXPECT_EQ(calc.IsJyosaiKintouShoukyaku5Nen(&s), 0);
}

TEST_F(QueriesTest, MonthsLeftOfATransitionalLease) {
    // 60 months from April 2020: 36 had passed when the year began.
    SISAN s = Asset(20200401, 600000, 5, 60);
    EXPECT_EQ(calc.GetKeikaLeaseTukisuu(&s), 24);
    s.TaiyouNennsuu = 30;
    EXPECT_EQ(calc.GetKeikaLeaseTukisuu(&s), 0);
    SISAN fresh = Asset(20230401, 600000, 5, 60);
    EXPECT_EQ(calc.GetKeikaLeaseTukisuu(&fresh), 0);
}

}  // namespace
}  // namespace sisantest
}  // namespace wq
