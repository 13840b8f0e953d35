// The owner password's private file.
#include "platform/OwnerPassword/OwnerPassword.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "text/Cp932.h"
#include "text/WqFormat.h"
#include "platform/SystemCause/SystemCause.h"
#include "platform/TolveHome/TolveHome.h"

namespace wq {
namespace {

constexpr const char kFileName[] = "owner-password";

constexpr const char kNotMade[] = "所有者パスワードのファイル %s を作れません。%s%s";
constexpr const char kUnreadable[] = "所有者パスワードのファイル %s を読めません。%s%s";
constexpr const char kLink[] =
    "所有者パスワードのファイル %s はシンボリックリンクです。リンク先ではなく、ファイルそのものを置いてください。";
constexpr const char kNotAFile[] = "所有者パスワードのファイル %s は通常のファイルではありません。";
constexpr const char kOtherOwner[] = "所有者パスワードのファイル %s の所有者がこのユーザーではありません。";
constexpr const char kTooOpen[] =
    "所有者パスワードのファイル %s は所有者以外も読み書きできるモード %03o です。モードを 600 にしてください。";
constexpr const char kNotAPassword[] =
    "所有者パスワードのファイル %s にパスワードとして読めない内容があります（%zu バイト目）。"
    "制御文字や UTF-8 でないバイトは使えません。";

// The file's failure in the person's words: the system's cause and what to do.
std::string Problem(const char* format, const std::string& path, int error) {
    const SystemCause cause = CauseOfErrno(error);
    return Format(format, path, cause.cause, cause.advice);
}

// The offset of the first byte that cannot be part of a password, or npos: a control
// character (a line break inside included) or a byte that starts no UTF-8 character.
size_t FirstNonTextByte(const std::string& text) {
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        const size_t len = DecodeUtf8(text, pos, cp);
        if (cp < 0x20 || cp == 0x7F || (cp == 0xFFFD && len == 1)) return pos;
        pos += len;
    }
    return std::string::npos;
}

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

bool ReadOwnerPassword(std::string& password, std::string& problem) {
    password.clear();
    problem.clear();
    std::string path;
    try {
        path = OwnerPasswordPath().string();
        // Never through a link: the file is read only where it was written. Never waiting
        // either: a pipe put in its place would block the open until someone writes.
        int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            const int error = errno;
            if (error == ENOENT) return true;
            problem = error == ELOOP ? Format(kLink, path) : Problem(kUnreadable, path, error);
            return false;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            problem = Problem(kUnreadable, path, errno);
        } else if (!S_ISREG(st.st_mode)) {
            problem = Format(kNotAFile, path);
        } else if (st.st_uid != ::geteuid()) {
            problem = Format(kOtherOwner, path);
        } else if ((st.st_mode & 077) != 0) {
            problem = Format(kTooOpen, path, static_cast<unsigned>(st.st_mode & 0777));
        }
        std::string text;
        char buf[256];
        while (problem.empty()) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) problem = Problem(kUnreadable, path, errno);
            if (n <= 0) break;
            text.append(buf, static_cast<size_t>(n));
        }
        ::close(fd);
        if (!problem.empty()) return false;
        // An editor's line ends are not part of the password; the catalogue reads the
        // file the same way.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        if (const size_t bad = FirstNonTextByte(text); bad != std::string::npos) {
            problem = Format(kNotAPassword, path, bad + 1);
            return false;
        }
        password = std::move(text);
        return true;
    } catch (const std::exception& e) {
        password.clear();
        problem = Format(kUnreadable, path.empty() ? std::string(kFileName) : path, e.what());
        return false;
    }
}

bool ReadOwnerPassword(std::string& password) {
    std::string problem;
    return ReadOwnerPassword(password, problem);
}

bool WriteOwnerPassword(const std::string& password) {
    try {
        std::filesystem::path target = OwnerPasswordPath();
        std::string temp = (target.parent_path() / (std::string(kFileName) + ".XXXXXX")).string();
        int fd = ::mkstemp(temp.data());  // mode 0600
        if (fd < 0) return false;
        bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, password) && ::fsync(fd) == 0;
        ok = ::close(fd) == 0 && ok;
        if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
        if (!ok) ::unlink(temp.c_str());
        return ok;
    } catch (...) {
        return false;
    }
}

bool ReadOrCreateOwnerPassword(const std::string& fresh, std::string& password, std::string& problem) {
    std::string path;
    try {
        path = OwnerPasswordPath().string();
        // Made only where nothing is, not even a dangling link; another process making it
        // at the same moment wins, and its password is the one read.
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            const bool ok = WriteAll(fd, fresh) && ::fsync(fd) == 0;
            if (::close(fd) != 0 || !ok) {
                problem = Problem(kNotMade, path, errno);
                ::unlink(path.c_str());
                password.clear();
                return false;
            }
        } else if (errno != EEXIST) {
            problem = Problem(kNotMade, path, errno);
            password.clear();
            return false;
        }
    } catch (const std::exception& e) {
        problem = Format(kNotMade, path.empty() ? std::string(kFileName) : path, e.what());
        password.clear();
        return false;
    }
    return ReadOwnerPassword(password, problem);
}

}  // namespace wq
