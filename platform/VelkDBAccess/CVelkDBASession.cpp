// Session of the database library stand-in.
#include "platform/VelkDBAccess/CVelkDBASession.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
// GCC 12 warns about uninitialised members deep inside the standard regex compiler, a known
// false alarm of its own headers; the warning stays on for everything else.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <string_view>
#pragma GCC diagnostic pop

#include "platform/VelkDBAccess/CVelkDBACommand.h"
#include "platform/VelkDBAccess/VelkDBAErrors.h"
#include "platform/XqCatalogue/XqKeptStatements.h"

namespace wq {
namespace {

bool IsWordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Where the value of a "VqDataKey =" condition starting at at begins (blanks allowed around
// "="), or npos when the name there is part of a longer word or no "=" follows.
size_t KeyValueAt(const std::string& sql, size_t at) {
    static constexpr std::string_view kName = "VqDataKey";
    if (at > 0 && IsWordChar(sql[at - 1])) return std::string::npos;
    size_t i = at + kName.size();
    while (i < sql.size() && IsBlank(sql[i])) ++i;
    if (i >= sql.size() || sql[i] != '=') return std::string::npos;
    ++i;
    while (i < sql.size() && IsBlank(sql[i])) ++i;
    return i;
}

// The run of digits from i, when it is at least `least` and at most `most` digits long and
// no further digit follows; its end, or npos.
size_t DigitsEnd(const std::string& sql, size_t i, size_t least, size_t most) {
    size_t end = i;
    while (end < sql.size() && IsDigit(sql[end])) ++end;
    const size_t n = end - i;
    return n >= least && n <= most ? end : std::string::npos;
}

// The data key of a statement on a data set's tables: the integer of its first
// "VqDataKey=" condition (blanks allowed around "="), or the integer bound to it when the
// condition names a placeholder ("?" counted from the statement's start, or "?N"). The
// statements are wide, so they are scanned by hand: a regular expression over them cost
// more than the statement.
bool FindDataKey(const std::string& sql, const std::map<int32_t, VelkDBAValue>* parameters, int64_t& key) {
    for (size_t at = sql.find("VqDataKey"); at != std::string::npos; at = sql.find("VqDataKey", at + 1)) {
        size_t i = KeyValueAt(sql, at);
        if (i == std::string::npos) continue;
        const size_t from = i;
        if (i < sql.size() && sql[i] == '-') ++i;
        if (DigitsEnd(sql, i, 1, 18) == std::string::npos) continue;
        key = std::stoll(sql.substr(from, DigitsEnd(sql, i, 1, 18) - from));
        return true;
    }
    if (parameters == nullptr) return false;
    for (size_t at = sql.find("VqDataKey"); at != std::string::npos; at = sql.find("VqDataKey", at + 1)) {
        const size_t mark = KeyValueAt(sql, at);
        if (mark == std::string::npos || mark >= sql.size() || sql[mark] != '?') continue;
        const size_t end = DigitsEnd(sql, mark + 1, 0, 4);
        if (end == std::string::npos) continue;
        const int32_t index = end > mark + 1 ? std::stoi(sql.substr(mark + 1, end - mark - 1))
                                             : static_cast<int32_t>(std::count(sql.begin(), sql.begin() + mark, '?')) + 1;
        const auto it = parameters->find(index);
        if (it == parameters->end() || it->second.kind != VelkDBAValue::Kind::Integer) return false;
        key = it->second.integer;
        return true;
    }
    return false;
}

bool RunConstant(sqlite3* db, const char* sql, std::string& error) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    error = sqlite3_errmsg(db);
    return false;
}

// The schema the data set's file is attached under on the master's connection.
constexpr const char* kDataSetSchema = "dataset";

// The schemas of the connection this transaction writes to, or (right after BEGIN
// IMMEDIATE) holds the write lock of, whose files are on the write-ahead log.
std::vector<std::string> WritingOnLog(sqlite3* db) {
    std::vector<std::string> out;
    for (int n = 0;; ++n) {
        const char* name = sqlite3_db_name(db, n);
        if (name == nullptr) break;
        if (std::strcmp(name, "temp") == 0 || sqlite3_txn_state(db, name) != SQLITE_TXN_WRITE) continue;
        if (!XqKeepsRollbackJournal(db, name)) out.emplace_back(name);
    }
    return out;
}

// Takes the write lock of every file of the connection at once, so that the transaction
// waits its turn behind another writer instead of failing when it comes to its first write
// (SQLite gives up at once on a lock it would have to raise from reading to writing), and
// so that no other process can switch a file to the write-ahead log until the commit.
// A file another process put on the write-ahead log meanwhile is put back on the rollback
// journal once, when no one else has it open; otherwise the transaction is refused.
bool BeginWriting(sqlite3* db, const char*& code, std::string& error) {
    for (int attempt = 0;; ++attempt) {
        if (!RunConstant(db, "BEGIN IMMEDIATE", error)) {
            code = VelkDBAWriteErrorCode(sqlite3_extended_errcode(db), kEVB070);
            return false;
        }
        const std::vector<std::string> onLog = WritingOnLog(db);
        if (onLog.empty()) return true;
        RunConstant(db, "ROLLBACK", error);
        bool switched = attempt == 0;
        // SQLite learnt at BEGIN that the file is on the log, so the pragma acts on it.
        for (const std::string& schema : onLog) {
            const std::string back = "PRAGMA " + XqQuoteIdentifier(schema) + ".journal_mode=DELETE";
            switched = switched && RunConstant(db, back.c_str(), error);
        }
        if (!switched) {
            code = kEVB088;
            error = "a file is on the write-ahead log of another process and cannot be committed together with the "
                    "others: " + onLog.front();
            return false;
        }
    }
}

}  // namespace

CVelkDBASession::CVelkDBASession(const XqDatabaseInfo& database)
    : database_(database), master_(XqCatalogue::OpenMaster(database.id)) {}

CVelkDBASession::~CVelkDBASession() {
    // A session released inside a transaction loses the open work, as the platform's would.
    if (inTransaction_) EndAll("ROLLBACK", "Rollback");
}

int32_t CVelkDBASession::CreateCommand(CVelkDBACommand** out) {
    if (!out) return 0;
    *out = new CVelkDBACommand(this);
    return 1;
}

bool CVelkDBASession::AttachDataSet(int64_t dataKey, const char*& code, std::string& error) {
    const std::filesystem::path path = DataSetPath(dataKey);
    // A master connection kept from an earlier session may still have a data set attached:
    // this one is used as it is, its schema read already; another one makes way.
    if (const char* attached = sqlite3_db_filename(master_.get(), kDataSetSchema)) {
        std::error_code ignored;
        if (*attached != '\0' && std::filesystem::equivalent(attached, path, ignored) &&
            XqKeepsRollbackJournal(master_.get(), kDataSetSchema)) {
            attached_ = dataKey;
            return true;
        }
        if (!RunConstant(master_.get(), "DETACH DATABASE dataset", error)) {
            code = kEVB086;
            return false;
        }
    }
    // A file from before the files were kept with a rollback journal is switched over
    // while no one else has it open; the switch needs the file to itself.
    try {
        XqSqliteDb::Open(path, XqSqliteDb::Mode::ReadWrite);
    } catch (const std::exception& e) {
        code = kEVB086;
        error = e.what();
        return false;
    }
    XqSqliteStmt attach(master_.get(), std::string("ATTACH DATABASE ?1 AS ") + kDataSetSchema);
    attach.BindText(1, path.string());
    try {
        attach.Step();
    } catch (const std::exception& e) {
        code = VelkDBAFileErrorCode(sqlite3_extended_errcode(master_.get()), kEVB086);
        error = e.what();
        return false;
    }
    if (XqKeepsRollbackJournal(master_.get(), kDataSetSchema)) {
        std::string ignored;
        RunConstant(master_.get(), "PRAGMA dataset.synchronous=FULL", ignored);
        attached_ = dataKey;
        return true;
    }
    std::string ignored;
    RunConstant(master_.get(), "DETACH DATABASE dataset", ignored);
    code = kEVB070;
    error = "the data set's file is in use elsewhere and cannot yet be committed together with the master";
    return false;
}

sqlite3* CVelkDBASession::DataSetConnection(int64_t dataKey, const char*& code, std::string& error) {
    if (dataKey == attached_) return master_.get();
    if (auto it = dataSets_.find(dataKey); it != dataSets_.end()) return it->second.get();
    code = kEVB080;
    const std::filesystem::path path = DataSetPath(dataKey);
    try {
        // The data set must still be in the master; a removed one is not reopened from a
        // file left behind.
        XqSqliteStmt known(master_.get(), "SELECT 1 FROM CmDataManage WHERE VqDataKey = ?1",
                           XqSqliteStmt::Reuse::Kept);
        known.BindInt(1, dataKey);
        if (!known.Step() || !std::filesystem::exists(path)) {
            error = "the data set " + std::to_string(dataKey) + " does not exist";
            return nullptr;
        }
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    // The first data set joins the master's connection; outside a transaction one that was
    // attached before makes way for it.
    if (attached_ != 0 && !inTransaction_ && sqlite3_get_autocommit(master_.get()) != 0) {
        std::string ignored;
        if (RunConstant(master_.get(), "DETACH DATABASE dataset", ignored)) attached_ = 0;
    }
    if (attached_ == 0) {
        if (AttachDataSet(dataKey, code, error)) return master_.get();
        // Inside a transaction only a file that commits with the master may be written.
        if (inTransaction_) return nullptr;
    }
    try {
        XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::ReadWrite);
        if (inTransaction_ && !BeginWriting(db.get(), code, error)) return nullptr;
        sqlite3* raw = db.get();
        dataSets_.emplace(dataKey, std::move(db));
        return raw;
    } catch (const std::exception& e) {
        code = kEVB086;
        error = e.what();
        return nullptr;
    }
}

std::filesystem::path CVelkDBASession::DataSetPath(int64_t dataKey) const {
    return XqCatalogue::DataSetPath(database_.id, dataKey);
}

void CVelkDBASession::AdoptNewDataSetFile(int64_t dataKey) {
    if (inTransaction_) adopted_.push_back(dataKey);
}

void CVelkDBASession::RemoveAdoptedFiles() {
    for (int64_t key : adopted_) {
        if (key == attached_) {
            std::string ignored;
            if (RunConstant(master_.get(), "DETACH DATABASE dataset", ignored)) attached_ = 0;
        }
        dataSets_.erase(key);
        const std::string file = DataSetPath(key).string();
        std::error_code ignored;
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(file + suffix, ignored);
    }
    adopted_.clear();
}

namespace {

// Prepares one statement, or takes up a kept one with what was kept beside it: 1 prepared,
// -1 refused by SQLite (its message on the connection), 0 for anything else with the error
// info set.
int PrepareOne(sqlite3* db, const std::string& sql, sqlite3_stmt** out, int& note,
               std::shared_ptr<const void>& companion) {
    *out = XqKeptStatements::Take(db, sql, XqKeptStatements::Keeper::Session, &note, &companion);
    if (*out != nullptr) return 1;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), out, &tail) != SQLITE_OK) return -1;
    for (; tail && *tail; ++tail) {
        if (*tail == ';' || *tail == ' ' || *tail == '\t' || *tail == '\r' || *tail == '\n') continue;
        sqlite3_finalize(*out);
        *out = nullptr;
        return VelkDBAFail(kEVB040, "one statement at a time");
    }
    if (!*out) return VelkDBAFail(kEVB040, "empty statement");
    return 1;
}

