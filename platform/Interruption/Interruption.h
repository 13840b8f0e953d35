// A run ended by SIGTERM, SIGINT or SIGHUP leaves nothing behind: the signal only wakes a
// watcher thread (the handler writes one byte to a pipe, which is all a handler may safely
// do), and that thread removes the registered temporary files, runs the registered last
// steps (telling the caller how the run ended) and ends the process with 128 + the signal's
// number. Work a signal must not cut in half runs under an InterruptionLock. The signals a
// write can raise (SIGXFSZ past the file-size limit, SIGPIPE on a pipe nobody reads) are
// ignored instead, so that the write fails with EFBIG or EPIPE and the run ends through its
// own error path. Once the run's result is in place (CommitRunResult), an interruption
// still ends the process, but its last steps report the success that has happened.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace wq {

// Installs the handlers, ignores the signals of a failed write and starts the watcher;
// later calls do nothing. Before it runs, the signals end the process as they always do;
// one the process inherited as ignored stays ignored.
void StartInterruptionWatch();

// Marks the run's result as in place. Called under an InterruptionLock in the same step
// that puts it there, so that an interruption finds either no result and no mark, or both.
void CommitRunResult();
// True once CommitRunResult was called: for the last steps, and for whatever reports the
// run's result, which from then on is a success.
bool IsRunResultCommitted();

// Called once the run has ended by itself: a signal from now on waits until the process
// has ended, so the run's own result stands.
void EndInterruptionWatch();

// While alive, the watcher's clean-up waits; once the clean-up has begun, taking the lock
// waits for good, as the process ends first. A thread may take it more than once, and the
// last steps run while the watcher holds it.
class InterruptionLock {
public:
    InterruptionLock();
    ~InterruptionLock();
    InterruptionLock(const InterruptionLock&) = delete;
    InterruptionLock& operator=(const InterruptionLock&) = delete;
};

// A file removed when the run is interrupted, for as long as the registration lives. It
// does not remove the file itself: on an ordinary end the owner has renamed or removed it.
class InterruptionTempFile {
public:
    explicit InterruptionTempFile(const std::string& path);
    ~InterruptionTempFile();
    InterruptionTempFile(const InterruptionTempFile&) = delete;
    InterruptionTempFile& operator=(const InterruptionTempFile&) = delete;

private:
    uint64_t id_;
};

// A step run when the run is interrupted, for as long as the registration lives; the
// newest runs first, after the files are gone. An exception from it is ignored.
class InterruptionStep {
public:
    explicit InterruptionStep(std::function<void()> step);
    ~InterruptionStep();
    InterruptionStep(const InterruptionStep&) = delete;
    InterruptionStep& operator=(const InterruptionStep&) = delete;

private:
    uint64_t id_;
};

}  // namespace wq
