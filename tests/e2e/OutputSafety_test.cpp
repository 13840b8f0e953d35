// The export's output through the real program, launched as the income-tax product does:
// a path that leads into the program's home is refused before anything is written; a run
// ended by a signal while it writes tells the caller, gives its window back and leaves
// nothing behind; a copy that a killed run left beside the target goes with the next run.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/CallerWindow/CallerWindowListener.h"
#include "platform/XqCatalogue/XqCatalogue.h"
#include "sample/WqSample.h"
#include "tests/e2e/ChildProcess.h"

namespace wq {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr HWND kWindow = 4712;
constexpr const char* kMessage = "1025";
constexpr auto kTimeLimit = 45s;
// The program's test hook: it creates the named file once its copy beside the target is
// written, then waits before renaming it over the target.
constexpr const char* kHoldVariable = "WQ_TEST_HOLD_BEFORE_REPLACE";
constexpr const char* kRefused = "の中にあるため、書き込めません。";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> CallerLines(const char* result) {
    return {"ENABLE 0", std::string("POST ") + kMessage + " 4 " + result, "FOREGROUND", "ENABLE 1"};
}

struct ProgramRun {
    ChildResult result;
    std::vector<std::string> callerLines;
    std::string log;
};

class OutputSafetyTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "wq-output-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        home_ = dir_ / "home";
        out_ = dir_ / "out";
        tmp_ = dir_ / "tmp";
        output_ = out_ / "depreciation.xml";
        fs::create_directories(out_);
        fs::create_directories(tmp_);
        runtime_ = dir_ / "runtime";
        fs::create_directories(runtime_);
        fs::permissions(runtime_, fs::perms::owner_all);
        sample_ = WqMakeSampleEnvironment(home_);
        // The caller's socket lives in the same home.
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

    // The program launched for business 000001 writing to output, every step confirmed,
    // with its temporary folder in this test's folder.
    std::unique_ptr<ChildProcess> Start(const fs::path& output, const std::string& name,
                                        std::map<std::string, std::string> environment = {}) {
        const std::string commandLine =
            std::to_string(kWindow) + "," + kMessage + ",4," + output.string() + ",1,0,000001";
        const fs::path answers = fs::path(WQ_SOURCE_DIR) / "tests" / "e2e" / "launched-run" / "confirm-all.ini";
        // Qt's runtime folder would otherwise be made in the temporary folder.
        environment.insert({{"TOLVE_HOME", home_.string()},
                            {"TOLVE_UNATTENDED", answers.string()},
                            {"QT_QPA_PLATFORM", "offscreen"},
                            {"TMPDIR", tmp_.string()},
                            {"XDG_RUNTIME_DIR", runtime_.string()}});
        return std::make_unique<ChildProcess>(WQ70TOPV70_PATH, std::vector<std::string>{commandLine}, environment,
                                              Log(name));
    }

    ProgramRun Finish(ChildProcess& program, const CallerWindowListener& caller, const std::string& name) {
        ProgramRun run;
        run.result = program.Wait(kTimeLimit);
        caller.WaitForLines(4, 2s);
        run.callerLines = caller.Lines();
        run.log = ReadFile(Log(name));
        return run;
    }

    ProgramRun Launch(const fs::path& output, const std::string& name) {
        CallerWindowListener caller(kWindow);
        std::unique_ptr<ChildProcess> program = Start(output, name);
        return Finish(*program, caller, name);
    }

