// SQLite owners of the platform stand-ins.
#include "platform/XqCatalogue/XqSqlite.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/XqCatalogue/XqIdleConnections.h"
#include "platform/XqCatalogue/XqKeptStatements.h"

namespace wq {
namespace {

[[noreturn]] void Throw(sqlite3* db, const std::string& what) {
    if (db == nullptr) throw XqSqliteError(what + ": out of memory", SQLITE_NOMEM);
    throw XqSqliteError(what + ": " + sqlite3_errmsg(db), sqlite3_extended_errcode(db));
}

thread_local XqSchemaUseNote* t_note = nullptr;

// The lock waits of this thread: how long the wait now running has slept, and when the
// last one ran out.
thread_local int t_slept = 0;
thread_local std::chrono::steady_clock::time_point t_gaveUp{};
thread_local bool t_hasGivenUp = false;

uint32_t BigEndian32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           static_cast<uint32_t>(p[3]);
}

}  // namespace

bool XqSqliteError::Busy() const { return (result_ & 0xFF) == SQLITE_BUSY || (result_ & 0xFF) == SQLITE_LOCKED; }

int XqWaitForLock(void*, int attempt) {
    // Short sleeps first: a commit of another process holds its lock for milliseconds.
    static constexpr int kSleepsMs[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    constexpr int kLast = static_cast<int>(sizeof kSleepsMs / sizeof kSleepsMs[0]) - 1;
    const auto now = std::chrono::steady_clock::now();
    if (attempt == 0) {
        if (t_hasGivenUp && now - t_gaveUp < std::chrono::milliseconds(kXqLockWaitMs)) return 0;
        t_slept = 0;
    }
    if (t_slept >= kXqLockWaitMs) {
        t_hasGivenUp = true;
        t_gaveUp = now;
        return 0;
    }
    const int sleep = std::min(kSleepsMs[std::min(attempt, kLast)], kXqLockWaitMs - t_slept);
    // Through the file layer, as SQLite's own busy timeout sleeps.
    sqlite3_sleep(sleep);
    t_slept += sleep;
    return 1;
}

bool XqReadFileHeader(sqlite3* db, const char* schema, XqFileHeader& header) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, schema, SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || file == nullptr ||
        file->pMethods == nullptr)
        return false;
    unsigned char bytes[100] = {};
    // A file with no page written yet reads short, as zeros.
    const int rc = file->pMethods->xRead(file, bytes, sizeof bytes, 0);
    if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ) return false;
    header.writeVersion = bytes[18];
    header.readVersion = bytes[19];
    header.changeCounter = BigEndian32(bytes + 24);
    header.schemaCookie = BigEndian32(bytes + 40);
    return true;
}

XqSqliteDb XqSqliteDb::Open(const std::filesystem::path& path, Mode mode) {
    // A journal beside the file may be one a commit left when it was cut off. A reader
    // opened read-only may not undo it and would fail, so a connection that may write
    // looks first: it undoes the cut-off commit, or finds it complete or still running.
    std::error_code ignored;
    if (mode == Mode::ReadOnly && std::filesystem::exists(path.string() + "-journal", ignored)) {
        try {
            Open(path, Mode::ReadWrite).Exec("SELECT count(*) FROM sqlite_master");
        } catch (const XqSqliteError&) {
        }
    }
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
        case Mode::ReadWrite: flags |= SQLITE_OPEN_READWRITE; break;
        case Mode::Create: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
        case Mode::ReadOnly: flags |= SQLITE_OPEN_READONLY; break;
    }
    XqSqliteDb out;
    out.path_ = path.string();
    out.mode_ = mode;
    out.db_ = XqIdleConnections::Take(out.path_, mode);
    out.wasKept_ = out.db_ != nullptr;
    if (out.wasKept_) return out;
    if (sqlite3_open_v2(path.c_str(), &out.db_, flags, nullptr) != SQLITE_OK) {
        std::string message = out.db_ ? sqlite3_errmsg(out.db_) : "out of memory";
        out.path_.clear();  // a handle that failed to open is never kept
        throw XqSqliteError("cannot open " + path.filename().string() + ": " + message);
    }
    sqlite3_busy_handler(out.db_, XqWaitForLock, nullptr);
    sqlite3_extended_result_codes(out.db_, 1);
    if (mode != Mode::ReadOnly && sqlite3_db_readonly(out.db_, "main") == 1) out.path_.clear();
    sqlite3_set_authorizer(out.db_, XqNoteSchemaUse, nullptr);
    // A full sync syncs a journal's pages before the count that makes them count, and again
    // after: a power cut then never leaves a journal whose playback writes a page that never
    // reached it. The saves are few and a person waits for them; one sync more is cheap.
    sqlite3_exec(out.db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (mode != Mode::ReadOnly && !XqKeepsRollbackJournal(out.db_, "main"))
        sqlite3_exec(out.db_, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    return out;
}

bool XqKeepsRollbackJournal(sqlite3* db, const char* schema) {
    XqFileHeader header;
    return XqReadFileHeader(db, schema, header) && !header.OnWriteAheadLog();
}

XqSqliteDb::~XqSqliteDb() { Close(); }

XqSqliteDb& XqSqliteDb::operator=(XqSqliteDb&& o) noexcept {
    if (this != &o) {
        Close();
        db_ = o.db_;
        path_ = std::move(o.path_);
        mode_ = o.mode_;
        ownAuthorizer_ = o.ownAuthorizer_;
        queryOnly_ = o.queryOnly_;
        wasKept_ = o.wasKept_;
        o.db_ = nullptr;
    }
    return *this;
}

void XqSqliteDb::Close() {
    // What the user set goes with the user: a connection that keeps refusing writes is
    // closed rather than kept. Each of these settings makes SQLite prepare every statement
    // of the connection again, so it is put back only where a user changed it.
    bool keepable = true;
    if (db_ != nullptr && ownAuthorizer_) sqlite3_set_authorizer(db_, XqNoteSchemaUse, nullptr);
    if (db_ != nullptr && queryOnly_)
        keepable = sqlite3_exec(db_, "PRAGMA query_only=0", nullptr, nullptr, nullptr) == SQLITE_OK;
    ownAuthorizer_ = false;
    queryOnly_ = false;
    XqIdleConnections::Give(db_, keepable ? path_ : std::string(), mode_);
    db_ = nullptr;
}

void XqSqliteDb::SetQueryOnly() {
    Exec("PRAGMA query_only=ON");
    queryOnly_ = true;
}

void XqSqliteDb::SetAuthorizer(int (*callback)(void*, int, const char*, const char*, const char*, const char*),
                               void* arg) {
    sqlite3_set_authorizer(db_, callback, arg);
    ownAuthorizer_ = true;
}

XqSchemaUseNote::XqSchemaUseNote(const char* schema, bool& touched)
    : schema_(schema), touched_(touched), outer_(t_note) {
    t_note = this;
}

XqSchemaUseNote::~XqSchemaUseNote() { t_note = outer_; }

int XqNoteSchemaUse(void*, int action, const char*, const char*, const char* schema, const char*) {
    const XqSchemaUseNote* note = t_note;
    if (note == nullptr || schema == nullptr || std::strcmp(schema, note->schema_) != 0) return SQLITE_OK;
    switch (action) {
        case SQLITE_READ:
        case SQLITE_INSERT:
        case SQLITE_UPDATE:
        case SQLITE_DELETE:
            note->touched_ = true;
            break;
        default:
            break;
    }
    return SQLITE_OK;
}

void XqSqliteDb::Exec(const char* constantSql) {
    if (sqlite3_exec(db_, constantSql, nullptr, nullptr, nullptr) != SQLITE_OK) Throw(db_, "statement failed");
}

int64_t XqSqliteDb::LastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }

int32_t XqSqliteDb::Changes() const { return sqlite3_changes(db_); }

XqSqliteStmt::XqSqliteStmt(sqlite3* db, const std::string& sql, Reuse reuse) : db_(db), reuse_(reuse) {
    if (reuse == Reuse::Kept && (st_ = XqKeptStatements::Take(db, sql, XqKeptStatements::Keeper::Plain)) != nullptr) return;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &st_, &tail) != SQLITE_OK)
        Throw(db, "cannot prepare");
    for (; tail && *tail; ++tail)
        if (*tail != ' ' && *tail != '\n' && *tail != '\t' && *tail != ';') {
            sqlite3_finalize(st_);
            st_ = nullptr;
            throw XqSqliteError("more than one statement");
        }
}

XqSqliteStmt::~XqSqliteStmt() {
    if (reuse_ == Reuse::Kept) {
        XqKeptStatements::Keep(st_, XqKeptStatements::Keeper::Plain);
    } else {
        sqlite3_finalize(st_);
    }
}

void XqSqliteStmt::BindText(int index, const std::string& value) {
    if (sqlite3_bind_text(st_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        Throw(db_, "cannot bind");
}

void XqSqliteStmt::BindInt(int index, int64_t value) {
    if (sqlite3_bind_int64(st_, index, value) != SQLITE_OK) Throw(db_, "cannot bind");
}

void XqSqliteStmt::BindDouble(int index, double value) {
    if (sqlite3_bind_double(st_, index, value) != SQLITE_OK) Throw(db_, "cannot bind");
}

void XqSqliteStmt::BindNull(int index) {
    if (sqlite3_bind_null(st_, index) != SQLITE_OK) Throw(db_, "cannot bind");
}

bool XqSqliteStmt::Step() {
    int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Throw(db_, "statement failed");
}

bool XqSqliteStmt::IsNull(int column) const { return sqlite3_column_type(st_, column) == SQLITE_NULL; }

int64_t XqSqliteStmt::Int(int column) const { return sqlite3_column_int64(st_, column); }

double XqSqliteStmt::Double(int column) const { return sqlite3_column_double(st_, column); }

std::string XqSqliteStmt::Text(int column) const {
    const unsigned char* p = sqlite3_column_text(st_, column);
    return p ? std::string(reinterpret_cast<const char*>(p), sqlite3_column_bytes(st_, column)) : std::string();
}

int XqSqliteStmt::ColumnCount() const { return sqlite3_column_count(st_); }

std::string XqSqliteStmt::ColumnName(int column) const {
    const char* n = sqlite3_column_name(st_, column);
    return n ? n : "";
}

std::string XqQuoteIdentifier(const std::string& identifier) {
    std::string q = "\"";
    for (char c : identifier) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + "\"";
}

}  // namespace wq
