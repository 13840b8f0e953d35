// Write beside, flush, rename. The copy beside the target is named after the target and
// the writing process (".<name>.<pid>.<n>.part"), so a later write of the same target can
// tell the leftovers of a killed writer from the copy of one still at work.
#include "platform/TarnZVC/WholeFileWrite.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include "platform/Interruption/Interruption.h"
#include "platform/SystemCause/SystemCause.h"

namespace wq {
namespace {

constexpr const char kCopySuffix[] = ".part";
// Test hooks of the end-to-end tests, inert unless set: the file the variable names is
// created at that point of the write, which then waits until the test removes the file or
// the limit has passed, so that a test can interrupt the run there or change the target.
constexpr const char kHoldBeforeReplace[] = "WQ_TEST_HOLD_BEFORE_REPLACE";
constexpr const char kHoldAfterReplace[] = "WQ_TEST_HOLD_AFTER_REPLACE";
constexpr auto kTestHoldLimit = std::chrono::seconds(60);
// A device, a pipe or a socket at the output path: the replace would put a plain file in
// its place.
constexpr const char kNotAPlainFile[] = "ファイルではなく、装置やパイプなどを指しています。";
constexpr const char kPlainFileAdvice[] = "出力先にはファイル名を指定してください。";
// As many links as the system itself follows before it gives up with ELOOP.
constexpr int kMaxLinks = 40;

// The person is told the cause and what to do; the step only tells the reader of this code
// where it failed.
std::string Reason(const std::string& /*step*/, const std::string& path) {
    return DescribeCause(path, CauseOfErrno(errno));
}

std::string CopyPrefix(const std::filesystem::path& target) { return "." + target.filename().string() + "."; }

// The writer's process of a copy of the target: "<prefix><pid>.<n>.part"; none when the
// name is no such copy.
std::optional<pid_t> CopyOwner(const std::string& name, const std::string& prefix) {
    const size_t suffix = std::strlen(kCopySuffix);
    if (name.size() <= prefix.size() + suffix || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix, suffix, kCopySuffix) != 0)
        return std::nullopt;
    const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix);
    const size_t dot = middle.find('.');
    if (dot == 0 || dot == std::string::npos || dot + 1 == middle.size() || dot > 9) return std::nullopt;
    if (middle.find_first_not_of("0123456789.") != std::string::npos || middle.find('.', dot + 1) != std::string::npos)
        return std::nullopt;
    return static_cast<pid_t>(std::stol(middle.substr(0, dot)));
}

// A process of another user answers EPERM: it is alive all the same.
bool IsRunning(pid_t pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM); }

// Copies of this target whose writer has ended were left by a killed run; nobody will
// rename them any more.
void RemoveLeftCopies(const std::filesystem::path& dir, const std::filesystem::path& target) {
    const std::string prefix = CopyPrefix(target);
    std::vector<std::filesystem::path> left;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::optional<pid_t> owner = CopyOwner(it->path().filename().string(), prefix);
        if (owner && *owner != ::getpid() && !IsRunning(*owner)) left.push_back(it->path());
    }
    for (const std::filesystem::path& copy : left) ::unlink(copy.c_str());
}

// A name no other writer uses: O_EXCL refuses one that exists, so the loop only repeats
// after a collision with a leftover of a crashed process. The copy is registered for an
// interruption in the same step as it is created, so no signal falls in between.
int CreateBeside(const std::filesystem::path& dir, const std::filesystem::path& target, std::string& tempPath,
                 std::optional<InterruptionTempFile>& registration) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = dir / (CopyPrefix(target) + std::to_string(::getpid()) + "." +
                                                 std::to_string(counter.fetch_add(1)) + kCopySuffix);
        InterruptionLock lock;
        int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            tempPath = candidate.string();
            if (fd >= 0) registration.emplace(tempPath);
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

