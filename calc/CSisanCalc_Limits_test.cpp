// Guarantee amounts, 5% amounts, depreciable limits, memorandum and residual values, the
// depreciation limits of the period, and every rounding kind a business may choose.
#include "calc/CSisanCalc_TestBase.h"

namespace wq {
namespace sisantest {
namespace {

using LimitsTest = SisanCalcTest;

TEST_F(LimitsTest, GuaranteeAmountFromLifeThree) {
    // 250% declining balance: life 3 has the guarantee rate 0.02789, life 2 none.
    SISAN s = Asset(20100401, 1000000, 1, 3);
    calc.CalcHoshougaku(&s, 1);
    EXPECT_EQ(s.ShoukyakuHosyougaku, 27890);
    s.TaiyouNennsuu = 2;
    calc.CalcHoshougaku(&s, 1);
    EXPECT_EQ(s.ShoukyakuHosyougaku, 0);
    // Moved to the 200% rates by the transitional measure: guaranteed on the book value
    // at the change, 600,000 x 0.11089 = 66,534.
    s.TaiyouNennsuu = 3;
    s.KeikasotiKubun = 1;
    s.Keikasoti = 2;
    s.HouhouhenkouKisyuboka = 600000;
    calc.CalcHoshougaku(&s, 1);
    EXPECT_EQ(s.ShoukyakuHosyougaku, 66534);
    // Old-system assets have none.
    SISAN old = Asset(20070331, 1000000, 1, 10);
    calc.CalcHoshougaku(&old, 1);
    EXPECT_EQ(old.ShoukyakuHosyougaku, 0);
}

TEST_F(LimitsTest, NewSystemAssetsKeepAMemorandumValueInsteadOfAResidualValue) {
    SISAN s = Asset(20070401, 1000000, 2, 10);
    s.ZanzonInputRitu = 10;
    calc.CalcKanouGendogaku(&s, 2);
    calc.CalcZanzon(&s, 2);
    EXPECT_EQ(s.ZanzonKingaku, 0);
    EXPECT_EQ(s.ZanzonBokaKingaku, 1);
    EXPECT_EQ(s.ShoukyakukanouKingaku, 0);
    s.ZanzonBokaInputKubun = 1;
    s.ZanzonBoka = 5;
    calc.CalcKanouGendogaku(&s, 2);
    EXPECT_EQ(s.ZanzonBokaKingaku, 5);
    // An intangible asset keeps nothing on the books.
    s.SisanSyuruiRecord = &mukei;
    calc.CalcKanouGendogaku(&s, 5);
    EXPECT_EQ(s.ZanzonBokaKingaku, 0);
}

TEST_F(LimitsTest, OldSystemAssetsBeforeAndAfterTheChangeOfRules) {
    // Year ending 31 March 2008: the 5% amount and the memorandum value.
    Year(20070401, 20080331);
    SISAN s = Asset(20000401, 1000000, 2, 10);
    s.ZanzonInputRitu = 10;
    s.ShoukyakukanouInputRitu = 5;
    calc.CalcSashihikikagaku5Per(&s, 2);
    calc.CalcKanouGendogaku(&s, 2);
    calc.CalcZanzon(&s, 2);
    EXPECT_EQ(s.Sashihikikagaku5Per, 50000);
    EXPECT_EQ(s.ShoukyakukanouKingaku, 0);
    EXPECT_EQ(s.ZanzonBokaKingaku, 1);
    EXPECT_EQ(s.ZanzonKingaku, 100000);
    // The year before: the old depreciable limit and no 5% amount.
    Year(20060401, 20070331);
    calc.CalcSashihikikagaku5Per(&s, 2);
    calc.CalcKanouGendogaku(&s, 2);
    EXPECT_EQ(s.Sashihikikagaku5Per, 0);
    EXPECT_EQ(s.ShoukyakukanouKingaku, 50000);
    EXPECT_EQ(s.ZanzonBokaKingaku, 0);
    // A living asset has no 5% amount: its residual value takes that place.
    Year(20070401, 20080331);
    s.SisanSyuruiRecord = &seibutu;
    calc.CalcSashihikikagaku5Per(&s, 2);
    EXPECT_EQ(s.Sashihikikagaku5Per, 0);
}

TEST_F(LimitsTest, EnteredAmountsAreCutToTheCostExceptTheCompressedLimit) {
    Year(20060401, 20070331);
    SISAN s = Asset(20000401, 1000000, 2, 10);
    s.ZanzonInputKubun = 1;
    s.ZanzonInputKingaku = 1500000;
    s.ShoukyakukanouInputKubun = 1;
    s.ShoukyakukanouInputKingaku = 1200000;
    s.AssyukuKeiriKubun = 2;
    s.AssyukumaeSyutokukakaku = 1000000;
    s.ShoukyakukanouInputKubun_Asyuku = 1;
    s.ShoukyakukanouInputKingaku_Asyuku = 1200000;
    calc.CalcZanzon(&s, 2);
    calc.CalcKanouGendogaku(&s, 2);
    calc.CalcKanouGendogakuAsyuku(&s, 2);
    EXPECT_EQ(s.ZanzonKingaku, 1000000);
    EXPECT_EQ(s.ShoukyakukanouKingaku, 1000000);
    EXPECT_EQ(s.ShoukyakukanouKingaku_Asyuku, 1200000);
}

TEST_F(LimitsTest, AShortfallCarriedInRaisesBothLimits) {
    SISAN s = Asset(20200401, 1000000, 2, 10);
    s.FutuuShoukyakuhi = 100000;
    s.FutuuShoukyakuhiZeimu = 90000;
    s.KisyuShoukyakuKafusoku = -3000;
    calc.CalcShoukyakuGendogaku(&s);
    calc.CalcShoukyakuGendogakuKaikei(&s);
    EXPECT_EQ(s.ShoukyakuGendogaku, 93000);
    EXPECT_EQ(s.ShoukyakuGendogakuKaikei, 103000);
    // Special depreciation booked as depreciation counts too; an excess carried in does not.
    s.TokubetuKeiriKubun = 1;
    s.TokubetuShoukyakugaku = 20000;
    s.TokubetuShoukyakugakuZeimu = 10000;
    s.KisyuShoukyakuKafusoku = 4000;
    calc.CalcShoukyakuGendogaku(&s);
    calc.CalcShoukyakuGendogakuKaikei(&s);
    EXPECT_EQ(s.ShoukyakuGendogaku, 100000);
    EXPECT_EQ(s.ShoukyakuGendogakuKaikei, 120000);
    // Nothing for an asset not depreciated.
    s.Shoukyakukubun = 2;
    calc.CalcShoukyakuGendogaku(&s);
    EXPECT_EQ(s.ShoukyakuGendogaku, 0);
}

// Each rounding kind on amounts whose fractions show it: straight line 0.100 on 1,000,005
// is 100,000.5; 250% declining balance (life 8, 0.313) on 471,969 is 147,726.297; the
// five-year write-off of 49,999 is 12 x 49,999 / 60 = 9,999.8; and by the residual kind,
// 5% of 1,000,010 is 50,000.5.
TEST_F(LimitsTest, EveryRoundingKindOfTheBusiness) {
    const struct {
        int32_t kind;
        double straight, declining, tail, gopercent;
    } cases[] = {
        {1, 100000, 147726, 9999, 50000},
        {2, 100001, 147727, 10000, 50001},
        {3, 100001, 147726, 10000, 50001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Business().HasuuSyoukyaku = c.kind;
        Business().HasuuZanzon = c.kind;

        SISAN straight = Asset(20200401, 1000005, 2, 10);
        straight.Kisyuchoubokakaku = 700000;
        calc.CalcAll(&straight);
        EXPECT_EQ(straight.ToukiShoukyakugaku, c.straight);

        SISAN declining = Asset(20100401, 1000000, 1, 8);
        declining.Kisyuchoubokakaku = 471969;
        calc.CalcAll(&declining);
        EXPECT_EQ(declining.ToukiShoukyakugaku, c.declining);

        SISAN tail = Asset(20050401, 1000000, 1, 5);
        tail.Kisyuchoubokakaku = 50000;
        calc.CalcAll(&tail);
        EXPECT_EQ(tail.ToukiShoukyakugaku, c.tail);

        Year(20070401, 20080331);
        SISAN old = Asset(20000401, 1000010, 2, 10);
        calc.CalcSashihikikagaku5Per(&old, 2);
        EXPECT_EQ(old.Sashihikikagaku5Per, c.gopercent);
        Year(20230401, 20240331);
    }
}

}  // namespace
}  // namespace sisantest
}  // namespace wq
