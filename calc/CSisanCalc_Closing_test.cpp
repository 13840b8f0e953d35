// The close of the period: excess or shortfall against the tax limit and what of it is
// carried, the closing book value and the decrease of the period.
#include "calc/CSisanCalc_TestBase.h"

namespace wq {
namespace sisantest {
namespace {

class ClosingTest : public SisanCalcTest {
protected:
    // Held through the year, with the year's booked depreciation and the tax limit given.
    SISAN Held(double touki, double gendo, double kisyuKafusoku) {
        SISAN s = Asset(20200401, 1000000, 2, 10);
        s.Kisyuchoubokakaku = 700000;
        s.ToukiShoukyakugaku = touki;
        s.ShoukyakuGendogaku = gendo;
        s.KisyuShoukyakuKafusoku = kisyuKafusoku;
        return s;
    }
};

TEST_F(ClosingTest, AShortfallOfThePeriodLetsGoOfTheExcessCarriedIn) {
    // Opening excess 10,000, this year 4,000 under the limit: 4,000 recognised, 6,000 carried.
    SISAN s = Held(96000, 100000, 10000);
    calc.CalcKafusoku(&s);
    EXPECT_EQ(s.KisyuShoukyakuChouka, 10000);
    EXPECT_EQ(s.ToukiShoukyakuFusoku, 4000);
    EXPECT_EQ(s.ShoukyakuChoukaNinyougaku, 4000);
    EXPECT_EQ(s.KimatuShoukyakuKafusoku, 6000);

    // Sold by method 2: the whole excess goes with the asset.
    s.JyokyakuKubun = 1;
    s.JyokyakuKeisanhouhou = 2;
    s.JyokyakuNengappi = Date(20231231);
    calc.CalcKafusoku(&s);
    EXPECT_EQ(s.ShoukyakuChoukaNinyougaku, 10000);
    EXPECT_EQ(s.KimatuShoukyakuKafusoku, 0);
}

TEST_F(ClosingTest, TheReserveDrawnMatchesTheExcess) {
    // This year 2,000 over the limit on top of 3,000 carried in; 1,500 of reserve drawn.
    SISAN s = Held(102000, 100000, 3000);
    s.AssyukuTorikuzushigaku = 1500;
    calc.CalcKafusoku(&s);
    EXPECT_EQ(s.ToukiShoukyakuChouka, 2000);
    EXPECT_EQ(s.ShoukyakuChoukaTorikuzushigaku, 1500);
    EXPECT_EQ(s.ShoukyakuChoukaNinyougaku, 0);
    EXPECT_EQ(s.KimatuShoukyakuKafusoku, 3500);
}

TEST_F(ClosingTest, AShortfallIsCarriedUpToTheSpecialDepreciation) {
    // 8,000 under the limit with 5,000 of special depreciation booked: 5,000 carried.
    SISAN s = Held(92000, 100000, 0);
    s.TokubetuJissiKubun = 1;
    s.TokubetuKeiriKubun = 1;
    s.TokubetuShoukyakugaku = 5000;
    calc.CalcKafusoku(&s);
    EXPECT_EQ(s.ShoukyakuFusokuKurikosigaku, 5000);
    EXPECT_EQ(s.ShoukyakuFusokuKurikosigakuKisyu, 0);
    EXPECT_EQ(s.KimatuShoukyakuKafusoku, -5000);
    // A shortfall carried in stays carried beyond it.
    s.KisyuShoukyakuKafusoku = -2000;
    calc.CalcKafusoku(&s);
    EXPECT_EQ(s.KisyuShoukyakuFusoku, 2000);
    EXPECT_EQ(s.ShoukyakuFusokuKurikosigaku, 7000);
    EXPECT_EQ(s.ShoukyakuFusokuKurikosigakuKisyu, 2000);
    EXPECT_EQ(s.KimatuShoukyakuKafusoku, -5000);
    // Without special depreciation nothing is carried.
    s.TokubetuJissiKubun = 0;
    s.KisyuShoukyakuKafusoku = 0;
    calc.CalcKafusoku(&s);
    EXPECT_EQ(s.KimatuShoukyakuKafusoku, 0);
}

TEST_F(ClosingTest, NothingToCloseForAnAssetScrappedWithoutDepreciation) {
    SISAN s = Held(0, 0, 7000);
    s.JyokyakuKubun = 1;
    s.JyokyakuKeisanhouhou = 1;
    s.JyokyakuNengappi = Date(20230630);
    s.KimatuShoukyakuKafusoku = 123;
    calc.CalcKafusoku(&s);
    EXPECT_EQ(s.KisyuShoukyakuChouka, 0);
    EXPECT_EQ(s.KimatuShoukyakuKafusoku, 0);
}

TEST_F(ClosingTest, ClosingBookValueAndDecreaseByStatus) {
    // Held: the opening value less the write-down and the year's depreciation.
    SISAN s = Held(100000, 100000, 0);
    s.HyoukasonTouki = 30000;
    calc.CalcKimatuChouboKagaku(&s);
    calc.CalcToukiGenshouGaku(&s);
    EXPECT_EQ(s.Kimatuchoubokakaku, 570000);
    // Not sold: the decrease is the write-down alone.
    EXPECT_EQ(s.ToukiGenshouGaku, 30000);

    // Disposed of in place earlier and finally disposed this year at 10,000.
    SISAN p = Held(0, 0, 0);
    p.Kisyuchoubokakaku = 10000;
    p.YuushiUmn = 1;
    p.YuushiJyokyaku = Date(20220601);
    p.YuushiShobunUmn = 1;
    p.YuushiShobun = Date(20230601);
    p.YuushiShobunkagaku = 10000;
    ASSERT_EQ(calc.DataKubun(&p, 0), 22100);
    calc.CalcKimatuChouboKagaku(&p);
    calc.CalcToukiGenshouGaku(&p);
    EXPECT_EQ(p.Kimatuchoubokakaku, 0);
    EXPECT_EQ(p.ToukiGenshouGaku, 10000);

    // Not yet in service: the cost stays on the books.
    SISAN n = Asset(20230601, 500000, 2, 10);
    n.KyouyouNengappi = YMDDATA{};
    n.ChouboSyutokukakaku = 500000;
    calc.CalcKimatuChouboKagaku(&n);
    EXPECT_EQ(n.Kimatuchoubokakaku, 500000);
}

TEST_F(ClosingTest, AnAssetNotDepreciatedDecreasesOnlyWhenItLeaves) {
    SISAN s = Asset(20200401, 300000, 0, 0);
    s.Shoukyakukubun = 2;
    s.Kisyuchoubokakaku = 300000;
    calc.CalcToukiGenshouGaku(&s);
    EXPECT_EQ(s.ToukiGenshouGaku, 0);
    s.JyokyakuKubun = 1;
    calc.CalcToukiGenshouGaku(&s);
    EXPECT_EQ(s.ToukiGenshouGaku, 300000);
}

}  // namespace
}  // namespace sisantest
}  // namespace wq
