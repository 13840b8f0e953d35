// Data-set locks of the data-management stand-in.
#include "platform/VelkXQManage/CVelkXQMLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "platform/SystemCause/SystemCause.h"
#include "platform/VelkXQManage/VelkXQMErrors.h"
#include "platform/XqCatalogue/XqCatalogue.h"

namespace wq {
namespace {

// flock conflicts between two descriptors of one process too, but the program must tell
// "open here already" from "open elsewhere", so the held keys are also kept here.
std::mutex g_heldMutex;
std::set<std::pair<int64_t, int64_t>> g_held;

}  // namespace

int32_t CVelkXQMLock::Acquire(int64_t databaseId, int64_t dataKey, CVelkXQMLock** out) {
    *out = nullptr;
    std::lock_guard guard(g_heldMutex);
    if (g_held.count({databaseId, dataKey})) return VelkXQMFail(kEVX020, "the data set is already open in this process");
    int fd = -1;
    std::string path;
    try {
        path = XqCatalogue::LockPath(databaseId, dataKey).string();
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    } catch (const std::exception& e) {
        return VelkXQMFail(kEVX110, e.what());
    }
    if (fd < 0) return VelkXQMFail(kEVX110, DescribeCause(path, CauseOfErrno(errno)));
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return VelkXQMFail(kEVX010, "the data set is open in another process");
        return VelkXQMFail(kEVX110, DescribeCause(path, CauseOfErrno(error)));
    }
    g_held.insert({databaseId, dataKey});
    *out = new CVelkXQMLock(databaseId, dataKey, fd);
    return 1;
}

bool CVelkXQMLock::IsHeldHere(int64_t databaseId, int64_t dataKey) {
    std::lock_guard guard(g_heldMutex);
    return g_held.count({databaseId, dataKey}) != 0;
}

CVelkXQMLock::~CVelkXQMLock() {
    std::lock_guard guard(g_heldMutex);
    g_held.erase({databaseId_, dataKey_});
    ::close(fd_);  // releases the flock
}

}  // namespace wq
