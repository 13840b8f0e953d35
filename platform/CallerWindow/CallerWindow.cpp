// The window calls, their lines, and the installed port.
#include "platform/CallerWindow/CallerWindow.h"

#include <mutex>

#include "platform/CallerWindow/UnixSocketCallerWindowPort.h"
#include "platform/TolveHome/TolveHome.h"

namespace wq {
namespace {

// Turns each window call into one text line and hands it to the installed port, the socket one
// until another is set. This mutex guards the installed pointer alone: a call copies the shared
// pointer under it and uses the port after letting go. A slow delivery therefore does not hold up
// a swap, and a port replaced in the middle of a call lives until that call ends.
std::mutex g_mutex;

std::shared_ptr<ICallerWindowPort> SocketPort() {
    static const std::shared_ptr<ICallerWindowPort> port = std::make_shared<UnixSocketCallerWindowPort>();
    return port;
}

// Gives out a reference to the shared pointer itself, so g_mutex must be held while it is used.
std::shared_ptr<ICallerWindowPort>& Installed() {
    static std::shared_ptr<ICallerWindowPort> port = SocketPort();
    return port;
}

std::shared_ptr<ICallerWindowPort> Current() {
    std::lock_guard lock(g_mutex);
    return Installed();
}

}  // namespace

std::string CallerEnableLine(bool enable) { return enable ? "ENABLE 1" : "ENABLE 0"; }

std::string CallerPostLine(uint32_t msg, uintptr_t wParam, intptr_t lParam) {
    return "POST " + std::to_string(msg) + " " + std::to_string(wParam) + " " + std::to_string(lParam);
}

std::string CallerForegroundLine() { return "FOREGROUND"; }

bool IsWindow(HWND window) { return Current()->IsWindow(window); }

bool EnableWindow(HWND window, bool enable) { return Current()->Deliver(window, CallerEnableLine(enable)); }

bool PostMessage(HWND window, uint32_t msg, uintptr_t wParam, intptr_t lParam) {
    return Current()->Deliver(window, CallerPostLine(msg, wParam, lParam));
}

bool SetForegroundWindow(HWND window) { return Current()->Deliver(window, CallerForegroundLine()); }

std::filesystem::path CallerSocketPath(HWND window) {
    return TolveHomeSubfolder("caller") / ("caller-" + std::to_string(window) + ".sock");
}

std::shared_ptr<ICallerWindowPort> SetCallerWindowPort(std::shared_ptr<ICallerWindowPort> port) {
    std::lock_guard lock(g_mutex);
    // Moving out leaves the installed pointer null until the next line fills it; both happen under
    // one lock, so Current never returns null.
    std::shared_ptr<ICallerWindowPort> previous = std::move(Installed());
    Installed() = port ? std::move(port) : SocketPort();
    return previous;
}

}  // namespace wq
