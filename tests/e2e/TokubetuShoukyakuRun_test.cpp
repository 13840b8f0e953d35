// The real program launched over business 000001 of the sample environment, whose fixed
// assets the test replaces by a few of its own with special and extra depreciation, the
// reserve method and a shortfall carried in. Each statement line must add up: ordinary
// plus special is the year's depreciation, the necessary expense its business-use share
// (truncated, the business's rounding), the closing value the opening value less it, never
// below the 1-yen memorandum value; entries that cannot be right are refused by name.
//
// The business's year is 2023 (January to December, twelve months). Rates: 200% declining
// balance life 6 is 0.333 (guarantee rate 0.09911), straight line life 6 is 0.167 and
// life 10 is 0.100.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/CWQYMDCalc.h"
#include "text/Cp932.h"
#include "model/YMDDATA.h"
#include "platform/XqCatalogue/XqSqlite.h"
#include "tests/e2e/LaunchedRunFixture.h"

namespace wq {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr HWND kWindow = 4713;

constexpr int32_t kDeclining = 1;
constexpr int32_t kStraight = 2;

// One fixed asset of the test's own; what it leaves unset comes from the sample's vehicle
// 0006 (asset type 05, links to office, department and region).
struct Asset {
    const char* code;
    const char* name;
    int32_t houhou;
    int32_t life;
    double cost;
    int32_t service;  // acquired and put in service, YYYYMMDD
    double opening;   // book value at the start of 2023; 0 for an asset new in 2023
    const char* bunsi = "100";
    int32_t tokubetuKubun = 0;  // 0 none, 1 special, 2 extra, anything else as stored
    int32_t wariai = 0;
    bool entered = false;
    double input = 0;
    int32_t keiri = 1;  // 1 booked as depreciation, 2 reserve, 0 unset
    double kafusoku = 0;
};

// What the statement line of an asset shows; empty for an element left blank.
struct Line {
    std::string futuu, warimasi, keihi, zandaka, wariai;
};

class TokubetuShoukyakuRunTest : public LaunchedRunFixture {
protected:
    TokubetuShoukyakuRunTest() : LaunchedRunFixture("wq-special", kWindow) {}

    // Replaces business 000001's fixed assets by assets: each one a copy of the vehicle's
    // row with the asset's own columns.
    void UseAssets(const std::vector<Asset>& assets) {
        XqSqliteDb file = XqSqliteDb::Open(DataSetFile("000001"), XqSqliteDb::Mode::ReadWrite);
        file.Exec("CREATE TEMP TABLE Template AS SELECT * FROM WqSisan WHERE SisanCode = '0006'");
        file.Exec("DELETE FROM WqSisan");
        int32_t counter = 0;
        for (const Asset& a : assets) {
            auto set = [&](const char* column, auto value) {
                XqSqliteStmt update(file.get(), "UPDATE temp.Template SET " + XqQuoteIdentifier(column) + " = ?1");
                if constexpr (std::is_same_v<decltype(value), std::string>) {
                    update.BindText(1, value);
                } else if constexpr (std::is_same_v<decltype(value), double>) {
                    update.BindDouble(1, value);
                } else {
                    update.BindInt(1, value);
                }
                update.Step();
            };
            auto date = [&](const std::string& stem, int32_t ymd) {
                YMDDATA d;
                d.ymd = ymd;
                CWQYMDCalc().SetWareki(&d);
                set((stem + "Gengou").c_str(), d.era);
                set((stem + "YY").c_str(), d.year);
                set((stem + "MM").c_str(), d.month);
                set((stem + "DD").c_str(), d.day);
            };
            set("DataCounter", counter);
            set("SisanNaibuCode", std::string("9000000000") + std::to_string(10 + counter));
            set("SisanCode", std::string(a.code));
            set("SisanMeishou", std::string(a.name));
            set("ShoukyakuHouhou", a.houhou);
            set("TaiyouNennsuu", a.life);
            set("TaiyouNennsuuCihouzei", a.life);
            set("KaiteiSyutokugaku", a.cost);
            date("SyutokuNengappi", a.service);
            date("KyouyouNengappi", a.service);
            set("Kisyuchoubokakaku", a.opening);
            set("KisyuShoukyakuKafusoku", a.kafusoku);
            set("JigyouSenyouWariaiBunsi", std::string(a.bunsi));
            set("JigyouSenyouWariaiBunbo", std::string("100"));
            set("TokubetuJissiKubun", a.tokubetuKubun != 0 ? 1 : 0);
            set("TokubetuKubun", a.tokubetuKubun);
            set("TokubetuWariai", a.wariai);
            set("TokubetuInputKubun", a.entered ? 1 : 0);
            set("TokubetuInput", a.input);
            set("TokubetuKeiriKubun", a.keiri);
            file.Exec("INSERT INTO WqSisan SELECT * FROM temp.Template");
            ++counter;
        }
    }