// Whether the SQL text of a failed prepare says only that the table is not there.
bool NoSuchTable(const std::string& message) { return message.rfind("no such table", 0) == 0; }

}  // namespace

int CVelkDBASession::PrepareOn(sqlite3* db, const std::string& sql, sqlite3_stmt** out, bool& touchesDataSet) {
    // A kept statement brings what its first preparing learnt about the data set (noted as
    // 1) and the names of its columns.
    int note = -1;
    std::shared_ptr<const void> companion;
    touchesDataSet = false;
    int rc = 0;
    {
        const XqSchemaUseNote noting(kDataSetSchema, touchesDataSet);
        rc = PrepareOne(db, sql, out, note, companion);
    }
    if (rc != 1) return rc;
    if (note >= 0) touchesDataSet = note != 0;
    handed_[*out] = Handed{touchesDataSet, std::static_pointer_cast<const VelkDBAColumnNames>(companion)};
    return rc;
}

void CVelkDBASession::Finish(sqlite3_stmt* st) {
    if (st == nullptr) return;
    Handed handed;
    if (const auto it = handed_.find(st); it != handed_.end()) {
        handed = std::move(it->second);
        handed_.erase(it);
    }
    XqKeptStatements::Keep(st, XqKeptStatements::Keeper::Session, handed.touchesDataSet ? 1 : 0,
                           std::move(handed.columns));
}

