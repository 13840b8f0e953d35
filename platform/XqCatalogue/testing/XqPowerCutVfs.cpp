// The recording file layer of the power-cut trials.
#include "platform/XqCatalogue/testing/XqPowerCutVfs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>

namespace wq {
namespace {

std::mutex g_mutex;
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;
std::string g_root;  // with a trailing slash
int g_log = -1;
int g_cutAt = 0;
int g_syncs = 0;

// The layer's file: its own methods in front of the real file that follows it in memory.
struct ShimFile {
    sqlite3_file base;
    sqlite3_file* real;
    // The path of a recorded file (valid until it is closed), or null for one not recorded.
    const char* path;
    // The system's file layer syncs the folder of a journal it created at the journal's
    // first sync, so that the journal is found after a power cut; this is that first sync.
    bool syncsFolder;
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f)->real; }
ShimFile* Shim(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f); }

bool Below(const char* path) { return path != nullptr && std::strncmp(path, g_root.c_str(), g_root.size()) == 0; }

// One event as one write to the log, so that a process ended at any moment leaves whole
// events: kind, flag, offset, path length, byte count, path, bytes.
void Append(XqFileEvent::Kind kind, const char* path, bool flag, int64_t offset = 0, const void* bytes = nullptr,
            uint32_t size = 0) {
    const auto pathSize = static_cast<uint32_t>(std::strlen(path));
    std::string record(sizeof(uint8_t) * 2 + sizeof offset + sizeof pathSize + sizeof size, '\0');
    char* at = record.data();
    *at++ = static_cast<char>(kind);
    *at++ = flag ? 1 : 0;
    std::memcpy(at, &offset, sizeof offset);
    at += sizeof offset;
    std::memcpy(at, &pathSize, sizeof pathSize);
    at += sizeof pathSize;
    std::memcpy(at, &size, sizeof size);
    record.append(path, pathSize);
    if (size > 0) record.append(static_cast<const char*>(bytes), size);
    if (::write(g_log, record.data(), record.size()) != static_cast<ssize_t>(record.size())) ::_exit(1);
}

// Counts a sync of a recorded file, and cuts the power when it is the chosen one.
void CountSync(const char* path) {
    std::lock_guard guard(g_mutex);
    if (++g_syncs != g_cutAt) return;
    Append(XqFileEvent::Kind::Cut, path, false);
    ::_exit(XqPowerCutVfs::kCutExitCode);
}

int Close(sqlite3_file* f) { return Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK; }
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), b, n, o); }
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    const int rc = Real(f)->pMethods->xWrite(Real(f), b, n, o);
    if (rc == SQLITE_OK && Shim(f)->path) {
        std::lock_guard guard(g_mutex);
        Append(XqFileEvent::Kind::Write, Shim(f)->path, false, o, b, static_cast<uint32_t>(n));
    }
    return rc;
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    const int rc = Real(f)->pMethods->xTruncate(Real(f), size);
    if (rc == SQLITE_OK && Shim(f)->path) {
        std::lock_guard guard(g_mutex);
        Append(XqFileEvent::Kind::Truncate, Shim(f)->path, false, size);
    }
    return rc;
}
int Sync(sqlite3_file* f, int flags) {
    ShimFile* shim = Shim(f);
    if (shim->path) CountSync(shim->path);
    const int rc = Real(f)->pMethods->xSync(Real(f), flags);
    if (rc == SQLITE_OK && shim->path) {
        std::lock_guard guard(g_mutex);
        Append(XqFileEvent::Kind::Sync, shim->path, shim->syncsFolder);
        shim->syncsFolder = false;
    }
    return rc;
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int pg, int sz, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), pg, sz, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** out) { return Real(f)->pMethods->xFetch(Real(f), o, n, out); }
int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), o, p); }

const sqlite3_io_methods kMethods = {3,        Close,         Read,    Write,           Truncate,   Sync,
                                     FileSize, Lock,          Unlock,  CheckReservedLock, FileControl, SectorSize,
                                     DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch, Unfetch};

