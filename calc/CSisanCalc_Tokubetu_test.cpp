// Special, extra and increase depreciation of a fixed asset. Fiscal year 2023 (April to
// March) of a corporation, truncation; 200% declining balance life 10 is 0.200.
#include <gtest/gtest.h>

#include "calc/CSisanCalc_TestBase.h"

namespace wq {
namespace sisantest {
namespace {

using SpecialTest = SisanCalcTest;

// Special depreciation of 30% on a cost of 1,000,000 with ordinary depreciation 200,000:
//   book value 900,000: 300,000 (300,000 + 200,000 leaves 400,000 above the 1-yen floor)
//   book value 400,000: capped at 400,000 - 1 - 200,000 = 199,999
//   book value 150,000: nothing is left beside the ordinary depreciation: 0
TEST_F(SpecialTest, SpecialDepreciationCappedByTheBookValue) {
    struct Case {
        double boka;
        double expected;
    };
    const Case cases[] = {{900000, 300000}, {400000, 199999}, {150000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boka);
        SISAN s = Asset(20200401, 1000000, 1, 10);
        s.Kisyuchoubokakaku = c.boka;
        s.ZanzonBokaKingaku = 1;  // the memorandum value the new rules keep
        s.FutuuShoukyakuhi = 200000;
        s.FutuuShoukyakuhiZeimu = 200000;
        s.TokubetuJissiKubun = 1;
        s.TokubetuKubun = 1;
        s.TokubetuWariai = 30;
        calc.CalcTokubetuShoukyakugaku(&s);
        calc.CalcTokubetuShoukyakugakuZeimu(&s);
        EXPECT_EQ(s.TokubetuShoukyakugaku, c.expected);
        EXPECT_EQ(s.TokubetuShoukyakugakuZeimu, c.expected);
    }
}

// Bought for 1,000,000 on 1 July 2023: ordinary depreciation 1,000,000 x 0.200 x 9 / 12
// = 150,000 and special depreciation 30% of the cost, 300,000, in its first year.
TEST_F(SpecialTest, SpecialDepreciationInTheFirstYear) {
    SISAN s = Asset(20230701, 1000000, 1, 10);
    s.TokubetuJissiKubun = 1;
    s.TokubetuKubun = 1;
    s.TokubetuWariai = 30;
    calc.CalcAll(&s);
    EXPECT_EQ(s.FutuuShoukyakuhi, 150000);
    EXPECT_EQ(s.TokubetuShoukyakugaku, 300000);
    EXPECT_EQ(s.TokubetuShoukyakugakuZeimu, 300000);
    EXPECT_EQ(s.TokubetuZoukaShoukyakugaku, 300000);

    // On a monthly calculation date: nothing, unless the business books it monthly; the
    // tax side never.
    calc.SetKeisanSiteibi(20230930, 2, 1);
    calc.CalcAll(&s);
    EXPECT_EQ(s.TokubetuShoukyakugaku, 0);
    EXPECT_EQ(s.TokubetuShoukyakugakuZeimu, 0);
    Business().TokubetuShoukyakuKeijyouMonth = 1;
    calc.CalcAll(&s);
    EXPECT_EQ(s.TokubetuShoukyakugaku, 300000);
    EXPECT_EQ(s.TokubetuShoukyakugakuZeimu, 0);
}

// Extra depreciation of 20% on ordinary depreciation of 150,000 is 30,000 on both sides.
TEST_F(SpecialTest, ExtraDepreciation) {
    SISAN s = Asset(20230701, 1000000, 1, 10);
    s.TokubetuJissiKubun = 1;
    s.TokubetuKubun = 2;
    s.TokubetuWariai = 20;
    s.TokubetuInput = 999;
    calc.CalcAll(&s);
    EXPECT_EQ(s.TokubetuShoukyakugaku, 30000);
    EXPECT_EQ(s.TokubetuShoukyakugakuZeimu, 30000);
    EXPECT_EQ(s.TokubetuInput, 0);
}

// Increase depreciation of 10% on the computed 150,000: 15,000, which joins the ordinary
// depreciation (165,000).
TEST_F(SpecialTest, IncreaseDepreciation) {
    SISAN s = Asset(20230701, 1000000, 1, 10);
    s.ZoukaJissiKubun = 1;
    s.ZoukaWriai = 10;
    calc.CalcAll(&s);
    EXPECT_EQ(s.ZoukaShoukyakugaku, 15000);
    EXPECT_EQ(s.ZoukaShoukyakugakuZeimu, 15000);
    EXPECT_EQ(s.FutuuShoukyakuhi, 165000);
}

// A one-time write-off put in service on 15 June 2021 gets no special depreciation and
// its block is cleared; from 16 June 2021 it does.
TEST_F(SpecialTest, OneTimeWriteOffFromItsStartDate) {
    for (int32_t service : {20210615, 20210616}) {
        SCOPED_TRACE(service);
        SISAN s = Asset(20210601, 300000, 4, 3);
        s.KyouyouNengappi = Date(service);
        s.Kisyuchoubokakaku = 200000;
        s.TokubetuJissiKubun = 1;
        s.TokubetuKubun = 1;
        s.TokubetuInputKubun = 1;
        s.TokubetuInput = 1000;
        calc.CalcTokubetuShoukyakugaku(&s);
        EXPECT_EQ(s.TokubetuJissiKubun, service == 20210616 ? 1 : 0);
        EXPECT_EQ(s.TokubetuShoukyakugaku, service == 20210616 ? 1000 : 0);
    }
}

// A sold asset (disposal method 1) has no special, extra or increase depreciation; a
// special-depreciation kind other than 1 or 2 is refused.
TEST_F(SpecialTest, SoldAssetAndBadKind) {
    SISAN s = Asset(20200401, 1000000, 1, 10);
    s.Kisyuchoubokakaku = 800000;
    s.JyokyakuKubun = 1;
    s.JyokyakuNengappi = Date(20230930);
    s.JyokyakuKeisanhouhou = 1;
    s.TokubetuJissiKubun = 1;
    s.TokubetuKubun = 1;
    s.TokubetuWariai = 30;
    s.ZoukaJissiKubun = 1;
    s.ZoukaWriai = 10;
    calc.CalcAll(&s);
    EXPECT_EQ(s.TokubetuShoukyakugaku, 0);
    EXPECT_EQ(s.TokubetuShoukyakugakuZeimu, 0);
    EXPECT_EQ(s.ZoukaShoukyakugaku, 0);

    s.TokubetuKubun = 3;
    const CWQException e = Caught([&] { calc.CalcTokubetuShoukyakugaku(&s); });
    EXPECT_EQ(e.GetMessage(), "特別償却の区分が不正です。");
}

}  // namespace
}  // namespace sisantest
}  // namespace wq
