// A run ended by SIGTERM, SIGINT or SIGHUP leaves nothing behind: the signal only wakes a
// watcher thread (the handler writes one byte to a pipe, which is all a handler may safely
// do), and that thread removes the registered temporary files, runs the registered last
// steps (telling the caller the run failed) and ends the process with 128 + the signal's
// number. Work a signal must not cut in half runs under an InterruptionLock.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace wq {

// Installs the handlers and starts the watcher; later calls do nothing. Before it runs,
// the signals end the process as they always do; one the process inherited as ignored
// stays ignored.
void StartInterruptionWatch();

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
