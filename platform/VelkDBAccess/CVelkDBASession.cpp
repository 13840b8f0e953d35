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
#include <regex>
#pragma GCC diagnostic pop

#include "platform/VelkDBAccess/CVelkDBACommand.h"
#include "platform/VelkDBAccess/VelkDBAErrors.h"

namespace wq {
namespace {

// The data key of a statement on a data set's tables: the integer of its first
// "VqDataKey=" condition (blanks allowed around "="), or the integer bound to it when the
// condition names a placeholder ("?" counted from the statement's start, or "?N").
bool FindDataKey(const std::string& sql, const std::map<int32_t, VelkDBAValue>* parameters, int64_t& key) {
    static const std::regex kKey(R"((?:^|[^A-Za-z0-9_])VqDataKey\s*=\s*(-?[0-9]{1,18})(?![0-9]))");
    static const std::regex kBoundKey(R"((?:^|[^A-Za-z0-9_])VqDataKey\s*=\s*\?([0-9]{0,4})(?![0-9]))");
    std::smatch m;
    if (std::regex_search(sql, m, kKey)) {
        key = std::stoll(m[1].str());
        return true;
    }
    if (parameters == nullptr || !std::regex_search(sql, m, kBoundKey)) return false;
    const auto at = static_cast<size_t>(m.position(1)) - 1;
    const int32_t index = m[1].length() > 0 ? std::stoi(m[1].str())
                                            : static_cast<int32_t>(std::count(sql.begin(), sql.begin() + at, '?')) + 1;
    const auto it = parameters->find(index);
    if (it == parameters->end() || it->second.kind != VelkDBAValue::Kind::Integer) return false;
    key = it->second.integer;
    return true;
}

bool RunConstant(sqlite3* db, const char* sql, std::string& error) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    error = sqlite3_errmsg(db);
    return false;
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

sqlite3* CVelkDBASession::DataSetConnection(int64_t dataKey, const char*& code, std::string& error) {
    if (auto it = dataSets_.find(dataKey); it != dataSets_.end()) return it->second.get();
    code = kEVB080;
    const std::filesystem::path path = DataSetPath(dataKey);
    try {
        // The data set must still be in the master; a removed one is not reopened from a
        // file left behind.
        XqSqliteStmt known(master_.get(), "SELECT 1 FROM CmDataManage WHERE VqDataKey = ?1");
        known.BindInt(1, dataKey);
        if (!known.Step() || !std::filesystem::exists(path)) {
            error = "the data set " + std::to_string(dataKey) + " does not exist";
            return nullptr;
        }
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    try {
        XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::ReadWrite);
        if (inTransaction_ && !RunConstant(db.get(), "BEGIN", error)) {
            code = VelkDBAFileErrorCode(sqlite3_extended_errcode(db.get()), kEVB070);
            return nullptr;
        }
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

int32_t CVelkDBASession::Prepare(const std::string& sql, sqlite3_stmt** out, sqlite3** connection,
                                 const std::map<int32_t, VelkDBAValue>* parameters) {
    *out = nullptr;
    *connection = nullptr;
    auto prepareOn = [&](sqlite3* db) -> int {
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), out, &tail);
        if (rc == SQLITE_OK && tail) {
            for (; *tail; ++tail) {
                if (*tail == ';' || *tail == ' ' || *tail == '\t' || *tail == '\r' || *tail == '\n') continue;
                sqlite3_finalize(*out);
                *out = nullptr;
                return VelkDBAFail(kEVB040, "one statement at a time");
            }
        }
        if (rc != SQLITE_OK) return -1;
        if (!*out) return VelkDBAFail(kEVB040, "empty statement");
        *connection = db;
        return 1;
    };
    int rc = prepareOn(master_.get());
    if (rc != -1) return rc;
    std::string message = sqlite3_errmsg(master_.get());
    // What the master does not hold is a data set's table.
    if (message.rfind("no such table", 0) != 0) return VelkDBAFail(kEVB040, message);
    int64_t key = 0;
    if (!FindDataKey(sql, parameters, key)) return VelkDBAFail(kEVB040, "a statement on a data set needs its VqDataKey: " + message);
    std::string error;
    const char* code = kEVB080;
    sqlite3* db = DataSetConnection(key, code, error);
    if (!db) return VelkDBAFail(code, error);
    rc = prepareOn(db);
    if (rc != -1) return rc;
    message = sqlite3_errmsg(db);
    // The master sent the statement here for a table of the data sets: a file without it
    // is no data set's file.
    if (message.rfind("no such table", 0) == 0) return VelkDBAFail(kEVB085, message);
    return VelkDBAFail(VelkDBAFileErrorCode(sqlite3_extended_errcode(db), kEVB040), message);
}

int32_t CVelkDBASession::StartTransaction() {
    if (inTransaction_) return VelkDBAFail(kEVB070, "a transaction is already open");
    std::string error;
    if (!RunConstant(master_.get(), "BEGIN", error)) return VelkDBAFail(kEVB070, error);
    for (auto& [key, db] : dataSets_) {
        if (!RunConstant(db.get(), "BEGIN", error)) {
            EndAll("ROLLBACK", "Rollback");
            return VelkDBAFail(kEVB070, error);
        }
    }
    inTransaction_ = true;
    return 1;
}

int32_t CVelkDBASession::EndAll(const char* constantSql, const char* what) {
    std::string firstError;
    // Data sets first, the master last: the master row is what makes a data set visible.
    for (auto& [key, db] : dataSets_) {
        std::string error;
        if (sqlite3_get_autocommit(db.get()) == 0 && !RunConstant(db.get(), constantSql, error) && firstError.empty())
            firstError = error;
    }
    std::string error;
    if (sqlite3_get_autocommit(master_.get()) == 0 && !RunConstant(master_.get(), constantSql, error) &&
        firstError.empty())
        firstError = error;
    if (!firstError.empty() && std::strcmp(constantSql, "COMMIT") == 0) {
        // What could not be committed is rolled back, so the session is usable again.
        for (auto& [key, db] : dataSets_)
            if (sqlite3_get_autocommit(db.get()) == 0) RunConstant(db.get(), "ROLLBACK", error);
        if (sqlite3_get_autocommit(master_.get()) == 0) RunConstant(master_.get(), "ROLLBACK", error);
    }
    inTransaction_ = false;
    if (!firstError.empty()) return VelkDBAFail(kEVB070, std::string(what) + " failed: " + firstError);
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
