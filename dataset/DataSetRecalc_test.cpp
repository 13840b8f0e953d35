// The load's recalculation of the fixed assets on one thread and on several: the same
// figures, progress told on the calling thread, and the same error from the same asset.
#include "dataset/DataSetRecalc.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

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

}  // namespace
}  // namespace wq
