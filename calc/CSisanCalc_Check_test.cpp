// The record checks of fixed assets: the date checks with the markers they put into empty
// dates, and the codes of ErrorCheck and TotalCheck that keep a record out of the export.
// The fiscal year runs from 1 April 2023 to 31 March 2024.
#include <functional>

#include "calc/CSisanCalc_TestBase.h"
#include "model/KEIHIANBUN.h"

namespace wq {
namespace sisantest {
namespace {

// Tests start from a record that passes and then break it. The change comes after CalcAll, so the
// checks see the new entry beside amounts computed before it; a test that needs fresh amounts has
// to recalculate.
class CheckTest : public SisanCalcTest {
protected:
    // A recalculated asset without errors: in service before the period, 700,000 on the
    // books, a business use of 100% entered for an individual.
    SISAN Clean() {
        SISAN s = Asset(20200401, 1000000, 2, 10);
        // With 700,000 of 1,000,000 left, 300,000 counts as depreciated earlier, and 600,000
        // remains after this year's 100,000. The limits in the TotalCheck tests rest on these
        // figures and move with this amount.
        s.Kisyuchoubokakaku = 700000;
        s.JigyouSenyouWariaiBunsi = "1";
        s.JigyouSenyouWariaiBunbo = "1";
        calc.CalcAll(&s);
        return s;
    }
};

TEST_F(CheckTest, EmptyDatesGetTheirMarkers) {
    SISAN s = Asset(20200401, 100000, 2, 5);
    s.SyutokuNengappi = YMDDATA{};
    s.KyouyouNengappi = YMDDATA{};
    EXPECT_EQ(calc.CheckYMDSyutoku(&s), 0);
    EXPECT_EQ(s.SyutokuNengappi.ymd, CSisanCalc::kEmptyYMD);
    EXPECT_EQ(calc.CheckYMDKyouyou(&s), 0);
    EXPECT_EQ(s.KyouyouNengappi.ymd, CSisanCalc::kNotYetYMD);
    // A service date without an acquisition date is refused.
    s.KyouyouNengappi = Stored(20200501);
    // The acquisition date still holds kEmptyYMD from the first call, so the marker has to count
    // as a missing date here, not as an early one.
    EXPECT_EQ(calc.CheckYMDKyouyou(&s), 34);

    // A business founded inside the year lends its date to an empty acquisition date.
    Year(20230401, 20240331, 0, 20230601);
    EXPECT_EQ(calc.CheckYMDSyutoku(&s), 0);
    // The field was no longer blank: kEmptyYMD from the earlier call is treated like an empty
    // entry and gives way to the founding date.
    EXPECT_EQ(s.SyutokuNengappi.ymd, 20230601);
    // ... and an asset acquired before it needs an opening book value.
    SISAN early = Asset(20230501, 100000, 2, 5);
    EXPECT_EQ(calc.CheckYMDSyutoku(&early), 2);
    early.KisyuchoubokakakuInputKubun = 1;
    EXPECT_EQ(calc.CheckYMDSyutoku(&early), 0);
}

// CheckYMD goes through both dates and fills ymd from the era, year, month and day fields, so ymd
// can be stale until it has run.
TEST_F(CheckTest, DatesAreComputedFromTheirEraFields) {
    SISAN s = Asset(20200401, 100000, 2, 5);
    s.SyutokuNengappi = Stored(20200401);
    s.KyouyouNengappi = Stored(20200501);
    s.KyouyouNengappi.day = 0;
    EXPECT_EQ(calc.CheckYMD(&s), 0);
    EXPECT_EQ(s.SyutokuNengappi.ymd, 20200401);
    // A date without a day is the month's last day in a year ending on a month end.
    EXPECT_EQ(s.KyouyouNengappi.ymd, 20200531);

    // Year and month without era or day is no usable service date.
    s.KyouyouNengappi.era = 0;
    EXPECT_EQ(calc.CheckYMDKyouyou(&s), 33);
    // The 20200531 from the previous call is reset to 0. An incomplete date keeps neither its old
    // value nor gets the kNotYetYMD marker, which goes to a wholly empty one.
    EXPECT_EQ(s.KyouyouNengappi.ymd, 0);
}

TEST_F(CheckTest, ACleanRecordPassesBothChecks) {
    SISAN s = Clean();
    EXPECT_EQ(calc.ErrorCheck(&s), 0);
    EXPECT_EQ(calc.TotalCheck(&s), 0);
    // A corporation keeps no business-use ratio (the recalculation clears it); an
    // individual's record carries one.
    Business().HojinKojinKubun = 2;
    // Clean() recalculated the record before the switch to kind 2, so the ratio is entered again
    // here; an individual's record without one gets 802.
    s.JigyouSenyouWariaiBunsi = "1";
    s.JigyouSenyouWariaiBunbo = "1";
    EXPECT_EQ(calc.ErrorCheck(&s), 0);
}

TEST_F(CheckTest, ErrorCodesOfTheEnteredData) {
    // The check asks only whether the asset has a region; the region is never read.
    int regionStandIn = 0;
    TIIKI* const region = reinterpret_cast<TIIKI*>(&regionStandIn);
    // Rows pair a change to a clean record with the code expected. A change can break more than
    // one rule, so the expected code also fixes which rule wins.
    const struct {
        const char* name;
        std::function<void(SISAN&)> set;
        int32_t code;
    } cases[] = {
        {"acquired in the period without monthly calculation",
         [&](SISAN& s) {
             s.SyutokuNengappi = s.KyouyouNengappi = Date(20230501);
             s.CyutoKeisanKubun = 0;
         },
         810},
        {"acquisition date that is no date", [](SISAN& s) { s.SyutokuNengappi.month = 13; }, 2},
        {"acquired before the per-type acquisition date",
         [&](SISAN& s) {
             s.SyutokuNengappiInputKubun = 1;
             s.SyuruibetuMeisaiSyutokuNengappi = Stored(20200501);
         },
         867},
        {"disposal date that is no date",
         [](SISAN& s) {
             s.JyokyakuKubun = 1;
             s.JyokyakuNengappi.month = 13;
         },
         807},
        {"disposal a day before the period", [&](SISAN& s) { s.JyokyakuKubun = 1, s.JyokyakuNengappi = Date(20230331); }, 18},
        {"disposal after the period", [&](SISAN& s) { s.JyokyakuKubun = 1, s.JyokyakuNengappi = Date(20240401); }, 18},
        {"disposal before the service date",
         [&](SISAN& s) {
             s.SyutokuNengappi = Date(20230501);
             s.KyouyouNengappi = Date(20230801);
             s.JyokyakuKubun = 1;
             // 1 June falls between the acquisition on 1 May and the start of service on 1 August,
             // so the acquisition rule holds and the service rule fails.
             s.JyokyakuNengappi = Date(20230601);
         },
         21},
        {"disposal before the acquisition",
         [&](SISAN& s) {
             s.SyutokuNengappi = s.KyouyouNengappi = Date(20230801);
             s.JyokyakuKubun = 1;
             // Here 1 June precedes both dates, which would fit 21 as well. Code 20 shows that the
             // acquisition takes precedence over the service date.
             s.JyokyakuNengappi = Date(20230601);
         },
         20},
        {"in place after the period", [&](SISAN& s) { s.YuushiUmn = 1, s.YuushiJyokyaku = Date(20240501); }, 812},
        {"in place before the acquisition", [&](SISAN& s) { s.YuushiUmn = 1, s.YuushiJyokyaku = Date(20200101); }, 806},
        {"final disposal before the period",
         [&](SISAN& s) {
             s.YuushiUmn = 1, s.YuushiJyokyaku = Date(20220101);
             s.YuushiShobunUmn = 1, s.YuushiShobun = Date(20230101);
         },
         858},
        {"impairment of an earlier period dated on the period start",
         [&](SISAN& s) { s.GensonKanendoFlag = 1, s.GensonKNengappi = Date(20230401); }, 83},
        {"service before the acquisition", [&](SISAN& s) { s.KyouyouNengappi = Date(20200301); }, 862},
        {"obligation recognised before the acquisition",
         [&](SISAN& s) { s.JyokyosaimuKeijyouFlag = 1, s.JyokyosaimuKeijyouNengappi = Date(20200301); }, 96},
        {"transitional lease acquired in 2027", [&](SISAN& s) {
             s.SyutokuNengappi = s.KyouyouNengappi = Date(20270401);
             s.KeikaLeaseKubun = 1;
             Year(20270401, 20280331);
         }, 100},
        {"acquired before the business was founded", [&](SISAN&) { Year(20230401, 20240331, 0, 20230601); }, 804},
        {"in place before the service date",
         [&](SISAN& s) {
             s.KyouyouNengappi = Date(20210401);
             s.YuushiUmn = 1;
             // 1 June 2020 is after the acquisition on 1 April 2020, so 806 does not apply; it is
             // before the service date of 1 April 2021, which gives 865.
             s.YuushiJyokyaku = Date(20200601);
         },
         865},
        {"service date without an acquisition date", [](SISAN& s) { s.SyutokuNengappi = YMDDATA{}; }, 861},
        {"service date that is no date", [](SISAN& s) { s.KyouyouNengappi.month = 13; }, 863},
        {"obligation recognised after the disposal",
         [&](SISAN& s) {
             s.JyokyakuKubun = 1, s.JyokyakuNengappi = Date(20230901);
             s.JyokyosaimuKeijyouFlag = 1, s.JyokyosaimuKeijyouNengappi = Date(20231001);
         },
         97},
        {"impairment of the period without a book value before it",
         [&](SISAN& s) {
             s.GensonToukiFlag = 1, s.GensonTNengappi = Date(20231001);
             s.GensonTMaechouboFlag = 1, s.GensonTMaechoubo = 0;
         },
         83},
        {"life outside the tables", [](SISAN& s) { s.TaiyouNennsuu = 101; }, 3},
        {"arbitrary depreciation of a declared asset without a life",
         [&](SISAN& s) {
             s.ShoukyakuHouhou = 6, s.TaiyouNennsuu = 0;
             // A life of 0 is refused under method 6 when the region is set and
             // ShoukyakuSisanSyurui is 1. The next row sets the region alone and passes.
             s.TiikiRecord = region, s.ShoukyakuSisanSyurui = 1;
         },
         3},
        {"arbitrary depreciation of an undeclared asset without a life",
         [&](SISAN& s) { s.ShoukyakuHouhou = 6, s.TaiyouNennsuu = 0, s.TiikiRecord = region; }, 0},
        {"equal amortisation without months", [](SISAN& s) { s.ShoukyakuHouhou = 3, s.TaiyouNennsuu = 0; }, 4},
        {"lease period without months", [](SISAN& s) { s.ShoukyakuHouhou = 5, s.TaiyouNennsuu = 0; }, 5},
        {"no cost", [](SISAN& s) { s.KaiteiSyutokugaku = 0; }, 31},
        {"compressed amount above the cost",
         [](SISAN& s) { s.AssyukuKeiriKubun = 1, s.AssyukuKichougaku = 2000000, s.AssyukumaeSyutokukakaku = 1000000; },
         805},
        {"reserve method whose opening values go below zero",
         [](SISAN& s) {
             s.AssyukuKeiriKubun = 3, s.AssyukuKichougaku = 300000, s.AssyukumaeSyutokukakaku = 1300000;
             // 200,000 on the books less a reserve of 300,000 comes to -100,000. Kind 3 reports
             // this as 860, kind 2 with the same amounts as 859.
             s.AssyukuKisyuhikiatekiZandaka = 300000, s.Kisyuchoubokakaku = 200000;
         },
         860},
        {"reserve method whose opening values go below zero, kind 2",
         [](SISAN& s) {
             s.AssyukuKeiriKubun = 2, s.AssyukuKichougaku = 300000, s.AssyukumaeSyutokukakaku = 1300000;
             s.AssyukuKisyuhikiatekiZandaka = 300000, s.Kisyuchoubokakaku = 200000;
         },
         859},
        {"changed method without the compressed side's book value",
         [](SISAN& s) {
             s.AssyukuKeiriKubun = 2, s.AssyukuKichougaku = 300000, s.AssyukumaeSyutokukakaku = 1300000;
             // The 700,000 from Clean() less the reserve of 300,000 stays positive, so 859 is not
             // reached and the missing book value of the compressed side shows up as 89.
             s.AssyukuKisyuhikiatekiZandaka = 300000, s.ShoukyakuHouhouHenkouKubun = 1;
         },
         89},
        {"memorandum value above the cost", [](SISAN& s) { s.ZanzonBokaInputKubun = 1, s.ZanzonBoka = 1000001; }, 82},
        {"residual value above the cost", [](SISAN& s) { s.ZanzonInputKubun = 1, s.ZanzonInputKingaku = 1000001; }, 6},
        {"depreciable limit above the cost",
         [](SISAN& s) { s.ShoukyakukanouInputKubun = 1, s.ShoukyakukanouInputKingaku = 1000001; }, 7},
        {"depreciable limit above the residual value",
         [](SISAN& s) { s.ShoukyakukanouInputKubun = 1, s.ShoukyakukanouKingaku = 60000, s.ZanzonKingaku = 50000; },
         30},
        {"residual ratio under the limit ratio", [](SISAN& s) { s.ZanzonInputRitu = 5, s.ShoukyakukanouInputRitu = 10; },
         26},
        {"more entered months than the year has",
         [](SISAN& s) { s.ShoukyakuTukisuuInputKubun = 1, s.ShoukyakuTukisuuInput = 13; }, 35},
        {"more entered months than the lease has",
         [](SISAN& s) {
             s.ShoukyakuHouhou = 5, s.TaiyouNennsuu = 24;
             // 25 months exceed the year as well as the 24 months of the lease, yet the answer is
             // 10 and not 35: the lease length decides under method 5.
             s.ShoukyakuTukisuuInputKubun = 1, s.ShoukyakuTukisuuInput = 25;
         },
         10},
        {"more entered months than the amortisation has",
         [](SISAN& s) {
             s.ShoukyakuHouhou = 3, s.TaiyouNennsuu = 24;
             s.ShoukyakuTukisuuInputKubun = 1, s.ShoukyakuTukisuuInput = 25;
         },
         9},
        {"implementation rate above 200%", [](SISAN& s) { s.ShoukyakuJishiritu = 201; }, 801},
        {"negative implementation rate", [](SISAN& s) { s.ShoukyakuJishiritu = -1; }, 801},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two rows move the period or set a founding date, so the year is put back before the
        // record is built; otherwise later rows would be recalculated and checked in the wrong
        // year.
        Year(20230401, 20240331);
        SISAN s = Clean();
        c.set(s);
        EXPECT_EQ(calc.ErrorCheck(&s), c.code);
    }
}

// Shoukyakukubun 2 takes the disposal rules through a second set of codes: 118 for 18, 857 for
// 807, 120 for 20 and 121 for 21.
TEST_F(CheckTest, DateErrorsOfAnAssetNotDepreciatedHaveTheirOwnCodes) {
    SISAN s = Clean();
    s.Shoukyakukubun = 2;
    s.JyokyakuKubun = 1;
    s.JyokyakuNengappi = Date(20230331);
    EXPECT_EQ(calc.ErrorCheck(&s), 118);
    s.JyokyakuNengappi = Date(20230401);
    EXPECT_EQ(calc.ErrorCheck(&s), 0);
    s.JyokyakuNengappi.month = 13;
    EXPECT_EQ(calc.ErrorCheck(&s), 857);
    // Acquired on 1 August, in service on 1 September, disposed of on 1 June.
    s.SyutokuNengappi = Date(20230801);
    s.KyouyouNengappi = Date(20230901);
    s.JyokyakuNengappi = Date(20230601);
    EXPECT_EQ(calc.ErrorCheck(&s), 120);
    // With the acquisition back on 1 May, the disposal on 1 June no longer precedes it, and the
    // service date of 1 September is the one left in conflict.
    s.SyutokuNengappi = Date(20230501);
    EXPECT_EQ(calc.ErrorCheck(&s), 121);
}

TEST_F(CheckTest, RulesThatDependOnTheKindOfBusiness) {
    // An individual's asset acquired in the period from 1998 without monthly calculation.
    Business().HojinKojinKubun = 2;
    // The kind is set before Clean(), because a recalculation for a corporation would clear the
    // business-use ratio.
    SISAN s = Clean();
    s.SyutokuNengappi = s.KyouyouNengappi = Date(20230501);
    s.CyutoKeisanKubun = 0;
    EXPECT_EQ(calc.ErrorCheck(&s), 811);

    // The business-use ratio is an individual's only.
    const struct {
        // A zero denominator and an empty pair both give 802, 5/3 is more than the whole and gives
        // 803, and 3/3 is still allowed.
        const char *bunsi, *bunbo;
        int32_t code;
    } ratios[] = {{"3", "0", 802}, {"5", "3", 803}, {"", "", 802}, {"2", "3", 0}, {"3", "3", 0}};
    for (const auto& r : ratios) {
        SCOPED_TRACE(::testing::Message() << r.bunsi << "/" << r.bunbo);
        SISAN t = Clean();
        t.JigyouSenyouWariaiBunsi = r.bunsi;
        t.JigyouSenyouWariaiBunbo = r.bunbo;
        EXPECT_EQ(calc.ErrorCheck(&t), r.code);
        Business().HojinKojinKubun = 1;
        EXPECT_EQ(calc.ErrorCheck(&t), 0);
        Business().HojinKojinKubun = 2;
    }
}

// CheckAssyuku returns its code and, for a limit above the residual value, writes into side which
// set of amounts failed: "0" for the _Asyuku fields, "1" for the plain ones.
TEST_F(CheckTest, CompressedEntryCodesBeforeTheMapping) {
    SISAN s = Clean();
    std::string side;
    s.AssyukuKeiriKubun = 3;
    s.AssyukumaeSyutokukakaku = 1300000;
    EXPECT_EQ(calc.CheckAssyuku(&s, side), 8);
    // A direct reduction is checked against the cost only.
    s.AssyukuKeiriKubun = 1;
    s.AssyukuKichougaku = 300000;
    s.ZanzonInputRitu = 0;
    // A limit ratio above the residual ratio gives 26 in ErrorCheck; for kind 1 it has no effect
    // here, although 50 stands against 0.
    s.ShoukyakukanouInputRitu = 50;
    EXPECT_EQ(calc.CheckAssyuku(&s, side), 0);
    // A limit above the residual value names its side.
    s.AssyukuKeiriKubun = 2;
    s.AssyukuKisyuhikiatekiZandaka = 300000;
    s.ShoukyakukanouInputRitu = 0;
    s.ShoukyakukanouKingaku_Asyuku = 70000;
    s.ZanzonKingaku_Asyuku = 65000;
    EXPECT_EQ(calc.CheckAssyuku(&s, side), 26);
    EXPECT_EQ(side, "0");
    s.ShoukyakukanouKingaku_Asyuku = 0;
    s.ShoukyakukanouKingaku = 70000;
    s.ZanzonKingaku = 65000;
    EXPECT_EQ(calc.CheckAssyuku(&s, side), 26);
    EXPECT_EQ(side, "1");
    s.AssyukuKeiriKubun = 4;
    // Kind 4 raises an exception and returns no code, so a caller of CheckAssyuku has to be ready
    // for both.
    EXPECT_EQ(Caught([&] { calc.CheckAssyuku(&s, side); }).GetMessage(), "圧縮記帳の区分が不正です。");
}

TEST_F(CheckTest, TotalCodesOfTheRecalculatedAmounts) {
    // Entries go one yen past their limit: 1,000,000 is the cost, 700,000 the opening value,
    // 300,000 what was depreciated before, and 600,000 what remains after this year's 100,000.
    const struct {
        const char* name;
        std::function<void(SISAN&)> set;
        int32_t code;
    } cases[] = {
        {"earlier write-downs above the cost", [](SISAN& s) { s.HyoukasonZenkiRuikei = 1000001; }, 40},
        {"opening value above the cost", [](SISAN& s) { s.Kisyuchoubokakaku = 1000001; }, 41},
        {"opening value and write-downs above the cost", [](SISAN& s) { s.HyoukasonZenkiRuikei = 300001; }, 42},
        {"opening excess above what was depreciated", [](SISAN& s) { s.KisyuShoukyakuKafusoku = 300001; }, 43},
        {"write-down of the period above the opening value", [](SISAN& s) { s.HyoukasonTouki = 700001; }, 45},
        {"arbitrary amount above the opening value", [](SISAN& s) { s.NinniShoukyakuInput = 700001; }, 47},
        {"increase depreciation above what is left",
         [](SISAN& s) { s.ZoukaJissiKubun = 1, s.ZoukaInputKubun = 1, s.ZoukaInput = 600001; }, 49},
        {"special depreciation above what is left", [](SISAN& s) { s.TokubetuKubun = 1, s.TokubetuInput = 600001; }, 51},
        {"extra depreciation above what is left", [](SISAN& s) { s.TokubetuKubun = 2, s.TokubetuInput = 600001; }, 53},
        {"in-place value above the opening value", [](SISAN& s) { s.YuushiShobunkagaku = 700001; }, 61},
        {"entered depreciation above the book value", [](SISAN& s) { s.ToukishoukyakugakuInput = 700001; }, 67},
        {"obligation's book value below zero",
         [](SISAN& s) { s.JyokyosaimuKeijyouFlag = 1, s.JyokyosaimuKimatuChouboKagaku = -1; }, 98},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SISAN s = Clean();
        c.set(s);
        // Write-downs of 1,000,001 also push their sum with the opening value past the cost, yet
        // that row expects 40, so the single amount takes precedence over the sum (42).
        EXPECT_EQ(calc.TotalCheck(&s), c.code);
    }

    // A negative excess carried in cannot exceed the cost itself.
    SISAN k = Clean();
    k.KisyuShoukyakuKafusoku = -1;
    k.KaiteiSyutokugaku = -1000001;
    EXPECT_EQ(calc.TotalCheck(&k), 44);
    // Disposed of in place before the period at more than the cost.
    SISAN p = Clean();
    // In the table above, an in-place value over the opening 700,000 gave 61. With the disposal
    // dated 1 January 2022 the cost is the limit and the code is 62.
    p.YuushiUmn = 1, p.YuushiJyokyaku = Date(20220101), p.YuushiShobunkagaku = 1000001;
    EXPECT_EQ(calc.TotalCheck(&p), 62);

    // An asset new to the period is measured against its cost.
    SISAN n = Asset(20230501, 1000000, 2, 10);
    calc.CalcAll(&n);
    EXPECT_EQ(calc.TotalCheck(&n), 0);
    // May to March is 11 months: 1,000,000 x 0.100 x 11 / 12 = 91,666 depreciated.
    n.ZoukaInput = 908334;
    EXPECT_EQ(calc.TotalCheck(&n), 0);
    n.ZoukaInput = 908335;
    EXPECT_EQ(calc.TotalCheck(&n), 50);
    // n is copied for the rows below; an increase left at 908,335 would already be an error of its
    // own and could hide the codes they expect.
    n.ZoukaInput = 0;
    // For the new asset the codes are one above those of the carried asset, such as 46 for 45 and
    // 52 for 51; the entered depreciation keeps 67.
    const struct {
        const char* name;
        std::function<void(SISAN&)> set;
        int32_t code;
    } fresh[] = {
        {"write-down above the cost", [](SISAN& s) { s.HyoukasonTouki = 1000001; }, 46},
        {"arbitrary amount above the cost", [](SISAN& s) { s.NinniShoukyakuInput = 1000001; }, 48},
        {"in-place value above the cost", [](SISAN& s) { s.YuushiShobunkagaku = 1000001; }, 62},
        {"entered depreciation above the cost", [](SISAN& s) { s.ToukishoukyakugakuInput = 1000001; }, 67},
        {"special depreciation above what is left", [](SISAN& s) { s.TokubetuKubun = 1, s.TokubetuInput = 908335; }, 52},
        {"extra depreciation above what is left", [](SISAN& s) { s.TokubetuKubun = 2, s.TokubetuInput = 908335; }, 54},
        {"marked as disposed in an earlier period", [](SISAN& s) { s.ZenkiJyokyakuKubun = 1; }, 74},
    };
    for (const auto& c : fresh) {
        SCOPED_TRACE(c.name);
        SISAN t = n;
        c.set(t);
        EXPECT_EQ(calc.TotalCheck(&t), c.code);
    }
}

TEST_F(CheckTest, TotalCodesOfAnAssetBroughtInWithItsBookValue) {
    // In service from 1 July at an entered 600,000: 0.2 x 600,000 x 9 / 12 = 90,000, so
    // 510,000 is what increase, special and extra depreciation may take.
    const struct {
        int32_t hojinKojin;
        int32_t zouka, tokubetu, warimasi;
    } cases[] = {{1, 90, 91, 92}, {2, 93, 94, 95}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hojinKojin);
        Business().HojinKojinKubun = c.hojinKojin;
        // Method 1 applies the rate 0.2 to the opening value. The asset was acquired in 2018 but
        // enters service in this period, so it starts from the 600,000 entered below, not from the
        // cost.
        SISAN s = Asset(20180701, 1000000, 1, 10);
        s.KyouyouNengappi = Date(20230701);
        s.KisyuchoubokakakuInputKubun = 1;
        s.Kisyuchoubokakaku = 600000;
        s.JigyouSenyouWariaiBunsi = s.JigyouSenyouWariaiBunbo = "1";
        calc.CalcAll(&s);
        // The limit of 510,000 rests on this amount, so ASSERT stops the test here when it is off
        // and spares misleading failures further down.
        ASSERT_EQ(s.SansyutuShoukyakugaku, 90000);
        s.ZoukaJissiKubun = 1;
        s.ZoukaInputKubun = 1;
        s.ZoukaInput = 510000;
        EXPECT_EQ(calc.TotalCheck(&s), 0);
        s.ZoukaInput = 510001;
        EXPECT_EQ(calc.TotalCheck(&s), c.zouka);
        // The increase is cleared so that its own excess does not answer in place of the special
        // depreciation.
        s.ZoukaInput = 0;
        s.TokubetuKubun = 1;
        s.TokubetuInput = 510001;
        EXPECT_EQ(calc.TotalCheck(&s), c.tokubetu);
        s.TokubetuKubun = 2;
        EXPECT_EQ(calc.TotalCheck(&s), c.warimasi);
    }
}

TEST_F(CheckTest, ExpenseSharesMustMakeTheWhole) {
    const struct {
        // Three pairs of numerator and denominator, kept as text. An empty numerator adds nothing:
        // 0.29 + 0.71 with an empty third share still makes 1, while 50 + 30 + 30 of 100 makes 1.1
        // and fails.
        const char *n1, *d1, *n2, *d2, *n3, *d3;
        // 1 says that the shares add up to the whole, the reverse of ErrorCheck and TotalCheck,
        // where 0 is the pass.
        int32_t whole;
    } cases[] = {
        {"1", "3", "1", "3", "1", "3", 1},
        {"50", "100", "30", "100", "30", "100", 0},
        {"1", "2", "1", "4", "1", "4", 1},
        {"0.29", "1", "0.71", "1", "", "1", 1},
        // A number too large for any share is none.
        {"1e999", "1", "", "1", "", "1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.n1 << "/" << c.d1 << " " << c.n2 << "/" << c.d2);
        SISAN s = Asset(20200401, 1000000, 2, 10);
        s.HanbaikanrihiBunsi = c.n1;
        s.HanbaikanrihiBunbo = c.d1;
        s.SeizougenkaBunsi = c.n2;
        s.SeizougenkaBunbo = c.d2;
        s.EigyougaihiyouBunsi = c.n3;
        s.EigyougaihiyouBunbo = c.d3;
        EXPECT_EQ(calc.CheckKeihiAnbun(&s), c.whole);
        // The apportionment on its own follows the same rule.
        KEIHIANBUN a{c.n1, c.d1, c.n2, c.d2, c.n3, c.d3};
        EXPECT_EQ(calc.CheckKeihiAnbun(&a), c.whole);
    }
    // The casts choose between the two overloads, as a bare nullptr fits both. A null pointer
    // raises an exception that names the type; it is not reported as shares that fail to add up.
    EXPECT_EQ(Caught([&] { calc.CheckKeihiAnbun(static_cast<SISAN*>(nullptr)); }).GetMessage(),
              "SISANDATA POINTER NULL");
    EXPECT_EQ(Caught([&] { calc.CheckKeihiAnbun(static_cast<KEIHIANBUN*>(nullptr)); }).GetMessage(),
              "KEIHIANBUN POINTER NULL");
}

}  // namespace
}  // namespace sisantest
}  // namespace wq
