// The synthetic business loaded from its SQLite file as the conversion run loads it: the
// program must take every row without a warning (a left-out or refused row would make a
// measurement of the error path), the mix must hold what it promises, and the same count
// must give the same rows.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/CWQDB.h"
#include "data/CWQKanyosaki.h"
#include "dataset/CWQData.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
#include "platform/Windows/MessageBox.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQIkkatuMeisai.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"
#include "sample/WqSample.h"
#include "sample/WqSyntheticAssets.h"

namespace wq {
namespace {

class WqSyntheticAssetsTest : public ::testing::Test {
protected:
    // Makes a synthetic business of count assets in a folder of its own and loads it.
    void Load(CWQData& data, const std::string& folder, int32_t count) {
        const auto home = home_.Dir() / folder;
        const WqSampleEnvironment env = WqMakeSyntheticEnvironment(home, count);
        ASSERT_EQ(env.dataSets.size(), 1u);
        EXPECT_EQ(env.dataSets[0].code, kSyntheticBusinessCode);
        ::setenv("TOLVE_HOME", home.c_str(), 1);
        data.CreateClass();
        data.SetShowProgress(0);
        ASSERT_EQ(data.GetDB()->SetDBInfoDefault(), 1);
        data.GetDB()->SetDataKey(env.dataSets[0].dataKey);
        data.ReadData(1);
    }

    wq::testing::ScopedRegistryHome home_;
    std::vector<std::string> boxes_;
    ScopedMessageBoxHandler handler_{[this](const std::string& text, const std::string&, uint32_t) {
        boxes_.push_back(text);
        return IDOK;
    }};
};

TEST_F(WqSyntheticAssetsTest, EveryRowLoadsWithoutAWordAndTheMixIsThere) {
    CWQData data;
    Load(data, "a", 400);
    EXPECT_TRUE(boxes_.empty()) << boxes_.front();
    EXPECT_EQ(data.GetKanyosaki()->GetData()->SisanLength, kSyntheticCodeWidth);

    CWQSisan& sisan = *data.GetSisan();
    ASSERT_EQ(sisan.GetDataCount(), 400);
    std::set<std::string> types;
    std::set<int32_t> methods;
    int32_t disposed = 0, oldRules = 0, thisYear = 0, partUse = 0;
    for (int32_t i = 0; i < sisan.GetDataCount(); ++i) {
        const SISAN& s = *sisan.GetDataFromIndex(i);
        SCOPED_TRACE(s.SisanCode);
        ASSERT_NE(s.SisanSyuruiRecord, nullptr);
        types.insert(s.SisanSyuruiRecord->Code);
        methods.insert(s.ShoukyakuHouhou);
        disposed += s.JyokyakuKubun == 1;
        oldRules += s.SyutokuNengappi.ymd < 20070401;
        thisYear += s.SyutokuNengappi.ymd >= 20230101;
        partUse += s.JigyouSenyouWariaiBunsi != "1" && s.JigyouSenyouWariaiBunsi != "100";
        // Recalculated for 2023: a book value between nothing and the cost.
        EXPECT_GE(s.Kimatuchoubokakaku, 0);
        EXPECT_LE(s.Kimatuchoubokakaku, s.KaiteiSyutokugaku);
        EXPECT_GE(s.ToukiShoukyakugaku, 0);
    }
    EXPECT_EQ(types, (std::set<std::string>{"01", "02", "03", "04", "05", "06", "07", "08"}));
    EXPECT_EQ(methods, (std::set<int32_t>{0, 1, 2, 3, 4, 6}));
    EXPECT_GT(disposed, 5);
    EXPECT_GT(oldRules, 50);
    EXPECT_GT(thisYear, 5);
    EXPECT_GT(partUse, 40);

    EXPECT_EQ(data.GetShougakuSisan()->GetDataCount(), 4);
    EXPECT_EQ(data.GetIkkatuMeisai()->GetDataCount(), 3 * kSyntheticIkkatuPerYear);
    EXPECT_EQ(data.GetIkkatuGoukei()->GetDataMaxIndex(1), 3);
}

TEST_F(WqSyntheticAssetsTest, TheSameCountGivesTheSameRows) {
    // One data set is loaded at a time, as in a run.
    auto rows = [this](const std::string& folder) {
        CWQData data;
        Load(data, folder, 150);
        std::vector<std::string> texts;
        for (int32_t i = 0; i < data.GetSisan()->GetDataCount(); ++i) {
            const SISAN& s = *data.GetSisan()->GetDataFromIndex(i);
            texts.push_back(s.SisanCode + " " + s.SisanMeishou + " " + std::to_string(s.SyutokuNengappi.ymd) + " " +
                            std::to_string(s.KaiteiSyutokugaku) + " " + std::to_string(s.ToukiShoukyakugaku));
        }
        return texts;
    };
    const std::vector<std::string> first = rows("a");
    EXPECT_EQ(first.size(), 150u);
    EXPECT_EQ(rows("b"), first);
}

TEST_F(WqSyntheticAssetsTest, ACountOutOfRangeMakesNothing) {
    for (int32_t count : {0, -1, kSyntheticMaxAssets + 1}) {
        SCOPED_TRACE(count);
        EXPECT_THROW(WqMakeSyntheticEnvironment(home_.Dir() / "none", count), std::invalid_argument);
        EXPECT_FALSE(std::filesystem::exists(home_.Dir() / "none"));
    }
}

}  // namespace
}  // namespace wq
