// The child-process helper the end-to-end tests stand on: exit codes, the log, the changed
// environment, and a child that outlives its time limit is killed rather than waited for.
#include "tests/e2e/ChildProcess.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace wq {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Each test gets a fresh folder, so all of them can call their log "log" without reading another
// test's output.
class ChildProcessTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "wq-child-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X in place, so pattern has to be a writable
        // string and is copied to dir_ only afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Log() const {
        std::ifstream in(dir_ / "log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir_;
};

TEST_F(ChildProcessTest, ItsExitCodeOutputAndChangedEnvironmentComeBack) {
    // env prints the environment it was given, then runs false, which exits with 1.
    ::setenv("WQ_CHILD_DROPPED", "x", 1);
    ChildProcess child("/usr/bin/env", {"false"}, {{"WQ_CHILD_ADDED", "a b"}, {"WQ_CHILD_DROPPED", ""}}, dir_ / "log");
    const ChildResult result = child.Wait(10s);
    ::unsetenv("WQ_CHILD_DROPPED");
    EXPECT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 1);

    // Given a command, env runs it and prints nothing itself; without one it prints its
    // environment. So the exit code and the variables need a child each.
    ChildProcess printer("/usr/bin/env", {}, {{"WQ_CHILD_ADDED", "a b"}, {"WQ_CHILD_DROPPED", ""}}, dir_ / "log");
    ASSERT_TRUE(printer.Wait(10s).finished);
    // The line end in the search shows that the value with its space arrived whole.
    EXPECT_NE(Log().find("WQ_CHILD_ADDED=a b\n"), std::string::npos);
    EXPECT_EQ(Log().find("WQ_CHILD_DROPPED"), std::string::npos);
}

TEST_F(ChildProcessTest, AChildThatHangsIsKilledAtItsTimeLimit) {
    ChildProcess child("/bin/sleep", {"30"}, {}, dir_ / "log");
    const ChildResult result = child.Wait(300ms);
    EXPECT_FALSE(result.finished);
    EXPECT_EQ(result.exitCode, -1);
    // The lower bound shows that the child got its full limit, the upper one that its 30 seconds
    // of sleep were not waited out.
    EXPECT_GE(result.elapsed, 300ms);
    EXPECT_LT(result.elapsed, 10s);
}

TEST_F(ChildProcessTest, ASignalSentToTheChildEndsIt) {
    ChildProcess child("/bin/sleep", {"30"}, {}, dir_ / "log");
    ASSERT_TRUE(child.Signal(SIGTERM));
    const ChildResult result = child.Wait(10s);
    // A child ended by a signal within the limit counts as finished. The exit code is -1 here as
    // after a time-out, so only finished tells the two apart.
    EXPECT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, -1);
    EXPECT_FALSE(child.Signal(SIGTERM)) << "a child that was waited for is gone";
}

TEST_F(ChildProcessTest, TheChildRunsUnderItsLimits) {
    ChildLimits limits;
    // The limit also holds for the log the child writes to, so its output has to stay below 8192
    // bytes.
    limits.fileSize = 8192;
    // Without root the user stays unset, and the check of the user below is skipped.
    if (::geteuid() == 0) limits.user = 65534;
    // grep reads its own limits, which it inherits from the shell and so from the child.
    ChildProcess child("/bin/sh", {"-c", "echo $(id -u) $(id -G); grep 'Max file size' /proc/self/limits"}, {},
                       dir_ / "log", limits);
    ASSERT_TRUE(child.Wait(10s).finished);
    const std::string user = Log().substr(0, Log().find('\n'));
    if (limits.user) {
        // id -G lists every group, so a single number after the user shows that the caller's other
        // groups were dropped.
        EXPECT_EQ(user, "65534 65534");
    }
    // "Max file size <soft> <hard> bytes"
    std::istringstream limit(Log().substr(Log().find('\n') + 1));
    // The first three words only take up the label, so that soft and hard get the numbers.
    std::string max, file, size, soft, hard;
    limit >> max >> file >> size >> soft >> hard;
    EXPECT_EQ(soft + " " + hard, "8192 8192") << Log();
}

TEST_F(ChildProcessTest, AProgramThatCannotBeStartedIsAnError) {
    // The folder exists and the log can be made in it, which leaves the program as the one thing
    // missing.
    EXPECT_THROW(ChildProcess(dir_ / "missing", {}, {}, dir_ / "log"), std::runtime_error);
}

}  // namespace
}  // namespace wq