    void Launch() {
        const LaunchedRun run = LaunchedRunFixture::Launch(CommandLine(output_), "confirm-all.ini", "run");
        ASSERT_TRUE(run.result.finished) << "killed after " << run.result.elapsed.count() << " ms:\n" << run.log;
        log_ = run.log;
        exitCode_ = run.result.exitCode;
        if (fs::exists(output_)) xml_ = FromCp932(ReadFile(output_));
    }

    // The line of the asset with code, whose name begins with the code.
    std::string Block(const std::string& code) const {
        size_t at = 0;
        while ((at = xml_.find("<SISAN ", at)) != std::string::npos) {
            const size_t end = xml_.find("</SISAN>", at);
            const std::string block = xml_.substr(at, end - at);
            if (Element(block, "SISANMEI").rfind(code + " ", 0) == 0) return block;
            at = end;
        }
        return {};
    }

    Line LineOf(const std::string& code) const {
        const std::string b = Block(code);
        return {Element(b, "FUTUUSYOUKYAKUHI"), Element(b, "WARIMASISYOUKYAKUHI"), Element(b, "HITUYOUKEIHISANNYUUGAKU"),
                Element(b, "MISYOUKYAKUZANDAKA"), Element(b, "JIGYOUSENYUWARIAI")};
    }