std::shared_ptr<const VelkDBAColumnNames> CVelkDBASession::ColumnNames(sqlite3_stmt* st) {
    Handed& handed = handed_[st];
    if (!handed.columns || !handed.columns->StillFor(st)) {
        auto names = std::make_shared<VelkDBAColumnNames>();
        names->Read(st);
        handed.columns = std::move(names);
    }
    return handed.columns;
}

int32_t CVelkDBASession::Prepare(const std::string& sql, sqlite3_stmt** out, sqlite3** connection,
                                 const std::map<int32_t, VelkDBAValue>* parameters) {
    *out = nullptr;
    *connection = nullptr;
    bool touchesDataSet = false;
    int rc = PrepareOn(master_.get(), sql, out, touchesDataSet);
    if (rc == 0) return 0;
    int64_t key = 0;
    const bool keyed = FindDataKey(sql, parameters, key);
    if (rc == 1) {
        // A master table, or the attached data set's when the statement names that one.
        if (!touchesDataSet || (keyed && key == attached_)) {
            *connection = master_.get();
            return 1;
        }
        Finish(*out);
        *out = nullptr;
    } else {
        const std::string message = sqlite3_errmsg(master_.get());
        // What the master does not hold is a data set's table.
        if (!NoSuchTable(message)) return VelkDBAFail(kEVB040, message);
        if (!keyed) return VelkDBAFail(kEVB040, "a statement on a data set needs its VqDataKey: " + message);
    }
    if (!keyed) return VelkDBAFail(kEVB040, "a statement on a data set needs its VqDataKey");
    std::string error;
    const char* code = kEVB080;
    sqlite3* db = DataSetConnection(key, code, error);
    if (!db) return VelkDBAFail(code, error);
    rc = PrepareOn(db, sql, out, touchesDataSet);
    if (rc == 0) return 0;
    if (rc == 1) {
        *connection = db;
        return 1;
    }
    const std::string failure = sqlite3_errmsg(db);
    // The master sent the statement here for a table of the data sets: a file without it
    // is no data set's file.
    if (NoSuchTable(failure)) return VelkDBAFail(kEVB085, failure);
    return VelkDBAFail(VelkDBAFileErrorCode(sqlite3_extended_errcode(db), kEVB040), failure);
}

