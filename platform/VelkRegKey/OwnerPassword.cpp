// The owner password's private file.
#include "platform/VelkRegKey/OwnerPassword.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/TolveHome/TolveHome.h"

namespace wq {
namespace {

constexpr const char kFileName[] = "owner-password";

// A write may take only part of the text, so the loop goes on from what is done. An interrupted
// call is repeated; a write of 0 bytes counts as failure, since repeating it could go on forever.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::filesystem::path OwnerPasswordPath() { return TolveHome() / kFileName; }

bool ReadOwnerPassword(std::string& password) {
    password.clear();
    try {
        std::string path = OwnerPasswordPath().string();
        // Never through a link: the file is read only where it was written.
        int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        // A missing file is success with an empty password. Other errors fail, among them the one
        // O_NOFOLLOW gives for a link.
        if (fd < 0) return errno == ENOENT;
        struct stat st {};
        // Asks the open descriptor, not the path, so the file checked is the file read. The mask
        // 077 covers group and others: 0644 leaves 044 and is refused, 0600 leaves 0.
        bool trusted = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
                       (st.st_mode & 077) == 0;
        std::string text;
        char buf[256];
        while (trusted) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            // Clearing the flag discards what was read so far, so a partial password is not
            // returned.
            if (n < 0) trusted = false;
            if (n <= 0) break;
            text.append(buf, static_cast<size_t>(n));
        }
        ::close(fd);
        if (!trusted) return false;
        // An editor's line end is not part of the password.
        if (!text.empty() && text.back() == '\n') text.pop_back();
        // Runs after the line feed is gone, so "abc\r\n" becomes "abc".
        if (!text.empty() && text.back() == '\r') text.pop_back();
        password = std::move(text);
        return true;
    } catch (...) {
        password.clear();
        return false;
    }
}

// Writes a temporary file in the target's own directory and renames it over the target, so a
// reader finds the old password or the new one, not a half-written file.
bool WriteOwnerPassword(const std::string& password) {
    try {
        std::filesystem::path target = OwnerPasswordPath();
        std::string temp = (target.parent_path() / (std::string(kFileName) + ".XXXXXX")).string();
        int fd = ::mkstemp(temp.data());  // mode 0600
        if (fd < 0) return false;
        bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, password) && ::fsync(fd) == 0;
        // The close stands before "&& ok" so that it also happens after an earlier failure.
        ok = ::close(fd) == 0 && ok;
        if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
        if (!ok) ::unlink(temp.c_str());
        return ok;
    } catch (...) {
        return false;
    }
}

}  // namespace wq
