// The process-end port.
#include "platform/Windows/ProcessExit.h"

#include <cstdio>
#include <cstdlib>

namespace wq {
namespace {

ProcessExitHandler& Current() {
    static ProcessExitHandler handler;
    return handler;
}

}  // namespace

void EndProcess(int code) {
    if (Current()) Current()(code);
    // std::_Exit runs no static destructors and may leave stream buffers unwritten, so they are
    // flushed first, even after a handler that returns.
    std::fflush(nullptr);
    std::_Exit(code);
}

ProcessExitHandler SetProcessExitHandler(ProcessExitHandler handler) {
    ProcessExitHandler previous = std::move(Current());
    Current() = std::move(handler);
    return previous;
}

}  // namespace wq
