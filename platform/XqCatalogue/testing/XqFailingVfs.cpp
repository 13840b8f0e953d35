// The failing SQLite file layer of the tests.
#include "platform/XqCatalogue/testing/XqFailingVfs.h"

#include "platform/XqCatalogue/XqIdleConnections.h"

#include <sqlite3.h>

#include <cstring>
#include <mutex>
#include <stdexcept>

namespace wq {
namespace {

std::mutex g_mutex;
std::string g_pathEnd;
std::string g_readOnlyEnd;
std::string g_noJournalEnd;
bool g_skipWaits = false;
std::atomic<int>* g_failures = nullptr;
// The layer that was the default before; while it is set, a second XqFailingVfs is refused.
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;

// The layer's file: its own methods in front of the real file that follows it in memory.
struct ShimFile {
    // Must stay the first member: SQLite hands back a sqlite3_file pointer, and Real and Failing
    // cast it to ShimFile.
    sqlite3_file base;
    sqlite3_file* real;
    // The path SQLite opened the file by; it stays valid until the file is closed.
    const char* path;
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f)->real; }

// Whether path ends with end, a non-empty text; the caller holds the mutex.
bool EndsWith(const std::string& path, const std::string& end) {
    return !end.empty() && path.size() >= end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0;
}

// Decides at each write or sync, so a changed path end also reaches files already open, and counts
// each refusal. With "a.db" set, "/t/a.db" fails but "/t/a.db-journal" does not.
bool Failing(sqlite3_file* f) {
    const char* name = reinterpret_cast<ShimFile*>(f)->path;
    if (!name) return false;
    std::lock_guard guard(g_mutex);
    if (!EndsWith(name, g_pathEnd)) return false;
    if (g_failures) ++*g_failures;
    return true;
}

int Close(sqlite3_file* f) { return Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK; }
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), b, n, o); }
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    if (Failing(f)) return SQLITE_FULL;
    return Real(f)->pMethods->xWrite(Real(f), b, n, o);
}
// Truncating is passed on even for a file whose writes and syncs are refused.
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) {
    if (Failing(f)) return SQLITE_IOERR_FSYNC;
    return Real(f)->pMethods->xSync(Real(f), flags);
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

// Version 3 tells SQLite that the shared-memory and fetch methods exist; they forward without a
// check, so the real file must have them.
const sqlite3_io_methods kMethods = {3,        Close,         Read,    Write,           Truncate,   Sync,
                                     FileSize, Lock,          Unlock,  CheckReservedLock, FileControl, SectorSize,
                                     DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch, Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* shim = reinterpret_cast<ShimFile*>(f);
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    // Null until the open has succeeded: SQLite calls xClose after a failed open if the methods
    // are set.
    shim->base.pMethods = nullptr;
    if (name != nullptr) {
        std::lock_guard guard(g_mutex);
        // What the system's file layer does for a file it may only read, and for a journal
        // it may not create beside the file.
        if ((flags & SQLITE_OPEN_MAIN_DB) != 0 && (flags & SQLITE_OPEN_READWRITE) != 0 && EndsWith(name, g_readOnlyEnd))
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        // The second test is needed because an empty end plus "-journal" is no longer empty and
        // would match every rollback journal.
        if ((flags & SQLITE_OPEN_MAIN_JOURNAL) != 0 && EndsWith(name, g_noJournalEnd + "-journal") &&
            !g_noJournalEnd.empty())
            return SQLITE_READONLY_DIRECTORY;
    }
    const int rc = g_real->xOpen(g_real, name, shim->real, flags, outFlags);
    if (rc != SQLITE_OK) return rc;
    // Other files, a write-ahead log among them, get no path, so Failing lets them through.
    shim->path = (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL)) != 0 ? name : nullptr;
    shim->base.pMethods = &kMethods;
    return SQLITE_OK;
}

int Sleep(sqlite3_vfs*, int microseconds) {
    {
        std::lock_guard guard(g_mutex);
        // Reports the full sleep without taking it. XqWaitForLock adds up the sleeps it asked for,
        // not the time passed, so a wait still runs out after 59 of them: 328 ms over the first
        // twelve, 46 of 100 ms and a last one of 72 ms make 5000.
        if (g_skipWaits) return microseconds;
    }
    return g_real->xSleep(g_real, microseconds);
}

}  // namespace

XqFailingVfs::XqFailingVfs() : previous_(sqlite3_vfs_find(nullptr)) {
    std::lock_guard guard(g_mutex);
    if (g_real) throw std::logic_error("one failing file layer at a time");
    g_real = previous_;
    // Starts as a copy, so whatever is not replaced below, such as deleting files or checking that
    // they exist, goes straight to the previous layer's functions.
    g_vfs = *previous_;
    g_vfs.zName = "wq-failing";
    // SQLite allocates this many bytes for each file, which leaves room for the real file right
    // behind the ShimFile, where Open places it.
    g_vfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + previous_->szOsFile;
    g_vfs.xOpen = Open;
    g_vfs.xSleep = Sleep;
    g_failures = &failures_;
    g_pathEnd.clear();
    g_readOnlyEnd.clear();
    g_noJournalEnd.clear();
    g_skipWaits = false;
    // Registered as the default only once all is filled in; connections that name no layer go
    // through this one from here on.
    sqlite3_vfs_register(&g_vfs, 1);
}

// Connections opened through the layer must be closed before this, the idle ones too: they still
// refer to g_vfs, and Open needs g_real for the next journal.
XqFailingVfs::~XqFailingVfs() {
    sqlite3_vfs_register(previous_, 1);
    sqlite3_vfs_unregister(&g_vfs);
    std::lock_guard guard(g_mutex);
    g_real = nullptr;
    g_failures = nullptr;
    g_pathEnd.clear();
    g_readOnlyEnd.clear();
    g_noJournalEnd.clear();
    g_skipWaits = false;
}

void XqFailingVfs::FailWritesOf(const std::string& pathEnd) {
    std::lock_guard guard(g_mutex);
    g_pathEnd = pathEnd;
}

void XqFailingVfs::OpenReadOnly(const std::string& pathEnd) {
    {
        std::lock_guard guard(g_mutex);
        g_readOnlyEnd = pathEnd;
    }
    // A file whose write permission is taken away is no longer handed out from the kept
    // connections; as root the permission check passes, so the kept ones go here instead.
    XqIdleConnections::CloseAll();
}

// Takes effect when a journal is next opened; one already open goes on working.
void XqFailingVfs::RefuseJournalOf(const std::string& pathEnd) {
    std::lock_guard guard(g_mutex);
    g_noJournalEnd = pathEnd;
}

void XqFailingVfs::SkipBusyWaits() {
    std::lock_guard guard(g_mutex);
    g_skipWaits = true;
}

}  // namespace wq
