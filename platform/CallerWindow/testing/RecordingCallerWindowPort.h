// Test double of the caller-window port: records every call, and delivers only to the
// windows a test declared live, so start-up tests can check what a run told its caller.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/CallerWindow/ICallerWindowPort.h"

namespace wq {

class RecordingCallerWindowPort : public ICallerWindowPort {
public:
    struct Call {
        HWND window = 0;
        std::string line;  // empty for IsWindow
        bool delivered = false;
        bool operator==(const Call&) const = default;
    };

    explicit RecordingCallerWindowPort(std::set<HWND> liveWindows = {}) : live_(std::move(liveWindows)) {}

    bool IsWindow(HWND window) override;
    bool Deliver(HWND window, const std::string& line) override;

    void SetLive(HWND window, bool live);
    // Every call, in order, live window or not.
    std::vector<Call> Calls() const;
    // The lines window received, in order: what a caller listening there would have read.
    std::vector<std::string> Lines(HWND window) const;

private:
    mutable std::mutex mutex_;
    std::set<HWND> live_;
    std::vector<Call> calls_;
};

}  // namespace wq
