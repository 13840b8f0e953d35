// The retirement obligation through CalcAll: present value, interest cost and balances
// year by year, the depreciation of the capitalised cost, disposal, the expense split and
// the consistency check.
#include <gtest/gtest.h>

#include "calc/CSisanCalc_TestBase.h"

namespace wq {
namespace {

class ObligationTest : public sisantest::SisanCalcTest {
protected:
    // Into the next year for the obligation: closing balance and book value carried.
    static void CarryObligation(SISAN& s) {
        Carry(s);
        s.JyokyosaimuKisyuSaimugaku = s.JyokyosaimuKimatuSaimugaku;
        s.JyokyosaimuKisyuchoubokakaku = s.JyokyosaimuKimatuChouboKagaku;
    }
};

// Present value: 1,000,000 / 1.02 = 980,392.16, / 1.02 = 961,168.78, / 1.02 = 942,322.33.
// Interest on the opening balance at 2%, truncated:
//   2023: 942,322 x 0.02 = 18,846.44 -> 18,846, closing 961,168
//   2024: 961,168 x 0.02 = 19,223.36 -> 19,223, closing 980,391
//   2025: 980,391 x 0.02 = 19,607.82 -> 19,607, closing 999,998
// The capitalised cost 942,322 is depreciated straight line over 3 years at 0.334:
//   942,322 x 0.334 = 314,735.5 -> 314,735 in 2023 and 2024 (book 627,587, then 312,852),
//   and in 2025 the rest, 312,852, leaving 0.
TEST_F(ObligationTest, ThreeYearsOfPresentValueInterestAndBalances) {
    struct Year3 {
        int32_t from, to;
        double interest, closingDebt, depreciation, closingBook, accumulated, increase;
    };
    const Year3 years[] = {
        {20230401, 20240331, 18846, 961168, 314735, 627587, 314735, 942322},
        {20240401, 20250331, 19223, 980391, 314735, 312852, 629470, 0},
        {20250401, 20260331, 19607, 999998, 312852, 0, 942322, 0},
    };
    SISAN s = WithObligation();
    bool first = true;
    for (const Year3& y : years) {
        if (!first) CarryObligation(s);
        first = false;
        Year(y.from, y.to);
        calc.CalcAll(&s);
        EXPECT_EQ(s.JyokyosaimuKingaku, 942322) << y.from;
        EXPECT_EQ(s.JyokyosaimuSyutokukakaku, 942322) << y.from;
        EXPECT_EQ(s.JyokyosaimuRisokuhiyou, y.interest) << y.from;
        EXPECT_EQ(s.JyokyosaimuKimatuSaimugaku, y.closingDebt) << y.from;
        EXPECT_EQ(s.JyokyosaimuShoukyakuritu, 334) << y.from;
        EXPECT_EQ(s.JyokyosaimuShoukyakuTukisuu, 12) << y.from;
        EXPECT_EQ(s.JyokyosaimuToukiShoukyakugaku, y.depreciation) << y.from;
        EXPECT_EQ(s.JyokyosaimuKimatuChouboKagaku, y.closingBook) << y.from;
        EXPECT_EQ(s.JyokyosaimuShoukyakuRuikeiGaku, y.accumulated) << y.from;
        EXPECT_EQ(s.JyokyosaimuToukiZoukaGaku, y.increase) << y.from;
        EXPECT_EQ(calc.JyosaiErrorCheck(&s), 0) << y.from;
    }
}

TEST_F(ObligationTest, PresentValueVariants) {
    struct Case {
        int32_t houhou;
        int32_t period;  // years, or months for the lease-period method
        int32_t hasuu1;
        double expected;
    };
    const Case cases[] = {
        // The truncated values 980,392 and 961,168 discounted further: 942,321.56.
        {2, 3, 1, 942321},
        // 30 months: two years (961,168.78), then 6 months at 2% x 6/12: / 1.01 = 951,652.26.
        {5, 30, 0, 951652},
        // 8 months alone: / (1 + 0.02 x 8/12) = 986,842.1.
        {5, 8, 0, 986842},
        // A period of 0 or an absurd one has no present value.
        {2, 0, 0, 0},
        {2, 100000, 0, 0},
    };
    for (const Case& c : cases) {
        SISAN s = WithObligation(c.houhou);
        s.JyokyosaimuTaiyouNennsuuInputKubun = 1;
        s.JyokyosaimuTaiyouNennsuu = c.period;
        s.JyokyosaimuHasuu1Genzaikati = c.hasuu1;
        calc.CalcAll(&s);
        EXPECT_EQ(s.JyokyosaimuKingaku, c.expected) << c.houhou << " " << c.period;
    }
    SISAN s = WithObligation();
    s.JyokyosaimuWaribikiritu = 0;
    calc.CalcAll(&s);
    EXPECT_EQ(s.JyokyosaimuKingaku, 0);
}

// Opening balance 990,000 recognised earlier: 2% is 19,800, but the estimate leaves room
// for 10,000 only.
TEST_F(ObligationTest, InterestNeverLiftsTheObligationAboveTheEstimate) {
    SISAN s = WithObligation();
    s.SyutokuNengappi = s.KyouyouNengappi = Date(20220401);
    s.Kisyuchoubokakaku = 666000;
    s.JyokyosaimuKeijyouNengappi = Date(20220401);
    s.JyokyosaimuKisyuSaimugaku = 990000;
    s.JyokyosaimuKisyuchoubokakaku = 600000;
    calc.CalcAll(&s);
    EXPECT_EQ(s.JyokyosaimuRisokuhiyou, 10000);
    EXPECT_EQ(s.JyokyosaimuKimatuSaimugaku, 1000000);
}

// Recognised and disposed of this period without depreciation in the disposal period: no
// months, no depreciation, nothing left on the books, the whole cost leaves.
TEST_F(ObligationTest, DisposalWithoutDepreciationInItsPeriod) {
    SISAN s = WithObligation();
    s.JyokyakuKubun = 1;
    s.JyokyakuNengappi = Date(20231015);
    s.JyokyakuKeisanhouhou = 1;
    s.JyokyosaimuRikouhiyou = 900000;
    calc.CalcAll(&s);
    EXPECT_EQ(calc.DataKubunJyosai(&s), 10011);
    EXPECT_EQ(s.JyokyosaimuShoukyakuTukisuu, 0);
    EXPECT_EQ(s.JyokyosaimuToukiShoukyakugaku, 0);
    EXPECT_EQ(s.JyokyosaimuKimatuChouboKagaku, 0);
    EXPECT_EQ(s.JyokyosaimuToukiGenshouGaku, 942322);
    // Interest over April..October: 942,322 x 0.02 x 7 / 12 = 10,993.76.
    EXPECT_EQ(s.JyokyosaimuRisokuhiyou, 10993);
    EXPECT_EQ(s.JyokyosaimuRikousagaku, 942322 + 10993 - 900000);
}

TEST_F(ObligationTest, ExpenseSplitOfTheCurrentDepreciation) {
    struct Case {
        const char *p1, *d1, *p2, *d2, *p3, *d3;
        double a1, a2, a3;
    };
    // 314,735 by 1/2, 1/4, 1/4: 157,367 + 78,683 + 78,683 = 314,733; the 2 yen lost go to
    // the largest share. Fractions that do not make a whole give nothing.
    const Case cases[] = {
        {"1", "2", "1", "4", "1", "4", 157369, 78683, 78683},
        {"1", "2", "1", "3", "0", "1", 0, 0, 0},
        // A part no ratio column can hold splits nothing, as in the asset's own split;
        // read as a double and cut to an integer it would overflow.
        {"1e300", "1e300", "0", "1", "0", "1", 0, 0, 0},
        {"1", "2", "1", "4", "1e300", "4", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SISAN s = WithObligation();
        s.HanbaikanrihiBunsi = c.p1;
        s.HanbaikanrihiBunbo = c.d1;
        s.SeizougenkaBunsi = c.p2;
        s.SeizougenkaBunbo = c.d2;
        s.EigyougaihiyouBunsi = c.p3;
        s.EigyougaihiyouBunbo = c.d3;
        calc.CalcAll(&s);
        ASSERT_EQ(s.JyokyosaimuToukiShoukyakugaku, 314735);
        EXPECT_EQ(s.JyokyosaimuHanbaikanrihi, c.a1);
        EXPECT_EQ(s.JyokyosaimuSeizougenka, c.a2);
        EXPECT_EQ(s.JyokyosaimuEigyougaihiyou, c.a3);
        EXPECT_EQ(s.JyokyosaimuHanbaikanrihiBunbo, c.d1);
    }
}

TEST_F(ObligationTest, ConsistencyCodes) {
    SISAN s = WithObligation();
    calc.CalcAll(&s);
    EXPECT_EQ(calc.JyosaiErrorCheck(&s), 0);
    s.JyokyosaimuKeijyouNengappi = Date(20240210);
    calc.SetKeisanSiteibi(20231231, 2, 1);
    EXPECT_EQ(calc.JyosaiErrorCheck(&s), 16);
    calc.SetKeisanSiteibi(20240331, 2, 1);
    SISAN t = WithObligation();
    t.JyokyosaimuTaiyouNennsuuInputKubun = 1;
    t.JyokyosaimuTaiyouNennsuu = 101;
    EXPECT_EQ(calc.JyosaiErrorCheck(&t), 5);
    t.JyokyosaimuTaiyouNennsuu = 3;
    t.JyokyosaimuMitumorigakuKimatu = -1000001;
    EXPECT_EQ(calc.JyosaiErrorCheck(&t), 17);
    t.JyokyosaimuKeijyouFlag = 0;
    EXPECT_EQ(calc.JyosaiErrorCheck(&t), 0);
}

// An obligation on an asset whose calculation case has none (intangible) is refused.
TEST_F(ObligationTest, OutsideTheThreeCasesIsRefused) {
    SISAN s = WithObligation();
    s.SisanSyuruiRecord = &mukei;
    const CWQException e = sisantest::Caught([&] { calc.CalcAll(&s); });
    EXPECT_NE(e.GetMessage().find("データ分類の取得に失敗しました。"), std::string::npos);
}

}  // namespace
}  // namespace wq
