// The one way the program reaches its caller's window: replaceable, so that tests record
// the calls instead of needing a caller.
#pragma once

#include <cstdint>
#include <string>

namespace wq {

// The caller's window number as the command line gives it.
using HWND = std::uintptr_t;

class ICallerWindowPort {
public:
    virtual ~ICallerWindowPort() = default;
    // Whether window names a live caller that runs as this user.
    virtual bool IsWindow(HWND window) = 0;
    // Hands one line (without its end) to the caller; false when the caller did not get it.
    virtual bool Deliver(HWND window, const std::string& line) = 0;
};

}  // namespace wq