    // Starts a run that holds before it replaces the output, and waits until it holds.
    std::unique_ptr<ChildProcess> StartHeld(const std::string& name) {
        const fs::path marker = dir_ / (name + ".held");
        std::unique_ptr<ChildProcess> program = Start(output_, name, {{kHoldVariable, marker.string()}});
        const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
        while (!fs::exists(marker) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(20ms);
        EXPECT_TRUE(fs::exists(marker)) << ReadFile(Log(name));
        return program;
    }

    fs::path Log(const std::string& name) const { return dir_ / (name + ".log"); }

    fs::path DataSetFile(const std::string& code) const {
        std::optional<XqDatabaseInfo> db = XqCatalogue::FindDatabase(sample_.server, sample_.database);
        if (!db) throw std::runtime_error("the sample database is not in the catalogue");
        for (const WqSampleDataSet& d : sample_.dataSets)
            if (d.code == code) return XqCatalogue::DataSetPath(db->id, d.dataKey);
        throw std::runtime_error("the sample has no business " + code);
    }

    fs::path dir_;
    fs::path home_;
    fs::path out_;
    fs::path tmp_;
    fs::path runtime_;
    fs::path output_;
    WqSampleEnvironment sample_;
    std::optional<std::string> previousHome_;
};

TEST_F(OutputSafetyTest, AnOutputPathLeadingIntoTheProgramsHomeIsRefused) {
    const fs::path dataSet = DataSetFile("000001");
    const fs::path store = home_ / "registry.db";
    ASSERT_TRUE(fs::exists(dataSet));
    ASSERT_TRUE(fs::exists(store));
    fs::create_symlink(dataSet, out_ / "data-set-link.xml");
    fs::create_directory_symlink(home_, out_ / "home-link");
    const std::pair<fs::path, fs::path> cases[] = {
        // the output path, the file it would have replaced
        {dataSet, dataSet},
        {store, store},
        {out_ / "data-set-link.xml", dataSet},
        {out_ / "home-link" / "registry.db", store},
        {out_ / "home-link" / "new.xml", home_ / "new.xml"},
    };
    int n = 0;
    for (const auto& [output, target] : cases) {
        SCOPED_TRACE(output);
        const bool existed = fs::exists(target);
        const ProgramRun run = Launch(output, "refused-" + std::to_string(++n));
        ASSERT_TRUE(run.result.finished) << run.log;
        EXPECT_EQ(run.result.exitCode, 1) << run.log;
        EXPECT_EQ(run.callerLines, CallerLines("1"));
        EXPECT_THAT(run.log, HasSubstr(kRefused));
        EXPECT_THAT(run.log, HasSubstr(output.string()));
        // The run itself may store settings in both files, so they are checked for what
        // they are, not for their bytes.
        if (existed)
            EXPECT_EQ(ReadFile(target).rfind("SQLite format 3", 0), 0u);
        else
            EXPECT_FALSE(fs::exists(target));
        for (const std::string& name : Names(target.parent_path()))
            EXPECT_EQ(name.find(".part"), std::string::npos) << name;
    }
    // The data set and the settings are whole: the next run reads them and writes its file.
    const ProgramRun run = Launch(output_, "after");
    ASSERT_TRUE(run.result.finished) << run.log;
    EXPECT_EQ(run.result.exitCode, 0) << run.log;
    EXPECT_EQ(run.callerLines, CallerLines("0"));
    EXPECT_EQ(ReadFile(output_).rfind("<?xml", 0), 0u);
}

TEST_F(OutputSafetyTest, ASignalWhileTheFileIsWrittenReportsFailureAndLeavesNothingBehind) {
    for (int signo : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signo);
        const std::string name = "signal-" + std::to_string(signo);
        std::ofstream(output_) << "earlier output\n";
        CallerWindowListener caller(kWindow);
        std::unique_ptr<ChildProcess> program = StartHeld(name);
        // Held half-way: the new copy is beside the earlier file.
        ASSERT_EQ(Names(out_).size(), 2u);
        ASSERT_TRUE(program->Signal(signo));
        const ProgramRun run = Finish(*program, caller, name);
        ASSERT_TRUE(run.result.finished) << run.log;
        EXPECT_EQ(run.result.exitCode, 128 + signo) << run.log;
        EXPECT_EQ(run.callerLines, CallerLines("1"));
        EXPECT_EQ(ReadFile(output_), "earlier output\n");
        EXPECT_EQ(Names(out_), std::vector<std::string>{"depreciation.xml"});
        EXPECT_TRUE(Names(tmp_).empty()) << Names(tmp_).front();
    }
}

// A killed run cannot clean up: its copy stays beside the target, but no copy of the
// business's data is in the temporary folder, and the next run removes the copy.
TEST_F(OutputSafetyTest, TheNextRunRemovesTheCopyAKilledRunLeftBesideTheTarget) {
    std::ofstream(output_) << "earlier output\n";
    {
        CallerWindowListener caller(kWindow);
        std::unique_ptr<ChildProcess> program = StartHeld("killed");
        ASSERT_TRUE(program->Signal(SIGKILL));
        const ProgramRun run = Finish(*program, caller, "killed");
        ASSERT_TRUE(run.result.finished);
    }
    EXPECT_EQ(ReadFile(output_), "earlier output\n");
    ASSERT_EQ(Names(out_).size(), 2u);
    EXPECT_THAT(Names(out_).front(), testing::StartsWith(".depreciation.xml."));
    EXPECT_TRUE(Names(tmp_).empty()) << Names(tmp_).front();

    const ProgramRun run = Launch(output_, "next");
    ASSERT_TRUE(run.result.finished) << run.log;
    EXPECT_EQ(run.result.exitCode, 0) << run.log;
    EXPECT_EQ(run.callerLines, CallerLines("0"));
    EXPECT_EQ(Names(out_), std::vector<std::string>{"depreciation.xml"});
    EXPECT_EQ(ReadFile(output_).rfind("<?xml", 0), 0u);
}

}  // namespace
}  // namespace wq
