// The recalculation of one fixed asset as a whole: the records it turns away, what it
// writes for the rest, the totals with impairment losses, the calculation date, repeated
// runs and the errors that stop it.
#include <vector>

#include "calc/CSisanCalc_TestBase.h"

namespace wq {
namespace sisantest {
namespace {

class CalcAllTest : public SisanCalcTest {
protected:
    // Results the engine writes, set to values no calculation gives.
    static void MarkResults(SISAN& s) {
        s.ToukiShoukyakugaku = -11;
        s.Kimatuchoubokakaku = -12;
        s.ShoukyakuRuikeiGaku = -13;
        s.Shoukyakuritu = -14;
        s.ChouboSyutokukakaku = -15;
        s.JyosaiGetugaku.Nengaku = -16;
    }

    static std::vector<double> Results(const SISAN& s) {
        return {s.AssyukumaeSyutokukakaku,
                s.ChouboSyutokukakaku,
                s.AssyukuKimatuhikiatekiZandaka,
                s.KisyuchoubokakakuTouki,
                s.ChouseimaeShoukyakugaku,
                s.ShoukyakuHosyougaku,
                s.KaiteiSyutokuKagaku,
                s.KaiteiSyutokuKagakuZeimu,
                s.KaiteiSyutokuKagaku_Asyuku,
                s.Sashihikikagaku5Per,
                s.ShoukyakukanouKingaku,
                s.ZanzonBokaKingaku,
                s.ZanzonKingaku,
                static_cast<double>(s.Shoukyakuritu),
                static_cast<double>(s.Shoukyakuritu_Asyuku),
                static_cast<double>(s.KeisanTaiyouNennsuu),
                static_cast<double>(s.ShoukyakuTukisuu),
                static_cast<double>(s.ShoukyakuTukisuuZeimu),
                s.KeisanKisogaku,
                s.KeisanKisogaku_Asyuku,
                s.KeisanKisogakuKaikei,
                s.SansyutuShoukyakugaku,
                s.SansyutuShoukyakugakuZeimu,
                s.FutuuShoukyakuhi,
                s.ShoukyakuGendogaku,
                s.ShoukyakuGendogakuKaikei,
                s.ToukiShoukyakuGendoGaku,
                s.ToukiShoukyakugaku,
                s.KimatuShoukyakuKafusoku,
                s.Kimatuchoubokakaku,
                s.ToukiZoukaGaku,
                s.ToukiGenshouGaku,
                s.ShoukyakuRuikeiGaku,
                s.SinkokuSyutokukakaku,
                s.ToukiShoukyakuGensonGaku,
                s.ShoukyakuGensonRuikeiGaku};
    }
};

TEST_F(CalcAllTest, RecordsWithoutATypeOrAValidStatusComeBackUnchanged) {
    SISAN untyped = Asset(20200401, 1000000, 1, 10);
    untyped.SisanSyuruiRecord = nullptr;
    MarkResults(untyped);
    calc.CalcAll(&untyped);

    // In place before the period and disposed in an earlier one: 20000 + 2000 + 20.
    SISAN gone = Asset(20200401, 1000000, 1, 10);
    gone.YuushiUmn = 1;
    gone.YuushiJyokyaku = Date(20220501);
    gone.JyokyakuKubun = 1;
    gone.ZenkiJyokyakuKubun = 1;
    ASSERT_EQ(calc.DataKubun(&gone, 0), 22020);
    MarkResults(gone);
    calc.CalcAll(&gone);

    for (const SISAN* s : {&untyped, &gone}) {
        EXPECT_EQ(s->ToukiShoukyakugaku, -11);
        EXPECT_EQ(s->Kimatuchoubokakaku, -12);
        EXPECT_EQ(s->ShoukyakuRuikeiGaku, -13);
        EXPECT_EQ(s->Shoukyakuritu, -14);
        EXPECT_EQ(s->ChouboSyutokukakaku, -15);
        EXPECT_EQ(s->JyosaiGetugaku.Nengaku, -16);
    }
}

TEST_F(CalcAllTest, ARecordWithoutStatusIsStillCalculated) {
    // Not yet in service: no status, no depreciation, and the cost stays on the books.
    SISAN s = Asset(20230601, 1000000, 1, 10);
    s.KyouyouNengappi = YMDDATA{};
    MarkResults(s);
    calc.CalcAll(&s);
    EXPECT_EQ(s.KyouyouNengappi.ymd, CSisanCalc::kNotYetYMD);
    EXPECT_EQ(calc.DataKubun(&s, 0), 0);
    EXPECT_EQ(s.ChouboSyutokukakaku, 1000000);
    EXPECT_EQ(s.ToukiShoukyakugaku, 0);
    EXPECT_EQ(s.Kimatuchoubokakaku, 1000000);
    EXPECT_EQ(s.ShoukyakuRuikeiGaku, 0);
    EXPECT_EQ(s.JyosaiGetugaku.Nengaku, 0);
}

TEST_F(CalcAllTest, AnOpeningValueEnteredForAnAssetNewToThePeriodIsTakenOver) {
    // Brought in during the period at a book value of 600,000 (200% declining balance,
    // life 10, since July: 9 months): 0.2 x 600,000 x 9 / 12 = 90,000.
    SISAN s = Asset(20180701, 1000000, 1, 10);
    s.KyouyouNengappi = Date(20230701);
    s.KisyuchoubokakakuInputKubun = 1;
    s.Kisyuchoubokakaku = 600000;
    calc.CalcAll(&s);
    EXPECT_EQ(s.KisyuchoubokakakuTouki, 600000);
    EXPECT_EQ(s.ToukiShoukyakugaku, 90000);
    EXPECT_EQ(s.Kimatuchoubokakaku, 510000);
    EXPECT_EQ(s.ToukiZoukaGaku, 600000);

    // The same entry on an asset in service before the period is an ordinary opening value.
    SISAN old = Asset(20180701, 1000000, 1, 10);
    old.KisyuchoubokakakuInputKubun = 1;
    old.Kisyuchoubokakaku = 600000;
    calc.CalcAll(&old);
    EXPECT_EQ(old.KisyuchoubokakakuTouki, 0);
    EXPECT_EQ(old.ToukiShoukyakugaku, 120000);
}

TEST_F(CalcAllTest, TotalsAddTheImpairmentLossesThatApply) {
    SISAN now = Asset(20200401, 1000000, 2, 10);
    now.Kisyuchoubokakaku = 700000;
    now.GensonToukiFlag = 1;
    now.GensonTNengappi = Date(20231001);
    now.GensonTSonsitu = 30000;
    now.GensonKanendoFlag = 1;
    now.GensonKNengappi = Date(20220331);
    now.GensonKSonsituRui = 20000;
    calc.CalcAll(&now);
    ASSERT_EQ(calc.IsToukiGenson(&now), 1);
    EXPECT_EQ(now.GensonSonsituGaku, 50000);
    EXPECT_EQ(now.ToukiShoukyakuGensonGaku, now.ToukiShoukyakugaku + 30000);
    EXPECT_EQ(now.ShoukyakuGensonRuikeiGaku, now.ShoukyakuRuikeiGaku + 50000);

    // Impaired only in an earlier period: the year's depreciation stands alone.
    SISAN before = Asset(20200401, 1000000, 2, 10);
    before.Kisyuchoubokakaku = 700000;
    before.GensonKanendoFlag = 1;
    before.GensonKNengappi = Date(20220331);
    before.GensonKSonsituRui = 20000;
    calc.CalcAll(&before);
    EXPECT_EQ(before.GensonSonsituGaku, 20000);
    EXPECT_EQ(before.ToukiShoukyakuGensonGaku, before.ToukiShoukyakugaku);
    EXPECT_EQ(before.ShoukyakuGensonRuikeiGaku, before.ShoukyakuRuikeiGaku + 20000);
}

TEST_F(CalcAllTest, WithoutARetirementObligationItsMonthlyBlockIsZero) {
    SISAN s = Asset(20200401, 1000000, 2, 10);
    s.Kisyuchoubokakaku = 700000;
    for (double& m : s.JyosaiGetugaku.Getugaku) m = 5;
    s.JyosaiGetugaku.HasuuZan = 7;
    calc.CalcAll(&s);
    for (double m : s.JyosaiGetugaku.Getugaku) EXPECT_EQ(m, 0);
    EXPECT_EQ(s.JyosaiGetugaku.HasuuZan, 0);
    EXPECT_EQ(s.GetugakuKeisanchuu, 0);

    // With one, its useful life follows the asset's unless entered.
    s.JyokyosaimuKeijyouFlag = 1;
    s.JyokyosaimuKeijyouNengappi = Date(20200401);
    s.JyokyosaimuKimatuTyouseigaku = 1234;
    calc.CalcAll(&s);
    EXPECT_EQ(s.JyokyosaimuTaiyouNennsuu, 10);
    EXPECT_EQ(s.JyokyosaimuTyouseigakuKeisan, 1234);
}

TEST_F(CalcAllTest, ANewCalculationDateTakesEffectForTheNextRecord) {
    // Straight line 0.100 on 1,000,000: the months from the period start to the date.
    SISAN s = Asset(20200401, 1000000, 2, 10);
    s.Kisyuchoubokakaku = 700000;
    calc.SetKeisanSiteibi(20230930, 2, 1);
    calc.CalcAll(&s);
    EXPECT_EQ(s.ShoukyakuTukisuu, 6);
    EXPECT_EQ(s.ToukiShoukyakugaku, 50000);
    calc.SetKeisanSiteibi(20231231, 2, 1);
    calc.CalcAll(&s);
    EXPECT_EQ(s.ShoukyakuTukisuu, 9);
    EXPECT_EQ(s.ToukiShoukyakugaku, 75000);
}

TEST_F(CalcAllTest, RepeatedRunsGiveTheSameResults) {
    std::vector<SISAN> assets;
    assets.push_back(Asset(20230715, 1234567, 1, 7));  // new, part of the year
    assets.push_back(Asset(20150401, 800000, 1, 8));    // 250%, near its guarantee amount
    assets.back().Kisyuchoubokakaku = 190000;
    assets.push_back(Asset(20050401, 1000000, 1, 5));   // old system, at its 5% amount
    assets.back().Kisyuchoubokakaku = 50000;
    assets.back().ZanzonInputRitu = 10;
    assets.push_back(Asset(20210401, 900000, 2, 6));    // sold in the period
    assets.back().Kisyuchoubokakaku = 600000;
    assets.back().JyokyakuKubun = 1;
    assets.back().JyokyakuNengappi = Date(20230915);
    assets.push_back(Asset(20220401, 1000000, 1, 10));  // reserve-method compressed entry
    assets.back().AssyukuKeiriKubun = 2;
    assets.back().AssyukuKichougaku = 300000;
    assets.back().AssyukuKisyuhikiatekiZandaka = 300000;
    assets.back().AssyukuTorikuzushigaku = 60000;
    assets.back().Kisyuchoubokakaku = 1040000;
    for (SISAN& s : assets) {
        SCOPED_TRACE(s.KaiteiSyutokugaku);
        calc.CalcAll(&s);
        const std::vector<double> first = Results(s);
        calc.CalcAll(&s);
        EXPECT_EQ(Results(s), first);
        calc.CalcAll(&s);
        EXPECT_EQ(Results(s), first);
    }
}

TEST_F(CalcAllTest, AFailingStepStopsTheRecordWithItsTrace) {
    SISAN s = Asset(20200401, 1000000, 1, 10);
    s.AssyukuKeiriKubun = 4;
    CWQException e = Caught([&] { calc.CalcAll(&s); });
    EXPECT_EQ(e.GetMessage(), "圧縮記帳の区分が不正です。");
    ASSERT_EQ(e.GetTraceCount(), 2);
    EXPECT_EQ(e.GetTrace(0).function, "CalcSyutokukakaku()");
    EXPECT_EQ(e.GetTrace(1).className, "CSisanCalc");
    EXPECT_EQ(e.GetTrace(1).function, "CalcAll()");

    // An unset rounding kind stops at the first amount rounded.
    Business().HasuuSyoukyaku = 0;
    SISAN t = Asset(20200401, 1000000, 1, 10);
    e = Caught([&] { calc.CalcAll(&t); });
    EXPECT_EQ(e.GetMessage().find("[ENZAN_HASUU_KUBUN]の値が不正です。\nテーブル[WqKanyosaki]　列[HasuuSyoukyaku]"), 0U)
        << e.GetMessage();
    EXPECT_EQ(e.GetTrace(e.GetTraceCount() - 1).function, "CalcAll()");
}

}  // namespace
}  // namespace sisantest
}  // namespace wq
