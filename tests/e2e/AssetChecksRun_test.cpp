// The real program launched as its own process on a sample environment whose business
// 000001 holds one spoilt asset: an asset the record check leaves out is named in the log
// of a run that still succeeds, and a value the loader cannot read fails the run, which
// writes nothing. The caller listens on its window's socket as the income-tax product does.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/text/Cp932.h"
#include "platform/CallerWindow/CallerWindowListener.h"
#include "platform/XqCatalogue/XqCatalogue.h"
#include "platform/XqCatalogue/XqSqlite.h"
#include "sample/WqSample.h"
#include "tests/e2e/ChildProcess.h"

namespace wq {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr HWND kWindow = 4711;
constexpr const char* kMessage = "1025";
// A whole run takes a few seconds under the sanitizers; a run still going after this has
// hung on something no answer reaches.
constexpr auto kTimeLimit = 45s;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> CallerLines(const char* result) {
    return {"ENABLE 0", std::string("POST ") + kMessage + " 4 " + result, "FOREGROUND", "ENABLE 1"};
}

class AssetChecksRunTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "wq-asset-checks-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        home_ = dir_ / "home";
        output_ = dir_ / "out" / "depreciation.xml";
        fs::create_directories(output_.parent_path());
        sample_ = WqMakeSampleEnvironment(home_);
        if (const char* old = std::getenv("TOLVE_HOME")) previousHome_ = old;
        ::setenv("TOLVE_HOME", home_.c_str(), 1);
    }

    void TearDown() override {
        if (previousHome_)
            ::setenv("TOLVE_HOME", previousHome_->c_str(), 1);
        else
            ::unsetenv("TOLVE_HOME");
        if (HasFailure())
            std::fprintf(stderr, "kept %s\n", dir_.c_str());
        else
            fs::remove_all(dir_);
    }

    // Changes business 000001's data set with constant SQL, as another program might
    // have left it.
    void Spoil(const char* sql) {
        std::optional<XqDatabaseInfo> db = XqCatalogue::FindDatabase(sample_.server, sample_.database);
        ASSERT_TRUE(db.has_value());
        int32_t key = 0;
        for (const WqSampleDataSet& d : sample_.dataSets)
            if (d.code == "000001") key = d.dataKey;
        ASSERT_NE(key, 0);
        XqSqliteDb file = XqSqliteDb::Open(XqCatalogue::DataSetPath(db->id, key), XqSqliteDb::Mode::ReadWrite);
        file.Exec(sql);
        ASSERT_EQ(file.Changes(), 1);
    }

    // Launches the program for business 000001, every step confirmed with its defaults,
    // and waits for it; the log is its standard output and error.
    void Launch() {
        CallerWindowListener caller(kWindow);
        const std::string commandLine =
            std::to_string(kWindow) + "," + kMessage + ",4," + output_.string() + ",1,0,000001";
        const fs::path log = dir_ / "run.log";
        const fs::path answers = fs::path(WQ_SOURCE_DIR) / "tests" / "e2e" / "launched-run" / "confirm-all.ini";
        {
            ChildProcess program(WQ70TOPV70_PATH, {commandLine},
                                 {{"TOLVE_HOME", home_.string()},
                                  {"TOLVE_UNATTENDED", answers.string()},
                                  {"QT_QPA_PLATFORM", "offscreen"}},
                                 log);
            result_ = program.Wait(kTimeLimit);
        }
        caller.WaitForLines(4, 2s);
        callerLines_ = caller.Lines();
        log_ = ReadFile(log);
    }

    fs::path dir_;
    fs::path home_;
    fs::path output_;
    WqSampleEnvironment sample_;
    std::optional<std::string> previousHome_;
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
