// The real program started as its own process, as the income-tax product launches it: a
// fresh sample environment in a temporary TOLVE_HOME, a caller listening on its window's
// socket, the answers file of the run, and a time limit after which a hung run is killed.
// What comes back is checked: the caller's lines, the exit code, the file and the log.
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "text/Cp932.h"
#include "platform/TarnBase/CTarnBaseClass.h"
#include "platform/VelkXQManage/CVelkXQMLock.h"
#include "tests/e2e/LaunchedRunFixture.h"

namespace wq {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr HWND kWindow = 4711;

// The first line where two files differ, both sides in UTF-8, for a readable failure.
std::string FirstDifference(const std::string& actual, const std::string& expected) {
    std::istringstream a(FromCp932(actual)), e(FromCp932(expected));
    std::string lineA, lineE;
    for (int number = 1;; ++number) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreE = static_cast<bool>(std::getline(e, lineE));
        if (!moreA && !moreE) return "the files differ in their line ends";
        if (!moreA || !moreE || lineA != lineE)
            return "line " + std::to_string(number) + ": got \"" + (moreA ? lineA : "(end)") + "\", expected \"" +
                   (moreE ? lineE : "(end)") + "\"";
    }
}

class LaunchedRunTest : public LaunchedRunFixture {
protected:
    LaunchedRunTest() : LaunchedRunFixture("wq-launched", kWindow) {}

    void SetUp() override {
        LaunchedRunFixture::SetUp();
        if (HasFatalFailure()) return;
        sampleLogId_ = LastLogId();
    }

    // Launches the program for business 000001 with an answers file of this folder, and
    // waits for it.
    LaunchedRun Launch(const std::string& answers) { return Launch(answers, CommandLine(output_)); }

    LaunchedRun Launch(const std::string& answers, const std::string& commandLine) {
        return LaunchedRunFixture::Launch(commandLine, answers, answers + "." + std::to_string(++launches_));
    }

    // The data keys of the access-log entries written after the sample was made (which
    // logs the making of each data set), oldest first.
    std::vector<int64_t> LoggedDataKeys(int64_t afterLogId) const {
        XqSqliteDb master = XqCatalogue::OpenMaster(SampleDatabase().id, XqSqliteDb::Mode::ReadOnly);
        XqSqliteStmt rows(master.get(), "SELECT VqDataKey FROM XqAccessLog WHERE LogId > ? ORDER BY LogId");
        rows.BindInt(1, afterLogId);
        std::vector<int64_t> keys;
        while (rows.Step()) keys.push_back(rows.Int(0));
        return keys;
    }

    int64_t LastLogId() const {
        XqSqliteDb master = XqCatalogue::OpenMaster(SampleDatabase().id, XqSqliteDb::Mode::ReadOnly);
        XqSqliteStmt last(master.get(), "SELECT coalesce(max(LogId), 0) FROM XqAccessLog");
        return last.Step() ? last.Int(0) : 0;
    }

    int64_t sampleLogId_ = 0;
    int launches_ = 0;
};

TEST_F(LaunchedRunTest, TheNormalRunWritesTheHandWorkedFileAndReportsSuccess) {
    const LaunchedRun run = Launch("confirm-all.ini");
    ASSERT_TRUE(run.result.finished) << "killed after " << run.result.elapsed.count() << " ms:\n" << run.log;
    EXPECT_EQ(run.result.exitCode, 0) << run.log;
    EXPECT_EQ(run.callerLines, CallerLines("0"));

    ASSERT_TRUE(fs::exists(output_)) << run.log;
    std::string expected = ReadFile(AnswersFolder() / "expected.xml");
    // The expected file carries the default version of this program; a build may set another.
    const std::string version = "<CONNECTEDPROGRAMVER>1.0.0.0<";
    expected.replace(expected.find(version), version.size(),
                     std::string("<CONNECTEDPROGRAMVER>") + WQ_PROGRAM_VERSION + "<");
    const std::string actual = ReadFile(output_);
    EXPECT_TRUE(actual == expected) << FirstDifference(actual, expected);
    EXPECT_THAT(LoggedDataKeys(sampleLogId_), ElementsAre(DataKeyOf("000001")));
}

// The recalculation spread over threads writes the very bytes of the one-thread run.
TEST_F(LaunchedRunTest, OneThreadAndSeveralWriteTheSameFile) {
    std::vector<std::string> files;
    for (const char* threads : {"1", "4"}) {
        SCOPED_TRACE(threads);
        launchEnvironment_["WQ_THREADS"] = threads;
        fs::remove(output_);
        const LaunchedRun run = Launch("confirm-all.ini");
        ASSERT_TRUE(run.result.finished) << run.log;
        EXPECT_EQ(run.result.exitCode, 0) << run.log;
        ASSERT_TRUE(fs::exists(output_)) << run.log;
        files.push_back(ReadFile(output_));
    }
    EXPECT_TRUE(files[0] == files[1]) << FirstDifference(files[1], files[0]);
}

