// Thin owners of SQLite connections and statements for the platform stand-ins. Every
// failure throws XqSqliteError with SQLite's message; the stand-ins turn it into their
// error codes. Values reach SQL only through the Bind* calls.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace wq {

// How long a connection waits for another one that holds the file.
inline constexpr int kXqBusyTimeoutMs = 10000;

class XqSqliteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class XqSqliteDb {
public:
    enum class Mode { ReadWrite, Create, ReadOnly };

    XqSqliteDb() = default;
    // Opens with a busy timeout so that two processes (or two connections of one)
    // wait for each other instead of failing at once. A file opened for writing that an
    // earlier version left on the write-ahead log is put back on the rollback journal when
    // no one else has it open. An idle connection closed earlier to the same file in the
    // same mode is taken up again (XqIdleConnections), with its schema already read.
    static XqSqliteDb Open(const std::filesystem::path& path, Mode mode);
    ~XqSqliteDb();
    XqSqliteDb(XqSqliteDb&& o) noexcept
        : db_(o.db_),
          path_(std::move(o.path_)),
          mode_(o.mode_),
          ownAuthorizer_(o.ownAuthorizer_),
          queryOnly_(o.queryOnly_),
          wasKept_(o.wasKept_) {
        o.db_ = nullptr;
    }
    XqSqliteDb& operator=(XqSqliteDb&& o) noexcept;
    XqSqliteDb(const XqSqliteDb&) = delete;
    XqSqliteDb& operator=(const XqSqliteDb&) = delete;

    sqlite3* get() const { return db_; }
    // Whether the connection was kept from an earlier use (with what that use set up).
    bool WasKept() const { return wasKept_; }
    explicit operator bool() const { return db_ != nullptr; }
    // Runs constant SQL only (no values inside).
    void Exec(const char* constantSql);
    int64_t LastInsertRowId() const;
    int32_t Changes() const;
    // Hands an idle connection over to be kept, or closes it.
    void Close();
    // Lets the callback allow or deny what the statements prepared from now on do (as
    // sqlite3_set_authorizer); the connection is given back to be kept without it.
    void SetAuthorizer(int (*callback)(void*, int, const char*, const char*, const char*, const char*), void* arg);
    // Refuses every write through the connection from now on; the connection is given back
    // to be kept without the refusal.
    void SetQueryOnly();

private:
    sqlite3* db_ = nullptr;
    std::string path_;
    Mode mode_ = Mode::ReadWrite;
    bool ownAuthorizer_ = false;
    bool queryOnly_ = false;
    bool wasKept_ = false;
};

// While it lives, notes for the statements this thread prepares whether one reads or
// writes a table of the schema. Every connection XqSqliteDb opens carries the authorizer
// that notes this from its start, and keeps it while it is kept: setting an authorizer
// makes SQLite prepare every statement of the connection again, the kept ones too.
class XqSchemaUseNote {
public:
    XqSchemaUseNote(const char* schema, bool& touched);
    ~XqSchemaUseNote();
    XqSchemaUseNote(const XqSchemaUseNote&) = delete;
    XqSchemaUseNote& operator=(const XqSchemaUseNote&) = delete;

private:
    const char* schema_;
    bool& touched_;
    XqSchemaUseNote* outer_;
    friend int XqNoteSchemaUse(void*, int, const char*, const char*, const char*, const char*);
};

// The authorizer every connection carries (see XqSchemaUseNote); it allows everything.
int XqNoteSchemaUse(void*, int action, const char*, const char*, const char* schema, const char*);

class XqSqliteStmt {
public:
    // Kept: the statement is taken from and given back to the connection's kept statements
    // (XqKeptStatements), for constant text run often on a connection with no authorizer.
    enum class Reuse { Fresh, Kept };
    XqSqliteStmt(sqlite3* db, const std::string& sql, Reuse reuse = Reuse::Fresh);
    ~XqSqliteStmt();
    XqSqliteStmt(const XqSqliteStmt&) = delete;
    XqSqliteStmt& operator=(const XqSqliteStmt&) = delete;

    void BindText(int index, const std::string& value);
    void BindInt(int index, int64_t value);
    void BindDouble(int index, double value);
    void BindNull(int index);
    // True while a row is there; false when done.
    bool Step();
    bool IsNull(int column) const;
    int64_t Int(int column) const;
    double Double(int column) const;
    std::string Text(int column) const;
    int ColumnCount() const;
    std::string ColumnName(int column) const;
    sqlite3_stmt* get() const { return st_; }

private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
    Reuse reuse_;
};

// Whether the schema ("main", or an attached one) keeps a rollback journal, the journal with
// which one COMMIT over several files is atomic; the write-ahead log commits each file apart.
bool XqKeepsRollbackJournal(sqlite3* db, const char* schema);

// Doubles any double quote, so a schema identifier can stand in SQL text.
std::string XqQuoteIdentifier(const std::string& identifier);

}  // namespace wq