int32_t CVelkDBASession::StartTransaction(int64_t dataKey) {
    if (inTransaction_) return VelkDBAFail(kEVB070, "a transaction is already open");
    std::string error;
    const char* code = kEVB070;
    // The data set attached stays, to be locked with the master, when it is the one the
    // transaction writes. Another one would be locked too and could then not make way: it
    // goes now, and the data set is attached at its first statement (its write lock comes
    // with its first write, and the commit refuses it if it went on the log meanwhile).
    if (const char* attached = sqlite3_db_filename(master_.get(), kDataSetSchema); attached != nullptr) {
        std::error_code ignored;
        const bool wanted = attached_ != 0 || (dataKey != 0 && *attached != '\0' &&
                                               std::filesystem::equivalent(attached, DataSetPath(dataKey), ignored));
        if (!wanted && !RunConstant(master_.get(), "DETACH DATABASE dataset", error))
            return VelkDBAFail(kEVB070, error);
    }
    if (!BeginWriting(master_.get(), code, error)) return VelkDBAFail(code, error);
    for (auto& [key, db] : dataSets_) {
        if (!BeginWriting(db.get(), code, error)) {
            EndAll("ROLLBACK", "Rollback");
            return VelkDBAFail(code, error);
        }
    }
    inTransaction_ = true;
    adopted_.clear();
    return 1;
}