TEST_F(LaunchedRunTest, CancellingTheAssetTypesReportsFailureAndWritesNoFile) {
    const LaunchedRun run = Launch("cancel-asset-types.ini");
    ASSERT_TRUE(run.result.finished) << "killed after " << run.result.elapsed.count() << " ms:\n" << run.log;
    EXPECT_EQ(run.result.exitCode, 1) << run.log;
    EXPECT_EQ(run.callerLines, CallerLines("1"));
    EXPECT_FALSE(fs::exists(output_));
    EXPECT_TRUE(fs::is_empty(output_.parent_path())) << "a temporary file was left beside the output";
}

TEST_F(LaunchedRunTest, ADataSetInUseElsewhereIsRefusedAndTheRunEndsByItself) {
    // Another process has the data set open: this test process holds its platform lock.
    TarnPtr<CVelkXQMLock> held;
    ASSERT_EQ(CVelkXQMLock::Acquire(SampleDatabase().id, DataKeyOf("000001"), held.out()), 1);

    const LaunchedRun run = Launch("confirm-all.ini");
    ASSERT_TRUE(run.result.finished) << "killed after " << run.result.elapsed.count() << " ms:\n" << run.log;
    EXPECT_THAT(run.log, HasSubstr("選択したデータは現在使用中です。"));
    EXPECT_EQ(run.result.exitCode, 1) << run.log;
    EXPECT_EQ(run.callerLines, CallerLines("1"));
    EXPECT_FALSE(fs::exists(output_));
    EXPECT_THAT(LoggedDataKeys(sampleLogId_), testing::IsEmpty());
}

TEST_F(LaunchedRunTest, ASearchOnTheListNarrowsItToOneBusinessWhichIsExported) {
    // Launched for 000001, but the search (F5) by name and fiscal-year end leaves only
    // 000002 in the list, and Enter opens that one.
    const LaunchedRun run = Launch("search-by-name-and-year-end.ini");
    ASSERT_TRUE(run.result.finished) << "killed after " << run.result.elapsed.count() << " ms:\n" << run.log;
    EXPECT_EQ(run.result.exitCode, 0) << run.log;
    EXPECT_EQ(run.callerLines, CallerLines("0"));
    ASSERT_TRUE(fs::exists(output_)) << run.log;

    // The file names the business and its fiscal year, not its code: the code is that of
    // the data set the run opened, as the access log records it.
    const std::string xml = FromCp932(ReadFile(output_));
    EXPECT_EQ(Element(xml, "KOMONSAKINAME"), "緑川　花子");
    EXPECT_EQ(Element(xml, "JIGYOUNENDOFROM"), "20240101");
    EXPECT_EQ(Element(xml, "JIGYOUNENDOTO"), "20241231");
    EXPECT_THAT(LoggedDataKeys(sampleLogId_), ElementsAre(DataKeyOf("000002")));
}

TEST_F(LaunchedRunTest, ABusinessCodeWithNoDataSetInTheListEndsTheRunWithoutWritingAFile) {
    const std::string longCode(100 * 1024, '9');
    struct Case {
        std::string code;
        std::string named;  // how the message names it
    } cases[] = {
        {"999999", "999999"},
        {"000101", "000101"},  // a corporation: the list holds individuals only
        {"%", "%"},
        {"' OR '1'='1", "' OR '1'='1"},
        {longCode, std::string(40, '9') + "…"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        const LaunchedRun run = Launch("confirm-all.ini", CommandLine(output_, c.code));
        ASSERT_TRUE(run.result.finished) << "killed after " << run.result.elapsed.count() << " ms:\n" << run.log;
        EXPECT_EQ(run.result.exitCode, 1) << run.log;
        EXPECT_EQ(run.callerLines, CallerLines("1"));
        EXPECT_THAT(run.log, HasSubstr("事業者コード「" + c.named + "」に該当する個人のデータが見つからない"));
        EXPECT_FALSE(fs::exists(output_));
        EXPECT_TRUE(fs::is_empty(output_.parent_path()));
        EXPECT_THAT(LoggedDataKeys(sampleLogId_), testing::IsEmpty());
    }
}

TEST_F(LaunchedRunTest, AnOutputFolderWithCommasInItsNameGetsTheFile) {
    struct Case {
        const char* folder;
        bool withCode;  // the seven-field form, else the four-field one
    } cases[] = {
        {"決算,2024,1", true},
        // Split at its commas the path looks like a path, an OEM mode, a login number and
        // a code: the last of them holds a folder separator, so it is no code.
        {"a,1,0,b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const fs::path output = dir_ / c.folder / "depreciation.xml";
        fs::create_directories(output.parent_path());
        const std::string commandLine = c.withCode ? CommandLine(output) : ShortCommandLine(output);
        const LaunchedRun run = Launch("confirm-all.ini", commandLine);
        ASSERT_TRUE(run.result.finished) << "killed after " << run.result.elapsed.count() << " ms:\n" << run.log;
        EXPECT_EQ(run.result.exitCode, 0) << run.log;
        EXPECT_EQ(run.callerLines, CallerLines("0"));
        ASSERT_TRUE(fs::exists(output)) << run.log;
        // Without a code the list's first business, 000001, is the one confirmed.
        EXPECT_EQ(Element(FromCp932(ReadFile(output)), "KOMONSAKINAME"), "青葉　太郎");
    }
    EXPECT_THAT(LoggedDataKeys(sampleLogId_), ElementsAre(DataKeyOf("000001"), DataKeyOf("000001")));
}

}  // namespace
}  // namespace wq
