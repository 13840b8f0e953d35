// A program run as a child process and measured: wall time from the start to its end and
// the peak resident memory the kernel counted for it (wait4's ru_maxrss), not counting
// this process. Both output streams go to a log file; a child still running after the
// time limit is killed.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace wq {

struct MeasuredRun {
    bool finished = false;  // false: the time ran out and the child was killed
    int exitCode = -1;      // the exit status when it exited
    int signal = 0;         // the signal that ended it, 0 when it exited
    double seconds = 0;
    double cpuSeconds = 0;  // user and system time: less swayed than the wall time by
                            // other work on the machine
    int64_t peakKiB = 0;
};

// Runs program with args (after argv[0]) and this process's environment changed by
// environment, and waits for it. Throws std::runtime_error when it cannot be started.
MeasuredRun RunMeasured(const std::filesystem::path& program, const std::vector<std::string>& args,
                        const std::map<std::string, std::string>& environment, const std::filesystem::path& log,
                        std::chrono::seconds limit);

}  // namespace wq