int32_t CVelkDBASession::EndAll(const char* constantSql, const char* what) {
    const bool commit = std::strcmp(constantSql, "COMMIT") == 0;
    std::string firstError;
    // What made it fail (a full disk, a busy or read-only file), as a write tells it.
    const char* firstCode = kEVB070;
    // The master with its attached data set first, in one commit: either both files take
    // the transaction or neither does. A failed COMMIT has been undone by SQLite already;
    // the ROLLBACK makes sure of it.
    std::string error;
    // A file attached after BEGIN took its write lock with its first write; one another
    // process put on the write-ahead log before that would commit apart from the master.
    if (commit && sqlite3_get_autocommit(master_.get()) == 0 && !WritingOnLog(master_.get()).empty()) {
        firstError = "a file went on the write-ahead log of another process during the transaction";
        firstCode = kEVB088;
        constantSql = "ROLLBACK";
    }
    if (sqlite3_get_autocommit(master_.get()) == 0 && !RunConstant(master_.get(), constantSql, error)) {
        firstError = error;
        firstCode = VelkDBAWriteErrorCode(sqlite3_extended_errcode(master_.get()), kEVB070,
                                          sqlite3_system_errno(master_.get()));
        if (sqlite3_get_autocommit(master_.get()) == 0) RunConstant(master_.get(), "ROLLBACK", error);
    }
    // Data sets of their own connection follow the pair: committed only when it was.
    const bool keep = commit && firstError.empty();
    for (auto& [key, db] : dataSets_) {
        if (sqlite3_get_autocommit(db.get()) != 0) continue;
        if (!RunConstant(db.get(), keep ? "COMMIT" : "ROLLBACK", error) && firstError.empty()) {
            firstError = error;
            firstCode = VelkDBAWriteErrorCode(sqlite3_extended_errcode(db.get()), kEVB070,
                                              sqlite3_system_errno(db.get()));
        }
        if (sqlite3_get_autocommit(db.get()) == 0) RunConstant(db.get(), "ROLLBACK", error);
    }
    inTransaction_ = false;
    if (!keep) RemoveAdoptedFiles();
    adopted_.clear();
    if (!firstError.empty()) return VelkDBAFail(firstCode, std::string(what) + " failed: " + firstError);
    return 1;
}

int32_t CVelkDBASession::Commit() {
    if (!inTransaction_) return VelkDBAFail(kEVB070, "no transaction is open");
    return EndAll("COMMIT", "Commit");
}

int32_t CVelkDBASession::Rollback() {
    if (!inTransaction_) return VelkDBAFail(kEVB070, "no transaction is open");
    return EndAll("ROLLBACK", "Rollback");
}

}  // namespace wq
