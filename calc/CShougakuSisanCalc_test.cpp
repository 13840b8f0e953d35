// The small-amount calculator's set-up, date checks, the amount charged this period with
// its business-use share, the expense split and the declaration's acquisition date and
// cost. The fiscal year is the calendar year 2023 of an individual.
#include "calc/CShougakuSisanCalc.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/CShougakuSisanCalc_TestBase.h"

namespace wq {
namespace {

using ShougakuAmountTest = testing::ShougakuSisanTestBase;
using testing::Caught;

TEST(ShougakuSetUpTest, CalcAllWithoutSetUpIsRefusedWithAMessage) {
    CShougakuSisanCalc calc;
    SHOUGAKUSISAN s;
    s.Syutokukakaku = 1000;
    CWQException e = Caught([&] { calc.CalcAll(&s); });
    EXPECT_EQ(e.GetMessage(), "[SetJigyounendoData()]関数が実行されていません。");
    ASSERT_GE(e.GetTraceCount(), 1);
    EXPECT_EQ(e.GetTrace(e.GetTraceCount() - 1).className, "CShougakuSisanCalc");
    EXPECT_EQ(e.GetTrace(e.GetTraceCount() - 1).function, "CalcAll()");
    EXPECT_EQ(s.ToukiShoukyakugaku, 0);
}

// An individual's item put into service on 15 May 2023: the business-use share of the
// cost, as the business rounds depreciation.
TEST_F(ShougakuAmountTest, BusinessUseShareOfAnIndividual) {
    struct Case {
        const char* bunsi;
        const char* bunbo;
        double cost;
        int32_t hasuu;
        double amount;
        double ritu;
        const char* text;
    };
    const Case cases[] = {
        // 100,001 x 80 / 100 = 80,000.8
        {"80", "100", 100001, 1, 80000, 80, "80"},
        {"80", "100", 100001, 3, 80001, 80, "80"},
        // 100,000 x 2 / 3 = 66,666.67; the percentage 66.67 is truncated
        {"2", "3", 100000, 1, 66666, 66, "66"},
        {"2", "3", 100000, 2, 66667, 66, "66"},
        // entered as a fraction: 0.5 / 1 is 50 %
        {"0.5", "1", 100000, 1, 50000, 50, "50"},
        // equal as decimals, or both empty: the whole cost
        {"100", "100.00", 100001, 1, 100001, 100, "100"},
        {"", "", 100001, 1, 100001, 0, ""},
        // no usable denominator: no ratio, nothing charged
        {"50", "", 100000, 1, 0, 0, ""},
        {"50", "0", 100000, 1, 0, 0, ""},
        {"50", "-100", 100000, 1, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bunsi << "/" << c.bunbo << " kind " << c.hasuu);
        Business().HasuuSyoukyaku = c.hasuu;
        SHOUGAKUSISAN s = Item(20230515, c.cost);
        s.JigyouSenyouWariaiBunsi = c.bunsi;
        s.JigyouSenyouWariaiBunbo = c.bunbo;
        s.JigyouSenyouWariai = 99;
        s.JigyouSenyouWariaiText = "99";
        calc.CalcAll(&s);
        EXPECT_EQ(s.ToukiShoukyakugaku, c.amount);
        EXPECT_EQ(s.JigyouSenyouWariai, c.ritu);
        EXPECT_EQ(s.JigyouSenyouWariaiText, c.text);
        EXPECT_EQ(s.JigyouSenyouWariaiBunsi, c.bunsi);
    }
}

TEST_F(ShougakuAmountTest, ARatioAbove100PercentLeavesTheRatioFieldsAsTheyWere) {
    SHOUGAKUSISAN s = Item(20230515, 100000);
    s.JigyouSenyouWariaiBunsi = "150";
    s.JigyouSenyouWariaiBunbo = "100";
    s.JigyouSenyouWariai = 30;
    s.JigyouSenyouWariaiText = "30";
    calc.CalcJigyouSenyouWariai(&s);
    EXPECT_EQ(s.JigyouSenyouWariai, 30);
    EXPECT_EQ(s.JigyouSenyouWariaiText, "30");
}

TEST_F(ShougakuAmountTest, ACorporationChargesTheWholeCostAndKeepsNoRatio) {
    Business().HojinKojinKubun = 1;
    Business().HasuuSyoukyaku = 0;  // never needed: nothing is rounded
    SHOUGAKUSISAN s = Item(20230515, 123457);
    s.JigyouSenyouWariaiBunsi = "1";
    s.JigyouSenyouWariaiBunbo = "3";
    s.JigyouSenyouWariai = 33;
    s.JigyouSenyouWariaiText = "33";
    calc.CalcAll(&s);
    EXPECT_EQ(s.ToukiShoukyakugaku, 123457);
    EXPECT_EQ(s.JigyouSenyouWariai, 0);
    EXPECT_EQ(s.JigyouSenyouWariaiText, "");
    EXPECT_EQ(s.JigyouSenyouWariaiBunsi, "");
    EXPECT_EQ(s.JigyouSenyouWariaiBunbo, "");
}

// Only an item put into service from the period start to the calculation date is
// charged, and not when it was carried in with an entered opening book value.
TEST_F(ShougakuAmountTest, ChargedOnlyInThePeriodOfFirstUse) {
    struct Case {
        int32_t kyouyou;
        int32_t keisanSiteibi;
        int32_t kisyuInput;
        int32_t kubun;
        double amount;
    };
    const Case cases[] = {
        {20221231, 20231231, 0, 16, 0},   {20230101, 20231231, 0, 17, 5000}, {20231231, 20231231, 0, 17, 5000},
        {20231001, 20230930, 0, 18, 0},   {20230930, 20230930, 0, 17, 5000}, {20230515, 20231231, 1, 17, 0},
        // empty service date: an error for a small-amount item
        {0, 20231231, 0, 0, 0},
        // put into service before it was acquired
        {20220201, 20231231, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kyouyou << " as of " << c.keisanSiteibi);
        Year(20230101, 20231231, c.keisanSiteibi);
        SHOUGAKUSISAN s = Item(20220301, 5000);
        s.KyouyouNengappi = Date(c.kyouyou);
        s.SyutokuNengappi.ymd = 20220301;
        s.KisyuchoubokakakuInputKubun = c.kisyuInput;
        EXPECT_EQ(calc.GetDataKubunKyouyou(&s), c.kubun);
        calc.CalcToukiShoukyakugaku(&s);
        EXPECT_EQ(s.ToukiShoukyakugaku, c.amount);
    }
    SHOUGAKUSISAN empty = Item(20220301, 5000);
    empty.KyouyouNengappi = YMDDATA{};
    EXPECT_EQ(calc.CheckYMDKyouyou(&empty), 33);
}

TEST_F(ShougakuAmountTest, AnUnsetRoundingKindIsRefusedOnlyWhereAShareIsRounded) {
    Business().HasuuSyoukyaku = 0;
    SHOUGAKUSISAN full = Item(20230515, 100001);
    calc.CalcToukiShoukyakugaku(&full);
    EXPECT_EQ(full.ToukiShoukyakugaku, 100001);

    SHOUGAKUSISAN share = Item(20230515, 100001);
    share.JigyouSenyouWariaiBunsi = "80";
    share.JigyouSenyouWariaiBunbo = "100";
    share.ToukiShoukyakugaku = 7;
    CWQException e = Caught([&] { calc.CalcAll(&share); });
    EXPECT_EQ(e.GetMessage().find("[ENZAN_HASUU_KUBUN]の値が不正です。\nテーブル[WqKanyosaki]　列[HasuuSyoukyaku]"), 0U)
        << e.GetMessage();
    ASSERT_EQ(e.GetTraceCount(), 2);
    EXPECT_EQ(e.GetTrace(0).function, "CalcToukiShoukyakugaku()");
    EXPECT_EQ(e.GetTrace(1).function, "CalcAll()");
    EXPECT_EQ(share.ToukiShoukyakugaku, 7);
    // The earlier step had already run.
    EXPECT_EQ(share.JigyouSenyouWariaiText, "80");
}

TEST_F(ShougakuAmountTest, ExpenseSplitGivesTheTruncatedYenToTheLargestPart) {
    struct Case {
        const char* ratios[6];
        double amount;
        double parts[3];
    };
    const Case cases[] = {
        // 5,000.5 / 2,500.25 / 2,500.25 truncated; the 1 yen left goes to the first
        {{"1", "2", "1", "4", "1", "4"}, 10001, {5001, 2500, 2500}},
        // 333.33 each; ties go to the earlier part
        {{"1", "3", "1", "3", "1", "3"}, 1000, {334, 333, 333}},
        // the largest part is the third, then the second
        {{"1", "4", "1", "4", "1", "2"}, 10001, {2500, 2500, 5001}},
        {{"1", "4", "1", "2", "1", "4"}, 10001, {2500, 5001, 2500}},
        // 0.5 / 1 is read as 50 / 100
        {{"0.5", "1", "0.25", "1", "0.25", "1"}, 10001, {5001, 2500, 2500}},
        // fractions that do not add up to one split nothing
        {{"1", "2", "1", "4", "", ""}, 10001, {0, 0, 0}},
        {{"1", "2", "1", "2", "1", "2"}, 10001, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ratios[0] << "/" << c.ratios[1] << " " << c.ratios[2] << "/"
                                          << c.ratios[3] << " " << c.ratios[4] << "/" << c.ratios[5]);
        SHOUGAKUSISAN s;
        s.HanbaikanrihiBunsi = c.ratios[0];
        s.HanbaikanrihiBunbo = c.ratios[1];
        s.SeizougenkaBunsi = c.ratios[2];
        s.SeizougenkaBunbo = c.ratios[3];
        s.EigyougaihiyouBunsi = c.ratios[4];
        s.EigyougaihiyouBunbo = c.ratios[5];
        s.ToukiShoukyakugaku = c.amount;
        s.HanbaikanrihiKingaku = 9;
        calc.CalcKeihiAnbun(&s);
        EXPECT_EQ(s.HanbaikanrihiKingaku, c.parts[0]);
        EXPECT_EQ(s.SeizougenkaKingaku, c.parts[1]);
        EXPECT_EQ(s.EigyougaihiyouKingaku, c.parts[2]);
    }
}

TEST_F(ShougakuAmountTest, DecreaseDateCheck) {
    struct Case {
        int32_t genshouKubun;
        YMDDATA genshou;
        int32_t kyouyou;
        int32_t result;
        int32_t ymd;
    };
    const Case cases[] = {
        {0, Date(20230701), 20230101, 0, 0},
        {1, Date(20230701), 20230101, 0, 20230701},
        {1, Date(20221231), 20220101, 5, 20221231},
        {1, Date(20240101), 20220101, 6, 20240101},
        // gone before it was put into service this period
        {1, Date(20230501), 20230601, 8, 20230501},
        // a month without day ends on the month's last day
        {1, YMDDATA{0, 5, 5, 9, 0}, 20230101, 0, 20230930},
        // not a date: the check says so and the number is left alone
        {1, YMDDATA{4321, 5, 5, 13, 1}, 20230101, 4, 4321},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.genshou.ymd << " kubun " << c.genshouKubun);
        SHOUGAKUSISAN s = Item(20220101, 1000);
        s.KyouyouNengappi = Date(c.kyouyou);
        s.GenshouSisanKubun = c.genshouKubun;
        s.GenshouNengappi = c.genshou;
        EXPECT_EQ(calc.CheckYMDJyokyaku(&s), c.result);
        EXPECT_EQ(s.GenshouNengappi.ymd, c.ymd);
    }
}

TEST_F(ShougakuAmountTest, AcquisitionDateCheck) {
    Year(20230101, 20231231, 0, 20230301);
    SHOUGAKUSISAN empty = Item(0, 1000);
    EXPECT_EQ(calc.CheckYMDSyutoku(&empty), 0);
    EXPECT_EQ(empty.SyutokuNengappi.ymd, 20230301);

    SHOUGAKUSISAN early = Item(20230201, 1000);
    EXPECT_EQ(calc.CheckYMDSyutoku(&early), 2);
    EXPECT_EQ(early.SyutokuNengappi.ymd, 20230201);
    early.KisyuchoubokakakuInputKubun = 1;
    EXPECT_EQ(calc.CheckYMDSyutoku(&early), 0);

    SHOUGAKUSISAN entered = Item(20230515, 1000);
    entered.SyutokuNengappiInputKubun = 1;
    entered.SyuruibetuMeisaiSyutokuNengappi = Date(20230601);
    entered.SyuruibetuMeisaiSyutokuNengappi.ymd = 0;
    EXPECT_EQ(calc.CheckYMDSyutoku(&entered), 3);
    EXPECT_EQ(entered.SyuruibetuMeisaiSyutokuNengappi.ymd, 20230601);

    SHOUGAKUSISAN bad = Item(20230515, 1000);
    bad.SyutokuNengappi.month = 13;
    bad.SyutokuNengappi.ymd = 20230515;
    EXPECT_EQ(calc.CheckYMDSyutoku(&bad), 1);
    EXPECT_EQ(bad.SyutokuNengappi.ymd, 0);
    EXPECT_EQ(calc.GetDataKubunSyutoku(&bad), 0);

    SHOUGAKUSISAN later = Item(20230515, 1000);
    EXPECT_EQ(calc.GetDataKubunSyutoku(&later), 2);
    SHOUGAKUSISAN before = Item(20221215, 1000);
    before.KisyuchoubokakakuInputKubun = 1;
    EXPECT_EQ(calc.GetDataKubunSyutoku(&before), 1);
}

TEST_F(ShougakuAmountTest, DeclarationAcquisitionDateAndCost) {
    SHOUGAKUSISAN s = Item(20230515, 30000);
    calc.CalcSyutokuNengetu(&s, "");
    calc.CalcSyutokukakakuSinkoku(&s);
    EXPECT_EQ(s.SyuruibetuMeisaiSyutokuNengappi, s.SyutokuNengappi);
    EXPECT_EQ(s.SyutokuNengetuGengou, 5);
    EXPECT_EQ(s.SyutokuNengetuYY, 5);
    EXPECT_EQ(s.SyutokuNengetuMM, 5);
    EXPECT_EQ(s.ShoukyakuSyutokugakuKeisan, 30000);

    // Entered values win where their flags say so.
    s.SyutokuNengappiInputKubun = 1;
    s.SyuruibetuMeisaiSyutokuNengappi = Date(20220401);
    s.SyuruibetuMeisaiSyutokuNengappi.ymd = 0;
    s.SyutokuNengetuInputKubun = 1;
    s.SyutokuNengetuMM = 7;
    s.ShoukyakuSyutokugakuInput = 1;
    s.ShoukyakuSyutokugaku = 25000;
    calc.CalcSyutokuNengetu(&s, "");
    calc.CalcSyutokukakakuSinkoku(&s);
    EXPECT_EQ(s.SyuruibetuMeisaiSyutokuNengappi.ymd, 20220401);
    EXPECT_EQ(s.SyutokuNengetuMM, 7);
    EXPECT_EQ(s.ShoukyakuSyutokugakuKeisan, 25000);

    // An item that is not declared shows no acquisition date, even an entered one.
    s.ShoukyakuSisanSyurui = 0;
    calc.CalcSyutokuNengetu(&s, "");
    EXPECT_EQ(s.SyuruibetuMeisaiSyutokuNengappi, YMDDATA{});
    EXPECT_EQ(s.SyutokuNengetuInputKubun, 0);
    EXPECT_EQ(s.SyutokuNengetuGengou, 0);
    EXPECT_EQ(s.SyutokuNengetuYY, 0);
    EXPECT_EQ(s.SyutokuNengetuMM, 0);
}

}  // namespace
}  // namespace wq