constexpr int kRecordedKinds = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL;
constexpr int kJournalKinds = SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL;

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    ShimFile* shim = Shim(f);
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    shim->base.pMethods = nullptr;
    shim->path = nullptr;
    shim->syncsFolder = false;
    const bool recorded = (flags & kRecordedKinds) != 0 && Below(name);
    int existed = 0;
    if (recorded && g_real->xAccess(g_real, name, SQLITE_ACCESS_EXISTS, &existed) != SQLITE_OK) return SQLITE_IOERR;
    const int rc = g_real->xOpen(g_real, name, shim->real, flags, outFlags);
    if (rc != SQLITE_OK) return rc;
    shim->base.pMethods = &kMethods;
    if (recorded) {
        shim->path = name;
        shim->syncsFolder = (flags & SQLITE_OPEN_CREATE) != 0 && (flags & kJournalKinds) != 0;
        std::lock_guard guard(g_mutex);
        Append(XqFileEvent::Kind::Open, name, existed != 0);
    }
    return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncFolder) {
    if (!Below(name)) return g_real->xDelete(g_real, name, syncFolder);
    if (syncFolder) {
        // Cut between the removal and the sync of the folder: the removal may or may not
        // have reached the disk. The file itself stays, as the rest of the process's work
        // does; the trial builds the disk from the log alone.
        std::lock_guard guard(g_mutex);
        if (g_syncs + 1 == g_cutAt) Append(XqFileEvent::Kind::Delete, name, false);
    }
    if (syncFolder) CountSync(name);
    const int rc = g_real->xDelete(g_real, name, syncFolder);
    if (rc == SQLITE_OK) {
        std::lock_guard guard(g_mutex);
        Append(XqFileEvent::Kind::Delete, name, syncFolder != 0);
    }
    return rc;
}

}  // namespace

std::vector<XqFileEvent> XqReadFileEvents(const std::filesystem::path& log) {
    std::ifstream in(log, std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<XqFileEvent> events;
    size_t at = 0;
    const auto take = [&](void* out, size_t n) {
        if (at + n > all.size()) throw std::runtime_error("the log of the power-cut trial ends inside an event");
        std::memcpy(out, all.data() + at, n);
        at += n;
    };
    while (at < all.size()) {
        XqFileEvent event;
        uint8_t kind = 0, flag = 0;
        uint32_t pathSize = 0, size = 0;
        take(&kind, 1);
        take(&flag, 1);
        take(&event.offset, sizeof event.offset);
        take(&pathSize, sizeof pathSize);
        take(&size, sizeof size);
        event.kind = static_cast<XqFileEvent::Kind>(kind);
        event.flag = flag != 0;
        event.path.resize(pathSize);
        take(event.path.data(), pathSize);
        event.bytes.resize(size);
        take(event.bytes.data(), size);
        events.push_back(std::move(event));
    }
    return events;
}

XqPowerCutVfs::XqPowerCutVfs(const std::filesystem::path& root, const std::filesystem::path& log, int cutAt)
    : previous_(sqlite3_vfs_find(nullptr)) {
    // The trials take the folder syncs of the system's file layer as given; a library built
    // without them would need a model of its own.
    if (sqlite3_compileoption_used("DISABLE_DIRSYNC")) throw std::logic_error("SQLite syncs no folders");
    std::lock_guard guard(g_mutex);
    if (g_real) throw std::logic_error("one power-cut file layer at a time");
    g_log = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    if (g_log < 0) throw std::runtime_error("cannot make the log " + log.string());
    g_root = std::filesystem::weakly_canonical(root).string() + "/";
    g_cutAt = cutAt;
    g_syncs = 0;
    g_real = previous_;
    g_vfs = *previous_;
    g_vfs.zName = "wq-powercut";
    g_vfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + previous_->szOsFile;
    g_vfs.xOpen = Open;
    g_vfs.xDelete = Delete;
    sqlite3_vfs_register(&g_vfs, 1);
}

XqPowerCutVfs::~XqPowerCutVfs() {
    sqlite3_vfs_register(previous_, 1);
    sqlite3_vfs_unregister(&g_vfs);
    std::lock_guard guard(g_mutex);
    ::close(g_log);
    g_log = -1;
    g_real = nullptr;
    g_root.clear();
    g_cutAt = 0;
}

int XqPowerCutVfs::Syncs() const {
    std::lock_guard guard(g_mutex);
    return g_syncs;
}

}  // namespace wq
