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

// How long one statement waits, at most, for another connection that holds its file. A wait
// that runs out lets the waits this thread starts within the same time again give up at once:
// an operation that meets a file held elsewhere stops with its in-use message after one wait,
// not after one wait per statement it tries.
inline constexpr int kXqLockWaitMs = 5000;

// The busy handler every connection XqSqliteDb opens carries (see kXqLockWaitMs); it sleeps
// through the file layer, so a test's layer may let the waits pass at once.
int XqWaitForLock(void*, int attempt);

class XqSqliteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    XqSqliteError(const std::string& what, int result) : std::runtime_error(what), result_(result) {}
    // Whether another connection held the file for longer than the wait.
    bool Busy() const;

private:
    // SQLite's result code of the failure; 0 where SQLite gave none.
    int result_ = 0;
};

class XqSqliteDb {
public:
    enum class Mode { ReadWrite, Create, ReadOnly };

    XqSqliteDb() = default;
    // Opens with a bounded wait for a busy file (XqWaitForLock) so that two processes (or two
    // connections of one) wait for each other instead of failing at once. A file opened for
    // writing that is on the write-ahead log (an earlier version, or another process, put it
    // there) is put back on the rollback journal when no one else has it open. A file SQLite
    // could open for reading only, though asked to open it for writing, is used as it is
    // but never kept: once its permission is back, the next open must be able to write. An
    // idle connection closed earlier to the same file in the same mode is taken up again
    // (XqIdleConnections), with its schema already read.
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

// What the first bytes of a database file say, read from the file itself through the
// connection's own handle of it, never from what the connection keeps in memory: another
// process may have changed the file since the connection last read it. Reading through the
// handle opens and closes nothing, so no lock of the process on the file is lost.
struct XqFileHeader {
    // The file format's write and read versions: 1 for the rollback journal, 2 for the
    // write-ahead log; both 0 for a file with no page written yet.
    uint8_t writeVersion = 0;
    uint8_t readVersion = 0;
    // Counted up by every commit on the rollback journal, and by every change of the schema.
    uint32_t changeCounter = 0;
    uint32_t schemaCookie = 0;
    bool operator==(const XqFileHeader&) const = default;
    bool OnWriteAheadLog() const { return writeVersion == 2 || readVersion == 2; }
};
// False when the schema has no file or the file cannot be read.
bool XqReadFileHeader(sqlite3* db, const char* schema, XqFileHeader& header);

// Whether the file of the schema ("main", or an attached one) keeps a rollback journal, the
// journal with which one COMMIT over several files is atomic; the write-ahead log commits
// each file apart. Read from the file's header: the journal_mode pragma of a connection that
// has read its schema tells what the connection last saw, not what another process has set
// since.
bool XqKeepsRollbackJournal(sqlite3* db, const char* schema);

// Doubles any double quote, so a schema identifier can stand in SQL text.
std::string XqQuoteIdentifier(const std::string& identifier);

}  // namespace wq
