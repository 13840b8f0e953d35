// The load's recalculation of the fixed assets on one thread and on several: the same
// figures, progress told on the calling thread, and the same error from the same asset.
#include "dataset/DataSetRecalc.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "calc/CSisanCalc.h"
#include "calc/LaterJyokyaku.h"
#include "export/testing/ExportFixture.h"
#include "model/SISANLINE.h"

namespace wq {
namespace {

class DataSetRecalcTest : public testing::ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        SISANSYURUI* kigu = Type("01", "器具備品");
        // Straight line and declining balance, bought before and within the year, some
        // disposed of, some with an opening book value entered.
        for (int32_t i = 0; i < 50; ++i) {
            SISAN& s = PlainAsset("A" + std::to_string(100 + i), kigu, i % 3 == 0 ? 20190301 + i % 7 : 20120401 + i);
            if (i % 2 == 1) {
                s.ShoukyakuHouhou = 1;
                s.Shoukyakuritu = 200;
                s.KeikasotiKubun = 1;
                s.Keikasoti = 2;
            }
            s.Kisyuchoubokakaku = 50000 + 1000 * i;
            if (i % 5 == 0) s.KisyuchoubokakakuInputKubun = 1;
            if (i % 7 == 0) {
                s.JyokyakuKubun = 1;
                s.JyokyakuNengappi = Date(20190815);
                s.JyokyakuKeisanhouhou = 2;
            }
            s.TaiyouNennsuu = 2 + i % 30;
        }
        for (int32_t i = 0; i < Count(); ++i) loaded.push_back(Record(i));
    }

    int32_t Count() { return data.GetSisan()->GetDataCount(); }
    SISAN& Record(int32_t i) { return *data.GetSisan()->GetDataFromIndex(i); }
    void Reload() {
        for (int32_t i = 0; i < Count(); ++i) Record(i) = loaded[static_cast<size_t>(i)];
    }

    // The message and trace of the recalculation's error; empty without one.
    std::vector<std::string> Recalculate(const char* threads, const DataSetRecalc::Progress& progress = {}) {
        testing::ZVScopedEnv env("WQ_THREADS", threads);
        DataSetRecalc recalc(data);
        try {
            recalc.CalcSisan(progress);
        } catch (CWQException& e) {
            std::vector<std::string> stop{e.GetMessage()};
            for (int32_t i = 0; i < e.GetTraceCount(); ++i) stop.push_back(e.GetTrace(i).className + "::" + e.GetTrace(i).function);
            return stop;
        }
        return {};
    }

    std::vector<SISAN> loaded;
};

// Every field a statement line keeps, compared exactly.
void ExpectSameFigures(const SISAN& expected, const SISAN& actual) {
    const SISANLINE a(expected), b(actual);
#define WQ_EXPECT_SAME(name) EXPECT_TRUE(a.name == b.name) << expected.SisanCode << " " #name;
    WQ_SISANLINE_FIELDS(WQ_EXPECT_SAME)
#undef WQ_EXPECT_SAME
    EXPECT_EQ(expected.Getugaku.Nengaku, actual.Getugaku.Nengaku) << expected.SisanCode;
    for (size_t m = 0; m < 12; ++m) EXPECT_EQ(expected.Getugaku.Getugaku[m], actual.Getugaku.Getugaku[m]) << expected.SisanCode;
}

TEST_F(DataSetRecalcTest, SeveralThreadsGiveTheFiguresOfOne) {
    ASSERT_TRUE(Recalculate("1").empty());
    std::vector<SISAN> serial;
    for (int32_t i = 0; i < Count(); ++i) serial.push_back(Record(i));
    // The figures moved: the comparison below is not of untouched records.
    int32_t moved = 0;
    for (int32_t i = 0; i < Count(); ++i) moved += serial[static_cast<size_t>(i)].Kimatuchoubokakaku != 0 ? 1 : 0;
    EXPECT_GT(moved, 30);
    for (const char* threads : {"2", "4", "8"}) {
        SCOPED_TRACE(threads);
        Reload();
        ASSERT_TRUE(Recalculate(threads).empty());
        for (int32_t i = 0; i < Count(); ++i) ExpectSameFigures(serial[static_cast<size_t>(i)], Record(i));
    }
}

TEST_F(DataSetRecalcTest, ProgressIsToldOnTheCallingThreadUpToEveryAsset) {
    for (const char* threads : {"1", "4"}) {
        SCOPED_TRACE(threads);
        Reload();
        const std::thread::id caller = std::this_thread::get_id();
        std::vector<int32_t> told;
        ASSERT_TRUE(Recalculate(threads, [&](int32_t done) {
                        EXPECT_EQ(std::this_thread::get_id(), caller);
                        told.push_back(done);
                    }).empty());
        ASSERT_FALSE(told.empty());
        for (size_t i = 1; i < told.size(); ++i) EXPECT_LT(told[i - 1], told[i]);
        EXPECT_EQ(told.back(), Count());
    }
}

// Two assets in the middle fail on different threads; the error is the first one's, as
// the one-thread loop raises it.
TEST_F(DataSetRecalcTest, SeveralThreadsStopWithTheErrorOneThreadStopsWith) {
    loaded[21].ShoukyakuHouhou = 77;
    loaded[38].JyokyakuKubun = 1;
    loaded[38].JyokyakuNengappi = Date(20190815);
    loaded[38].JyokyakuKeisanhouhou = 9;
    Reload();
    const std::vector<std::string> serial = Recalculate("1");
    ASSERT_GE(serial.size(), 2u);
    // The error names the asset it stopped at.
    EXPECT_EQ(serial[0], "償却方法のデータ区分が不正です。\nテーブル[WqSisan]　資産コード[A121]　名称[資産A121]");
    for (const char* threads : {"2", "4", "8"}) {
        SCOPED_TRACE(threads);
        Reload();
        EXPECT_EQ(Recalculate(threads), serial);
    }
}

