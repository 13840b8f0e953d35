// Line selection and recalculation: which asset lines and lump-sum rows survive, the
// statement totals they go into, and the copies the recalculation works on.
#include "export/CWQOutPutBaseB30.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "export/testing/ExportFixture.h"
#include "records/CWQLeaseSisan.h"

namespace wq {
namespace {

using testing::ExportFixture;
using testing::KeptFiguresBuilder;

class SelectionTest : public ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        chosen = Type("01", "器具備品", 1);
        other = Type("02", "車両運搬具", 0);
    }

    // The codes of the asset lines left after the builder ran.
    std::set<std::string> KeptCodes(CWQOutPutBaseB30& builder) {
        builder.SetData(&data);
        builder.MakeData();
        std::set<std::string> codes;
        for (int32_t i = 0; i < builder.GetLineCount(); ++i) {
            const PRLINE* line = builder.GetLineDataPtr(i);
            if (line->GyouKubun == GYOU_SISAN) codes.insert(line->SisanData->SisanCode);
        }
        return codes;
    }

    SISANSYURUI* chosen = nullptr;
    SISANSYURUI* other = nullptr;
};

TEST_F(SelectionTest, KeepsOnlyWhatTheConditionsAllow) {
    KANYOSAKI& k = Business();
    k.BepPRChoiceSisansyurui = 0;
    k.SyotokuSyurui = 2;
    k.KessansyoRendousaki = 2;
    k.BepSyuukeiKubun1 = 0;

    PlainAsset("K-PLAIN", chosen);
    PlainAsset("K-ONDATE", chosen, 20191231);
    PlainAsset("D-AFTER", chosen, 20200101);
    PlainAsset("D-ZENKI", chosen).ZenkiJyokyakuKubun = 1;
    PlainAsset("D-SIHON", chosen).SihontekiSisyutuKubun = 2;
    PlainAsset("D-ERROR", chosen).JigyouSenyouWariaiBunbo = "";
    PlainAsset("D-HISHOU", chosen).Shoukyakukubun = 2;
    PlainAsset("D-TYPE", other);
    PlainAsset("D-OWN3", chosen).KessansyoRendousaki = 3;
    PlainAsset("K-OWN2", chosen).KessansyoRendousaki = 2;

    KeptFiguresBuilder builder;
    EXPECT_EQ(KeptCodes(builder), (std::set<std::string>{"K-ONDATE", "K-OWN2", "K-PLAIN"}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(SelectionTest, EveryStatementOrEveryTypeDropsNothingForItself) {
    Business().SyotokuSyurui = 98;
    Business().BepPRChoiceSisansyurui = 1;
    PlainAsset("A", chosen).KessansyoRendousaki = 3;
    PlainAsset("B", other).KessansyoRendousaki = 4;
    KeptFiguresBuilder builder;
    EXPECT_EQ(KeptCodes(builder), (std::set<std::string>{"A", "B"}));
}

// The engine cannot calculate an asset whose type record is missing: the export stops
// with its message, which names the asset.
TEST_F(SelectionTest, AnAssetWithoutItsTypeStopsTheExportNamingTheAsset) {
    PlainAsset("T1", chosen);
    PlainAsset("NOTYPE", nullptr).SisanBukatuCode = "01";
    KeptFiguresBuilder builder;
    builder.SetData(&data);
    try {
        builder.MakeData();
        FAIL() << "no CWQException";
    } catch (CWQException& e) {
        EXPECT_EQ(e.GetMessage(), "資産種類の設定がされていません。\n資産コード: NOTYPE-01");
        EXPECT_EQ(e.GetTrace(e.GetTraceCount() - 1).function, "MakeData()");
    }
}

// The message and trace an export stops with.
std::vector<std::string> StopOf(CWQData& data) {
    CWQOutPutBaseB30 builder;
    builder.SetData(&data);
    try {
        builder.MakeData();
    } catch (CWQException& e) {
        std::vector<std::string> stop{e.GetMessage()};
        for (int32_t i = 0; i < e.GetTraceCount(); ++i) stop.push_back(e.GetTrace(i).className + "::" + e.GetTrace(i).function);
        return stop;
    }
    return {};
}

// Spread over threads, the recalculation stops at the asset the one-thread run stops at,
// with its message and trace, though later assets fail on other threads as well.
TEST_F(SelectionTest, SeveralThreadsStopAtTheAssetOneThreadStopsAt) {
    for (int32_t i = 0; i < 60; ++i) {
        const std::string code = "P" + std::to_string(100 + i);
        if (i == 17 || i == 44) {
            PlainAsset(code, nullptr).SisanBukatuCode = "01";
        } else if (i == 30 || i == 52) {
            // A useful life no rate table holds.
            PlainAsset(code, chosen).TaiyouNennsuu = 999;
        } else {
            PlainAsset(code, chosen);
        }
    }
    std::vector<std::string> serial;
    {
        testing::ZVScopedEnv env("WQ_THREADS", "1");
        serial = StopOf(data);
    }
    ASSERT_GE(serial.size(), 2u);
    EXPECT_NE(serial[0].find("資産コード: P1"), std::string::npos) << serial[0];
    for (const char* threads : {"2", "3", "8"}) {
        SCOPED_TRACE(threads);
        testing::ZVScopedEnv env("WQ_THREADS", threads);
        EXPECT_EQ(StopOf(data), serial);
    }
}

// What the builders do with such an asset when it gets past the engine: with every type
// chosen it stays, under the heading of the "other" group; otherwise it counts as a type
// nobody chose. Nothing reads the missing type record.
TEST_F(SelectionTest, AnAssetWithoutItsTypeGroupsUnderTheOtherHeading) {
    PlainAsset("B", nullptr);
    PlainAsset("A", chosen);
    PlainAsset("C", nullptr);
    {
        testing::KeepAllBuilder builder;
        builder.SetData(&data);
        builder.MakeData();
        std::vector<std::string> shown;
        for (int32_t i = 0; i < builder.GetLineCount(); ++i) {
            const PRLINE* line = builder.GetLineDataPtr(i);
            if (line->GyouKubun == GYOU_SISAN) shown.push_back(line->SisanData->SisanCode);
            if (line->GyouKubun == GYOU_TITLE) shown.push_back(line->TextMap->at(item::TitleHeading));
            if (line->GyouKubun == GYOU_GOUKEI) shown.push_back(line->TextMap->at(item::GoukeiTitle));
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"【01 器具備品】", "A", "【01 器具備品】", "【その他（資産種類）】", "B",
                                                   "C", "【その他（資産種類）】"}));
    }
    Business().BepPRChoiceSisansyurui = 0;
    testing::KeepAllBuilder builder;
    builder.SetData(&data);
    builder.MakeData();
    ASSERT_EQ(builder.GetLineCount(), 3);
    EXPECT_EQ(builder.GetLineDataPtr(1)->SisanData->SisanCode, "A");
}

TEST_F(SelectionTest, AGroupingOtherThanNoneOrByTypeStopsTheExport) {
    Business().BepSyuukeiKubun1 = 2;
    PlainAsset("A", chosen);
    KeptFiguresBuilder builder;
    builder.SetData(&data);
    try {
        builder.MakeData();
        FAIL() << "no CWQException";
    } catch (CWQException& e) {
        EXPECT_EQ(e.GetMessage(), "集計条件に不正です。\n資産コード: A");
        EXPECT_EQ(e.GetTrace(0).function, "_fnGetStatusDataCut()");
        EXPECT_EQ(e.GetTrace(e.GetTraceCount() - 1).function, "MakeData()");
    }
}

// Disposed on or before the calculation date: totals 0 and 1; disposed after it, or not
// at all: totals 0 and 2.
TEST_F(SelectionTest, StatementTotalsFollowTheDisposalDate) {
    Business().BepKeisanSiteibi = Date(20190930);
    Business().BepSyuukeiKubun1 = 0;
    SISAN& before = PlainAsset("A", chosen);
    before.JyokyakuKubun = 1;
    before.JyokyakuKeisanhouhou = 2;
    before.JyokyakuNengappi = Date(20190930);
    before.ToukiShoukyakugaku = 1;
    SISAN& after = PlainAsset("B", chosen);
    after.JyokyakuKubun = 1;
    after.JyokyakuKeisanhouhou = 2;
    after.JyokyakuNengappi = Date(20191001);
    after.ToukiShoukyakugaku = 20;
    PlainAsset("C", chosen).ToukiShoukyakugaku = 300;
    PlainIkkatu().ToukiGendogaku = 4000;
    IkkatuSonota(1);

    KeptFiguresBuilder builder;
    builder.SetData(&data);
    builder.MakeData();
    SISAN all, disposed, rest;
    builder.GetGoukeiData(0, &all);
    builder.GetGoukeiData(1, &disposed);
    builder.GetGoukeiData(2, &rest);
    EXPECT_EQ(all.ToukiShoukyakugaku, 4321);
    EXPECT_EQ(disposed.ToukiShoukyakugaku, 1);
    EXPECT_EQ(rest.ToukiShoukyakugaku, 4320);
    EXPECT_EQ(builder.GetJyokyakuGoukeiFlag(), 1);
    EXPECT_EQ(builder.GetKimatuGoukeiFlag(), 1);
}

TEST_F(SelectionTest, LumpSumRowsNeedMethodOneAYearACostAndTheUsersChoice) {
    Business().BepSyuukeiKubun1 = 0;
    PlainIkkatu().KessansyoRendousaki = 7;  // kept: every statement is chosen
    Ikkatu(1, 20190101, 20191231);          // no cost
    PlainIkkatu(0, 20191231);               // no start
    PlainIkkatu(20180101, 0);               // no end
    PlainIkkatu().ShoukyakuHousiki = 2;     // settled in the return
    IkkatuSonota(1).SyutokukakakuGoukei = 5000;

    auto rows = [&] {
        KeptFiguresBuilder builder;
        builder.SetData(&data);
        builder.MakeData();
        int32_t n = 0;
        for (int32_t i = 0; i < builder.GetLineCount(); ++i) {
            n += builder.GetLineDataPtr(i)->GyouKubun == GYOU_IKKATUGOUKEI ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(rows(), 1);
    Business().BepPRIkkatuShoukyaku = 0;
    EXPECT_EQ(rows(), 0);
}

TEST_F(SelectionTest, NothingButCatchAllRowsGivesNoLine) {
    IkkatuSonota(1).SyutokukakakuGoukei = 5000;
    IkkatuSonota(2).SyutokukakakuGoukei = 5000;
    Business().BepPRShougakuKubun = 0;
    KeptFiguresBuilder builder;
    builder.SetData(&data);
    builder.MakeData();
    EXPECT_EQ(builder.GetLineCount(), 0);
}

// The standard builder recalculates its own copy; the data set's record stays as loaded.
TEST_F(SelectionTest, RecalculatesTheLineCopyAndLeavesTheRecordAlone) {
    Business().BepSyuukeiKubun1 = 0;
    SISAN& record = PlainAsset("A", chosen);
    record.ToukiShoukyakugaku = 1;
    record.Kimatuchoubokakaku = 1;
    CWQOutPutBaseB30 builder;
    builder.SetData(&data);
    builder.MakeData();
    ASSERT_EQ(builder.GetLineCount(), 1);
    const PRLINE* line = builder.GetLineDataPtr(0);
    ASSERT_NE(line->SisanData, nullptr);
    EXPECT_EQ(line->SisanRecord->DataRecord.ToukiShoukyakugaku, 1);
    EXPECT_NE(line->SisanData->Kimatuchoubokakaku, 1);
    EXPECT_EQ(record.Kimatuchoubokakaku, 1);
}

// Other statements read the lease records from the data set, so they are brought to the
// calculation date even though the export makes no lease line.
class CountingBuilder : public KeptFiguresBuilder {
public:
    int32_t leases = 0;

protected:
    void _fnCalcLeaseSisan(LEASESISAN*) override { ++leases; }
};

TEST_F(SelectionTest, RecalculatesTheLeaseRecordsWithoutMakingLeaseLines) {
    CWQLeaseSisan* lease = data.GetLeaseSisan();
    for (const char* code : {"L1", "L2"}) {
        auto block = lease->NewBlock();
        block->Code = code;
        lease->AddBlock(std::move(block));
    }
    CountingBuilder builder;
    builder.SetData(&data);
    builder.MakeData();
    EXPECT_EQ(builder.leases, 2);
    EXPECT_EQ(builder.GetLineCount(), 0);
}

TEST_F(SelectionTest, TheAutomaticLinkTargetIsTheLowestOneTheKeptLinesName) {
    Business().KessansyoRendousaki = 1;
    Business().BepSyuukeiKubun1 = 0;
    PlainAsset("A", chosen).KessansyoRendousaki = 3;
    PlainAsset("B", chosen).KessansyoRendousaki = 2;
    PlainAsset("C", chosen);  // the business's own, 1, is lower still
    KeptFiguresBuilder builder;
    builder.SetAutoRendou(1);
    builder.SetData(&data);
    builder.MakeData();
    EXPECT_EQ(Business().SyotokuSyurui, 1);
    // Link target 1 keeps the asset that takes the business's own target only.
    ASSERT_EQ(builder.GetLineCount(), 1);
    EXPECT_EQ(builder.GetLineDataPtr(0)->SisanData->SisanCode, "C");
}

}  // namespace
}  // namespace wq
