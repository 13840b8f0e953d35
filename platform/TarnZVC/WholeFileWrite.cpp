// Write beside, flush, rename.
#include "platform/TarnZVC/WholeFileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace wq {
namespace {

std::string Reason(const std::string& step, const std::string& path) {
    return step + " " + path + ": " + std::strerror(errno);
}

// A name no other writer uses: O_EXCL refuses one that exists, so the loop only repeats
// after a collision with a leftover of a crashed process.
int CreateBeside(const std::filesystem::path& target, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate =
            dir / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                   std::to_string(counter.fetch_add(1)) + ".part");
        int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            tempPath = candidate.string();
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error) {
    std::filesystem::path target(path);
    if (target.filename().empty()) {
        error = "no file name in " + path;
        return false;
    }
    std::string tempPath;
    int fd = CreateBeside(target, tempPath);
    if (fd < 0) {
        error = Reason("cannot create a file beside", path);
        return false;
    }
    auto fail = [&](const std::string& step) {
        error = Reason(step, path);
        if (fd >= 0) ::close(fd);
        ::unlink(tempPath.c_str());
        return false;
    };
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) &&
        ::fchmod(fd, existing.st_mode & 07777) != 0)
        return fail("cannot copy the permissions of");
    if (!WriteAll(fd, bytes)) return fail("cannot write");
    if (::fsync(fd) != 0) return fail("cannot flush");
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail("cannot close");
    if (::rename(tempPath.c_str(), path.c_str()) != 0) return fail("cannot replace");
    // The rename itself reaches the disk with the folder; a failure here loses nothing
    // that a reader could see, so it is not reported.
    std::filesystem::path dir = target.parent_path().empty() ? "." : target.parent_path();
    int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

}  // namespace wq
