// The monthly spreading: even shares, cumulative rounding, reporting periods, idle months,
// a fixed monthly amount with its cap, month indexes and the split at an impairment.
#include "calc/CCalcMonthlySum.h"

#include <numeric>

#include "calc/CSisanCalc_TestBase.h"

namespace wq {
namespace {

class MonthlySumTest : public sisantest::SisanCalcTest {
protected:
    void SetUp() override {
        SisanCalcTest::SetUp();
        sum.SetData(&data);
        sum.SetMonthlyData(YMDDATA{}, YMDDATA{}, YMDDATA{});
    }
    static double Months(const GETUGAKUDATA& b) { return std::accumulate(b.Getugaku, b.Getugaku + 12, 0.0); }

    CCalcMonthlySum sum;
    SISAN s;
};

TEST_F(MonthlySumTest, TwelvePeriodsFromTheBusinessTable) {
    ASSERT_EQ(sum.GetMonthlyArray().size(), 12u);
    EXPECT_EQ(sum.GetMonthlyArray()[0].NendoFrom, 20230401);
    EXPECT_EQ(sum.GetMonthlyArray()[11].NendoTo, 20240331);
}

// Fiscal year April 2023 to March 2024: month index 4 is August.
TEST_F(MonthlySumTest, MonthIndexes) {
    EXPECT_EQ(sum.GetMonthIndex(Date(20230815)), 4);
    EXPECT_EQ(sum.GetMonthIndex(Date(20240415)), -1);
    EXPECT_EQ(sum.GetMonthIndex(YMDDATA{}), -1);

    // Mode 1: the month that holds the date, whatever it is counted from.
    Business().TukisuuKeisanKubun_Chouhyou = 1;
    EXPECT_EQ(sum.GetMonthIndexFrom(Date(20230510), Date(20231109)), 7);
    // Mode 0: calendar months from 10 May: 10 May .. 9 November is 6 months (the 9th is
    // before the 10th), so month 1 (May) + 6 - 1 = index 6.
    Business().TukisuuKeisanKubun_Chouhyou = 0;
    EXPECT_EQ(sum.GetMonthIndexFrom(Date(20230510), Date(20231109)), 6);
    // A start before the year counts from the fiscal start: April .. June 1st = 3 months.
    EXPECT_EQ(sum.GetMonthIndexFrom(Date(20200101), Date(20230601)), 2);
    EXPECT_EQ(sum.GetMonthIndexFrom(Date(20230510), Date(20240501)), -1);
    Business().TukisuuKeisanKubun_Chouhyou = 7;
    EXPECT_EQ(sum.GetMonthIndexFrom(Date(20230510), Date(20231109)), -1);
}

struct EvenCase {
    double total;
    int32_t periodSetting;  // HasuuGetujiSyori
    double months[12];
    double hasuuZan;
};

// Truncation. 10000 / 12 = 833.33: the rounded k-th shares 833, 1666, 2500 ... run one
// yen ahead of 833 x k at k = 3, 6, 9, 12; a 3-month period puts that yen in its last
// month, with no period the four yen stay in HasuuZan.
const EvenCase kEven[] = {
    {12000, 0, {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}, 0},
    {10000, 2, {833, 833, 834, 833, 833, 834, 833, 833, 834, 833, 833, 834}, 0},
    {10000, 0, {833, 833, 833, 833, 833, 833, 833, 833, 833, 833, 833, 833}, 4},
    {10000, 5, {833, 833, 833, 833, 833, 833, 833, 833, 833, 833, 833, 833}, 4},
    // A 12-month period closes at the last month of the range.
    {10000, 4, {833, 833, 833, 833, 833, 833, 833, 833, 833, 833, 833, 837}, 0},
};

TEST_F(MonthlySumTest, EvenSpreadOverTwelveMonths) {
    for (const EvenCase& c : kEven) {
        Business().HasuuGetujiSyori = c.periodSetting;
        const GETUGAKUDATA b = sum.CalcGetujiHaifu(c.total, 0, 11, 0, true, 0, &s, 0, 0);
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(b.Getugaku[i], c.months[i]) << c.total << " setting " << c.periodSetting << " month " << i;
            EXPECT_EQ(b.Hasuu[i], 0);
        }
        EXPECT_EQ(b.HasuuZan, c.hasuuZan);
        EXPECT_EQ(b.Nengaku, c.total);
        EXPECT_EQ(Months(b) + b.HasuuZan, b.Nengaku);
    }
}

// 1000 over the 11 months in use (the third month idle), truncation, 3-month periods.
// Shares of k/11: 90, 181, 272, 363, 454, 545, 636, 727, 818, 909, 1000 against 90 x k:
// one yen more at every counting month from the second on. The first period's yen (month
// 2) reaches its closing month, the idle third: rule 1 sends it to the second month, any
// other rule leaves it in the idle month. The other periods close with 3 yen.
TEST_F(MonthlySumTest, IdleClosingMonthOfAReportingPeriod) {
    Business().HasuuGetujiSyori = 2;
    s.YuukyuuKadou3 = 1;
    const double rule1[12] = {90, 91, 0, 90, 90, 93, 90, 90, 93, 90, 90, 93};
    const double rule2[12] = {90, 90, 1, 90, 90, 93, 90, 90, 93, 90, 90, 93};
    for (int32_t rule : {1, 2}) {
        Business().HasuuYuukyuuMonth = rule;
        const GETUGAKUDATA b = sum.CalcGetujiHaifu(1000, 0, 11, 0, true, 11, &s, 0, 0);
        for (int i = 0; i < 12; ++i) EXPECT_EQ(b.Getugaku[i], rule == 1 ? rule1[i] : rule2[i]) << rule << " " << i;
        EXPECT_EQ(b.HasuuZan, 0);
        EXPECT_EQ(Months(b), 1000);
    }
    // When idle months take their share the idle flag is not looked at.
    s.YuukyuuToukiShoukyakuGakuKeijyou = 1;
    const GETUGAKUDATA b = sum.CalcGetujiHaifu(1200, 0, 11, 0, true, 0, &s, 0, 0);
    EXPECT_EQ(b.Getugaku[2], 100);
}

TEST_F(MonthlySumTest, FixedMonthlyAmountWithAndWithoutCap) {
    // With the cap the fourth month takes what is left, the later months nothing.
    GETUGAKUDATA b = sum.CalcGetujiHaifu(1000, 0, 11, 300, true, 0, &s, 0, 0);
    const double capped[12] = {300, 300, 300, 100, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(b.Getugaku[i], capped[i]) << i;
    EXPECT_EQ(Months(b) + b.HasuuZan, 1000);
    // Without it every month of the range takes the fixed amount.
    b = sum.CalcGetujiHaifu(1000, 2, 4, 300, false, 0, &s, 0, 0);
    EXPECT_EQ(b.Getugaku[1], 0);
    EXPECT_EQ(b.Getugaku[2], 300);
    EXPECT_EQ(b.Getugaku[4], 300);
    EXPECT_EQ(b.Getugaku[5], 0);
}

TEST_F(MonthlySumTest, RangeOutsideTheYearIsClipped) {
    const GETUGAKUDATA b = sum.CalcGetujiHaifu(1200, -3, 15, 0, true, 12, &s, 0, 0);
    EXPECT_EQ(Months(b) + b.HasuuZan, 1200);
    EXPECT_EQ(b.Getugaku[0], 100);
}

TEST_F(MonthlySumTest, SpecialDepreciationJoinsTheSpreadOnlyWhenBookedInTheMonths) {
    s.TokubetuJissiKubun = s.TokubetuInputKubun = s.TokubetuKeiriKubun = 1;
    EXPECT_EQ(sum.AddTokubetugaku(&s, 1200), 0);
    Business().TokubetuShoukyakuKeijyouMonth = 1;
    EXPECT_EQ(sum.AddTokubetugaku(&s, 1200), 1);
    EXPECT_EQ(sum.AddTokubetugaku(&s, 0), 2);
    EXPECT_EQ(sum.CalcGetujiHaifu(12000, 0, 11, 0, true, 0, &s, 1200, 0).Nengaku, 13200);
    for (int32_t m = 1; m <= 12; ++m) *SisanYuukyuuKadou(s, m) = m % 2 == 0 ? 1 : 2;
    EXPECT_EQ(sum.IsAllYuukyuu(&s), 1);
    EXPECT_EQ(sum.AddTokubetugaku(&s, 1200), 0);
}

// Impaired on 20 August (month index 4): 50001 over April..August, 70000 over September..
// March. 50001 / 5 = 10000 with one yen at the fifth month, which the 3-month period
// closing in September (index 5) takes.
TEST_F(MonthlySumTest, SplitAtTheImpairmentMonth) {
    Business().TukisuuKeisanKubun_Chouhyou = 1;
    Business().HasuuGetujiSyori = 2;
    s.KyouyouNengappi = Date(20230401);
    s.GensonTNengappi = Date(20230820);
    const GETUGAKUDATA b = sum.CalcGetujiHaifuBunkatu(120001, 0, 11, 0, true, &s, 50001, 70000, 5, 7, 12, 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(b.Getugaku[i], 10000) << i;
    EXPECT_EQ(b.Getugaku[5], 10001);
    for (int i = 6; i < 12; ++i) EXPECT_EQ(b.Getugaku[i], 10000) << i;
    EXPECT_EQ(Months(b) + b.HasuuZan, b.Nengaku);
    // Months before and after that do not make up the whole are fitted to it.
    const GETUGAKUDATA c = sum.CalcGetujiHaifuBunkatu(120000, 0, 11, 0, true, &s, 50000, 70000, 5, 0, 12, 0);
    EXPECT_EQ(c.Getugaku[0], 50000 / 12);
}

}  // namespace
}  // namespace wq
