// posix_spawn, then waitid without reaping so that the end is timed the moment it comes
// while a watchdog can still kill the child by its id, then wait4 to reap it with its
// resource usage.
#include "bench/MeasuredChild.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

// Runs a program to its end or to a time limit and reports its wall time, CPU time, peak memory
// and exit. Argument and environment strings are built first, because the spawn call takes
// pointers into them. A watchdog thread shares two flags with the waiting thread under a mutex,
// and it must be joined before the child is reaped.
extern char** environ;

namespace wq {
namespace {

// Applies the changes over the current environment; an empty value removes the variable. With A=1
// and C=2 inherited, changes of A to empty and B to x leave C=2 and B=x.
std::vector<std::string> MergedEnvironment(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (changes.count(text.substr(0, text.find('='))) == 0) merged.push_back(text);
    }
    for (const auto& [name, value] : changes)
        if (!value.empty()) merged.push_back(name + "=" + value);
    return merged;
}

// The pointers lead into the strings' own buffers, so the vector must stay unchanged while they
// are used. The closing null marks the end of the list for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

MeasuredRun RunMeasured(const std::filesystem::path& program, const std::vector<std::string>& args,
                        const std::map<std::string, std::string>& environment, const std::filesystem::path& log,
                        std::chrono::seconds limit) {
    std::vector<std::string> argv{program.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> envp = MergedEnvironment(environment);
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envpPointers = Pointers(envp);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // File actions run in the order added, so stderr is duplicated after stdout already points at
    // the log, and both share one file offset.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    const auto started = std::chrono::steady_clock::now();
    const int error =
        ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argvPointers.data(), envpPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + program.string() + ": " + std::strerror(error));

    std::mutex mutex;
    std::condition_variable ended;
    bool done = false, killed = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        // Returns false only if the limit passes with done still unset; the predicate also covers
        // a child that ended before this wait began.
        if (!ended.wait_for(lock, limit, [&] { return done; })) {
            // Not reaped yet, so the id is still this child's.
            ::kill(pid, SIGKILL);
            killed = true;
        }
    });
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
    MeasuredRun run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    ended.notify_one();
    // After the join the watchdog can send no more signals, and killed can be read without the
    // lock.
    watchdog.join();

    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.finished = !killed;
    run.peakKiB = usage.ru_maxrss;
    // User and system time are added: 1 s and 250,000 µs plus 0 s and 500,000 µs give 1.75.
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return run;
}

}  // namespace wq
