// The real program started as its own process, as the income-tax product launches it: a
// fresh sample environment in a temporary TOLVE_HOME, a caller listening on its window's
// socket, the answers file of the run, and a time limit after which a hung run is killed.
// What comes back is checked: the caller's lines, the exit code, the file and the log.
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
#include "platform/TarnBase/CTarnBaseClass.h"
#include "platform/VelkXQManage/CVelkXQMLock.h"
#include "platform/XqCatalogue/XqCatalogue.h"
#include "sample/WqSample.h"
#include "tests/e2e/ChildProcess.h"

namespace wq {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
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

// The text of the first element named tag in an XML text, empty when there is none.
std::string Element(const std::string& xml, const std::string& tag) {
    const std::string open = "<" + tag + ">";
    const size_t start = xml.find(open);
    if (start == std::string::npos) return {};
    const size_t end = xml.find("</" + tag + ">", start);
    return xml.substr(start + open.size(), end - start - open.size());
}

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

struct LaunchedRun {
    ChildResult result;
    std::vector<std::string> callerLines;
    std::string log;  // the program's standard output and error
};

class LaunchedRunTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "wq-launched-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        home_ = dir_ / "home";
        output_ = dir_ / "out" / "depreciation.xml";
        fs::create_directories(output_.parent_path());
        sample_ = WqMakeSampleEnvironment(home_);
        // The caller's socket and the data-set locks of this process live in the same home.
        if (const char* old = std::getenv("TOLVE_HOME")) previousHome_ = old;
        ::setenv("TOLVE_HOME", home_.c_str(), 1);
        sampleLogId_ = LastLogId();
    }

    void TearDown() override {
        if (previousHome_)
            ::setenv("TOLVE_HOME", previousHome_->c_str(), 1);
        else
            ::unsetenv("TOLVE_HOME");
        // A failed run keeps its home, file and log for a look.
        if (HasFailure())
            std::fprintf(stderr, "kept %s\n", dir_.c_str());
        else
            fs::remove_all(dir_);
    }

    // The command line of a reporting launch that writes output for the business code.
    static std::string CommandLine(const fs::path& output, const std::string& code = "000001") {
        return std::to_string(kWindow) + "," + kMessage + ",4," + output.string() + ",1,0," + code;
    }

    // Launches the program for business 000001 with an answers file of this folder, and
    // waits for it.
    LaunchedRun Launch(const std::string& answers) { return Launch(answers, CommandLine(output_)); }

    LaunchedRun Launch(const std::string& answers, const std::string& commandLine) {
        CallerWindowListener caller(kWindow);
        const fs::path log = dir_ / (answers + "." + std::to_string(++launches_) + ".log");
        LaunchedRun run;
        {
            ChildProcess program(WQ70TOPV70_PATH, {commandLine},
                                 {{"TOLVE_HOME", home_.string()},
                                  {"TOLVE_UNATTENDED", (AnswersFolder() / answers).string()},
                                  {"QT_QPA_PLATFORM", "offscreen"}},
                                 log);
            run.result = program.Wait(kTimeLimit);
        }
        // The program hands over its last line before it ends; the listener's thread may
        // still be reading it.
        caller.WaitForLines(4, 2s);
        run.callerLines = caller.Lines();
        run.log = ReadFile(log);
        return run;
    }

    static fs::path AnswersFolder() { return fs::path(WQ_SOURCE_DIR) / "tests" / "e2e" / "launched-run"; }

    int32_t DataKeyOf(const std::string& code) const {
        for (const WqSampleDataSet& d : sample_.dataSets)
            if (d.code == code) return d.dataKey;
        ADD_FAILURE() << "the sample has no business " << code;
        return 0;
    }

    XqDatabaseInfo SampleDatabase() const {
        std::optional<XqDatabaseInfo> db = XqCatalogue::FindDatabase(sample_.server, sample_.database);
        if (!db) throw std::runtime_error("the sample database is not in the catalogue");
        return *db;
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

    fs::path dir_;
    fs::path home_;
    fs::path output_;
    WqSampleEnvironment sample_;
    std::optional<std::string> previousHome_;
    int64_t sampleLogId_ = 0;
    int launches_ = 0;
};

std::vector<std::string> CallerLines(const char* result) {
    return {"ENABLE 0", std::string("POST ") + kMessage + " 4 " + result, "FOREGROUND", "ENABLE 1"};
}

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
        const std::string commandLine = c.withCode ? CommandLine(output)
                                                   : std::to_string(kWindow) + "," + kMessage + ",4," + output.string();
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