    std::string log_;
    int32_t exitCode_ = -1;
    std::string xml_;
};

void ExpectLine(const Line& got, const Line& want) {
    EXPECT_EQ(got.futuu, want.futuu);
    EXPECT_EQ(got.warimasi, want.warimasi);
    EXPECT_EQ(got.keihi, want.keihi);
    EXPECT_EQ(got.zandaka, want.zandaka);
    EXPECT_EQ(got.wariai, want.wariai);
}

TEST_F(TokubetuShoukyakuRunTest, EveryLineAddsUpAndKeepsTheMemorandumValue) {
    UseAssets({
        // Declining balance, in service in May: 8 months. Ordinary 8,371,162 x 0.333 x 8 /
        // 12 = 1,858,397.96 -> 1,858,397 (the guarantee 8,371,162 x 0.09911 = 829,665 is
        // below 8,371,162 x 0.333). Entered special depreciation 6,512,765 = cost - ordinary
        // would leave nothing; depreciation stops at cost - 1 yen: special 8,371,161 -
        // 1,858,397 = 6,512,764, year's 8,371,161, expense 8,371,161, closing 1.
        {"0101", "即時償却入力", kDeclining, 6, 8371162, 20230515, 0, "100", 1, 0, true, 6512765},
        // Straight line, in service in August 2020 with the first-year flag still set: 30%
        // of the cost (3,227,419) belonged to 2020. Ordinary 10,758,064 x 0.167 =
        // 1,796,596.69 -> 1,796,596, nothing special; closing 6,000,000 - 1,796,596 =
        // 4,203,404.
        {"0102", "前年供用特別償却", kStraight, 6, 10758064, 20200820, 6000000, "100", 1, 30},
        // Declining balance from July: 6 months. Ordinary 2,224,097 x 0.333 x 6 / 12 =
        // 370,312.15 -> 370,312. Special 30% = 667,229 set aside as a reserve (kind 2) or
        // with no way of booking set (0) is no depreciation: the year's is the ordinary
        // 370,312, closing 2,224,097 - 370,312 = 1,853,785.
        {"0103", "特別償却準備金", kDeclining, 6, 2224097, 20230701, 0, "100", 1, 30, false, 0, 2},
        {"0104", "特別償却経理なし", kDeclining, 6, 2224097, 20230701, 0, "100", 1, 30, false, 0, 0},
        // Straight line, a shortfall of 141,988 carried in. Ordinary 2,977,960 x 0.100 =
        // 297,796; year's 297,796 + 141,988 = 439,784, shown in the special column; closing
        // 2,000,000 - 439,784 = 1,560,216.
        {"0105", "償却不足額繰越", kStraight, 10, 2977960, 20210110, 2000000, "100", 0, 0, false, 0, 1, -141988},
        // Extra depreciation runs on in later years. Ordinary 1,234,567 x 0.100 = 123,456.7
        // -> 123,456; extra 20% = 24,691.2 -> 24,691; year's 148,147; expense at 70%
        // 103,702.9 -> 103,702; closing 900,000 - 148,147 = 751,853.
        {"0106", "割増償却", kStraight, 10, 1234567, 20210301, 900000, "70", 2, 20},
    });
    Launch();
    EXPECT_EQ(exitCode_, 0) << log_;
    ASSERT_FALSE(xml_.empty()) << log_;

    const std::pair<const char*, Line> lines[] = {
        {"0101", {"1858397", "6512764", "8371161", "1", "100.0"}},
        {"0102", {"1796596", "", "1796596", "4203404", "100.0"}},
        {"0103", {"370312", "", "370312", "1853785", "100.0"}},
        {"0104", {"370312", "", "370312", "1853785", "100.0"}},
        {"0105", {"297796", "141988", "439784", "1560216", "100.0"}},
        {"0106", {"123456", "24691", "103702", "751853", "70.0"}},
    };
    for (const auto& [code, want] : lines) {
        SCOPED_TRACE(code);
        ExpectLine(LineOf(code), want);
    }
    EXPECT_THAT(xml_, Not(HasSubstr("3227419")));

    // The asset whose first-year special depreciation is not taken is named.
    EXPECT_THAT(log_, HasSubstr("次の固定資産 1件は前年以前に事業の用に供されているため、特別償却を計算しませんでした。"));
    EXPECT_THAT(log_, HasSubstr("資産コード[0102]　名称[前年供用特別償却]"));
    EXPECT_THAT(log_, Not(HasSubstr("資産コード[0106]")));
}

TEST_F(TokubetuShoukyakuRunTest, ANegativeEnteredAmountAndAnUnknownKindAreRefusedByName) {
    UseAssets({
        {"0107", "特別償却額マイナス", kDeclining, 6, 1000000, 20230701, 0, "100", 1, 0, true, -50000},
        {"0108", "特別償却区分不明", kDeclining, 6, 1000000, 20230701, 0, "100", 3, 30},
        // Beside them an asset that is right: declining balance from July, 1,000,000 x 0.333
        // x 6 / 12 = 166,500, special 30% = 300,000; year's 466,500, closing 533,500.
        {"0109", "特別償却", kDeclining, 6, 1000000, 20230701, 0, "100", 1, 30},
    });
    Launch();
    EXPECT_EQ(exitCode_, 0) << log_;
    EXPECT_THAT(log_, HasSubstr("入力内容に誤りがあるため、次の固定資産 2件は出力されません。"));
    EXPECT_THAT(log_, HasSubstr("資産コード[0107]　名称[特別償却額マイナス]　"
                                "特別償却額の入力（列[TokubetuInput]）がマイナスです。（エラー番号 871）"));
    EXPECT_THAT(log_, HasSubstr("資産コード[0108]　名称[特別償却区分不明]　"
                                "特別償却の区分（列[TokubetuKubun]）が1（特別償却）でも2（割増償却）でもありません。"
                                "（エラー番号 870）"));

    ASSERT_FALSE(xml_.empty()) << log_;
    EXPECT_TRUE(Block("0107").empty());
    EXPECT_TRUE(Block("0108").empty());
    ExpectLine(LineOf("0109"), {"166500", "300000", "466500", "533500", "100.0"});
}

}  // namespace
}  // namespace wq
