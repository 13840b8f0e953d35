// The caller's window reached through its Unix socket: each call connects, checks that
// the listening process runs as this user, sends its one line and hangs up.
#pragma once

#include "platform/CallerWindow/ICallerWindowPort.h"

namespace wq {

class UnixSocketCallerWindowPort : public ICallerWindowPort {
public:
    bool IsWindow(HWND window) override;
    bool Deliver(HWND window, const std::string& line) override;
};

}  // namespace wq
