// Socket address, peer credentials and time limits for caller sockets.
#include "platform/CallerWindow/CallerSocket.h"

#include <sys/time.h>

#include <cstring>

namespace wq {

// Fills the address that both ends of a caller socket use, reads the peer's uid through
// SO_PEERCRED and compares it, and puts one time limit on sending and receiving.
bool MakeSocketAddress(const std::filesystem::path& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const std::string& text = path.native();
    // The path must leave room for its ending zero: with Linux's 108-byte sun_path, 107 characters
    // fit and 108 are refused.
    if (text.empty() || text.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return true;
}

bool ReadPeerCredentials(int fd, ucred& peer) {
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer;
}

bool IsSameUserPeer(const ucred& peer, uid_t self) { return peer.uid == self; }

void SetSocketTimeouts(int fd, int seconds) {
    timeval limit{};
    limit.tv_sec = seconds;
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
}

}  // namespace wq
