// The export's output through the real program, launched as the income-tax product does:
// a path that leads into the program's home is refused before anything is written; a run
// ended by a signal while it writes tells the caller, gives its window back and leaves
// nothing behind; a copy that a killed run left beside the target goes with the next run.
#include <signal.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/e2e/LaunchedRunFixture.h"

namespace wq {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr HWND kWindow = 4712;
// The program's test hook: it creates the named file once its copy beside the target is
// written, then waits before renaming it over the target.
constexpr const char* kHoldVariable = "WQ_TEST_HOLD_BEFORE_REPLACE";
constexpr const char* kRefused = "の中にあるため、書き込めません。";

std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class OutputSafetyTest : public LaunchedRunFixture {
protected:
    OutputSafetyTest() : LaunchedRunFixture("wq-output", kWindow) {}

    void SetUp() override {
        LaunchedRunFixture::SetUp();
        if (HasFatalFailure()) return;
        out_ = output_.parent_path();
        tmp_ = dir_ / "tmp";
        runtime_ = dir_ / "runtime";
        fs::create_directories(tmp_);
        fs::create_directories(runtime_);
        fs::permissions(runtime_, fs::perms::owner_all);
        // Each run's temporary folder is this test's, to be seen empty after it. Qt's
        // runtime folder would otherwise be made in it.
        launchEnvironment_ = {{"TMPDIR", tmp_.string()}, {"XDG_RUNTIME_DIR", runtime_.string()}};
    }

    // The program launched for business 000001 writing to output, every step confirmed.
    LaunchedRun Launch(const fs::path& output, const std::string& name) {
        return LaunchedRunFixture::Launch(CommandLine(output), "confirm-all.ini", name);
    }

    // Starts a run that holds before it replaces the output, and waits until it holds.
    std::unique_ptr<ChildProcess> StartHeld(const std::string& name) {
        const fs::path marker = dir_ / (name + ".held");
        std::unique_ptr<ChildProcess> program =
            Start(CommandLine(output_), "confirm-all.ini", name, {{kHoldVariable, marker.string()}});
        const auto deadline = std::chrono::steady_clock::now() + kLaunchTimeLimit;
        while (!fs::exists(marker) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(20ms);
        EXPECT_TRUE(fs::exists(marker)) << ReadFile(Log(name));
        return program;
    }

    fs::path out_;
    fs::path tmp_;
    fs::path runtime_;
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
        const LaunchedRun run = Launch(output, "refused-" + std::to_string(++n));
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
    const LaunchedRun run = Launch(output_, "after");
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
        const LaunchedRun run = Finish(*program, caller, name);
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
        const LaunchedRun run = Finish(*program, caller, "killed");
        ASSERT_TRUE(run.result.finished);
    }
    EXPECT_EQ(ReadFile(output_), "earlier output\n");
    ASSERT_EQ(Names(out_).size(), 2u);
    EXPECT_THAT(Names(out_).front(), testing::StartsWith(".depreciation.xml."));
    EXPECT_TRUE(Names(tmp_).empty()) << Names(tmp_).front();

    const LaunchedRun run = Launch(output_, "next");
    ASSERT_TRUE(run.result.finished) << run.log;
    EXPECT_EQ(run.result.exitCode, 0) << run.log;
    EXPECT_EQ(run.callerLines, CallerLines("0"));
    EXPECT_EQ(Names(out_), std::vector<std::string>{"depreciation.xml"});
    EXPECT_EQ(ReadFile(output_).rfind("<?xml", 0), 0u);
}

}  // namespace
}  // namespace wq