// The load's recalculation of single assets against figures worked by hand; the year is
// 2019 (calendar), the declaration year 2020 with its window 2 January 2019 to 1 January
// 2020.
class DataSetRecalcFiguresTest : public testing::ExportFixture {
protected:
    void Recalculate() {
        testing::ZVScopedEnv env("WQ_THREADS", "1");
        DataSetRecalc(data).CalcSisan({});
    }

    // A calculator on the year as of its last day, as the load sets its own.
    void SetUpAsTheLoad(CSisanCalc& calc) {
        calc.SetData(&data);
        const KANYOSAKI& k = Business();
        calc.SetJigyounendoData(k.JigyonendoFrom, k.JigyonendoTo, k.SeturituYMD, k.CyuukannYMD);
        calc.SetKeisanSiteibi(k.JigyonendoTo.ymd, 2, 1);
    }

    // A machine of region 002, declared as kind 2, straight line over 5 years.
    SISAN& Declared(const std::string& code, int32_t syutoku, double cost) {
        SISAN& s = PlainAsset(code, Type("02", "機械装置"), syutoku);
        s.TaiyouNennsuu = 5;
        s.TaiyouNennsuuCihouzei = 5;
        s.KaiteiSyutokugaku = cost;
        s.Kisyuchoubokakaku = cost;
        s.ShoukyakuSisanSyurui = 2;
        s.TiikiCode = "002";
        s.TiikiZenkaiCode = "001";
        return s;
    }
};

// Cost 1,002, life 5 (first-year rate 815, later-year 631), bought 15 May 2018: the 2019
// declaration showed 815 x 1,002 / 1000 = 816.63 as 816, and 2020 values that whole yen:
// 631 x 816 / 1000 = 514.896 -> 514. Before, it multiplied the uncut 816.63 into 515.
TEST_F(DataSetRecalcFiguresTest, EachDeclarationIsValuedFromTheWholeYenOfTheOneBefore) {
    Declared("V1", 20180515, 1002);
    Recalculate();
    const SISAN& s = *data.GetSisan()->GetDataFromIndex(0);
    EXPECT_EQ(s.ZenHyoukaKingaku, 816);
    EXPECT_EQ(s.ToukiHyoukaKingaku, 514);
    EXPECT_EQ(s.HyoukaZanzonritu, 631);
}

// Moved from region 001 to 002 and sold on 30 September 2019: region 001 held it on
// 1 January 2019, the last assessment date it stood on, and declares the decrease; 002
// never held it on one and declares nothing.
TEST_F(DataSetRecalcFiguresTest, AMovedAssetSoldInTheYearIsTheFormerRegionsDecrease) {
    SISAN& moved = Declared("M1", 20160515, 1000000);
    moved.IdouUmu = 1;
    moved.JyokyakuKubun = 1;
    moved.JyokyakuNengappi = Date(20190930);
    moved.JyokyakuKeisanhouhou = 2;
    Recalculate();
    SISAN s = *data.GetSisan()->GetDataFromIndex(0);
    CSisanCalc calc;
    SetUpAsTheLoad(calc);
    EXPECT_EQ(calc.GetSikokubunrui(&s, "001"), 2);
    EXPECT_EQ(calc.GetSikokubunrui(&s, "002"), 0);
    EXPECT_EQ(s.ToukiHyoukaKingaku, 0);
}

// Disposed of in place on 11 August 2020, after the year: held all of 2019, exactly as if
// sold that day. Cost 100,000, straight line 10 years (0.100), opening 60,000: 10,000 for
// twelve months, closing 50,000; the disposal in place is the record's again afterwards.
// Before, the record check refused it and the year booked nothing.
TEST_F(DataSetRecalcFiguresTest, AnAssetDisposedOfInPlaceAfterTheYearIsHeldAllYear) {
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "sold");
        data.GetSisan()->ClearData();
        SISAN& a = PlainAsset("Y1", Type("01", "器具備品"), 20150401);
        a.Kisyuchoubokakaku = 60000;
        a.ShoukyakuTukisuu = 0;
        a.FutuuShoukyakuhi = 0;
        a.ToukiShoukyakugaku = 0;
        if (inPlace) {
            a.YuushiUmn = 1;
            a.YuushiJyokyaku = Date(20200811);
            a.YuushiKeisanhouhou = 2;
        } else {
            a.JyokyakuKubun = 1;
            a.JyokyakuNengappi = Date(20200811);
            a.JyokyakuKeisanhouhou = 2;
        }
        Recalculate();
        const SISAN& s = *data.GetSisan()->GetDataFromIndex(0);
        EXPECT_EQ(s.ShoukyakuTukisuu, 12);
        EXPECT_EQ(s.ToukiShoukyakugaku, 10000);
        EXPECT_EQ(s.Kimatuchoubokakaku, 50000);
        EXPECT_EQ(inPlace ? s.YuushiUmn : s.JyokyakuKubun, 1);
        EXPECT_EQ((inPlace ? s.YuushiJyokyaku : s.JyokyakuNengappi).ymd, 20200811);
        SISAN checked = s;
        CSisanCalc calc;
        SetUpAsTheLoad(calc);
        const LaterJyokyaku later = LaterJyokyaku::TakeOut(calc, checked);
        EXPECT_TRUE(later.Taken());
        EXPECT_EQ(calc.RecordCheck(&checked), 0);
    }
}

}  // namespace
}  // namespace wq
