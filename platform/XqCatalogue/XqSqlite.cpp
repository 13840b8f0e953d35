// SQLite owners of the platform stand-ins.
#include "platform/XqCatalogue/XqSqlite.h"

#include <sqlite3.h>

#include "platform/XqCatalogue/XqIdleConnections.h"

namespace wq {
namespace {

[[noreturn]] void Throw(sqlite3* db, const std::string& what) {
    throw XqSqliteError(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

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
    if (out.db_ != nullptr) return out;
    if (sqlite3_open_v2(path.c_str(), &out.db_, flags, nullptr) != SQLITE_OK) {
        std::string message = out.db_ ? sqlite3_errmsg(out.db_) : "out of memory";
        out.path_.clear();  // a handle that failed to open is never kept
        throw XqSqliteError("cannot open " + path.filename().string() + ": " + message);
    }
    sqlite3_busy_timeout(out.db_, kXqBusyTimeoutMs);
    sqlite3_extended_result_codes(out.db_, 1);
    // A normal sync still syncs the journals at the moments a commit depends on; a full one
    // would add a sync to every commit of every file for a power cut at the wrong instant.
    sqlite3_exec(out.db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (mode != Mode::ReadOnly && !XqKeepsRollbackJournal(out.db_, "main"))
        sqlite3_exec(out.db_, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    return out;
}

bool XqKeepsRollbackJournal(sqlite3* db, const char* schema) {
    sqlite3_stmt* st = nullptr;
    const std::string sql = "PRAGMA " + XqQuoteIdentifier(schema) + ".journal_mode";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return false;
    std::string mode;
    if (sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(st, 0);
        if (text) mode = reinterpret_cast<const char*>(text);
    }
    sqlite3_finalize(st);
    return mode == "delete" || mode == "truncate" || mode == "persist";
}

XqSqliteDb::~XqSqliteDb() { Close(); }

XqSqliteDb& XqSqliteDb::operator=(XqSqliteDb&& o) noexcept {
    if (this != &o) {
        Close();
        db_ = o.db_;
        path_ = std::move(o.path_);
        mode_ = o.mode_;
        o.db_ = nullptr;
    }
    return *this;
}

void XqSqliteDb::Close() {
    XqIdleConnections::Give(db_, path_, mode_);
    db_ = nullptr;
}

void XqSqliteDb::Exec(const char* constantSql) {
    if (sqlite3_exec(db_, constantSql, nullptr, nullptr, nullptr) != SQLITE_OK) Throw(db_, "statement failed");
}

int64_t XqSqliteDb::LastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }

int32_t XqSqliteDb::Changes() const { return sqlite3_changes(db_); }

XqSqliteStmt::XqSqliteStmt(sqlite3* db, const std::string& sql) : db_(db) {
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

XqSqliteStmt::~XqSqliteStmt() { sqlite3_finalize(st_); }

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
