// The fixed-asset-tax declaration of a fixed asset over several declaration years: its
// class, valuation, book values and reasons. The fiscal year 2023 (April to March) gives
// the declaration year 2024, window 20230102..20240101. Life 5: first-year residual rate
// 815, later-year 631, old declining-balance rate 0.369; 200% declining balance 0.400
// with guarantee rate 0.10800.
#include <gtest/gtest.h>

#include "calc/CSisanCalc_TestBase.h"

namespace wq {
namespace sisantest {
namespace {

class DeclarationTest : public SisanCalcTest {
protected:
    // A machine in region "001", declared as kind 2, straight line over five years.
    SISAN Declared(int32_t syutoku, double cost) {
        SISAN s = Asset(syutoku, cost, 2, 5);
        s.ShoukyakuSisanSyurui = 2;
        s.TiikiCode = "001";
        s.TiikiZenkaiCode = "000";
        return s;
    }

    void FiscalYear(int32_t year) { Year(year * 10000 + 401, (year + 1) * 10000 + 331); }
};

// Bought for 1,000,000 on 15 May 2023 (8 months of its first declaration year):
//   declaration 2024, new (class 3): valuation 815 x 1,000,000 / 1000 = 815,000;
//     book value cut(1,000,000 x (1 - 0.369 x 8 / 12)) = 754,000
//   2025, continuing: cut(631 x 815,000 / 1000) = 514,265;
//     book value cut(0.754 x 0.631 x 1,000,000) = 475,774
//   2026: cut(631 x 514,265 / 1000) = 324,501;
//     book value cut(0.754 x 0.631 x 0.631 x 1,000,000) = cut(300,213.39) = 300,213
// The previous declaration's values are those of the year before.
TEST_F(DeclarationTest, ValuedAndBookedOverThreeDeclarations) {
    struct Year {
        int32_t fiscal;
        double touki, zen, toukiBoka, zenBoka;
        int32_t zanzonritu, zoukajiyuu;
    };
    const Year years[] = {
        {2023, 815000, 0, 754000, 0, 815, 1},
        {2024, 514265, 815000, 475774, 754000, 631, 0},
        {2025, 324501, 514265, 300213, 475774, 631, 0},
    };
    SISAN s = Declared(20230515, 1000000);
    for (const Year& y : years) {
        SCOPED_TRACE(y.fiscal);
        FiscalYear(y.fiscal);
        calc.CalcAll(&s);
        EXPECT_EQ(s.SyuruibetuMeisaiSyutokuNengappi.ymd, 20230515);
        EXPECT_EQ(s.ToukiHyoukaKingaku, y.touki);
        EXPECT_EQ(s.ZenHyoukaKingaku, y.zen);
        EXPECT_EQ(s.ToukiChouboKingaku, y.toukiBoka);
        EXPECT_EQ(s.ZenChouboKingaku, y.zenBoka);
        EXPECT_EQ(s.HyoukaZanzonritu, y.zanzonritu);
        EXPECT_EQ(s.ZoukajiyuuKeisan, y.zoukajiyuu);
        Carry(s);
    }
}

// The 2007 rules for the same asset: declaration 2024, cut(1,000,000 x (1 - 0.4 x 8 / 12))
// = 733,333; 2025: the declining step 733,333 - 440,000 is above the guarantee amount
// 108,000, so cut(0.7333... x 0.6 x 1,000,000) = 440,000.
TEST_F(DeclarationTest, BookValuesUnderThe2007Rules) {
    Business().ShokyakuSisanCalcH19 = 1;
    SISAN s = Declared(20230515, 1000000);
    FiscalYear(2023);
    calc.CalcAll(&s);
    EXPECT_EQ(s.ToukiChouboKingaku, 733333);
    FiscalYear(2024);
    calc.CalcAll(&s);
    EXPECT_EQ(s.ToukiChouboKingaku, 440000);
    EXPECT_EQ(s.ZenChouboKingaku, 733333);
    EXPECT_EQ(calc.CalcChouboHoshougakuH19(&s), 108000);
}

// The 2007 rules for an asset bought on 15 May 2000: it declines at the old rate 0.369
// to its 5% amount F = 50,000 (the sixth year, cut(0.754 x 0.631^6 x 1,000,000) is below
// it), then loses cut((F - 1) x 12 / 60) = 9,999 a year from the 2009 declaration on,
// never below 1 yen: 2009 50,000 - 9,999; 2011 50,000 - 3 x 9,999; 2024 1.
TEST_F(DeclarationTest, OldAssetWrittenOffOverFiveYearsUnderThe2007Rules) {
    Business().ShokyakuSisanCalcH19 = 1;
    struct Case {
        int32_t fiscal;
        double boka;
    };
    const Case cases[] = {{2008, 40001}, {2010, 20003}, {2023, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fiscal);
        SISAN s = Declared(20000515, 1000000);
        s.Kisyuchoubokakaku = 50000;
        FiscalYear(c.fiscal);
        calc.CalcAll(&s);
        EXPECT_EQ(s.ToukiChouboKingaku, c.boka);
    }
}

// Old rules, long held: after twelve years the valuation has reached the 5% floor of
// 50,000, and so has the book value. Entered values are taken as they are, below it.
TEST_F(DeclarationTest, FivePercentFloorAndEnteredValues) {
    SISAN s = Declared(20120515, 1000000);
    FiscalYear(2023);
    calc.CalcAll(&s);
    EXPECT_EQ(s.ToukiHyoukaKingaku, 50000);
    EXPECT_EQ(s.ToukiChouboKingaku, 50000);

    s.ToukiHyoukaInputKubun = 1;
    s.ToukiHyoukaInputKingaku = 1234;
    s.ToukiChouboInputKubun = 1;
    s.ToukiChouboInputKingaku = 99;
    calc.CalcAll(&s);
    EXPECT_EQ(s.ToukiHyoukaKingaku, 1234);
    EXPECT_EQ(s.ToukiChouboKingaku, 99);
}

// Moved from region 000 to 001 this year, bought in 2020: an increase in the new region
// and a decrease in the former, valued in the new one as the continuing asset it is:
// 2024 is its fourth declaration, 815,000 -> 514,265 -> 324,501 -> cut(204,760.1).
TEST_F(DeclarationTest, MovedAsset) {
    SISAN s = Declared(20200515, 1000000);
    s.IdouUmu = 1;
    FiscalYear(2023);
    calc.CalcAll(&s);
    EXPECT_EQ(calc.GetSikokubunrui(&s, "001"), 3);
    EXPECT_EQ(calc.GetSikokubunrui(&s, "000"), 2);
    EXPECT_EQ(calc.GetSikokubunrui(&s, "999"), 0);
    EXPECT_EQ(s.ToukiHyoukaKingaku, 204760);
    EXPECT_EQ(s.HyoukaZanzonritu, 631);
    EXPECT_EQ(s.ZoukajiyuuKeisan, 3);
    EXPECT_EQ(s.GenshoujiyuuKeisan, 3);
    EXPECT_EQ(s.GenshoukubunKeisan, 1);

    // Entered reasons win over the move.
    s.ZoukajiyuuInputKubun = 1;
    s.Zoukajiyuu = 2;
    calc.CalcAll(&s);
    EXPECT_EQ(s.ZoukajiyuuKeisan, 2);
    EXPECT_EQ(s.GenshoujiyuuKeisan, 3);
}

// Each declaration's valuation starts from the whole yen the declaration before showed.
// Cost 1,002, life 5, bought 15 May 2022: 2023 declared 815 x 1,002 / 1000 = 816.63,
// shown as 816; 2024 is 631 x 816 / 1000 = 514.896 -> 514 (from the uncut 816.63 it was
// 515.29 -> 515, which no one checking the declaration can reach). The next year, as the
// carry-forward leaves it: previous 514, this year 631 x 514 / 1000 = 324.334 -> 324.
// The small-amount items are valued by the same rule.
TEST_F(DeclarationTest, EachYearIsValuedFromThePreviousYearsWholeYen) {
    SISAN s = Declared(20220515, 1002);
    FiscalYear(2023);
    calc.CalcAll(&s);
    EXPECT_EQ(s.ZenHyoukaKingaku, 816);
    EXPECT_EQ(s.ToukiHyoukaKingaku, 514);
    Carry(s);
    FiscalYear(2024);
    calc.CalcAll(&s);
    EXPECT_EQ(s.ZenHyoukaKingaku, 514);
    EXPECT_EQ(s.ToukiHyoukaKingaku, 324);
}

// Moved from region 000 to 001 and disposed of (sold, or in place) within the declaration
// year: on 1 January 2023, the last assessment date it stood on, region 000 held it, so
// the decrease is 000's; 001 never held it on an assessment date and declares nothing.
// An asset gone without a move stays its own region's decrease.
TEST_F(DeclarationTest, AMovedAssetGoneWithinTheYearIsTheFormerRegionsDecrease) {
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "sold");
        SISAN s = Declared(20200515, 1000000);
        s.IdouUmu = 1;
        if (inPlace) {
            s.YuushiUmn = 1;
            s.YuushiJyokyaku = Date(20230930);
            s.YuushiKeisanhouhou = 1;
        } else {
            s.JyokyakuKubun = 1;
            s.JyokyakuNengappi = Date(20230930);
            s.JyokyakuKeisanhouhou = 1;
        }
        FiscalYear(2023);
        calc.CalcAll(&s);
        EXPECT_EQ(calc.GetSikokubunrui(&s, "000"), 2);
        EXPECT_EQ(calc.GetSikokubunrui(&s, "001"), 0);
        EXPECT_EQ(s.ToukiHyoukaKingaku, 0);
        s.IdouUmu = 0;
        EXPECT_EQ(calc.GetSikokubunrui(&s, "001"), 2);
        EXPECT_EQ(calc.GetSikokubunrui(&s, "000"), 0);
    }
}

// Disposed on 30 September 2023, bought in 2020: a decrease (class 2) with no valuation
// and no book value; decrease reason 1 and kind 1.
TEST_F(DeclarationTest, AssetDisposedDuringTheYear) {
    SISAN s = Declared(20200515, 1000000);
    s.JyokyakuKubun = 1;
    s.JyokyakuNengappi = Date(20230930);
    s.JyokyakuKeisanhouhou = 1;
    FiscalYear(2023);
    calc.CalcAll(&s);
    EXPECT_EQ(calc.GetSikokubunrui(&s, "001"), 2);
    EXPECT_EQ(calc.GetSinkokushoStatus(&s), 1);
    EXPECT_EQ(s.ToukiHyoukaKingaku, 0);
    EXPECT_EQ(s.ToukiChouboKingaku, 0);
    EXPECT_EQ(s.ZenHyoukaKingaku, 324501);
    EXPECT_EQ(s.ZoukajiyuuKeisan, 0);
    EXPECT_EQ(s.GenshoujiyuuKeisan, 1);
    EXPECT_EQ(s.GenshoukubunKeisan, 1);

    // An entered valuation of the decrease is kept.
    s.ToukiHyoukaInputKubun = 1;
    s.ToukiHyoukaInputKingaku = 7000;
    calc.CalcAll(&s);
    EXPECT_EQ(s.ToukiHyoukaKingaku, 7000);
}

// Bought and disposed within 2023: never on an assessment date, so not declared and all
// nine reason fields are cleared, entered ones included; bought on 1 January it stood on
// that assessment date and stays declared.
TEST_F(DeclarationTest, BoughtAndGoneInOneCalendarYear) {
    SISAN s = Declared(20230515, 1000000);
    s.JyokyakuKubun = 1;
    s.JyokyakuNengappi = Date(20231130);
    s.JyokyakuKeisanhouhou = 1;
    s.ZoukajiyuuInputKubun = 1;
    s.Zoukajiyuu = 2;
    s.GenshoujiyuuInputKubun = 1;
    s.Genshoujiyuu = 2;
    FiscalYear(2023);
    calc.CalcAll(&s);
    EXPECT_EQ(calc.GetSinkokushoStatus(&s), 0);
    EXPECT_EQ(calc.GetSikokubunrui(&s, "001"), 0);
    EXPECT_EQ(s.ToukiHyoukaKingaku, 0);
    EXPECT_EQ(s.ZoukajiyuuInputKubun, 0);
    EXPECT_EQ(s.Zoukajiyuu, 0);
    EXPECT_EQ(s.GenshoujiyuuInputKubun, 0);
    EXPECT_EQ(s.Genshoujiyuu, 0);
    EXPECT_EQ(s.ZoukajiyuuKeisan, 0);

    s.SyutokuNengappi = Date(20230101);
    s.KyouyouNengappi = Date(20230101);
    calc.CalcAll(&s);
    EXPECT_EQ(calc.GetSinkokushoStatus(&s), 1);
}

// Reasons never set: a new asset gets its increase flag once, then shows what is stored.
TEST_F(DeclarationTest, ReasonsNeverSetAreDerivedOnce) {
    SISAN s = Declared(20230515, 1000000);
    s.ZoukajiyuuJidouFlag = 1;
    s.Zoukajiyuu = 1;
    FiscalYear(2023);
    calc.CalcAll(&s);
    EXPECT_EQ(s.ZoukajiyuuJidouFlag, 0);
    EXPECT_EQ(s.ZoukajiyuuInputKubun, 1);
    EXPECT_EQ(s.GenshoujiyuuInputKubun, 0);
    EXPECT_EQ(s.ZoukajiyuuKeisan, 1);
}

// Not a declared kind: no detail date and no acquisition month; an asset outside the
// declared cases (not depreciated) has no class and no values.
TEST_F(DeclarationTest, NothingToDeclare) {
    SISAN s = Declared(20230515, 1000000);
    s.ShoukyakuSisanSyurui = 0;
    s.SyutokuNengetuMM = 7;
    FiscalYear(2023);
    calc.CalcAll(&s);
    EXPECT_EQ(s.SyuruibetuMeisaiSyutokuNengappi.ymd, 0);
    EXPECT_EQ(s.SyutokuNengetuMM, 0);
    EXPECT_EQ(s.ToukiHyoukaKingaku, 0);

    SISAN kept = Declared(20230515, 1000000);
    kept.Shoukyakukubun = 2;
    calc.CalcAll(&kept);
    EXPECT_EQ(calc.GetSikokubunrui(&kept, "001"), 0);
    EXPECT_EQ(kept.ToukiHyoukaKingaku, 0);
    EXPECT_EQ(kept.ToukiChouboKingaku, 0);
}

// A negative life cannot be looked up: a clear error instead of a crash.
TEST_F(DeclarationTest, NegativeLifeIsRefused) {
    SISAN s = Declared(20220515, 1000000);
    s.TaiyouNennsuuCihouzei = -3;
    FiscalYear(2023);
    calc.CalcSyutokuNengetu(&s, "001");
    s.SinkokuSyutokukakaku = 1000000;
    const CWQException e = Caught([&] { calc.CalcHyoukagaku(&s, "001"); });
    EXPECT_FALSE(e.GetMessage().empty());
}

}  // namespace
}  // namespace sisantest
}  // namespace wq
