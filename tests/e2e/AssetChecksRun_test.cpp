// The real program launched as its own process on a sample environment whose business
// 000001 holds one spoilt asset: an asset the record check leaves out is named in the log
// of a run that still succeeds, and a value the loader cannot read fails the run, which
// writes nothing. The caller listens on its window's socket as the income-tax product does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/text/Cp932.h"
#include "platform/XqCatalogue/XqSqlite.h"
#include "tests/e2e/LaunchedRunFixture.h"

namespace wq {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr HWND kWindow = 4711;

class AssetChecksRunTest : public LaunchedRunFixture {
protected:
    AssetChecksRunTest() : LaunchedRunFixture("wq-asset-checks", kWindow) {}

    // Changes business 000001's data set with constant SQL, as another program might
    // have left it.
    void Spoil(const char* sql) {
        XqSqliteDb file = XqSqliteDb::Open(DataSetFile("000001"), XqSqliteDb::Mode::ReadWrite);
        file.Exec(sql);
        ASSERT_EQ(file.Changes(), 1);
    }

    // Launches the program for business 000001, every step confirmed with its defaults,
    // and waits for it; the log is its standard output and error.
    void Launch() {
        const LaunchedRun run = LaunchedRunFixture::Launch(CommandLine(output_), "confirm-all.ini", "run");
        result_ = run.result;
        callerLines_ = run.callerLines;
        log_ = run.log;
    }

    ChildResult result_;
    std::vector<std::string> callerLines_;
    std::string log_;
};

TEST_F(AssetChecksRunTest, AnAssetTheRecordCheckLeavesOutIsNamedInTheLogOfARunThatSucceeds) {
    Spoil("UPDATE WqSisan SET SyutokuNengappiMM = 13 WHERE SisanCode = '0009'");
    Launch();
    ASSERT_TRUE(result_.finished) << "killed after " << result_.elapsed.count() << " ms:\n" << log_;
    EXPECT_EQ(result_.exitCode, 0) << log_;
    EXPECT_EQ(callerLines_, CallerLines("0"));
    EXPECT_THAT(log_, HasSubstr("入力内容に誤りがあるため、次の固定資産 1件は出力されません。"));
    EXPECT_THAT(log_, HasSubstr("資産コード[0009]　名称[事務机]　取得年月日が正しくありません。（エラー番号 2）"));

    ASSERT_TRUE(fs::exists(output_)) << log_;
    const std::string xml = FromCp932(ReadFile(output_));
    EXPECT_THAT(xml, testing::Not(HasSubstr("事務机")));
    // The assets around it are written as before.
    EXPECT_THAT(xml, HasSubstr("陳列什器"));
    EXPECT_THAT(xml, HasSubstr("リース複合機"));
}

TEST_F(AssetChecksRunTest, AnAmountTheLoaderCannotReadFailsTheRunWhichWritesNothing) {
    Spoil("UPDATE WqSisan SET KaiteiSyutokugaku = 'abc' WHERE SisanCode = '0001'");
    Launch();
    ASSERT_TRUE(result_.finished) << "killed after " << result_.elapsed.count() << " ms:\n" << log_;
    EXPECT_EQ(result_.exitCode, 1) << log_;
    EXPECT_EQ(callerLines_, CallerLines("1"));
    EXPECT_THAT(log_, HasSubstr("テーブル[WqSisan]　列[KaiteiSyutokugaku]：数値として読めない値が入っています。\n"
                                "資産コード[0001]　名称[店舗]"));
    EXPECT_FALSE(fs::exists(output_));
    EXPECT_TRUE(fs::is_empty(output_.parent_path())) << "a temporary file was left beside the output";
}

}  // namespace
}  // namespace wq
