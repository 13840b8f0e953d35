// The export's output through the real program, launched as the income-tax product does:
// a path that leads into the program's home is refused before anything is written; a run
// ended by a signal while it writes tells the caller, gives its window back and leaves
// nothing behind, and one ended after its file is in place tells the caller it was
// written; a copy that a killed run left beside the target goes with the next run. The
// file replaced is respected: a read-only one is kept, a link is written through, and a
// file-size limit fails the run like any other failed write.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sample/WqSyntheticAssets.h"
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
// The same once the copy is in place.
constexpr const char* kHoldAfterVariable = "WQ_TEST_HOLD_AFTER_REPLACE";
constexpr const char* kRefused = "の中にあるため、書き込めません。";
constexpr const char* kNotWritable = " は書き込みできないため、出力しませんでした。";
constexpr uid_t kNobody = 65534;
// A business whose export file is larger than its data set.
constexpr int32_t kLargeBusinessAssets = 3000;

mode_t Mode(const fs::path& file) {
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
    return st.st_mode & 07777;
}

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

    // Starts a run that holds at hold (before or after it replaces the output), and waits
    // until it holds; removing Marker(name) lets it go on.
    std::unique_ptr<ChildProcess> StartHeld(const std::string& name, const char* hold = kHoldVariable,
                                            const ChildLimits& limits = {}) {
        std::unique_ptr<ChildProcess> program =
            Start(CommandLine(output_), "confirm-all.ini", name, {{hold, Marker(name).string()}}, limits);
        WaitFor(Marker(name), Log(name));
        return program;
    }

    fs::path Marker(const std::string& name) const { return dir_ / (name + ".held"); }

    static void WaitFor(const fs::path& file, const fs::path& log, const std::string& text = {}) {
        const auto deadline = std::chrono::steady_clock::now() + kLaunchTimeLimit;
        auto there = [&] { return fs::exists(file) && ReadFile(file).find(text) != std::string::npos; };
        while (!there() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(20ms);
        EXPECT_TRUE(there()) << ReadFile(log);
    }

    // A run as a person runs it, whose permissions count: as nobody when the test runs as
    // root, who may write any file. Its caller hears only a run of its own user, so it
    // listens in a process of its own, as that user too.
    class OrdinaryRun {
    public:
        OrdinaryRun(OutputSafetyTest& test, const std::string& name, const char* hold = nullptr) : test_(test), name_(name) {
            if (::geteuid() == 0) {
                limits_.user = kNobody;
                for (const auto& e : fs::recursive_directory_iterator(test.dir_))
                    EXPECT_EQ(::lchown(e.path().c_str(), kNobody, kNobody), 0) << e.path();
                EXPECT_EQ(::chown(test.dir_.c_str(), kNobody, kNobody), 0);
            }
            caller_ = std::make_unique<ChildProcess>(WQ_CALLER_LISTENER_PATH,
                                                     std::vector<std::string>{std::to_string(kWindow), "60"},
                                                     std::map<std::string, std::string>{{"TOLVE_HOME", test.home_.string()}},
                                                     CallerLog(), limits_);
            WaitFor(CallerLog(), CallerLog(), "listening ");
            if (hold != nullptr)
                program_ = test.StartHeld(name, hold, limits_);
            else
                program_ = test.Start(test.CommandLine(test.output_), "confirm-all.ini", name, {}, limits_);
        }

        LaunchedRun Finish() {
            LaunchedRun run;
            run.result = program_->Wait(kLaunchTimeLimit);
            // The caller ends once the run has given its window back.
            caller_->Wait(5s);
            std::istringstream lines(ReadFile(CallerLog()));
            for (std::string line; std::getline(lines, line);)
                if (line.rfind("listening ", 0) != 0) run.callerLines.push_back(line);
            run.log = ReadFile(test_.Log(name_));
            return run;
        }

    private:
        fs::path CallerLog() const { return test_.Log(name_ + "-caller"); }

        OutputSafetyTest& test_;
        const std::string name_;
        ChildLimits limits_;
        std::unique_ptr<ChildProcess> caller_;
        std::unique_ptr<ChildProcess> program_;
    };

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

// A person's read-only file is not replaced, whether it was read-only from the start or
// became so while the new file was written: the person is told, naming the file and the
// cause, the caller hears of the failure and the file stays as it was.
TEST_F(OutputSafetyTest, AReadOnlyFileAtTheOutputPathIsKeptAndTheFailureTold) {
    for (const bool whileWriting : {false, true}) {
        SCOPED_TRACE(whileWriting ? "made read-only while the file is written" : "read-only");
        const std::string name = whileWriting ? "made-read-only" : "read-only";
        if (fs::exists(output_)) ::chmod(output_.c_str(), 0644);
        std::ofstream(output_) << "earlier output\n";
        if (!whileWriting) {
            ASSERT_EQ(::chmod(output_.c_str(), 0444), 0);
        }
        OrdinaryRun ordinary(*this, name, whileWriting ? kHoldVariable : nullptr);
        if (whileWriting) {
            ASSERT_EQ(::chmod(output_.c_str(), 0444), 0);
            fs::remove(Marker(name));
        }
        const LaunchedRun run = ordinary.Finish();
        ASSERT_TRUE(run.result.finished) << run.log;
        EXPECT_EQ(run.result.exitCode, 1) << run.log;
        EXPECT_EQ(run.callerLines, CallerLines("1"));
        EXPECT_THAT(run.log, HasSubstr("出力先のファイル " + output_.string() + kNotWritable + "（この場所を読み書きする権限がありません。）"));
        EXPECT_EQ(ReadFile(output_), "earlier output\n");
        EXPECT_EQ(Mode(output_), 0444u);
        EXPECT_EQ(Names(out_), std::vector<std::string>{"depreciation.xml"});
    }
}

// A symbolic link at the output path is written through, as an editor saving a linked file
// does: the link stays, the file it names gets the new content and keeps its permissions.
TEST_F(OutputSafetyTest, ALinkAtTheOutputPathIsWrittenThroughAndStaysALink) {
    const fs::path real = dir_ / "real" / "depreciation.xml";
    fs::create_directories(real.parent_path());
    std::ofstream(real) << "earlier output\n";
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    fs::create_symlink("../real/depreciation.xml", out_ / "link.xml");
    const LaunchedRun run = Launch(out_ / "link.xml", "link");
    ASSERT_TRUE(run.result.finished) << run.log;
    EXPECT_EQ(run.result.exitCode, 0) << run.log;
    EXPECT_EQ(run.callerLines, CallerLines("0"));
    EXPECT_TRUE(fs::is_symlink(out_ / "link.xml"));
    EXPECT_EQ(ReadFile(real).rfind("<?xml", 0), 0u);
    EXPECT_EQ(Mode(real), 0640u);
    EXPECT_EQ(Names(out_), std::vector<std::string>{"link.xml"});
    EXPECT_EQ(Names(real.parent_path()), std::vector<std::string>{"depreciation.xml"});
}

// Under a file-size limit (ulimit -f) the write fails half-way, like a full disk: the run
// is not killed but says why, keeps the earlier file, removes its copy and tells the caller.
// The limit counts for every file the run writes: the run changes only the first pages of
// the data set and the settings, and the export file of a business of many assets
// reaches far beyond them.
TEST_F(OutputSafetyTest, AFileSizeLimitFailsTheWriteAndTheRunEndsCleanly) {
    const fs::path home = dir_ / "large-home";
    WqMakeSyntheticEnvironment(home, kLargeBusinessAssets);
    ::setenv("TOLVE_HOME", home.c_str(), 1);
    const std::string line = CommandLine(output_, kSyntheticBusinessCode);
    auto launch = [&](const std::string& name, const ChildLimits& limits) {
        CallerWindowListener caller(kWindow);
        std::unique_ptr<ChildProcess> program =
            Start(line, "confirm-all.ini", name, {{"TOLVE_HOME", home.string()}}, limits);
        return Finish(*program, caller, name);
    };
    const LaunchedRun full = launch("unlimited", {});
    ASSERT_EQ(full.result.exitCode, 0) << full.log;
    const uintmax_t size = fs::file_size(output_);
    std::ofstream(output_) << "earlier output\n";
    ChildLimits limits;
    limits.fileSize = size / 2;
    const LaunchedRun run = launch("limited", limits);
    ASSERT_TRUE(run.result.finished) << run.log;
    EXPECT_EQ(run.result.exitCode, 1) << run.log;
    EXPECT_EQ(run.callerLines, CallerLines("1"));
    EXPECT_THAT(run.log, HasSubstr("ファイルの書き込みに失敗しました。"));
    EXPECT_THAT(run.log, HasSubstr("ファイルが、この場所で書けるファイルの大きさの上限を超えます。"));
    EXPECT_EQ(ReadFile(output_), "earlier output\n");
    EXPECT_EQ(Names(out_), std::vector<std::string>{"depreciation.xml"});
}

// Once the new file is in place the run has done its work: a signal then still ends it,
// but the caller is told the file was written, which it is.
TEST_F(OutputSafetyTest, ASignalAfterTheFileIsInPlaceReportsItWritten) {
    for (int signo : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signo);
        const std::string name = "after-" + std::to_string(signo);
        std::ofstream(output_) << "earlier output\n";
        CallerWindowListener caller(kWindow);
        std::unique_ptr<ChildProcess> program = StartHeld(name, kHoldAfterVariable);
        ASSERT_EQ(ReadFile(output_).rfind("<?xml", 0), 0u);
        ASSERT_TRUE(program->Signal(signo));
        const LaunchedRun run = Finish(*program, caller, name);
        ASSERT_TRUE(run.result.finished) << run.log;
        EXPECT_EQ(run.result.exitCode, 128 + signo) << run.log;
        EXPECT_EQ(run.callerLines, CallerLines("0"));
        EXPECT_EQ(ReadFile(output_).rfind("<?xml", 0), 0u);
        EXPECT_EQ(Names(out_), std::vector<std::string>{"depreciation.xml"});
    }
}

}  // namespace
}  // namespace wq
