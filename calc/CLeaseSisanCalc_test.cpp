// The lease calculator: its calling protocol, the present value under each rounding
// scheme, the implicit rate, a year's twelve months for a lease crossing the fiscal year
// and one carried in from earlier years, entered months, uncapitalised leases and
// stored values out of range. The fiscal year is the calendar year 2023.
#include "calc/CLeaseSisanCalc.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "calc/CLeaseSisanCalc_TestBase.h"

namespace wq {
namespace {

using LeaseCalcTest = testing::LeaseSisanTestBase;

TEST(LeaseSetUpTest, CalcAllBeforeTheFiscalYearIsRefusedAndTheRecordUntouched) {
    CLeaseSisanCalc calc;
    LEASESISAN r;
    r.ShiharaiKaisuu = 3;
    r.ShiharaiLease = 1000;
    r.Genzaikati = 7;
    try {
        calc.CalcAll(&r);
        ADD_FAILURE() << "no CWQException";
    } catch (CWQException& e) {
        EXPECT_EQ(e.GetMessage(), "[SetJigyounendoData()]関数が実行されていません。");
        ASSERT_EQ(e.GetTraceCount(), 1);
        EXPECT_EQ(e.GetTrace(0).className, "CLeaseSisanCalc");
        EXPECT_EQ(e.GetTrace(0).function, "CalcAll()");
    }
    EXPECT_EQ(r.Genzaikati, 7);
    EXPECT_FALSE(calc.IsReady());
}

// Three yearly payments (interval code 6) of 100,000 at 10% a year: each discounted by
// 1.1 a year.
//   scheme 0 rounds each step and discounts on from the rounded amount:
//     half up  90,909.09 -> 90,909; 82,644.55 -> 82,645; 75,131.82 -> 75,132 = 248,686
//     cut      90,909; 82,644.55 -> 82,644; 75,130.91 -> 75,130             = 248,683
//     up       90,910; 82,645.45 -> 82,646; 75,132.73 -> 75,133             = 248,689
//   scheme 1 rounds the exact total 248,685.199 -> 248,685; any other scheme keeps it.
//   In advance the first payment is not discounted: 100,000 + 90,909 + 82,645 = 273,554.
//   A guarantee of 10,000 is discounted once per payment: 9,090.91 -> 9,091;
//   8,264.55 -> 8,265; 7,513.64 -> 7,514, added to the payments: 256,200.
TEST_F(LeaseCalcTest, PresentValueUnderEachRoundingScheme) {
    struct Case {
        int32_t kubun;
        int32_t shiharaiKubun;
        int32_t scheme;
        int32_t kind;
        double zanka;
        double genzaikati;
    };
    const Case cases[] = {
        {1, 2, 0, 3, 0, 248686},     {1, 2, 0, 1, 0, 248683},     {1, 2, 0, 2, 0, 248689},
        {1, 2, 0, 0, 0, 248686},     {1, 2, 1, 3, 0, 248685},     {1, 1, 0, 3, 0, 273554},
        {2, 2, 0, 3, 10000, 256200}, {3, 2, 0, 3, 0, 0},          {4, 2, 0, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kubun << " advance " << c.shiharaiKubun << " scheme "
                                          << c.scheme << "/" << c.kind);
        LEASESISAN r = Quarterly();
        r.LeaseSisanKubun = c.kubun;
        r.ShiharaiKankaku = 6;
        r.ShiharaiKaisuu = 3;
        r.ShiharaiKubun = c.shiharaiKubun;
        r.Waribikiritu = 100000;
        r.LeaseHasuu1Genzaikati = c.scheme;
        r.LeaseHasuu2Genzaikati = c.kind;
        r.ZankaHoshougaku = c.zanka;
        calc.CalcGenzaikati(&r);
        EXPECT_EQ(r.Genzaikati, c.genzaikati);
    }

    LEASESISAN r = Quarterly();
    r.ShiharaiKankaku = 6;
    r.ShiharaiKaisuu = 3;
    r.Waribikiritu = 100000;
    r.ZankaHoshougaku = 10000;
    calc.CalcGenzaikati(&r);
    EXPECT_EQ(calc.GetGenzaikatiSchedule(), (std::vector<double>{90909, 82645, 75132, 7514, 256200}));
    EXPECT_NEAR(r.ZankaHoshougakuGenzaikati, 8265 / 1.1, 1e-9);

    r.ZankaHoshougaku = 0;
    r.LeaseHasuu1Genzaikati = 2;
    calc.CalcGenzaikati(&r);
    EXPECT_NEAR(r.Genzaikati, 100000 / 1.1 + 100000 / 1.21 + 100000 / 1.331, 1e-6);
}

// 36 monthly payments of 100,000 at 5% a year, nothing rounded: payment k is discounted
// by (1 + 0.05 / 12) to the power k in arrears (an annuity), k - 1 in advance. Booked at
// that value, the implicit rate is the discount rate again.
TEST_F(LeaseCalcTest, ImplicitRateOfALeaseBookedAtItsPresentValueIsItsDiscountRate) {
    const double d = 1 + 0.05 / 12;
    const double arrears = 100000 * (1 - std::pow(d, -36)) / (d - 1);
    for (int32_t shiharaiKubun : {2, 1}) {
        SCOPED_TRACE(shiharaiKubun);
        LEASESISAN r = Quarterly();
        r.ShiharaiKankaku = 1;
        r.ShiharaiKaisuu = 36;
        r.ShiharaiKubun = shiharaiKubun;
        r.Waribikiritu = 50000;
        r.LeaseHasuu1Genzaikati = 2;
        r.NenrisirituInputFlag = 0;
        calc.CalcGenzaikati(&r);
        calc.CalcKeijyoukagaku(&r);
        EXPECT_NEAR(r.Genzaikati, shiharaiKubun == 1 ? arrears * d : arrears, 1e-6);
        // Not the fallback: the search itself finds the rate.
        r.Waribikiritu = 55555;
        calc.CalcNennrisiritu(&r);
        EXPECT_EQ(r.NenrisirituKeisan, 50000);
    }
}

TEST_F(LeaseCalcTest, ImplicitRateInputsAndFallbacks) {
    struct Case {
        int32_t inputFlag;
        int32_t risokuKubun;
        int32_t kaisuu;
        double keijyou;
        int32_t rate;
    };
    const Case cases[] = {
        // entered
        {1, 1, 36, 0, 12345},
        // evenly spread interest, no payments, no booked value: no rate
        {0, 2, 36, 3000000, 0},
        {0, 1, 0, 3000000, 0},
        {0, 1, 36, 0.5, 0},
        // booked above all the payments: no positive rate exists, the discount rate is used
        {0, 1, 36, 5000000, 30000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "input " << c.inputFlag << " method " << c.risokuKubun << " count "
                                          << c.kaisuu << " booked " << c.keijyou);
        LEASESISAN r = Quarterly();
        r.ShiharaiKankaku = 1;
        r.ShiharaiKaisuu = c.kaisuu;
        r.Waribikiritu = 30000;
        r.RisokuKubun = c.risokuKubun;
        r.NenrisirituInputFlag = c.inputFlag;
        r.Nenrisiritu = 12345;
        r.KeijyoukagakuInputFlag = 1;
        r.Keijyoukagaku = c.keijyou;
        calc.CalcKeijyoukagaku(&r);
        calc.CalcNennrisiritu(&r);
        EXPECT_EQ(r.NenrisirituKeisan, c.rate);
    }
}

// The quarterly lease from May 2023 to April 2024. Present value at 1% a quarter, each
// step rounded half up: 99,010 + 98,030 + 97,059 + 96,098 = 390,197; interest contained
// 400,000 - 390,197 = 9,803. Payments fall in May, August and November (and February
// 2024); interest at 1% of the principal outstanding:
//   May  390,197 x 1% = 3,901.97 -> 3,902  principal 96,098  outstanding 294,099
//   Aug  294,099 x 1% = 2,940.99 -> 2,941  principal 97,059  outstanding 197,040
//   Nov  197,040 x 1% = 1,970.40 -> 1,970  principal 98,030  outstanding  99,010
// The register up to 30 September takes May and August.
TEST_F(LeaseCalcTest, ContractCrossingTheFiscalYearEnd) {
    Business().LeaseBukkenDaichoInfo.KeisanSiteibi = Date(20230930);
    LEASESISAN r = Quarterly();
    calc.CalcAll(&r);

    EXPECT_EQ(r.ShiharaiKaisibi.ymd, 20230531);
    EXPECT_EQ(r.KeiyakuSyuuryoubi.ymd, 20240430);
    EXPECT_EQ(r.Genzaikati, 390197);
    EXPECT_EQ(r.KeijyoukagakuKeisan, 390197);
    EXPECT_EQ(r.ShiharaiLeaseSougakuKeisan, 400000);
    EXPECT_EQ(r.ShouhizeiShiharaiLeaseSougakuKeisan, 40000);
    EXPECT_EQ(r.KurikosiFlag, 0);
    EXPECT_EQ(r.KisyuShiharaiKaisuuKeisan, 0);
    EXPECT_EQ(r.KisyuGanponSoutougakuKeisan, 390197);
    EXPECT_EQ(r.KisyuRisokuSoutougaku, 9803);
    EXPECT_EQ(r.KisyuShouhizeiSaimuKeisan, 40000);

    struct Month {
        int32_t kaime;
        double lease, tax, risoku, ganpon, leaseZan, taxZan, ganponZan;
    };
    const Month months[12] = {
        {0, 0, 0, 0, 0, 400000, 40000, 390197},     {0, 0, 0, 0, 0, 400000, 40000, 390197},
        {0, 0, 0, 0, 0, 400000, 40000, 390197},     {0, 0, 0, 0, 0, 400000, 40000, 390197},
        {1, 100000, 10000, 3902, 96098, 300000, 30000, 294099},
        {0, 0, 0, 0, 0, 300000, 30000, 294099},     {0, 0, 0, 0, 0, 300000, 30000, 294099},
        {2, 100000, 10000, 2941, 97059, 200000, 20000, 197040},
        {0, 0, 0, 0, 0, 200000, 20000, 197040},     {0, 0, 0, 0, 0, 200000, 20000, 197040},
        {3, 100000, 10000, 1970, 98030, 100000, 10000, 99010},
        {0, 0, 0, 0, 0, 100000, 10000, 99010},
    };
    for (int32_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(i + 1);
        const LEASEGETUJI& g = r.Getuji[i];
        EXPECT_EQ(g.Nengetu.ymd, 20230001 + (i + 1) * 100);
        EXPECT_EQ(g.Nengetu.month, i + 1);
        EXPECT_EQ(g.ShiharaiKaime, months[i].kaime);
        EXPECT_EQ(g.ShiharaiLeaseKeisan, months[i].lease);
        EXPECT_EQ(g.ShouhizeiShiharaiLeaseKeisan, months[i].tax);
        EXPECT_EQ(g.RisokuSoutougaku, months[i].risoku);
        EXPECT_EQ(g.GanponSoutougakuKeisan, months[i].ganpon);
        EXPECT_EQ(g.ShouhizeiSaimuKeisan, months[i].tax);
        EXPECT_EQ(g.ShiharaiLeaseZandaka, months[i].leaseZan);
        EXPECT_EQ(g.ShouhizeiShiharaiLeaseZandaka, months[i].taxZan);
        EXPECT_EQ(g.GanponZandaka, months[i].ganponZan);
    }

    EXPECT_EQ(r.ToukiShiharaiKaisuu, 3);
    EXPECT_EQ(r.ToukiShiharaiLease, 300000);
    EXPECT_EQ(r.ToukiShouhizeiShiharaiLease, 30000);
    EXPECT_EQ(r.ToukiRisokuSoutougaku, 8813);
    EXPECT_EQ(r.ToukiGanponSoutougaku, 291187);
    EXPECT_EQ(r.ToukiShouhizeiSaimu, 30000);
    EXPECT_EQ(r.KimatuShiharaiKaisuu, 3);
    EXPECT_EQ(r.KimatuShiharaiLeaseZandaka, 100000);
    EXPECT_EQ(r.ShouhizeiKimatuShiharaiLeaseZandaka, 10000);
    EXPECT_EQ(r.KimatuGanponSoutougaku, 99010);
    EXPECT_EQ(r.KimatuRisokuSoutougaku, 990);
    EXPECT_EQ(r.KimatuShouhizeiSaimu, 10000);

    EXPECT_EQ(r.DaichouShiharaiKaisuu, 2);
    EXPECT_EQ(r.DaichouShiharaiLease, 200000);
    EXPECT_EQ(r.DaichouShouhizeiShiharaiLease, 20000);
    EXPECT_EQ(r.DaichouRisokuSoutougaku, 6843);
    EXPECT_EQ(r.DaichouGanponSoutougaku, 193157);
    EXPECT_EQ(r.DaichouShiharaiLeaseZandaka, 200000);
    EXPECT_EQ(r.DaichouShouhizeiShiharaiLeaseZandaka, 20000);
    EXPECT_EQ(r.DaichouGanponZandaka, 197040);
    EXPECT_EQ(r.DaichouShouhizeiSaimuZandaka, 20000);
    // A year of instalments is 400,000, more than is left: what is left.
    EXPECT_EQ(r.DaichouItinenShiharaiLease, 200000);
    EXPECT_EQ(r.DaichouItinenShouhizeiShiharaiLease, 20000);

    // A lease left out of the within-one-year figures by the register's setting.
    r.MikeikaLeaseSyuukeiKubun = 2;
    Business().LeaseBukkenDaichoInfo.MikeikaTaishougaiDispKubun = 1;
    calc.CalcAll(&r);
    EXPECT_EQ(r.DaichouItinenShiharaiLease, 0);
    EXPECT_EQ(r.DaichouItinenShouhizeiShiharaiLease, 0);
    EXPECT_EQ(r.DaichouShiharaiLease, 200000);
}

// Fifteen monthly payments of 10,000 (tax 1,000) from January 2022 at 12% a year, carried
// into 2023 with 12 paid and 30,000 outstanding. The last three payments are numbered
// 13 to 15; interest at 1% a month of the principal outstanding, the last instalment
// taking the rest of the opening interest (outstanding + guarantee - principal), so that
// the principal left is the guarantee:
//   no guarantee, principal 29,410, interest 590:
//     Jan 294.10 -> 294 (9,706 -> 19,704); Feb 197.04 -> 197 (9,803 -> 9,901);
//     Mar 590 - 491 = 99 (9,901 -> 0)
//   guarantee 5,000, principal 34,000, interest 1,000:
//     Jan 340 (9,660 -> 24,340); Feb 243.40 -> 243 (9,757 -> 14,583);
//     Mar 1,000 - 583 = 417 (9,583 -> 5,000)
TEST_F(LeaseCalcTest, LeaseCarriedInEndsWithTheLastInstalment) {
    struct Case {
        double zanka;
        double kisyuGanpon;
        double risoku[3];
        double ganpon[3];
    };
    const Case cases[] = {
        {0, 29410, {294, 197, 99}, {9706, 9803, 9901}},
        {5000, 34000, {340, 243, 417}, {9660, 9757, 9583}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zanka);
        LEASESISAN r = Quarterly();
        r.ShiharaiKankaku = 1;
        r.ShiharaiKaisuu = 15;
        r.ShiharaiLease = 10000;
        r.ShouhizeiShiharaiLease = 1000;
        r.Waribikiritu = 0;
        r.Nenrisiritu = 120000;
        r.ZankaHoshougaku = c.zanka;
        r.KeiyakuKaisibi = EraDate(20220101);
        r.KeiyakuSyuuryoubi = EraDate(20230331);
        r.ShiharaiKaisibi = EraDate(20220131);
        r.KisyuShiharaiKaisuu = 12;
        r.KisyuShiharaiLeaseZandaka = 30000;
        r.ShouhizeiKisyuShiharaiLeaseZandaka = 3000;
        r.KisyuGanponSoutougaku = c.kisyuGanpon;
        r.KisyuShouhizeiSaimu = 3000;
        calc.CalcAll(&r);

        EXPECT_EQ(r.KurikosiFlag, 1);
        EXPECT_EQ(r.KisyuShiharaiLeaseZandakaKeisan, 30000);
        EXPECT_EQ(r.KisyuGanponSoutougakuKeisan, c.kisyuGanpon);
        for (int32_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(r.Getuji[i].ShiharaiKaime, 13 + i);
            EXPECT_EQ(r.Getuji[i].ShiharaiLeaseKeisan, 10000);
            EXPECT_EQ(r.Getuji[i].ShouhizeiShiharaiLeaseKeisan, 1000);
            EXPECT_EQ(r.Getuji[i].RisokuSoutougaku, c.risoku[i]);
            EXPECT_EQ(r.Getuji[i].GanponSoutougakuKeisan, c.ganpon[i]);
        }
        EXPECT_EQ(r.Getuji[2].GanponZandaka, c.zanka);
        EXPECT_EQ(r.Getuji[3].ShiharaiKaime, 0);
        EXPECT_EQ(r.ToukiShiharaiKaisuu, 3);
        EXPECT_EQ(r.KimatuShiharaiKaisuu, 15);
        EXPECT_EQ(r.KimatuShiharaiLeaseZandaka, 0);
        EXPECT_EQ(r.ShouhizeiKimatuShiharaiLeaseZandaka, 0);
        EXPECT_EQ(r.KimatuRisokuSoutougaku, 0);
        EXPECT_EQ(r.KimatuShouhizeiSaimu, 0);
    }
}

// August's amounts entered: payment and tax as entered, interest the payment less the
// entered principal (100,000 - 97,000 = 3,000). Where an entered principal is not used
// (tax handling 2) the interest is computed, 1% of 294,099 = 2,941, and the principal is
// the rest, 97,059, also on a record that still holds other figures.
TEST_F(LeaseCalcTest, EnteredMonth) {
    LEASESISAN r = Quarterly();
    LEASEGETUJI& aug = r.Getuji[7];
    aug.InputKubun = 1;
    aug.ShiharaiLease = 100000;
    aug.ShouhizeiShiharaiLease = 8000;
    aug.GanponSoutougaku = 97000;
    // Entered amounts before the first payment's month do not count.
    r.Getuji[2].InputKubun = 1;
    r.Getuji[2].ShiharaiLease = 5000;
    calc.CalcAll(&r);
    EXPECT_EQ(r.Getuji[2].InputKubun, 0);
    EXPECT_EQ(r.Getuji[2].ShiharaiKaime, 0);
    EXPECT_EQ(aug.ShiharaiKaime, 2);
    EXPECT_EQ(aug.ShiharaiLeaseKeisan, 100000);
    EXPECT_EQ(aug.ShouhizeiShiharaiLeaseKeisan, 8000);
    EXPECT_EQ(aug.GanponSoutougakuKeisan, 97000);
    EXPECT_EQ(aug.RisokuSoutougaku, 3000);
    EXPECT_EQ(aug.GanponZandaka, 294099 - 97000);

    r.ShouhizeiKoujyo = 2;
    aug.RisokuSoutougaku = 55555;
    calc.CalcAll(&r);
    EXPECT_EQ(aug.RisokuSoutougaku, 2941);
    EXPECT_EQ(aug.GanponSoutougakuKeisan, 97059);
    EXPECT_EQ(aug.GanponSoutougaku, 0);
    EXPECT_EQ(aug.ShouhizeiSaimuKeisan, 0);
    EXPECT_EQ(r.KisyuShouhizeiSaimuKeisan, 0);
}

// An operating lease is not capitalised: no present value, principal or interest, but its
// payments and tax are scheduled as usual; an entered tax obligation of a month is kept.
TEST_F(LeaseCalcTest, UncapitalisedLeaseSchedulesPaymentsOnly) {
    for (int32_t kind : {3, 4}) {
        SCOPED_TRACE(kind);
        LEASESISAN r = Quarterly();
        r.LeaseSisanKubun = kind;
        r.Getuji[7].InputKubun = 1;
        r.Getuji[7].ShiharaiLease = 100000;
        r.Getuji[7].ShouhizeiShiharaiLease = 10000;
        r.Getuji[7].ShouhizeiSaimu = 7000;
        calc.CalcAll(&r);
        EXPECT_EQ(r.Genzaikati, 0);
        EXPECT_EQ(r.KisyuGanponSoutougakuKeisan, 0);
        EXPECT_EQ(r.KisyuRisokuSoutougaku, 0);
        EXPECT_EQ(r.ToukiShiharaiKaisuu, 3);
        EXPECT_EQ(r.ToukiShiharaiLease, 300000);
        EXPECT_EQ(r.ToukiShouhizeiShiharaiLease, 30000);
        EXPECT_EQ(r.ToukiGanponSoutougaku, 0);
        EXPECT_EQ(r.ToukiRisokuSoutougaku, 0);
        EXPECT_EQ(r.Getuji[7].ShouhizeiSaimuKeisan, kind == 3 ? 7000 : 10000);
    }
}

TEST_F(LeaseCalcTest, PaymentIntervals) {
    struct Case {
        int32_t kankaku;
        int32_t months;
        int32_t payments;  // in 2023 of a monthly-started lease from January
    };
    const Case cases[] = {{1, 1, 12}, {2, 2, 6}, {3, 3, 4}, {4, 4, 3}, {5, 6, 2}, {6, 12, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kankaku);
        LEASESISAN r = Quarterly();
        r.ShiharaiKankaku = c.kankaku;
        r.ShiharaiKaisuu = 24;
        r.KeiyakuKaisibi = EraDate(20230101);
        r.KeiyakuSyuuryoubi = EraDate(20301231);
        r.ShiharaiKaisibi = EraDate(20230110);
        EXPECT_EQ(calc.CalcShiharaiKankaku(&r), c.months);
        calc.CalcAll(&r);
        EXPECT_EQ(r.ToukiShiharaiKaisuu, c.payments);
        EXPECT_EQ(r.Getuji[0].ShiharaiKaime, 1);
    }
}

TEST_F(LeaseCalcTest, AFiscalMonthWithoutStartDateNeverPays) {
    Business().NendoMonth[11].NendoFrom = YMDDATA{};
    LEASESISAN r = Quarterly();
    r.ShiharaiKankaku = 1;
    r.ShiharaiKaisuu = 24;
    r.KeiyakuKaisibi = EraDate(20230101);
    r.KeiyakuSyuuryoubi = EraDate(20241231);
    r.ShiharaiKaisibi = EraDate(20230131);
    r.Getuji[11].InputKubun = 1;
    r.Getuji[11].ShiharaiLease = 100000;
    calc.CalcAll(&r);
    EXPECT_EQ(r.Getuji[11].Nengetu, YMDDATA{});
    EXPECT_EQ(r.Getuji[11].InputKubun, 0);
    EXPECT_EQ(r.Getuji[11].ShiharaiKaime, 0);
    EXPECT_EQ(r.Getuji[11].ShiharaiLeaseKeisan, 0);
    EXPECT_EQ(r.ToukiShiharaiKaisuu, 11);
}

// Stored values no schedule can be built from give a lease without payments, at once.
TEST_F(LeaseCalcTest, IntervalsAndCountsOutOfRange) {
    struct Case {
        int32_t kankaku;
        int32_t kaisuu;
        int32_t risokuKubun;
        double genzaikati;
        double sougaku;
    };
    const Case cases[] = {
        // no interval: nothing is discounted and nothing falls due
        {7, 4, 1, 400000, 400000},
        {0, 4, 1, 400000, 400000},
        {-3, 4, 2, 400000, 400000},
        // a count beyond a century of monthly payments, or below zero: no payments
        {3, 2000000000, 1, 0, 0},
        {1, CLeaseSisanCalc::kMaxShiharaiKaisuu + 1, 2, 0, 0},
        {3, -5, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "interval " << c.kankaku << " count " << c.kaisuu);
        LEASESISAN r = Quarterly();
        r.ShiharaiKankaku = c.kankaku;
        r.ShiharaiKaisuu = c.kaisuu;
        r.RisokuKubun = c.risokuKubun;
        r.NenrisirituInputFlag = 0;
        const auto start = std::chrono::steady_clock::now();
        calc.CalcAll(&r);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        EXPECT_EQ(r.Genzaikati, c.genzaikati);
        EXPECT_EQ(r.ShiharaiLeaseSougakuKeisan, c.sougaku);
        // No rate is searched, and none falls back to the discount rate.
        EXPECT_EQ(r.NenrisirituKeisan, 0);
        EXPECT_EQ(r.ToukiShiharaiKaisuu, 0);
        EXPECT_EQ(r.ToukiRisokuSoutougaku, 0);
        EXPECT_EQ(r.DaichouItinenShiharaiLease, 0);
        EXPECT_LE(calc.GetGenzaikatiSchedule().size(), 2u + 4u);
    }
    // Interest spread over no payments is nothing.
    LEASESISAN even = Quarterly();
    even.RisokuKubun = 2;
    even.ShiharaiKaisuu = 0;
    even.ShiharaiLeaseSougakuInputFlag = 1;
    even.ShiharaiLeaseSougaku = 400000;
    EXPECT_EQ(calc.CalcTeigakuRisokuSoutougaku(&even), 0);
}

TEST_F(LeaseCalcTest, InterestRoundingFollowsTheBusinessSetting) {
    // 1% of 390,197 is 3,901.97.
    const struct {
        int32_t hasuu;
        double risoku;
    } cases[] = {{1, 3901}, {2, 3902}, {3, 3902}, {0, 3902}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hasuu);
        Business().HasuuLease = c.hasuu;
        LEASESISAN r = Quarterly();
        r.NenrisirituKeisan = 40000;
        EXPECT_EQ(calc.CalcRisokuSoutougakuCalc(&r, 390197, 1), c.risoku);
    }
    // In advance the first payment carries no interest.
    LEASESISAN advance = Quarterly();
    advance.ShiharaiKubun = 1;
    advance.NenrisirituKeisan = 40000;
    EXPECT_EQ(calc.CalcRisokuSoutougakuCalc(&advance, 390197, 1), 0);
    EXPECT_EQ(calc.CalcRisokuSoutougakuCalc(&advance, 390197, 0), 0);
    EXPECT_EQ(calc.CalcRisokuSoutougakuCalc(&advance, 390197, 2), 3902);
}

}  // namespace
}  // namespace wq
