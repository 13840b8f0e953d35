// The computed and the current-period depreciation: the half-year convention, disposals
// during the year, entered amounts, the implementation rate and the shortfall carried in.
// The fiscal year runs from 1 April 2023 to 31 March 2024.
#include "calc/CSisanCalc_TestBase.h"

namespace wq {
namespace sisantest {
namespace {

using CurrentTest = SisanCalcTest;

TEST_F(CurrentTest, DisposalDuringTheYear) {
    // 200% declining balance on 640,000, disposed on 30 June: by method 2 depreciated up
    // to the disposal, 0.2 x 640,000 x 3 / 12 = 32,000, and the asset leaves the books.
    SISAN sold = Asset(20210401, 1000000, 1, 10);
    sold.Kisyuchoubokakaku = 640000;
    sold.JyokyakuKubun = 1;
    sold.JyokyakuKeisanhouhou = 2;
    sold.JyokyakuNengappi = Date(20230630);
    calc.CalcAll(&sold);
    EXPECT_EQ(calc.DataKubun(&sold, 0), 20012);
    EXPECT_EQ(sold.ShoukyakuTukisuu, 3);
    EXPECT_EQ(sold.ToukiShoukyakugaku, 32000);
    EXPECT_EQ(sold.Kimatuchoubokakaku, 0);
    EXPECT_EQ(sold.ToukiGenshouGaku, 608000);
    EXPECT_EQ(sold.ShoukyakuRuikeiGaku, 392000);

    // By method 1 nothing is depreciated in the year of disposal.
    SISAN scrapped = sold;
    scrapped.JyokyakuKeisanhouhou = 1;
    calc.CalcAll(&scrapped);
    EXPECT_EQ(calc.DataKubun(&scrapped, 0), 20011);
    EXPECT_EQ(scrapped.ShoukyakuTukisuu, 0);
    EXPECT_EQ(scrapped.SansyutuShoukyakugaku, 0);
    EXPECT_EQ(scrapped.ToukiShoukyakugaku, 0);
    EXPECT_EQ(scrapped.Kimatuchoubokakaku, 0);
    EXPECT_EQ(scrapped.ToukiGenshouGaku, 640000);
    EXPECT_EQ(scrapped.ShoukyakuRuikeiGaku, 360000);
}

TEST_F(CurrentTest, DisposedInPlaceClosesAtItsRemainingValue) {
    SISAN s = Asset(20210401, 1000000, 2, 10);
    s.Kisyuchoubokakaku = 800000;
    s.YuushiUmn = 1;
    s.YuushiJyokyaku = Date(20230930);
    s.YuushiKeisanhouhou = 2;
    s.YuushiShobunkagaku = 10000;
    calc.CalcAll(&s);
    // Straight line 0.100 for April to September: 50,000.
    EXPECT_EQ(calc.DataKubun(&s, 0), 21012);
    EXPECT_EQ(s.ToukiShoukyakugaku, 50000);
    EXPECT_EQ(s.Kimatuchoubokakaku, 10000);
    EXPECT_EQ(s.ToukiGenshouGaku, 800000 - 50000 - 10000);
}

TEST_F(CurrentTest, HalfYearConventionTakesHalfTheYearAtTheFullRate) {
    // Put in service in January: three months would give 50,000; the half-year convention
    // gives 0.2 x 1,000,000 / 2 = 100,000.
    SISAN s = Asset(20240110, 1000000, 1, 10);
    calc.CalcAll(&s);
    EXPECT_EQ(s.ToukiShoukyakugaku, 50000);
    s.CyutoKeisanKubun = 2;
    calc.CalcAll(&s);
    EXPECT_EQ(s.ToukiShoukyakugaku, 100000);
}

TEST_F(CurrentTest, FirstYearByMonthsOfUse) {
    // Put in service on 15 October: October to March, 6 months, 0.2 x 1,000,000 x 6 / 12.
    SISAN s = Asset(20231015, 1000000, 1, 10);
    calc.CalcAll(&s);
    EXPECT_EQ(s.ShoukyakuTukisuu, 6);
    EXPECT_EQ(s.ToukiShoukyakugaku, 100000);
    EXPECT_EQ(s.Kimatuchoubokakaku, 900000);
    EXPECT_EQ(s.ToukiZoukaGaku, 1000000);
}

TEST_F(CurrentTest, ImplementationRateOfACorporation) {
    SISAN s = Asset(20200401, 1000000, 2, 10);
    s.Kisyuchoubokakaku = 700000;
    s.ShoukyakuJishiritu = 80;
    s.ShoukyakuGendogakuKaikei = 100001;
    calc.CalcToukiShoukyakugaku(&s);
    EXPECT_EQ(s.ToukiShoukyakuGendoGaku, 100001);
    EXPECT_EQ(s.ToukiShoukyakugaku, 80000);
    // An individual books the whole limit.
    Business().HojinKojinKubun = 2;
    calc.CalcToukiShoukyakugaku(&s);
    EXPECT_EQ(s.ToukiShoukyakugaku, 100001);
}

TEST_F(CurrentTest, AShortfallCarriedInIsTheLeastBooked) {
    SISAN s = Asset(20200401, 1000000, 2, 10);
    s.Kisyuchoubokakaku = 700000;
    s.ShoukyakuGendogakuKaikei = 2000;
    s.KisyuShoukyakuKafusoku = -5000;
    s.ZanzonBokaKingaku = 1;
    calc.CalcToukiShoukyakugaku(&s);
    EXPECT_EQ(s.ToukiShoukyakugaku, 5000);
    // ... but never more than the book value above its floor of 1 yen.
    s.Kisyuchoubokakaku = 3000;
    calc.CalcToukiShoukyakugaku(&s);
    EXPECT_EQ(s.ToukiShoukyakugaku, 2999);
}

TEST_F(CurrentTest, EnteredCurrentDepreciationCountsOnTheSettlementDate) {
    SISAN s = Asset(20200401, 1000000, 2, 10);
    s.Kisyuchoubokakaku = 100000;
    s.ToukishoukyakugakuInputKubun = 1;
    s.ToukishoukyakugakuInput = 120000;
    calc.CalcAll(&s);
    // Taken as entered, even above the book value.
    EXPECT_EQ(s.ToukiShoukyakugaku, 120000);
    EXPECT_EQ(s.Kimatuchoubokakaku, 0);

    // On another date the entry waits and the computed amount is booked.
    calc.SetKeisanSiteibi(20230930, 2, 1);
    calc.CalcAll(&s);
    EXPECT_EQ(s.ToukiShoukyakugaku, 50000);
    EXPECT_EQ(s.ToukishoukyakugakuInputKubun, 1);
    EXPECT_EQ(s.ToukishoukyakugakuInput, 120000);
}

TEST_F(CurrentTest, EnteredArbitraryDepreciationIsCutToTheBookValue) {
    SISAN s = Asset(20200401, 1000000, 2, 10);
    s.Kisyuchoubokakaku = 300000;
    s.NinniShoukyakuInputKubun = 1;
    s.NinniShoukyakuInput = 450000;
    calc.CalcAll(&s);
    // What is left above the memorandum value of 1 yen.
    EXPECT_EQ(s.SansyutuShoukyakugakuSeigenmae, 100000);
    EXPECT_EQ(s.SansyutuShoukyakugaku, 299999);
    s.NinniShoukyakuInput = 150000;
    calc.CalcAll(&s);
    EXPECT_EQ(s.SansyutuShoukyakugaku, 150000);
    // Before the settlement date the method's amount stands.
    calc.SetKeisanSiteibi(20231231, 2, 1);
    calc.CalcAll(&s);
    EXPECT_EQ(s.SansyutuShoukyakugaku, 75000);
    EXPECT_EQ(s.NinniShoukyakuInputKubun, 1);
}

TEST_F(CurrentTest, OneTimeAndArbitraryDepreciationTakeWhatIsLeftByMonthsOfUse) {
    // A one-time write-off in service before the year writes off its opening value over
    // the year: by 30 September, 6 of 12 months of 500,000 = 250,000.
    SISAN s = Asset(20200401, 1000000, 4, 0);
    s.Kisyuchoubokakaku = 500000;
    calc.SetKeisanSiteibi(20230930, 2, 1);
    calc.CalcAll(&s);
    EXPECT_EQ(s.SansyutuShoukyakugaku, 250000);
    calc.SetKeisanSiteibi(20240331, 2, 1);
    calc.CalcAll(&s);
    EXPECT_EQ(s.SansyutuShoukyakugaku, 500000);
}

TEST_F(CurrentTest, EqualAmortisationAndLeasePeriodAreCountedInMonths) {
    // Equal amortisation over 60 months: 12 months of 600,000 = 120,000.
    SISAN amortised = Asset(20200401, 600000, 3, 60);
    amortised.Kisyuchoubokakaku = 360000;
    calc.CalcAll(&amortised);
    EXPECT_EQ(amortised.ToukiShoukyakugaku, 120000);
    // A lease-period asset from 2027 over 48 months of 480,000: the first 12 months.
    Year(20270401, 20280331);
    SISAN lease = Asset(20270401, 480000, 5, 48);
    calc.CalcAll(&lease);
    EXPECT_EQ(lease.ToukiShoukyakugaku, 120000);
    // A life of 0 months divides nothing.
    lease.TaiyouNennsuu = 0;
    calc.CalcAll(&lease);
    EXPECT_EQ(lease.ToukiShoukyakugaku, 0);
}

// A lease is depreciated over its months and no further. 600,000 over 60 months from
// 1 July 2018 ends on 30 June 2023: the calendar year 2023 has 6 of its months, and the
// limit is 600,000 x 6 / 60 = 60,000, even when the earlier years left 100,000 instead of
// the 60,000 their schedule did (before: all 100,000, closing at 0). A lease that ended
// before the year takes nothing; one ending after it takes the whole year.
TEST_F(CurrentTest, ALeaseIsDepreciatedUpToItsLastDay) {
    struct Case {
        const char* name;
        int32_t service;
        int32_t months;
        double limit;
    };
    const Case cases[] = {
        {"ends on 30 June", 20180701, 6, 60000},
        {"ended before the year", 20170701, 0, 0},
        {"ends after the year", 20190701, 12, 100000},
    };
    Year(20230101, 20231231);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SISAN s = Asset(c.service, 600000, 5, 60);
        s.Kisyuchoubokakaku = 100000;
        calc.CalcAll(&s);
        EXPECT_EQ(s.ShoukyakuTukisuu, c.months);
        EXPECT_EQ(s.ShoukyakuTukisuuZeimu, c.months);
        EXPECT_EQ(s.SansyutuShoukyakugaku, c.limit);
        EXPECT_EQ(s.FutuuShoukyakuhi, c.limit);
        EXPECT_EQ(s.ShoukyakuGendogaku, c.limit);
        EXPECT_EQ(s.ToukiShoukyakugaku, c.limit);
        EXPECT_EQ(s.Kimatuchoubokakaku, 100000 - c.limit);
    }
}

}  // namespace
}  // namespace sisantest
}  // namespace wq
