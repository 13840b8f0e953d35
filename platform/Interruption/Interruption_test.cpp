// Interrupted runs, each in a forked child so the handlers and the watcher are its own:
// what is registered is removed or run, in order, and ends the process with 128 + the
// signal; what was let go of stays; a lock keeps the clean-up out until it is released.
#include "platform/Interruption/Interruption.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

namespace wq {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class InterruptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "interruption-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The wait status of a child that runs body and then waits for a signal to end it.
    static int RunInChild(const std::function<void()>& body) {
        const pid_t child = ::fork();
        if (child == 0) {
            body();
            // Ends by itself should the signal fail to end it.
            std::this_thread::sleep_for(20s);
            ::_exit(99);
        }
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        return status;
    }

    fs::path File(const std::string& name, const std::string& text = "x") const {
        std::ofstream(dir_ / name) << text;
        return dir_ / name;
    }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void Append(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::app) << text; }

    fs::path dir_;
};

TEST_F(InterruptionTest, RemovesTheRegisteredFilesRunsTheStepsNewestFirstAndEnds) {
    const int status = RunInChild([this] {
        StartInterruptionWatch();
        new InterruptionTempFile(File("registered").string());
        { InterruptionTempFile released(File("released").string()); }
        new InterruptionStep([this] { Append(dir_ / "steps", "first;"); });
        new InterruptionStep([this] {
            // The file is gone before any step runs.
            Append(dir_ / "steps", fs::exists(dir_ / "registered") ? "too early;" : "second;");
        });
        { InterruptionStep released([this] { Append(dir_ / "steps", "released;"); }); }
        ::raise(SIGTERM);
    });
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    EXPECT_FALSE(fs::exists(dir_ / "registered"));
    EXPECT_TRUE(fs::exists(dir_ / "released"));
    EXPECT_EQ(Read(dir_ / "steps"), "second;first;");
}

TEST_F(InterruptionTest, EveryWatchedSignalEndsTheRunWithItsOwnCode) {
    for (int signo : {SIGINT, SIGHUP}) {
        SCOPED_TRACE(signo);
        const int status = RunInChild([this, signo] {
            StartInterruptionWatch();
            new InterruptionTempFile(File("registered").string());
            ::raise(signo);
        });
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 128 + signo);
        EXPECT_FALSE(fs::exists(dir_ / "registered"));
    }
}

// Started with a signal ignored (as under nohup), the run keeps ignoring it.
TEST_F(InterruptionTest, ASignalIgnoredFromTheStartStaysIgnored) {
    const int status = RunInChild([this] {
        ::signal(SIGHUP, SIG_IGN);
        StartInterruptionWatch();
        new InterruptionTempFile(File("registered").string());
        ::raise(SIGHUP);
        std::this_thread::sleep_for(200ms);
        File("after the ignored signal");
        ::raise(SIGTERM);
    });
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    EXPECT_TRUE(fs::exists(dir_ / "after the ignored signal"));
    EXPECT_FALSE(fs::exists(dir_ / "registered"));
}

// What runs under the lock is finished before the clean-up starts.
TEST_F(InterruptionTest, TheCleanUpWaitsForTheLockToBeReleased) {
    const int status = RunInChild([this] {
        StartInterruptionWatch();
        {
            InterruptionLock lock;
            new InterruptionTempFile(File("registered").string());
            ::raise(SIGTERM);
            std::this_thread::sleep_for(200ms);
            File("finished under the lock");
        }
    });
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    EXPECT_TRUE(fs::exists(dir_ / "finished under the lock"));
    EXPECT_FALSE(fs::exists(dir_ / "registered"));
}

// After the run has ended by itself, a late signal leaves its result alone.
TEST_F(InterruptionTest, ASignalAfterTheEndLeavesTheRunsOwnResult) {
    const int status = RunInChild([this] {
        StartInterruptionWatch();
        new InterruptionTempFile(File("registered").string());
        EndInterruptionWatch();
        ::raise(SIGTERM);
        std::this_thread::sleep_for(200ms);
        ::_exit(3);
    });
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_TRUE(fs::exists(dir_ / "registered"));
}

// A write past the file-size limit or into a pipe nobody reads fails with its error, which
// the run's own error path handles, instead of ending the process on the spot.
TEST_F(InterruptionTest, AWriteThatCannotSucceedFailsInsteadOfEndingTheRun) {
    const int status = RunInChild([this] {
        StartInterruptionWatch();
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const int file = ::open((dir_ / "limited").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const bool tooLarge = ::write(file, "12345678", 8) == 4 && ::write(file, "5", 1) < 0 && errno == EFBIG;
        int fds[2];
        ::pipe(fds);
        ::close(fds[0]);
        const bool broken = ::write(fds[1], "x", 1) < 0 && errno == EPIPE;
        ::_exit(tooLarge && broken ? 5 : 6);
    });
    ASSERT_TRUE(WIFEXITED(status)) << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "");
    EXPECT_EQ(WEXITSTATUS(status), 5);
}

// A child forked without exec inherits the handler but not the watcher.
TEST_F(InterruptionTest, AForkedChildEndsByTheSignalAsUsual) {
    const int status = RunInChild([] {
        StartInterruptionWatch();
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::raise(SIGTERM);
            ::_exit(0);
        }
        int grandchildStatus = 0;
        ::waitpid(grandchild, &grandchildStatus, 0);
        ::_exit(WIFSIGNALED(grandchildStatus) && WTERMSIG(grandchildStatus) == SIGTERM ? 7 : 8);
    });
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 7);
}

}  // namespace
}  // namespace wq
