// The recording caller-window port.
#include "platform/CallerWindow/testing/RecordingCallerWindowPort.h"

namespace wq {

// Answers from a set of live windows and logs each check and delivery with the answer it gave. One
// mutex covers both set and log, so calls from several threads get one order, and SetLive alters
// later answers but no logged ones.
bool RecordingCallerWindowPort::IsWindow(HWND window) {
    std::lock_guard lock(mutex_);
    bool live = live_.count(window) != 0;
    calls_.push_back({window, "", live});
    return live;
}

bool RecordingCallerWindowPort::Deliver(HWND window, const std::string& line) {
    std::lock_guard lock(mutex_);
    bool live = live_.count(window) != 0;
    calls_.push_back({window, line, live});
    return live;
}

void RecordingCallerWindowPort::SetLive(HWND window, bool live) {
    std::lock_guard lock(mutex_);
    if (live) {
        live_.insert(window);
    } else {
        live_.erase(window);
    }
}

std::vector<RecordingCallerWindowPort::Call> RecordingCallerWindowPort::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<std::string> RecordingCallerWindowPort::Lines(HWND window) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> lines;
    // The empty-line test drops IsWindow entries, and with them any delivery of an empty string.
    for (const Call& call : calls_)
        if (call.window == window && call.delivered && !call.line.empty()) lines.push_back(call.line);
    return lines;
}

}  // namespace wq
