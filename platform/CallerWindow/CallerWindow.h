// Stand-in of the three window calls a launched run makes on its caller's window. The
// window number from the command line names a Unix stream socket of the caller,
// caller-<n>.sock in the "caller" folder of TOLVE_HOME; every call hands it one text line.
//
// Offered: HWND; IsWindow, EnableWindow, PostMessage, SetForegroundWindow; the port
// (ICallerWindowPort, SetCallerWindowPort, ScopedCallerWindowPort); CallerSocketPath;
// UnixSocketCallerWindowPort; CallerWindowListener (the caller's side, for tests and the
// sample run); testing/RecordingCallerWindowPort.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/CallerWindow/ICallerWindowPort.h"

namespace wq {

// Every call gives true when the caller took the line and false when it did nothing: no
// window (0), no socket, a refused connection or a peer of another user, as Windows does
// for an invalid window. Unlike Windows, EnableWindow's result is this, not the earlier
// state of the window.
bool IsWindow(HWND window);
bool EnableWindow(HWND window, bool enable);
bool PostMessage(HWND window, uint32_t msg, uintptr_t wParam, intptr_t lParam);
bool SetForegroundWindow(HWND window);

// The lines, without their "\n": "ENABLE 0", "ENABLE 1", "POST <msg> <wParam> <lParam>"
// (decimal), "FOREGROUND".
std::string CallerEnableLine(bool enable);
std::string CallerPostLine(uint32_t msg, uintptr_t wParam, intptr_t lParam);
std::string CallerForegroundLine();

// $TOLVE_HOME/caller/caller-<window>.sock; the folder is created (mode 0700) when missing.
std::filesystem::path CallerSocketPath(HWND window);

// Installs a port and returns the one it replaces; nullptr restores the socket port.
std::shared_ptr<ICallerWindowPort> SetCallerWindowPort(std::shared_ptr<ICallerWindowPort> port);

// Installs a port for the lifetime of the guard.
class ScopedCallerWindowPort {
public:
    explicit ScopedCallerWindowPort(std::shared_ptr<ICallerWindowPort> port)
        : previous_(SetCallerWindowPort(std::move(port))) {}
    ~ScopedCallerWindowPort() { SetCallerWindowPort(std::move(previous_)); }
    ScopedCallerWindowPort(const ScopedCallerWindowPort&) = delete;
    ScopedCallerWindowPort& operator=(const ScopedCallerWindowPort&) = delete;

private:
    std::shared_ptr<ICallerWindowPort> previous_;
};

}  // namespace wq
