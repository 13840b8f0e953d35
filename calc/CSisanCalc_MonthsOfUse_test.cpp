// Month counts of one fixed asset: months of depreciation on the ordinary and the tax
// side with idle months, disposals and entered months, and months of use against base
// months. The fiscal year runs from 1 April 2023 to 31 March 2024 unless a test says so.
#include "calc/CSisanCalc_TestBase.h"

namespace wq {
namespace sisantest {
namespace {

using MonthsOfUseTest = SisanCalcTest;

TEST_F(MonthsOfUseTest, IdleMonthsAreNotDepreciatedOnTheTaxSide) {
    SISAN s = Asset(20200401, 1000000, 2, 10);
    s.YuukyuuKadou3 = 1;
    s.YuukyuuKadou4 = 1;
    calc.CalcShoukyakuTukisuu(&s);
    calc.CalcShoukyakuTukisuuZeimu(&s);
    EXPECT_EQ(s.ShoukyakuTukisuu, 10);
    EXPECT_EQ(s.ShoukyakuTukisuuZeimu, 10);
    // The record may keep depreciating idle months on the ordinary side.
    s.YuukyuuToukiShoukyakuGakuKeijyou = 1;
    calc.CalcShoukyakuTukisuu(&s);
    calc.CalcShoukyakuTukisuuZeimu(&s);
    EXPECT_EQ(s.ShoukyakuTukisuu, 12);
    EXPECT_EQ(s.ShoukyakuTukisuuZeimu, 10);
    // Idle months after the calculation date do not count.
    calc.SetKeisanSiteibi(20230531, 2, 1);
    calc.CalcShoukyakuTukisuuZeimu(&s);
    EXPECT_EQ(s.ShoukyakuTukisuuZeimu, 2);
}

TEST_F(MonthsOfUseTest, EnteredMonthsCountOnTheSettlementDateWithinTheYear) {
    SISAN s = Asset(20200401, 1000000, 2, 10);
    s.ShoukyakuTukisuuInputKubun = 1;
    s.ShoukyakuTukisuuInput = 7;
    calc.CalcShoukyakuTukisuu(&s);
    EXPECT_EQ(s.ShoukyakuTukisuu, 7);
    calc.SetKeisanSiteibi(20230930, 2, 1);
    calc.CalcShoukyakuTukisuu(&s);
    EXPECT_EQ(s.ShoukyakuTukisuu, 6);
    // Never more than the months up to the calculation date.
    calc.SetKeisanSiteibi(20240331, 2, 1);
    s.ShoukyakuTukisuuInput = 15;
    calc.CalcShoukyakuTukisuu(&s);
    EXPECT_EQ(s.ShoukyakuTukisuu, 12);
}

TEST_F(MonthsOfUseTest, ADisposalByMethodOneHasNoMonths) {
    SISAN s = Asset(20200401, 1000000, 2, 10);
    s.JyokyakuKubun = 1;
    s.JyokyakuKeisanhouhou = 1;
    s.JyokyakuNengappi = Date(20230930);
    s.ShoukyakuTukisuuInputKubun = 1;
    s.ShoukyakuTukisuuInput = 5;
    calc.CalcShoukyakuTukisuuZeimu(&s);
    EXPECT_EQ(s.ShoukyakuTukisuuZeimu, 0);
    EXPECT_EQ(s.ShoukyakuTukisuuInputKubun, 1);
    calc.CalcShoukyakuTukisuu(&s);
    EXPECT_EQ(s.ShoukyakuTukisuu, 0);
    EXPECT_EQ(s.ShoukyakuTukisuuInputKubun, 0);
    EXPECT_EQ(s.ShoukyakuTukisuuInput, 0);

    // Equal amortisation still takes entered months, up to its months of amortisation.
    SISAN a = Asset(20200401, 600000, 3, 60);
    a.JyokyakuKubun = 1;
    a.JyokyakuKeisanhouhou = 1;
    a.JyokyakuNengappi = Date(20230930);
    a.ShoukyakuTukisuuInputKubun = 1;
    a.ShoukyakuTukisuuInput = 5;
    calc.CalcShoukyakuTukisuu(&a);
    EXPECT_EQ(a.ShoukyakuTukisuu, 5);
}

TEST_F(MonthsOfUseTest, MonthsOfUseAgainstBaseMonths) {
    // A first year from 1 June (10 months) calculated as of 31 October: 5 of 10 months.
    Year(20230401, 20240331, 20231031, 20230601);
    SISAN s = Asset(20200401, 1000000, 4, 0);
    EXPECT_EQ(calc.CalcSiyouTukisuu(&s), 5);
    EXPECT_EQ(calc.CalcKijyunTukisuu(&s), 10);
    EXPECT_EQ(calc.CalcTukisuuAnbun(&s, 1000001), 500000);
    // Sold on 31 August: both count to the sale.
    s.JyokyakuKubun = 1;
    s.JyokyakuNengappi = Date(20230831);
    EXPECT_EQ(calc.CalcSiyouTukisuu(&s), 3);
    EXPECT_EQ(calc.CalcKijyunTukisuu(&s), 3);
    EXPECT_EQ(calc.CalcTukisuuAnbun(&s, 1000001), 1000001);
    // Not depreciated: no months.
    s.Shoukyakukubun = 2;
    EXPECT_EQ(calc.CalcSiyouTukisuu(&s), 0);
    EXPECT_EQ(calc.CalcKijyunTukisuu(&s), 0);
}

TEST_F(MonthsOfUseTest, MonthsHeldAsOfTheSettlementDate) {
    calc.SetKeisanSiteibi(20230930, 2, 1);
    SISAN s = Asset(20230701, 1000000, 2, 10);
    EXPECT_EQ(calc.SyoyuuTukisuu(&s), 9);
    EXPECT_EQ(calc.GetKeisanSiteibi(), 20230930);
    SISAN old = Asset(20200401, 1000000, 2, 10);
    old.JyokyakuKubun = 1;
    old.JyokyakuKeisanhouhou = 2;
    old.JyokyakuNengappi = Date(20231130);
    EXPECT_EQ(calc.SyoyuuTukisuu(&old), 8);
}

}  // namespace
}  // namespace sisantest
}  // namespace wq
