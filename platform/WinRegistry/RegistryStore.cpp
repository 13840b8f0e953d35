// The registry store's SQLite file: schema, connection life and the statements every
// registry call is made of. Names compare with SQLite's NOCASE (ASCII case folded, every
// other byte exact), which is also the order sub-keys enumerate in.
#include "platform/WinRegistry/RegistryStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "text/WqFormat.h"
#include "platform/SystemCause/SystemCause.h"
#include "platform/TolveHome/TolveHome.h"

namespace wq::registry {
namespace {

// Long enough for another process's largest transaction (a recursive delete of a big
// tree), short enough that a store held by a hung process is reported, not waited on.
constexpr int kBusyTimeoutMs = 5000;

constexpr const char kInUse[] =
    "設定ファイル %s は他のプロセスが使用中です。そのプロセスが終わってから、もう一度実行してください。";
constexpr const char kDamaged[] = "設定ファイル %s が壊れているため、読み書きできません。";
constexpr const char kCannotOpen[] = "設定ファイル %s を開けません。%s%s";
constexpr const char kDiskFull[] = "設定ファイル %s に書き込めません。ディスクの空きが足りません。";
constexpr const char kCannotUse[] = "設定ファイル %s を読み書きできません。%s%s";

std::string CannotOpen(const std::string& path, const SystemCause& cause) {
    return Format(kCannotOpen, path, cause.cause, cause.advice);
}

constexpr const char kSchema[] =
    "CREATE TABLE IF NOT EXISTS reg_key("
    "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
    "  parent INTEGER NOT NULL,"
    "  name TEXT NOT NULL COLLATE NOCASE,"
    "  UNIQUE(parent, name));"
    "CREATE TABLE IF NOT EXISTS reg_value("
    "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
    "  key_id INTEGER NOT NULL,"
    "  name TEXT NOT NULL COLLATE NOCASE,"
    "  type INTEGER NOT NULL,"
    "  data BLOB NOT NULL,"
    "  UNIQUE(key_id, name));";

struct ProcessState {
    std::mutex mutex;
    std::unique_ptr<RegistryStore> store;
    uint64_t generation = 0;
    // The file whose last opening gave up on another process's lock: the next opening of
    // it does not wait again, so that a run stops after one wait, not one per call.
    std::string heldElsewhere;
};

ProcessState& State() {
    static ProcessState state;
    return state;
}

}  // namespace

// One use of a cached statement: bound, stepped, and reset when it ends.
class RegistryStore::Query {
public:
    Query(RegistryStore& store, const char* sql) : store_(store), st_(store.Statement(sql)) {}
    ~Query() {
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
    }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    Query& Bind(int index, int64_t value) {
        Check(sqlite3_bind_int64(st_, index, value));
        return *this;
    }
    Query& Bind(int index, const std::string& text) {
        Check(sqlite3_bind_text(st_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Query& BindBlob(int index, const std::string& bytes) {
        // A zero-length blob, never NULL: the column is NOT NULL.
        Check(sqlite3_bind_blob(st_, index, bytes.empty() ? "" : bytes.data(), static_cast<int>(bytes.size()),
                                SQLITE_TRANSIENT));
        return *this;
    }
    // True with a row, false when done.
    bool Step() {
        int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        store_.Fail(rc);
    }
    int64_t Int(int column) { return sqlite3_column_int64(st_, column); }
    std::string Bytes(int column) {
        const void* p = sqlite3_column_blob(st_, column);
        int n = sqlite3_column_bytes(st_, column);
        return p ? std::string(static_cast<const char*>(p), static_cast<size_t>(n)) : std::string();
    }

private:
    void Check(int rc) {
        if (rc != SQLITE_OK) store_.Fail(rc);
    }
    RegistryStore& store_;
    sqlite3_stmt* st_;
};

std::unique_lock<std::mutex> RegistryStore::Lock() { return std::unique_lock<std::mutex>(State().mutex); }

RegistryStore& RegistryStore::Current() {
    ProcessState& state = State();
    std::string path = (TolveHome() / "registry.db").string();
    pid_t pid = ::getpid();
    if (state.store && state.store->pid_ == pid && state.store->IsFile(path)) return *state.store;
    if (state.store) {
        if (state.store->pid_ != pid) state.store->Abandon();
        // Another file, or the same name for a new file (removed and made again): keys of
        // the old one mean nothing there.
        if (!state.store->IsFile(path)) ++state.generation;
        state.store.reset();
    }
    auto store = std::make_unique<RegistryStore>(path, pid, state.generation);
    try {
        store->Open(state.heldElsewhere == path ? 0 : kBusyTimeoutMs);
    } catch (const StoreError& e) {
        state.heldElsewhere = e.heldElsewhere ? path : std::string();
        throw;
    }
    state.heldElsewhere.clear();
    state.store = std::move(store);
    return *state.store;
}

RegistryStore::RegistryStore(const std::string& path, pid_t pid, uint64_t generation)
    : path_(path), pid_(pid), generation_(generation) {}

RegistryStore::~RegistryStore() {
    for (auto& [sql, st] : statements_) sqlite3_finalize(st);
    if (db_) sqlite3_close_v2(db_);
}

bool RegistryStore::IsFile(const std::string& path) const {
    struct stat st {};
    return path == path_ && ::stat(path.c_str(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_;
}

void RegistryStore::Abandon() {
    statements_.clear();
    db_ = nullptr;
}

void RegistryStore::Open(int busyTimeoutMs) {
    // The file is private to the user from its first byte; SQLite gives its journal files
    // the same mode.
    int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) throw StoreError{ERROR_REGISTRY_IO_FAILED, CannotOpen(path_, CauseOfErrno(errno))};
    struct stat st {};
    int statResult = ::fstat(fd, &st);
    int statError = errno;
    ::close(fd);
    if (statResult != 0) throw StoreError{ERROR_REGISTRY_IO_FAILED, CannotOpen(path_, CauseOfErrno(statError))};
    device_ = st.st_dev;
    inode_ = st.st_ino;
    if (int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        rc != SQLITE_OK)
        Fail(rc);
    sqlite3_busy_timeout(db_, busyTimeoutMs);
    // WAL lets readers go on while another process writes; NORMAL keeps the file
    // consistent after a crash and costs one sync per checkpoint, not per call.
    UseWal(busyTimeoutMs);
    Exec("PRAGMA synchronous=NORMAL");
    // A laid-out store is only read here, so that it opens at once while another process
    // writes to it; only a new one waits for the write lock.
    if (!IsLaidOut()) {
        Transaction tx(*this);
        Exec(kSchema);
        for (const char* root : kRootNames) {
            Query(*this, "INSERT OR IGNORE INTO reg_key(parent, name) VALUES(0, ?1)").Bind(1, std::string(root)).Step();
        }
        tx.Commit();
    }
    for (const char* root : kRootNames) {
        Query q(*this, "SELECT id FROM reg_key WHERE parent = 0 AND name = ?1");
        if (!q.Bind(1, std::string(root)).Step()) Fail(SQLITE_CORRUPT);
        rootIds_.push_back(q.Int(0));
    }
    // A damaged page is found now, and reported as such, rather than by whichever call
    // happens to read it.
    Check(false);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
}

void RegistryStore::UseWal(int busyTimeoutMs) {
    // Turning a new file to WAL takes a lock SQLite does not wait for: processes that
    // create the store at the same moment would be refused at once. They take turns here
    // instead, as long as they would wait for any other lock.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(busyTimeoutMs);
    for (;;) {
        const int rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) return;
        if ((rc & 0xFF) != SQLITE_BUSY || std::chrono::steady_clock::now() >= deadline) Fail(rc);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool RegistryStore::IsLaidOut() {
    Query tables(*this, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('reg_key', 'reg_value')");
    if (!tables.Step() || tables.Int(0) != 2) return false;
    Query roots(*this, "SELECT count(*) FROM reg_key WHERE parent = 0");
    return roots.Step() && roots.Int(0) == static_cast<int64_t>(kRootCount);
}

void RegistryStore::Check(bool write) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr);
    if (rc != SQLITE_OK) Fail(rc);
    rc = sqlite3_step(st);
    const unsigned char* verdict = rc == SQLITE_ROW ? sqlite3_column_text(st, 0) : nullptr;
    const bool whole = verdict != nullptr && std::strcmp(reinterpret_cast<const char*>(verdict), "ok") == 0;
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) Fail(rc);
    if (!whole) Fail(SQLITE_CORRUPT);
    if (!write) return;
    // The call that failed has waited already: whoever holds the lock now is the reason.
    sqlite3_busy_timeout(db_, 0);
    rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if (rc != SQLITE_OK) Fail(rc);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void RegistryStore::Fail(int sqliteResult) const {
    std::string problem;
    switch (sqliteResult & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            problem = Format(kInUse, path_);
            break;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            problem = Format(kDamaged, path_);
            break;
        case SQLITE_FULL:
            problem = Format(kDiskFull, path_);
            break;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
            problem = CannotOpen(path_, CauseOfSqlite(sqliteResult, db_ ? sqlite3_system_errno(db_) : 0));
            break;
        default: {
            // A full disk often comes back as an I/O error; the system's errno tells it.
            const SystemCause cause = CauseOfSqlite(sqliteResult, db_ ? sqlite3_system_errno(db_) : 0);
            problem = Format(kCannotUse, path_, cause.cause, cause.advice);
            break;
        }
    }
    StoreError error{ERROR_REGISTRY_IO_FAILED, problem};
    error.heldElsewhere = (sqliteResult & 0xFF) == SQLITE_BUSY || (sqliteResult & 0xFF) == SQLITE_LOCKED;
    throw error;
}

void RegistryStore::Exec(const char* sql) {
    if (int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); rc != SQLITE_OK) Fail(rc);
}

sqlite3_stmt* RegistryStore::Statement(const char* sql) {
    auto it = statements_.find(sql);
    if (it != statements_.end()) return it->second;
    sqlite3_stmt* st = nullptr;
    if (int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr); rc != SQLITE_OK) Fail(rc);
    statements_.emplace(sql, st);
    return st;
}

int64_t RegistryStore::RootId(size_t index) { return rootIds_.at(index); }

bool RegistryStore::IsRoot(int64_t id) const {
    for (int64_t root : rootIds_)
        if (root == id) return true;
    return false;
}

bool RegistryStore::KeyExists(int64_t id) { return Query(*this, "SELECT 1 FROM reg_key WHERE id = ?1").Bind(1, id).Step(); }

bool RegistryStore::FindChild(int64_t parent, const std::string& name, int64_t& child) {
    Query q(*this, "SELECT id FROM reg_key WHERE parent = ?1 AND name = ?2");
    if (!q.Bind(1, parent).Bind(2, name).Step()) return false;
    child = q.Int(0);
    return true;
}

int64_t RegistryStore::CreateChild(int64_t parent, const std::string& name) {
    Query(*this, "INSERT INTO reg_key(parent, name) VALUES(?1, ?2)").Bind(1, parent).Bind(2, name).Step();
    return sqlite3_last_insert_rowid(db_);
}

bool RegistryStore::HasChildren(int64_t id) {
    return Query(*this, "SELECT 1 FROM reg_key WHERE parent = ?1 LIMIT 1").Bind(1, id).Step();
}

void RegistryStore::DeleteLeaf(int64_t id) {
    Query(*this, "DELETE FROM reg_value WHERE key_id = ?1").Bind(1, id).Step();
    Query(*this, "DELETE FROM reg_key WHERE id = ?1").Bind(1, id).Step();
}

void RegistryStore::DeleteTree(int64_t id) {
    Query(*this,
          "WITH RECURSIVE tree(id) AS (SELECT ?1 UNION ALL SELECT k.id FROM reg_key k JOIN tree t ON k.parent = t.id) "
          "DELETE FROM reg_value WHERE key_id IN tree")
        .Bind(1, id)
        .Step();
    Query(*this,
          "WITH RECURSIVE tree(id) AS (SELECT ?1 UNION ALL SELECT k.id FROM reg_key k JOIN tree t ON k.parent = t.id) "
          "DELETE FROM reg_key WHERE id IN tree")
        .Bind(1, id)
        .Step();
}

bool RegistryStore::GetValue(int64_t key, const std::string& name, ValueRecord& out) {
    Query q(*this, "SELECT name, type, data FROM reg_value WHERE key_id = ?1 AND name = ?2");
    if (!q.Bind(1, key).Bind(2, name).Step()) return false;
    out.name = q.Bytes(0);
    out.type = static_cast<DWORD>(q.Int(1));
    out.data = q.Bytes(2);
    return true;
}

void RegistryStore::SetValue(int64_t key, const std::string& name, DWORD type, const std::string& data) {
    // Overwriting keeps the value's place in the enumeration and the spelling of its name.
    Query(*this,
          "INSERT INTO reg_value(key_id, name, type, data) VALUES(?1, ?2, ?3, ?4) "
          "ON CONFLICT(key_id, name) DO UPDATE SET type = excluded.type, data = excluded.data")
        .Bind(1, key)
        .Bind(2, name)
        .Bind(3, static_cast<int64_t>(type))
        .BindBlob(4, data)
        .Step();
}

bool RegistryStore::DeleteValue(int64_t key, const std::string& name) {
    Query(*this, "DELETE FROM reg_value WHERE key_id = ?1 AND name = ?2").Bind(1, key).Bind(2, name).Step();
    return sqlite3_changes(db_) > 0;
}

KeyInfo RegistryStore::Info(int64_t key) {
    Query q(*this,
            "SELECT (SELECT count(*) FROM reg_key WHERE parent = ?1),"
            "       (SELECT ifnull(max(length(CAST(name AS BLOB))), 0) FROM reg_key WHERE parent = ?1),"
            "       (SELECT count(*) FROM reg_value WHERE key_id = ?1),"
            "       (SELECT ifnull(max(length(CAST(name AS BLOB))), 0) FROM reg_value WHERE key_id = ?1),"
            "       (SELECT ifnull(max(length(data)), 0) FROM reg_value WHERE key_id = ?1)");
    if (!q.Bind(1, key).Step()) Fail(SQLITE_CORRUPT);
    KeyInfo info;
    info.subKeys = static_cast<DWORD>(q.Int(0));
    info.maxSubKeyLen = static_cast<DWORD>(q.Int(1));
    info.values = static_cast<DWORD>(q.Int(2));
    info.maxValueNameLen = static_cast<DWORD>(q.Int(3));
    info.maxValueLen = static_cast<DWORD>(q.Int(4));
    return info;
}

bool RegistryStore::SubKeyAt(int64_t key, DWORD index, std::string& name) {
    Query q(*this, "SELECT name FROM reg_key WHERE parent = ?1 ORDER BY name LIMIT 1 OFFSET ?2");
    if (!q.Bind(1, key).Bind(2, static_cast<int64_t>(index)).Step()) return false;
    name = q.Bytes(0);
    return true;
}

bool RegistryStore::ValueAt(int64_t key, DWORD index, ValueRecord& out) {
    Query q(*this, "SELECT name, type, data FROM reg_value WHERE key_id = ?1 ORDER BY id LIMIT 1 OFFSET ?2");
    if (!q.Bind(1, key).Bind(2, static_cast<int64_t>(index)).Step()) return false;
    out.name = q.Bytes(0);
    out.type = static_cast<DWORD>(q.Int(1));
    out.data = q.Bytes(2);
    return true;
}

RegistryStore::Transaction::Transaction(RegistryStore& store) : store_(store) {
    store_.Exec("BEGIN IMMEDIATE");
    open_ = true;
}

RegistryStore::Transaction::~Transaction() {
    if (open_) sqlite3_exec(store_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void RegistryStore::Transaction::Commit() {
    store_.Exec("COMMIT");
    open_ = false;
}

}  // namespace wq::registry
