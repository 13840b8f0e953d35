// Process-end port: the exception's abort and the application's end leave through here,
// so tests can observe an exit instead of losing the test process.
#pragma once

#include <functional>

namespace wq {

// A handler must not return; the built-in one calls std::_Exit.
using ProcessExitHandler = std::function<void(int code)>;

[[noreturn]] void EndProcess(int code);

ProcessExitHandler SetProcessExitHandler(ProcessExitHandler handler);

class ScopedProcessExitHandler {
public:
    explicit ScopedProcessExitHandler(ProcessExitHandler handler) : previous_(SetProcessExitHandler(std::move(handler))) {}
    ~ScopedProcessExitHandler() { SetProcessExitHandler(std::move(previous_)); }
    ScopedProcessExitHandler(const ScopedProcessExitHandler&) = delete;
    ScopedProcessExitHandler& operator=(const ScopedProcessExitHandler&) = delete;

private:
    ProcessExitHandler previous_;
};

}  // namespace wq
