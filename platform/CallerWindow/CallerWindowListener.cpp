// A listening caller socket served by one thread; connections are taken one at a time,
// which keeps the lines in the order the calls were made.
#include "platform/CallerWindow/CallerWindowListener.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/CallerWindow/CallerWindow.h"

namespace wq {
namespace {

// Binds the caller's socket in the constructor, then lets one thread poll it beside a stop pipe,
// read each accepted connection to its end and split the text into lines. A line goes to the
// handler first and then into the list, which shares its mutex with the refusal count and the
// condition variable. The destructor wakes the thread through the pipe and joins it before the
// socket file is removed.
constexpr int kTimeoutSeconds = 2;

[[noreturn]] void Throw(const std::string& what, const std::filesystem::path& path) {
    throw std::runtime_error(what + " " + path.string() + ": " + std::strerror(errno));
}

}  // namespace

CallerWindowListener::CallerWindowListener(HWND window, LineHandler onLine)
    : path_(CallerSocketPath(window)), onLine_(std::move(onLine)) {
    sockaddr_un address{};
    if (!MakeSocketAddress(path_, address))
        throw std::runtime_error("the socket path is too long: " + path_.string());
    struct stat st {};
    // lstat does not follow links, so a symbolic link at this path is rejected, not followed. A
    // leftover socket has to go because bind fails on a path that exists.
    if (::lstat(path_.c_str(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode)) throw std::runtime_error("not a socket: " + path_.string());
        ::unlink(path_.c_str());
    }
    listening_ = SocketFd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!listening_) Throw("cannot create a socket for", path_);
    if (::bind(listening_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        Throw("cannot bind", path_);
    if (::listen(listening_.get(), 16) != 0) {
        // unlink may overwrite errno, and Throw builds its message from it.
        int saved = errno;
        ::unlink(path_.c_str());
        errno = saved;
        Throw("cannot listen on", path_);
    }
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        ::unlink(path_.c_str());
        Throw("cannot create the stop pipe of", path_);
    }
    stopRead_ = SocketFd(pipeFds[0]);
    stopWrite_ = SocketFd(pipeFds[1]);
    // Started last, because Run polls the descriptors set just above.
    thread_ = std::thread([this] { Run(); });
}

CallerWindowListener::~CallerWindowListener() {
    char stop = 1;
    // One byte makes the pipe readable, which ends a poll that has no time limit of its own.
    while (::write(stopWrite_.get(), &stop, 1) < 0 && errno == EINTR) {
    }
    thread_.join();
    ::unlink(path_.c_str());
}

std::vector<std::string> CallerWindowListener::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

int CallerWindowListener::RefusedPeers() const {
    std::lock_guard lock(mutex_);
    return refusedPeers_;
}

bool CallerWindowListener::WaitForLines(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // The count is tested before the first wait, so lines that came earlier are included and a
    // count of 0 gives true at once.
    return arrived_.wait_for(lock, timeout, [&] { return lines_.size() >= count; });
}

void CallerWindowListener::Run() {
    for (;;) {
        pollfd fds[2] = {{listening_.get(), POLLIN, 0}, {stopRead_.get(), POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Looked at before the listening socket, so connections still queued at the stop are not
        // served.
        if (fds[1].revents != 0) return;
        if (fds[0].revents & POLLIN) {
            SocketFd connection(::accept4(listening_.get(), nullptr, nullptr, SOCK_CLOEXEC));
            if (connection) Serve(connection.get());
        }
    }
}

void CallerWindowListener::Serve(int connection) {
    ucred peer{};
    if (!ReadPeerCredentials(connection, peer) || !IsSameUserPeer(peer, ::geteuid())) {
        std::lock_guard lock(mutex_);
        ++refusedPeers_;
        return;
    }
    SetSocketTimeouts(connection, kTimeoutSeconds);
    std::string received;
    char buffer[256];
    for (;;) {
        ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        // The peer's hang-up (0) marks the end of the text; an error or 2 seconds of silence ends
        // it too, and what has arrived is still split.
        if (n <= 0) break;
        received.append(buffer, static_cast<size_t>(n));
    }
    // A connection that only looked whether the window is there carries no line.
    size_t start = 0;
    // Text counts only up to a line end: "A\n\nB" yields "A", skips the empty line and drops the
    // unfinished "B".
    for (size_t end; (end = received.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = received.substr(start, end - start);
        if (line.empty()) continue;
        // Called without the lock, so a handler may call Lines(), which does not hold this line
        // yet.
        if (onLine_) onLine_(line);
        {
            std::lock_guard lock(mutex_);
            lines_.push_back(std::move(line));
        }
        arrived_.notify_all();
    }
}

}  // namespace wq
