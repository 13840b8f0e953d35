// fork and exec, with nothing between them but system calls (the test's other threads may
// hold locks the child would never see released), and a polling wait: waitpid has no time
// limit of its own, and a signal-based timer would disturb the test's other threads.
#include "tests/e2e/ChildProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

// Starts a program as a child process and waits for it within a time limit. The constructor builds
// the argument and environment arrays before the fork, then blocks on a pipe that tells it whether
// exec succeeded, and throws if it did not. Afterwards pid_ carries the state: positive while the
// child is still to be reaped, -1 once it has been, which Wait, Signal and the destructor check
// before touching the process.
extern char** environ;

namespace wq {
namespace {

// An inherited entry named in the changes is dropped, then the non-empty changes are appended. An
// empty value therefore unsets: {"LANG", ""} leaves no LANG at all.
std::vector<std::string> MergedEnvironment(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        if (changes.count(name) == 0) merged.push_back(text);
    }
    for (const auto& [name, value] : changes)
        if (!value.empty()) merged.push_back(name + "=" + value);
    return merged;
}

// The pointers lead into the strings themselves, so texts must stay alive and unchanged until
// exec. execve finds the end by the null.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The child's side: its output to the log, its limits, a start as from a desktop (no
// signal blocked or ignored, whatever the test runner passed on), then the program. A step
// that fails sends its errno to the parent through the pipe, which exec otherwise closes.
[[noreturn]] void ReportFailure(int reportFd) {
    // Saved first, because write may overwrite errno.
    const int error = errno;
    [[maybe_unused]] const ssize_t n = ::write(reportFd, &error, sizeof error);
    ::_exit(127);
}

[[noreturn]] void StartChild(const char* program, char** argv, char** envp, const char* log, const ChildLimits& limits,
                             int reportFd) {
    const int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int out = ::open(log, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (in < 0 || out < 0 || ::dup2(in, STDIN_FILENO) < 0 || ::dup2(out, STDOUT_FILENO) < 0 ||
        ::dup2(out, STDERR_FILENO) < 0)
        ReportFailure(reportFd);
    if (limits.fileSize) {
        const rlimit size{*limits.fileSize, *limits.fileSize};
        if (::setrlimit(RLIMIT_FSIZE, &size) != 0) ReportFailure(reportFd);
    }
    // Groups go before the user: once setuid has given up root, they can no longer be changed. The
    // user's number serves as the group's too.
    if (limits.user && (::setgroups(0, nullptr) != 0 || ::setgid(*limits.user) != 0 || ::setuid(*limits.user) != 0))
        ReportFailure(reportFd);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    // SIGKILL and SIGSTOP refuse a new action, so the result is ignored.
    for (int signo = 1; signo < NSIG; ++signo) ::sigaction(signo, &standard, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execve(program, argv, envp);
    ReportFailure(reportFd);
}

}  // namespace

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                           const std::map<std::string, std::string>& environment, const std::filesystem::path& log,
                           const ChildLimits& limits) {
    std::vector<std::string> argv{program.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> envp = MergedEnvironment(environment);
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envpPointers = Pointers(envp);
    const std::string programPath = program.string();
    const std::string logPath = log.string();

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    // Taken before the fork, so limit and elapsed time count from the launch, not from the call of
    // Wait.
    started_ = std::chrono::steady_clock::now();
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(report[0]);
        StartChild(programPath.c_str(), argvPointers.data(), envpPointers.data(), logPath.c_str(), limits, report[1]);
    }
    // Kept before close can change it. The parent's write end must be closed, or the read below
    // would never see the end of the pipe.
    const int forkError = errno;
    ::close(report[1]);
    if (pid_ < 0) {
        ::close(report[0]);
        throw std::runtime_error("cannot start " + programPath + ": " + std::strerror(forkError));
    }
    int childError = 0;
    ssize_t n;
    while ((n = ::read(report[0], &childError, sizeof childError)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    // Bytes mean a failed start, end of file a successful exec. The child is reaped here because a
    // throwing constructor runs no destructor.
    if (n > 0) {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        throw std::runtime_error("cannot start " + programPath + ": " + std::strerror(childError));
    }
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

ChildResult ChildProcess::Wait(std::chrono::milliseconds limit) {
    ChildResult result;
    if (pid_ <= 0) return result;
    const auto deadline = started_ + limit;
    int status = 0;
    for (;;) {
        // Asked before the deadline is checked, so a child that has already ended counts as
        // finished even when Wait is called late.
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            result.finished = true;
            break;
        }
        if (done < 0 && errno != EINTR) throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid_, SIGKILL);
            while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    pid_ = -1;
    result.elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_);
    // A child ended by a signal is finished too, but exitCode keeps its initial value.
    if (result.finished && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

// The check matters: kill with -1 would signal every process it may reach.
bool ChildProcess::Signal(int signo) { return pid_ > 0 && ::kill(pid_, signo) == 0; }

}  // namespace wq
