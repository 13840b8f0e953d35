// A program started as a child process for the end-to-end tests: an argument vector and an
// environment (no shell), standard output and error into one log file, and a wait with a
// time limit that kills a child that hangs. Times are wall-clock milliseconds.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

namespace wq {

struct ChildResult {
    bool finished = false;  // false: the time ran out and the child was killed
    int exitCode = -1;      // the exit status when it exited, -1 when a signal ended it
    std::chrono::milliseconds elapsed{0};
};

// What the child runs under besides its environment, as a person's shell could set it.
struct ChildLimits {
    // The user, and the group of the same number, the child runs as (its own groups
    // dropped); only a process run by root can start one as another user.
    std::optional<uid_t> user;
    // The file-size limit (ulimit -f) in bytes.
    std::optional<rlim_t> fileSize;
};

class ChildProcess {
public:
    // Starts program with args (after argv[0]) and the caller's environment changed by
    // environment (an empty value removes the variable); both output streams go to log,
    // which is made before the child takes its limits. Throws std::runtime_error when the
    // program cannot be started.
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                 const std::map<std::string, std::string>& environment, const std::filesystem::path& log,
                 const ChildLimits& limits = {});
    // Kills and reaps a child that was not waited for.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Waits at most limit for the child to end; when it has not, kills it (SIGKILL) and
    // reaps it, and the result says it did not finish.
    ChildResult Wait(std::chrono::milliseconds limit);
    // Sends signo to a child that was not waited for yet; false when there is none.
    bool Signal(int signo);
    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    std::chrono::steady_clock::time_point started_;
};

}  // namespace wq
