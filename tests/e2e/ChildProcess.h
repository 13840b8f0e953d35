// A program started as a child process for the end-to-end tests: an argument vector and an
// environment (no shell), standard output and error into one log file, and a wait with a
// time limit that kills a child that hangs. Times are wall-clock milliseconds.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace wq {

struct ChildResult {
    bool finished = false;  // false: the time ran out and the child was killed
    int exitCode = -1;      // the exit status when it exited, -1 when a signal ended it
    std::chrono::milliseconds elapsed{0};
};

class ChildProcess {
public:
    // Starts program with args (after argv[0]) and the caller's environment changed by
    // environment (an empty value removes the variable); both output streams go to log.
    // Throws std::runtime_error when the program cannot be started.
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                 const std::map<std::string, std::string>& environment, const std::filesystem::path& log);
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
