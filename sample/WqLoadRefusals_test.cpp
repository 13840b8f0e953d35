// Entered amounts that cannot be right, through a real load of sample business 000001 (an
// individual, year 2023-01-01 to 2023-12-31, depreciation truncated) and the statement the
// export builds from it: a lump-sum row's opening amount outside 0 to the business-use cost
// of its lines stops the load naming table, column and row, and a negative entered
// increase leaves its asset out of the statement, named with its column, as a negative
// special-depreciation entry does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/CWQDB.h"
#include "core/CWQException.h"
#include "data/CWQKanyosaki.h"
#include "dataset/CWQData.h"
#include "export/CWQDataExport.h"
#include "export/CWQOutPutB30S3XXX.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
#include "platform/Windows/MessageBox.h"
#include "platform/XqCatalogue/XqCatalogue.h"
#include "platform/XqCatalogue/XqSqlite.h"
#include "sample/WqSample.h"

namespace wq {
namespace {

using ::testing::HasSubstr;

// What the statement shows of one line, as the file writes it.
struct Shown {
    std::string cost, depreciation, closing;
};

class WqLoadRefusalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        env_ = WqMakeSampleEnvironment(home_.Dir() / "sample");
        ::setenv("TOLVE_HOME", (home_.Dir() / "sample").c_str(), 1);
        database_ = *XqCatalogue::FindDatabase(env_.server, env_.database);
        for (const WqSampleDataSet& d : env_.dataSets) {
            if (d.code == "000001") set_ = d;
        }
        ASSERT_EQ(set_.code, "000001");
    }

    // Changes the data set's file as another program might have left it.
    void Spoil(const std::string& sql) {
        XqSqliteDb file =
            XqSqliteDb::Open(XqCatalogue::DataSetPath(database_.id, set_.dataKey), XqSqliteDb::Mode::ReadWrite);
        file.Exec(sql.c_str());
        ASSERT_EQ(file.Changes(), 1) << sql;
    }

    // Loads the business with the year's last day as calculation date, as the controller
    // starts the conditions.
    std::unique_ptr<CWQData> Load() {
        auto data = std::make_unique<CWQData>();
        data->CreateClass();
        data->SetShowProgress(0);
        EXPECT_EQ(data->GetDB()->SetDBInfoDefault(), 1);
        data->GetDB()->SetDataKey(set_.dataKey);
        data->ReadData(1);
        KANYOSAKI& k = *data->GetKanyosaki()->GetData();
        k.BepKeisanSiteibi = k.JigyonendoTo;
        return data;
    }

    // The message of a load that must fail; empty when it did not.
    std::string Refusal() {
        try {
            Load();
        } catch (CWQException& e) {
            return e.GetMessage();
        }
        return std::string();
    }

    // The statement's lines by asset code, and the lump-sum rows by the year they start in.
    std::map<std::string, Shown> Statement(CWQData& data) {
        std::map<std::string, Shown> lines;
        CWQDataExport exporter;
        exporter.SetData(&data);
        EXPECT_GT(exporter.MakeOutPutData(), 0);
        if (exporter.GetOutPut() == nullptr) return lines;
        for (const PRLINE* line : exporter.GetOutPut()->GetLineArray()) {
            std::string key;
            if (line->GyouKubun == GYOU_SISAN) key = line->SisanData->SisanCode;
            if (line->GyouKubun == GYOU_IKKATUGOUKEI) {
                key = "lump " + std::to_string(line->IkkatuGoukeiData->NendoFrom.ymd / 10000);
            }
            if (key.empty()) continue;
            lines[key] = {exporter.GetItemString(item::SyutokuKingaku, line),
                          exporter.GetItemString(item::FutuuSyoukyakuhi, line),
                          exporter.GetItemString(item::MisyoukyakuZandaka, line)};
        }
        return lines;
    }

    wq::testing::ScopedRegistryHome home_;
    WqSampleEnvironment env_;
    XqDatabaseInfo database_;
    WqSampleDataSet set_;
    std::vector<std::string> boxes_;
    ScopedMessageBoxHandler handler_{[this](const std::string& text, const std::string&, uint32_t) {
        boxes_.push_back(text);
        return IDOK;
    }};
};

