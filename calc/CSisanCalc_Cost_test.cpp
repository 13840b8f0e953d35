// Revised acquisition values and depreciation bases: which assets have them, entered
// values, and the bases of lease-period and old straight-line assets.
#include "calc/CSisanCalc_TestBase.h"

namespace wq {
namespace sisantest {
namespace {

using CostTest = SisanCalcTest;

TEST_F(CostTest, OnlyDecliningBalanceFromApril2007HasARevisedValue) {
    // Acquired the day before: no revised value, and the entered one is cleared.
    SISAN old = Asset(20070331, 1000000, 1, 10);
    old.TeirituKintougakuKubun = 1;
    old.TeirituKintougakuInput = 300000;
    old.KaiteiSyutokuKagaku = 5;
    calc.CalcKaiteiSyutokuKagaku(&old, 1);
    EXPECT_EQ(old.KaiteiSyutokuKagaku, 0);
    EXPECT_EQ(old.TeirituKintougakuKubun, 0);
    EXPECT_EQ(old.TeirituKintougakuInput, 0);

    // From that day an entered value is taken as it is, even above the cost.
    SISAN s = Asset(20070401, 1000000, 1, 10);
    s.TeirituKintougakuKubun = 1;
    s.TeirituKintougakuInput = 1200000;
    calc.CalcKaiteiSyutokuKagaku(&s, 1);
    calc.CalcKaiteiSyutokuKagakuZeimu(&s, 1);
    EXPECT_EQ(s.KaiteiSyutokuKagaku, 1200000);
    EXPECT_EQ(s.KaiteiSyutokuKagakuZeimu, 1200000);
}

TEST_F(CostTest, RevisedValueFromTheOpeningBookValue) {
    // 250% declining balance, life 10 (0.250, guarantee amount 44,480): with 200,000 on
    // the books the year's 50,000 is above 44,480, so one more year runs forward:
    // 200,000 - 50,000 = 150,000, whose 37,500 is under it: 150,000.
    SISAN s = Asset(20100401, 1000000, 1, 10);
    s.Kisyuchoubokakaku = 200000;
    s.ShoukyakuHosyougaku = 44480;
    calc.CalcKaiteiSyutokuKagaku(&s, 1);
    EXPECT_EQ(s.KaiteiSyutokuKagaku, 150000);
    // Already under it at the opening: the opening value itself.
    s.Kisyuchoubokakaku = 170000;
    calc.CalcKaiteiSyutokuKagaku(&s, 1);
    EXPECT_EQ(s.KaiteiSyutokuKagaku, 170000);
    // An opening value below the guarantee amount, nothing carried forward: the switch
    // came in an earlier year, found from the acquisition in April 2010 over years of 12
    // months: 250,000; 187,500; 140,625; 105,468; 79,101; 59,326 leave 177,980, whose
    // 44,495 is still above 44,480; 133,485 is the first value under it (33,371).
    s.Kisyuchoubokakaku = 44479;
    calc.CalcKaiteiSyutokuKagaku(&s, 1);
    EXPECT_EQ(s.KaiteiSyutokuKagaku, 133485);
}

TEST_F(CostTest, LeasePeriodBases) {
    // From April 2027 the whole cost; before, a transitional lease its entered value.
    Year(20270401, 20280331);
    SISAN s = Asset(20270401, 600000, 5, 60);
    s.ZanzonInputKingaku = 50000;
    calc.CalcAll(&s);
    EXPECT_EQ(s.KeisanKisogaku, 600000);
    SISAN t = Asset(20270331, 600000, 5, 60);
    t.KeikaLeaseKubun = 1;
    t.TeirituKintougakuInput = 400000;
    t.ZanzonInputKingaku = 50000;
    calc.CalcAll(&t);
    EXPECT_EQ(t.KaiteiSyutokuKagaku, 400000);
    EXPECT_EQ(t.TeirituKintougakuKubun, 1);
    EXPECT_EQ(t.KeisanKisogaku, 400000);
    // Otherwise the cost less the residual value.
    t.KeikaLeaseKubun = 0;
    calc.CalcAll(&t);
    EXPECT_EQ(t.KeisanKisogaku, 550000);
}

TEST_F(CostTest, OldStraightLineBases) {
    // The life was changed when 30,000 was left on the books: less the residual value of
    // 100,000 nothing is left, and 5% of the cost is 50,000: the base is 0.
    SISAN s = Asset(20000401, 1000000, 2, 10);
    s.ZanzonInputRitu = 10;
    s.TaiyouNennsuuHenkouKubun = 1;
    s.HouhouhenkouKisyuboka = 30000;
    s.Kisyuchoubokakaku = 400000;
    calc.CalcAll(&s);
    EXPECT_EQ(s.KeisanKisogaku, 0);
    // With 300,000 at the change the base is that less the residual value.
    s.HouhouhenkouKisyuboka = 300000;
    calc.CalcAll(&s);
    EXPECT_EQ(s.KeisanKisogaku, 200000);

    // In the five-year write-off the base is the 5% amount less the memorandum value,
    // which the statements add back.
    SISAN y = Asset(20000401, 1000000, 2, 10);
    y.Kisyuchoubokakaku = 50000;
    y.Sashihikikagaku5Per = 50000;
    y.ZanzonBokaKingaku = 1;
    calc.CalcKeisanKisogaku(&y);
    EXPECT_EQ(y.KeisanKisogaku, 49999);
    EXPECT_EQ(y.KeisanKisogakuBokaKasan, 50000);
}

TEST_F(CostTest, TheTaxSideTakesTheReserveAndExcessIntoAccount) {
    // Opening value 800,000, reserve 300,000, excess carried in 10,000: the tax side
    // starts from 510,000; the accounting side does so only under the alternative method,
    // which the standard edition uses.
    SISAN s = Asset(20220401, 700000, 1, 10);
    s.AssyukuKeiriKubun = 2;
    s.AssyukuKichougaku = 300000;
    s.AssyukuKisyuhikiatekiZandaka = 300000;
    s.KisyuShoukyakuKafusoku = 10000;
    s.Kisyuchoubokakaku = 800000;
    calc.CalcAll(&s);
    EXPECT_EQ(s.KeisanKisogaku, 510000);
    EXPECT_EQ(s.KeisanKisogakuKaikei, 510000);
    EXPECT_EQ(s.KeisanKisogaku_Asyuku, 800000);
    EXPECT_EQ(s.SinkokuSyutokukakaku, 1000000);
    s.ShoukyakuSyutokugakuInput = 1;
    s.ShoukyakuSyutokugaku = 900000;
    calc.CalcSyutokukakakuSinkoku(&s);
    EXPECT_EQ(s.SinkokuSyutokukakaku, 900000);
}

TEST_F(CostTest, TheForwardRunLeavesTheRecordAsTheCalculationDateSeesIt) {
    // The run counts the year's months as of the period end, when the disposal of
    // 15 January has happened; as of 30 September it has not, and the record keeps its
    // entered months and its unset disposal method.
    calc.SetKeisanSiteibi(20230930, 2, 1);
    SISAN s = Asset(20150401, 1000000, 1, 10);
    s.Kisyuchoubokakaku = 600000;
    s.JyokyakuKubun = 1;
    s.JyokyakuNengappi = Stored(20240115);
    s.JyokyakuKeisanhouhou = 1;
    s.ShoukyakuTukisuuInputKubun = 1;
    s.ShoukyakuTukisuuInput = 5;
    calc.CalcAll(&s);
    EXPECT_EQ(s.ShoukyakuTukisuuInputKubun, 1);
    EXPECT_EQ(s.ShoukyakuTukisuuInput, 5);
    EXPECT_EQ(s.ShoukyakuTukisuu, 6);
    EXPECT_EQ(s.JyokyakuNengappi.ymd, 20240115);
    s.JyokyakuKeisanhouhou = 0;
    calc.CalcAll(&s);
    EXPECT_EQ(s.JyokyakuKeisanhouhou, 0);
}

}  // namespace
}  // namespace sisantest
}  // namespace wq
