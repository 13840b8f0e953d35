// What both ends of a caller socket share: the file descriptor holder, the address, and
// the same-user check on the peer's credentials.
#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>

namespace wq {

class SocketFd {
public:
    SocketFd() = default;
    explicit SocketFd(int fd) : fd_(fd) {}
    ~SocketFd() { reset(); }
    SocketFd(const SocketFd&) = delete;
    SocketFd& operator=(const SocketFd&) = delete;
    SocketFd(SocketFd&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    SocketFd& operator=(SocketFd&& o) noexcept {
        if (this != &o) {
            reset();
            fd_ = o.fd_;
            o.fd_ = -1;
        }
        return *this;
    }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// False when the path does not fit a socket address.
bool MakeSocketAddress(const std::filesystem::path& path, sockaddr_un& address);

// The credentials of the process at the other end of a connected socket.
bool ReadPeerCredentials(int fd, ucred& peer);

// The window number on the command line can be anyone's: only a peer that runs as this
// process's effective user is told anything or listened to.
bool IsSameUserPeer(const ucred& peer, uid_t self);

// Bounds a blocking connect, send or receive, so a stuck peer never hangs the run.
void SetSocketTimeouts(int fd, int seconds);

}  // namespace wq