// The 2022 row (DataCounter 1): 応接セット 180,000 and 携帯電話 120,000 at 60/100 = 72,000,
// a business-use cost of 252,000; a year's limit 252,000 x 12 / 36 = 84,000; the sample
// opens it with 252,000 - 84,000 = 168,000, so it closes at 168,000 - 84,000 = 84,000.
// Opened with the whole cost, 252,000, it closes at 168,000. Below 0 the limit was cut to
// the opening amount and printed as the depreciation (-1 as -1); above the cost the row
// took an opening amount it can never write off.
TEST_F(WqLoadRefusalsTest, ALumpSumRowOpensWithNoLessThanNothingAndNoMoreThanItsLinesCost) {
    const struct {
        const char* kisyu;
        const char* refusal;  // empty: the row is taken
        const char* closing;
    } cases[] = {
        {"168000", "", "84000"},
        {"252000", "", "168000"},
        {"-1", "期首未算入額がマイナスです。", ""},
        // Past 15 digits the amount rule every amount column keeps refuses it first.
        {"-9999999999999998", "15桁を超える金額です。", ""},
        {"-999999999999999", "期首未算入額がマイナスです。", ""},
        {"1000000000000",
         "期首未算入額[1000000000000円]が、この年度の一括償却資産の事業専用の取得価額の合計[252000円]を超えています。", ""},
        {"252001", "期首未算入額[252001円]が、この年度の一括償却資産の事業専用の取得価額の合計[252000円]を超えています。",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kisyu);
        Spoil(std::string("UPDATE WqIkkatuGoukei SET KisyuMisannyugaku = ") + c.kisyu + " WHERE DataCounter = 1");
        if (*c.refusal != '\0') {
            const std::string message = Refusal();
            EXPECT_THAT(message, HasSubstr(std::string("テーブル[WqIkkatuGoukei]　列[KisyuMisannyugaku]：") + c.refusal));
            EXPECT_THAT(message, HasSubstr("一括償却資産合計[償却方式 1　番号 1"));
            continue;
        }
        std::unique_ptr<CWQData> data = Load();
        const std::map<std::string, Shown> lines = Statement(*data);
        ASSERT_EQ(lines.count("lump 2022"), 1U);
        EXPECT_EQ(lines.at("lump 2022").cost, "252000");
        EXPECT_EQ(lines.at("lump 2022").depreciation, "84000");
        EXPECT_EQ(lines.at("lump 2022").closing, c.closing);
    }
}

// 0007 パソコン, straight line (new rules), life 4 (rate 0.250), bought 2022-08; given a
// cost of 400,000 and the opening value of its first five months, 400,000 - 400,000 x
// 0.250 x 5 / 12 = 400,000 - 41,666 = 358,334, its year's depreciation is 400,000 x 0.250 =
// 100,000, closing 258,334. An increase of -50,000 entered beside it took the year down to
// 50,000 with no word; it is left out of the statement and named with the column, while
// +50,000 is added: 150,000, closing 208,334.
TEST_F(WqLoadRefusalsTest, ANegativeEnteredIncreaseLeavesItsAssetOutByName) {
    Spoil("UPDATE WqSisan SET KaiteiSyutokugaku = 400000, Kisyuchoubokakaku = 358334, ZoukaJissiKubun = 1, "
          "ZoukaInputKubun = 1, ZoukaInput = 50000 WHERE SisanCode = '0007'");
    {
        std::unique_ptr<CWQData> data = Load();
        const std::map<std::string, Shown> lines = Statement(*data);
        ASSERT_EQ(lines.count("0007"), 1U);
        EXPECT_EQ(lines.at("0007").closing, "208334");
    }
    EXPECT_TRUE(boxes_.empty()) << boxes_.front();

    Spoil("UPDATE WqSisan SET ZoukaInput = -50000 WHERE SisanCode = '0007'");
    std::unique_ptr<CWQData> data = Load();
    ASSERT_EQ(boxes_.size(), 1U);
    EXPECT_THAT(boxes_[0], HasSubstr("入力内容に誤りがあるため、次の固定資産 1件は出力されません。"));
    EXPECT_THAT(boxes_[0], HasSubstr("資産コード[0007]　名称[パソコン]　"
                                     "増加償却額の入力（列[ZoukaInput]）がマイナスです。（エラー番号 872）"));
    const std::map<std::string, Shown> lines = Statement(*data);
    EXPECT_EQ(lines.count("0007"), 0U);
    // The assets beside it are shown as before.
    ASSERT_EQ(lines.count("0008"), 1U);
    EXPECT_EQ(lines.at("0008").closing, "93334");
}

}  // namespace
}  // namespace wq
