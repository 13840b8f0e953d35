// The caller's end of a caller socket: listens on caller-<n>.sock and keeps the lines that
// arrive, in order. Tests use it to see what a run told its caller; the sample run uses it
// to stand in for the income-tax product.
#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/CallerWindow/CallerSocket.h"
#include "platform/CallerWindow/ICallerWindowPort.h"

namespace wq {

class CallerWindowListener {
public:
    using LineHandler = std::function<void(const std::string& line)>;

    // Starts listening at once; onLine, when given, sees every line as it arrives (on the
    // listener's thread). A socket left behind by an earlier caller is replaced. Throws
    // std::runtime_error when the socket cannot be made.
    explicit CallerWindowListener(HWND window, LineHandler onLine = {});
    // Stops listening and removes the socket.
    ~CallerWindowListener();
    CallerWindowListener(const CallerWindowListener&) = delete;
    CallerWindowListener& operator=(const CallerWindowListener&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::vector<std::string> Lines() const;
    // Connections dropped because the peer ran as another user.
    int RefusedPeers() const;
    // True once at least count lines have arrived; false when timeout passed first.
    bool WaitForLines(size_t count, std::chrono::milliseconds timeout) const;

private:
    void Run();
    void Serve(int connection);

    std::filesystem::path path_;
    LineHandler onLine_;
    SocketFd listening_;
    SocketFd stopRead_;
    SocketFd stopWrite_;
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::vector<std::string> lines_;
    int refusedPeers_ = 0;
    std::thread thread_;
};

}  // namespace wq
