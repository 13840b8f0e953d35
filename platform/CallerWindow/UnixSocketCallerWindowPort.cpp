// Connect, check the peer, send one line.
#include "platform/CallerWindow/UnixSocketCallerWindowPort.h"

#include <cerrno>
#include <exception>

#include "platform/CallerWindow/CallerSocket.h"
#include "platform/CallerWindow/CallerWindow.h"

namespace wq {
namespace {

constexpr int kTimeoutSeconds = 2;

// A connection to a trusted caller, or an empty holder when there is none.
SocketFd ConnectToCaller(HWND window) {
    if (window == 0) return {};
    sockaddr_un address{};
    try {
        if (!MakeSocketAddress(CallerSocketPath(window), address)) return {};
    } catch (const std::exception&) {
        return {};  // no home folder: no caller can be listening either
    }
    SocketFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd) return {};
    SetSocketTimeouts(fd.get(), kTimeoutSeconds);
    int rc;
    do {
        rc = ::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) return {};
    ucred peer{};
    if (!ReadPeerCredentials(fd.get(), peer) || !IsSameUserPeer(peer, ::geteuid())) return {};
    return fd;
}

}  // namespace

bool UnixSocketCallerWindowPort::IsWindow(HWND window) { return static_cast<bool>(ConnectToCaller(window)); }

bool UnixSocketCallerWindowPort::Deliver(HWND window, const std::string& line) {
    SocketFd fd = ConnectToCaller(window);
    if (!fd) return false;
    std::string text = line + "\n";
    size_t sent = 0;
    while (sent < text.size()) {
        // A caller that hung up must not end this process with SIGPIPE.
        ssize_t n = ::send(fd.get(), text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace wq
