// The registrations, the signal handler and the watcher thread. The state is made once
// and never destroyed: the watcher may still use it while the process runs its exit.
#include "platform/Interruption/Interruption.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace wq {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
// Raised by a write that cannot succeed: ignored, the write returns its error instead.
constexpr int kWriteSignals[] = {SIGXFSZ, SIGPIPE};

struct State {
    std::recursive_mutex mutex;
    uint64_t nextId = 1;
    std::map<uint64_t, std::string> files;
    std::map<uint64_t, std::function<void()>> steps;
};

State& TheState() {
    static State* const state = new State;
    return *state;
}

// The pipe the handler wakes the watcher through, and the process that owns the watcher;
// set before any handler is installed.
int g_wakeRead = -1;
int g_wakeWrite = -1;
pid_t g_watchingProcess = 0;
std::atomic<bool> g_resultCommitted{false};

void OnSignal(int signo) {
    // A child forked without exec has the handler but no watcher: it ends as usual.
    if (::getpid() != g_watchingProcess) {
        ::signal(signo, SIG_DFL);
        ::raise(signo);
        return;
    }
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signo);
    // A full pipe means the watcher is awake already.
    [[maybe_unused]] const ssize_t written = ::write(g_wakeWrite, &byte, 1);
    errno = saved;
}

void DefaultDispositions() {
    for (int signo : kSignals) ::signal(signo, SIG_DFL);
}

[[noreturn]] void CleanUpAndEnd(int signo) {
    State& state = TheState();
    // Never released: the process ends while holding it, so no other thread can start a
    // replace or a report after the files are gone.
    state.mutex.lock();
    for (const auto& [id, path] : state.files) ::unlink(path.c_str());
    // A step may end registrations of its own, so the list is copied first.
    const std::map<uint64_t, std::function<void()>> steps = state.steps;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        try {
            step->second();
        } catch (...) {
        }
    }
    ::_exit(128 + signo);
}

void Watch() {
    unsigned char signo = 0;
    for (;;) {
        const ssize_t n = ::read(g_wakeRead, &signo, 1);
        if (n == 1) CleanUpAndEnd(signo);
        if (n < 0 && errno == EINTR) continue;
        // Without a watcher the signals must end the process as they normally do.
        DefaultDispositions();
        return;
    }
}

template <class Value>
uint64_t Register(std::map<uint64_t, Value>& into, Value value) {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    const uint64_t id = state.nextId++;
    into.emplace(id, std::move(value));
    return id;
}

template <class Value>
void Unregister(std::map<uint64_t, Value>& from, uint64_t id) {
    std::lock_guard lock(TheState().mutex);
    from.erase(id);
}

}  // namespace

void StartInterruptionWatch() {
    static std::once_flag started;
    std::call_once(started, [] {
        TheState();
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        ::fcntl(fds[1], F_SETFL, O_NONBLOCK);
        g_wakeRead = fds[0];
        g_wakeWrite = fds[1];
        g_watchingProcess = ::getpid();
        std::thread(Watch).detach();
        struct sigaction action {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        // Interrupted system calls resume where they can, so the run's own work carries on
        // undisturbed until the watcher ends it.
        action.sa_flags = SA_RESTART;
        // A signal the process was started to ignore (nohup, a background job) stays ignored.
        for (int signo : kSignals) {
            struct sigaction current {};
            if (::sigaction(signo, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
            ::sigaction(signo, &action, nullptr);
        }
        for (int signo : kWriteSignals) ::signal(signo, SIG_IGN);
    });
}

void CommitRunResult() { g_resultCommitted = true; }

bool IsRunResultCommitted() { return g_resultCommitted; }

void EndInterruptionWatch() {
    // Taken for good: the watcher, if woken now, waits until the process has ended.
    TheState().mutex.lock();
}

InterruptionLock::InterruptionLock() { TheState().mutex.lock(); }

InterruptionLock::~InterruptionLock() { TheState().mutex.unlock(); }

InterruptionTempFile::InterruptionTempFile(const std::string& path) : id_(Register(TheState().files, path)) {}

InterruptionTempFile::~InterruptionTempFile() { Unregister(TheState().files, id_); }

InterruptionStep::InterruptionStep(std::function<void()> step) : id_(Register(TheState().steps, std::move(step))) {}

InterruptionStep::~InterruptionStep() { Unregister(TheState().steps, id_); }

}  // namespace wq
