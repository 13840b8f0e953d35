// The connections kept between uses: a short list per process, newest last, each with the
// files it had open when it was given back.
#include "platform/XqCatalogue/XqIdleConnections.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <mutex>
#include <vector>

#include "platform/XqCatalogue/XqKeptStatements.h"

namespace wq {
namespace {

// Enough for the catalogue, a master with its data set attached and the data set's own
// connection of a few homes; more would only hold file handles.
constexpr size_t kKept = 8;

// What shows that a file is still the one a kept connection last saw, with nothing written
// since: the same file at the path (device and inode), its size and its times of change to
// the nanosecond (a copy made over it in place keeps the inode but not these), and its
// header as it is on disk (the change counter, the schema cookie and the journal).
struct FileState {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec modified {};
    struct timespec changed {};
    XqFileHeader header;
    // The times fall in the clock tick in which they were taken: a write later in the same
    // tick would leave them as they are, so they would prove nothing.
    bool racy = false;
};

bool SameTime(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool NotBefore(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec >= b.tv_nsec;
}

bool SameState(const FileState& a, const FileState& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size && SameTime(a.modified, b.modified) &&
           SameTime(a.changed, b.changed) && a.header == b.header;
}

// The state of a schema's file, through the connection's own handle of it (which must still
// be the file at the path) and the path; false when either cannot be read.
bool StateOf(sqlite3* db, const char* schema, const std::string& path, FileState& state) {
    int moved = 0;
    if (sqlite3_file_control(db, schema, SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || moved != 0) return false;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    // The kernel stamps a file's times from the coarse clock.
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    state.device = st.st_dev;
    state.inode = st.st_ino;
    state.size = st.st_size;
    state.modified = st.st_mtim;
    state.changed = st.st_ctim;
    state.racy = NotBefore(st.st_mtim, now) || NotBefore(st.st_ctim, now);
    return XqReadFileHeader(db, schema, state.header);
}

// A file of a kept connection: the schema it is open under and what the path named then.
struct KeptFile {
    std::string schema;
    std::string path;
    FileState state;
};

struct Kept {
    sqlite3* db = nullptr;
    std::string path;
    XqSqliteDb::Mode mode = XqSqliteDb::Mode::ReadWrite;
    sqlite3_vfs* vfs = nullptr;
    std::vector<KeptFile> files;
};

struct Store {
    std::mutex lock;
    std::vector<Kept> kept;
    pid_t owner = ::getpid();
    // A child of fork must not use its parent's connections; they stay reachable here and
    // are never touched again.
    std::vector<Kept> inherited;

    void AdoptAfterFork() {
        if (owner == ::getpid()) return;
        inherited.insert(inherited.end(), kept.begin(), kept.end());
        kept.clear();
        owner = ::getpid();
    }
};

// Closes the connection with the statements kept for it.
void CloseWithKept(sqlite3* db) {
    XqKeptStatements::Forget(db);
    sqlite3_close_v2(db);
}

Store& TheStore() {
    static Store* const store = new Store();
    return *store;
}

// A statement of constant text, kept with the connection between its uses.
sqlite3_stmt* KeptStatement(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* st = XqKeptStatements::Take(db, sql, XqKeptStatements::Keeper::Plain);
    if (st == nullptr && sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return nullptr;
    }
    return st;
}

bool HasTempObjects(sqlite3* db) {
    sqlite3_stmt* st = KeptStatement(db, "SELECT 1 FROM temp.sqlite_master LIMIT 1");
    if (st == nullptr) return true;
    const bool any = sqlite3_step(st) != SQLITE_DONE;
    XqKeptStatements::Keep(st, XqKeptStatements::Keeper::Plain);
    return any;
}

// Whether the process may still use the file as the connection was opened for.
bool MayUse(const std::string& path, XqSqliteDb::Mode mode) {
    return ::access(path.c_str(), mode == XqSqliteDb::Mode::ReadOnly ? R_OK : R_OK | W_OK) == 0;
}

// The files of the connection's schemas; false when one of them may not be kept: a file
// in memory or gone, one on the write-ahead log (whose idle connections would hold the
// file against a switch back to the rollback journal), and one SQLite opened for reading
// only on a connection opened to write.
bool ListFiles(sqlite3* db, XqSqliteDb::Mode mode, std::vector<KeptFile>& files, bool& racy) {
    racy = false;
    files.clear();
    for (int n = 0;; ++n) {
        const char* name = sqlite3_db_name(db, n);
        if (name == nullptr) break;
        const std::string schema = name;
        if (schema == "temp") continue;
        const char* file = sqlite3_db_filename(db, name);
        KeptFile f{schema, file ? file : "", {}};
        if (f.path.empty() || !StateOf(db, name, f.path, f.state) || f.state.header.OnWriteAheadLog()) return false;
        if (mode != XqSqliteDb::Mode::ReadOnly && sqlite3_db_readonly(db, name) != 0) return false;
        racy = racy || f.state.racy;
        files.push_back(std::move(f));
    }
    return true;
}

// As ListFiles, with states that prove something: a file changed within the clock tick
// is listed again once the tick is over (a connection that has just written is given back
// a few milliseconds later), and not kept when it still falls in the tick then.
bool ListProvableFiles(sqlite3* db, XqSqliteDb::Mode mode, std::vector<KeptFile>& files) {
    bool racy = false;
    if (!ListFiles(db, mode, files, racy)) return false;
    if (!racy) return true;
    struct timespec tick {};
    ::clock_getres(CLOCK_REALTIME_COARSE, &tick);
    tick.tv_nsec += 1000000;  // a millisecond more than the tick, for the clock's own rounding
    ::nanosleep(&tick, nullptr);
    return ListFiles(db, mode, files, racy) && !racy;
}

// Whether the kept connection may serve again: every file of it still as it was given back
// and open to the caller as it was opened. An attached file that fails is let go; the
// connection's own file failing ends the connection.
bool StillGood(Kept& k) {
    for (const KeptFile& f : k.files) {
        FileState now;
        if (MayUse(f.path, k.mode) && StateOf(k.db, f.schema.c_str(), f.path, now) && SameState(now, f.state))
            continue;
        if (f.schema == "main") return false;
        // The kept statements may name the file's tables; they are prepared again.
        XqKeptStatements::Forget(k.db);
        const std::string detach = "DETACH DATABASE " + XqQuoteIdentifier(f.schema);
        if (sqlite3_exec(k.db, detach.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    }
    return true;
}

}  // namespace

sqlite3* XqIdleConnections::Take(const std::string& path, XqSqliteDb::Mode mode) {
    sqlite3_vfs* const vfs = sqlite3_vfs_find(nullptr);
    Store& store = TheStore();
    for (;;) {
        Kept found;
        {
            std::lock_guard<std::mutex> hold(store.lock);
            store.AdoptAfterFork();
            // The newest first: its pages are the likeliest still in the cache.
            const auto newest = std::find_if(store.kept.rbegin(), store.kept.rend(), [&](const Kept& k) {
                return k.path == path && k.mode == mode && k.vfs == vfs;
            });
            if (newest == store.kept.rend()) return nullptr;
            const auto it = std::prev(newest.base());
            found = std::move(*it);
            store.kept.erase(it);
        }
        if (StillGood(found)) return found.db;
        CloseWithKept(found.db);
    }
}

void XqIdleConnections::Give(sqlite3* db, const std::string& path, XqSqliteDb::Mode mode) {
    if (db == nullptr) return;
    // What a user set on the connection went with that user (XqSqliteDb::Close).
    sqlite3_busy_handler(db, XqWaitForLock, nullptr);
    Kept k{db, path, mode, sqlite3_vfs_find(nullptr), {}};
    const bool idle = sqlite3_get_autocommit(db) != 0 && XqKeptStatements::OnlyKeptOnes(db);
    if (!idle || path.empty() || HasTempObjects(db) || !ListProvableFiles(db, mode, k.files)) {
        CloseWithKept(db);
        return;
    }
    sqlite3* evicted = nullptr;
    {
        Store& store = TheStore();
        std::lock_guard<std::mutex> hold(store.lock);
        store.AdoptAfterFork();
        store.kept.push_back(std::move(k));
        if (store.kept.size() > kKept) {
            evicted = store.kept.front().db;
            store.kept.erase(store.kept.begin());
        }
    }
    if (evicted != nullptr) CloseWithKept(evicted);
}

void XqIdleConnections::CloseAll() {
    std::vector<Kept> all;
    {
        Store& store = TheStore();
        std::lock_guard<std::mutex> hold(store.lock);
        store.AdoptAfterFork();
        all.swap(store.kept);
    }
    for (Kept& k : all) CloseWithKept(k.db);
}

}  // namespace wq
