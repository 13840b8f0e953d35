// The connections kept between uses: a short list per process, newest last, each with the
// files it had open when it was given back.
#include "platform/XqCatalogue/XqIdleConnections.h"

#include <sqlite3.h>
#include <sys/stat.h>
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

struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
};

bool IdOf(const std::string& path, FileId& id) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    id = {st.st_dev, st.st_ino};
    return true;
}

// A file of a kept connection: the schema it is open under and what the path named then.
struct KeptFile {
    std::string schema;
    std::string path;
    FileId id;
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

// The files of the connection's schemas; false when one of them may not be kept: a file
// in memory or gone, or one on the write-ahead log, whose idle connections still hold the
// file against a switch back to the rollback journal.
bool ListFiles(sqlite3* db, std::vector<KeptFile>& files) {
    bool keepable = true;
    for (int n = 0; keepable; ++n) {
        const char* name = sqlite3_db_name(db, n);
        if (name == nullptr) break;
        const std::string schema = name;
        if (schema == "temp") continue;
        const char* file = sqlite3_db_filename(db, name);
        KeptFile f{schema, file ? file : "", {}};
        keepable = !f.path.empty() && IdOf(f.path, f.id) && XqKeepsRollbackJournal(db, schema.c_str());
        files.push_back(std::move(f));
    }
    return keepable;
}

// Whether the kept connection may serve again: its own file still the one at its path and
// open to the caller as it is asked for; an attached file that changed is let go.
bool StillGood(Kept& k) {
    const int access = k.mode == XqSqliteDb::Mode::ReadOnly ? R_OK : R_OK | W_OK;
    if (::access(k.path.c_str(), access) != 0) return false;
    for (const KeptFile& f : k.files) {
        FileId now;
        if (IdOf(f.path, now) && now == f.id) continue;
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
    sqlite3_busy_timeout(db, kXqBusyTimeoutMs);
    Kept k{db, path, mode, sqlite3_vfs_find(nullptr), {}};
    const bool idle = sqlite3_get_autocommit(db) != 0 && XqKeptStatements::OnlyKeptOnes(db);
    if (!idle || path.empty() || HasTempObjects(db) || !ListFiles(db, k.files)) {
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