void HoldForTestIfAsked(const char* variable) {
    const char* marker = std::getenv(variable);
    if (marker == nullptr || *marker == '\0') return;
    std::ofstream(marker) << ::getpid() << "\n";
    const auto end = std::chrono::steady_clock::now() + kTestHoldLimit;
    while (::access(marker, F_OK) == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// The file path finally names: each symbolic link on the way is replaced by what it names
// (a relative one read from its own folder). A link to a missing file names that file,
// which the write then creates, as an editor saving through a link does.
bool FinalTarget(const std::string& path, std::string& target) {
    std::filesystem::path at(path);
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            target = at.string();
            return true;
        }
        std::error_code ec;
        const std::filesystem::path next = std::filesystem::read_symlink(at, ec);
        if (ec) {
            errno = ec.value();
            return false;
        }
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    errno = ELOOP;
    return false;
}

}  // namespace

WholeFileWriter::~WholeFileWriter() { Discard(); }

void WholeFileWriter::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
    tempPath_.clear();
    registration_.reset();
}

bool WholeFileWriter::Fail(const std::string& step, std::string& error) {
    error = Reason(step, path_);
    Discard();
    return false;
}

bool WholeFileWriter::Open(const std::string& path, std::string& error) {
    Discard();
    targetRefusal_.reset();
    path_ = path;
    if (std::filesystem::path(path).filename().empty()) {
        error = DescribeCause(path, CauseOfErrno(EISDIR));
        return false;
    }
    if (!FinalTarget(path, path_)) return Fail("cannot follow the links of", error);
    std::filesystem::path target(path_);
    if (target.filename().empty()) {
        error = DescribeCause(path_, CauseOfErrno(EISDIR));
        return false;
    }
    dir_ = target.parent_path().empty() ? "." : target.parent_path().string();
    if (!CheckTarget(error)) return false;
    RemoveLeftCopies(dir_, target);
    fd_ = CreateBeside(dir_, target, tempPath_, registration_);
    if (fd_ < 0) {
        tempPath_.clear();
        return Fail("cannot create a file beside", error);
    }
    // Only the permission bits: a setuid or setgid bit must not pass to new content.
    struct stat existing {};
    if (::stat(path_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) &&
        ::fchmod(fd_, existing.st_mode & 0777) != 0)
        return Fail("cannot copy the permissions of", error);
    return true;
}

// Opening for writing without truncating asks the system exactly what writing the file in
// place would: the permission bits, a read-only mount, an immutable file, for the rights
// this process runs with. Anything but a plain file is refused, as the replace would put a
// plain file in place of a folder, a device or a pipe.
bool WholeFileWriter::CheckTarget(std::string& error) {
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        return Fail("cannot look at", error);
    }
    if (!S_ISREG(st.st_mode)) {
        const SystemCause cause = S_ISDIR(st.st_mode) ? CauseOfErrno(EISDIR) : SystemCause{kNotAPlainFile, kPlainFileAdvice};
        targetRefusal_ = cause.cause;
        error = DescribeCause(path_, cause);
        Discard();
        return false;
    }
    const int fd = ::open(path_.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        targetRefusal_ = CauseOfErrno(errno).cause;
        return Fail("cannot open for writing", error);
    }
    ::close(fd);
    return true;
}

bool WholeFileWriter::Append(std::string_view bytes, std::string& error) {
    if (fd_ < 0) {
        error = "no file is open for " + path_;
        return false;
    }
    if (!WriteAll(fd_, bytes)) return Fail("cannot write", error);
    return true;
}

bool WholeFileWriter::Commit(std::string& error, const std::function<void()>& committed) {
    if (fd_ < 0) {
        error = "no file is open for " + path_;
        return false;
    }
    if (::fsync(fd_) != 0) return Fail("cannot flush", error);
    int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) return Fail("cannot close", error);
    HoldForTestIfAsked(kHoldBeforeReplace);
    {
        // An interruption either finds the copy still beside the target and removes it, or
        // comes after the replace and what goes with it: never half-way.
        InterruptionLock lock;
        // The target may have been made read-only, or replaced, while the copy was written.
        if (!CheckTarget(error)) return false;
        if (::rename(tempPath_.c_str(), path_.c_str()) != 0) return Fail("cannot replace", error);
        tempPath_.clear();
        registration_.reset();
        if (committed) committed();
    }
    HoldForTestIfAsked(kHoldAfterReplace);
    // The rename itself reaches the disk with the folder; a failure here loses nothing
    // that a reader could see, so it is not reported.
    int dirFd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error) {
    WholeFileWriter writer;
    return writer.Open(path, error) && writer.Append(bytes, error) && writer.Commit(error);
}

}  // namespace wq
