// Access object of the data-management stand-in.
#include "platform/VelkXQManage/CVelkXQMAccess.h"

#include <sqlite3.h>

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

#include "platform/TarnBase/TarnBpStringEncode16.h"
#include "platform/VelkDBAccess/VelkDBAccess.h"
#include "platform/VelkXQManage/CVelkXQMData.h"
#include "platform/VelkXQManage/CVelkXQMLock.h"
#include "platform/VelkXQManage/CVelkXQMLogWriter.h"
#include "platform/VelkXQManage/CVelkXQMSecurity.h"
#include "platform/VelkXQManage/VelkXQMErrors.h"
#include "platform/VelkXQManage/XqAccessRights.h"
#include "platform/VelkXQManage/XqPasswordHash.h"

namespace wq {
namespace {

// The list may read the two master tables and call functions; nothing else, so even a
// WHERE text that broke out of its literal could not reach the password hashes or write.
int ListAuthorizer(void*, int action, const char* a, const char*, const char*, const char*) {
    // SQLite consults this while it compiles a statement, and SQLITE_DENY makes the whole compile
    // fail, where SQLITE_IGNORE would let a forbidden column read as NULL. For SQLITE_READ the
    // argument a is the table name, so a subquery in the WHERE text that names a third table is
    // refused before a single row is read.
    switch (action) {
        case SQLITE_SELECT:
        case SQLITE_FUNCTION:
            return SQLITE_OK;
        case SQLITE_READ:
            return a && (std::strcmp(a, "CmDataManage") == 0 || std::strcmp(a, "WqDataManage") == 0)
                       ? SQLITE_OK
                       : SQLITE_DENY;
        default:
            return SQLITE_DENY;
    }
}

// The sort text is joined into the SQL unbound, so it has to match this pattern from end to end.
// "KomonsakiCode,JigyonendoTo DESC" passes; a parenthesis, quote, semicolon, number or a
// mixed-case "Desc" does not. The names themselves are not looked up here: an unknown column
// passes and fails later, when GetDataList prepares the statement.
bool IsSortText(const std::string& sort) {
    // Static, so the expression is compiled on the first call and then reused.
    static const std::regex kSort(
        R"(\s*[A-Za-z_][A-Za-z0-9_.]*(\s+(ASC|DESC|asc|desc))?(\s*,\s*[A-Za-z_][A-Za-z0-9_.]*(\s+(ASC|DESC|asc|desc))?)*\s*)");
    return std::regex_match(sort, kSort);
}

}  // namespace

int32_t CVelkXQMAccess::GetEncryptionKey(CVelkDBAEncryptionKey& key) {
    key = CVelkDBAEncryptionKey();
    return 1;
}

int32_t CVelkXQMAccess::GetDataSourceLocation(std::string& location) const {
    location = database_.location;
    return 1;
}

int32_t CVelkXQMAccess::GetDatabaseLevel(uint8_t& first, uint8_t& second) const {
    first = static_cast<uint8_t>(database_.level1);
    second = static_cast<uint8_t>(database_.level2);
    return 1;
}

int32_t CVelkXQMAccess::CheckAccess(int64_t dataKey, int32_t) {
    try {
        // Existence is asked before the right, so a key that is gone gives kEVX040 and not a
        // refusal of access.
        if (!XqDataSetExists(database_.id, dataKey)) return VelkXQMFail(kEVX040, "the data set does not exist");
        if (!XqHasAccessRight(database_.id, dataKey)) return VelkXQMFail(kEVX310, "no access right to the data set");
        return 1;
    } catch (const XqSqliteError& e) {
        // The master held by another process past the wait: the data is in use.
        return VelkXQMFail(e.Busy() ? kEVX010 : kEVX110, e.what());
    } catch (const std::exception& e) {
        return VelkXQMFail(kEVX110, e.what());
    }
}

// On success the caller owns the lock and must release it; on failure *lock is null and the error
// is the one set by whichever step failed. The order is check, lock, check again: the first check
// spares a lock on a data set that is missing or refused, the second covers the gap between the
// two.
int32_t CVelkXQMAccess::OpenData(int64_t dataKey, CVelkXQMLock** lock, int32_t reserved) {
    *lock = nullptr;
    if (!CheckAccess(dataKey, reserved)) return 0;
    CVelkXQMLock* taken = nullptr;
    if (!CVelkXQMLock::Acquire(database_.id, dataKey, &taken)) return 0;
    // Removed while the lock was being taken: nothing is left to open.
    if (!XqDataSetExists(database_.id, dataKey)) {
        // The lock is still in a raw pointer here, so this exit has to release it by hand or the
        // data set would stay locked.
        taken->Release();
        return VelkXQMFail(kEVX040, "the data set does not exist");
    }
    *lock = taken;
    return 1;
}

// Loads the master row into a new object and hands its ownership to the caller. A failed Load
// leaves *data null and keeps the error that Load reported.
int32_t CVelkXQMAccess::GetData(int64_t dataKey, CVelkXQMData** data, int32_t) {
    *data = nullptr;
    auto* loaded = new CVelkXQMData(database_);
    if (!loaded->Load(dataKey)) {
        loaded->Release();
        return 0;
    }
    *data = loaded;
    return 1;
}

int32_t CVelkXQMAccess::NewData(CVelkXQMData** data) {
    *data = new CVelkXQMData(database_);
    return 1;
}

// Loads the complete master row for one item, so a caller needing several items does better with
// one GetData. The status is dropped: a NULL item and a column the master lacks both come back as
// empty text with result 1.
int32_t CVelkXQMAccess::ReadItem(int64_t dataKey, const std::string& column, std::string& value) {
    value.clear();
    TarnPtr<CVelkXQMData> data;
    if (!GetData(dataKey, data.out(), 0)) return 0;
    int32_t status = 0;
    return data->GetString(column, value, status);
}

// Deletes the rows first and the files after them. With a session the deletes join the caller's
// transaction and nothing is committed here; without one they run in a transaction of their own.
int32_t CVelkXQMAccess::DeleteData(int64_t dataKey, CVelkDBASession* session, int32_t, int32_t) {
    try {
        if (!XqDataSetExists(database_.id, dataKey)) return VelkXQMFail(kEVX040, "the data set does not exist");
        TarnPtr<CVelkXQMLock> own;
        // A lock this process already holds is used as it is and stays with its holder. Otherwise
        // one is taken into own, which keeps it until the method returns, past the removal of the
        // files.
        if (!CVelkXQMLock::IsHeldHere(database_.id, dataKey) && !CVelkXQMLock::Acquire(database_.id, dataKey, own.out()))
            return 0;
        static const char* const kDeletes[] = {
            "DELETE FROM CmDataManage WHERE VqDataKey = ?1", "DELETE FROM WqDataManage WHERE VqDataKey = ?1",
            "DELETE FROM XqDataPassword WHERE VqDataKey = ?1", "DELETE FROM XqAccessDenied WHERE VqDataKey = ?1"};
        if (session) {
            TarnPtr<CVelkDBACommand> cmd;
            session->CreateCommand(cmd.out());
            for (const char* sql : kDeletes) {
                cmd->SetParameterLong(1, dataKey);
                if (!cmd->Execute(sql, 0)) return VelkXQMFail(kEVX110, TarnCreateErrorInfo().message);
            }
        } else {
            XqSqliteDb m = XqCatalogue::OpenMaster(database_.id);
            // IMMEDIATE takes the write lock at the start, so a busy master fails here and not
            // between two deletes, and the four tables change together or not at all.
            m.Exec("BEGIN IMMEDIATE");
            for (const char* sql : kDeletes) {
                XqSqliteStmt st(m.get(), sql);
                st.BindInt(1, dataKey);
                st.Step();
            }
            m.Exec("COMMIT");
        }
        std::filesystem::path file = XqCatalogue::DataSetPath(database_.id, dataKey);
        // The side files SQLite may leave next to a database go with it, since a stale one could
        // be applied to a later file of the same name. Removing a file that is not there is no
        // error, so a missing "-wal" does not matter.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            std::filesystem::remove(file.string() + suffix);
        return 1;
    } catch (const std::exception& e) {
        return VelkXQMFail(kEVX110, e.what());
    }
}

int32_t CVelkXQMAccess::IsSupportDataProperty(int32_t& supported, int32_t) const {
    supported = 1;
    return 1;
}

// The chain of && stops at the first value that cannot be read, and the record is then reset, so a
// caller never sees it half filled. A NULL column is no failure: it reads as 0 or empty text. A
// ReadOnlyFlag of 3000000000 is one, because GetInt refuses what 32 bits cannot hold.
int32_t CVelkXQMAccess::GetDataProperty(int64_t dataKey, DATAPROPERTY& property, int32_t) {
    property = DATAPROPERTY{};
    TarnPtr<CVelkXQMData> data;
    if (!GetData(dataKey, data.out(), 0)) return 0;
    int32_t status = 0;
    const bool read = data->GetInt("CompletionFlag", property.CompletionFlag, status) == 1 &&
                      data->GetString("Comment", property.Comment, status) == 1 &&
                      data->GetInt("CarryingOutFlag", property.CarryingOutFlag, status) == 1 &&
                      data->GetInt("ReadOnlyFlag", property.ReadOnlyFlag, status) == 1;
    if (!read) property = DATAPROPERTY{};
    return read ? 1 : 0;
}

// Writes the two flags straight to the master on a connection of its own, outside any session's
// transaction, and leaves DataUpdateDate as it was. A CVelkXQMData loaded earlier keeps the old
// flags and would write them back when saved.
int32_t CVelkXQMAccess::UpdateDataStatus(int64_t dataKey, int32_t completionFlag, int32_t readOnlyFlag, int32_t) {
    try {
        XqSqliteDb m = XqCatalogue::OpenMaster(database_.id);
        XqSqliteStmt st(m.get(), "UPDATE CmDataManage SET CompletionFlag = ?2, ReadOnlyFlag = ?3 WHERE VqDataKey = ?1");
        st.BindInt(1, dataKey);
        st.BindInt(2, completionFlag);
        st.BindInt(3, readOnlyFlag);
        st.Step();
        // SQLite counts the rows the WHERE matched, even when the new values equal the old, so 0
        // here means there is no such key.
        return m.Changes() == 1 ? 1 : VelkXQMFail(kEVX040, "the data set does not exist");
    } catch (const std::exception& e) {
        return VelkXQMFail(kEVX110, e.what());
    }
}

int32_t CVelkXQMAccess::GetSecurity(int64_t dataKey, CVelkXQMSecurity** security, int32_t) {
    *security = nullptr;
    TarnPtr<CVelkXQMData> data;
    if (!GetData(dataKey, data.out(), 0)) return 0;
    // GetInt gives status 1 for a NULL or for text, and the mode then becomes 1 whatever mask
    // holds. A stored 0 gives status 0 and is passed on as 0.
    int32_t mask = 1, status = 0;
    // A mode the master cannot hold is no answer: it must not read as "unmasked".
    if (data->GetInt("XqMaskMode", mask, status) != 1) return 0;
    // Unless the master says otherwise, personal data stays masked.
    *security = new CVelkXQMSecurity(status ? 1 : mask);
    return 1;
}

int32_t CVelkXQMAccess::GetLogWriter(CVelkXQMLogWriter** writer, int64_t dataKey) {
    return GetLogWriter(writer, dataKey, nullptr);
}

// With a session the row is read through that session, so one its transaction has inserted but not
// committed is found; the data-set file must exist as well. Without a session XqDataSetExists
// decides. The writer belongs to the caller.
int32_t CVelkXQMAccess::GetLogWriter(CVelkXQMLogWriter** writer, int64_t dataKey, CVelkDBASession* session) {
    *writer = nullptr;
    try {
        if (session) {
            TarnPtr<CVelkXQMData> row(new CVelkXQMData(database_));
            if (!row->Load(dataKey, session) || !std::filesystem::exists(XqCatalogue::DataSetPath(database_.id, dataKey)))
                return VelkXQMFail(kEVX040, "the data set does not exist");
        } else if (!XqDataSetExists(database_.id, dataKey)) {
            return VelkXQMFail(kEVX040, "the data set does not exist");
        }
    } catch (const std::exception& e) {
        return VelkXQMFail(kEVX110, e.what());
    }
    *writer = new CVelkXQMLogWriter(database_, dataKey);
    return 1;
}

int32_t CVelkXQMAccess::GetPassword(int64_t dataKey, std::string& text, int32_t) {
    text.clear();
    try {
        XqSqliteDb m = XqCatalogue::OpenMaster(database_.id, XqSqliteDb::Mode::ReadOnly);
        // Selects the constant 1, so the hash is not even read. The mask has a fixed length and
        // tells nothing about the password's own.
        XqSqliteStmt st(m.get(), "SELECT 1 FROM XqDataPassword WHERE VqDataKey = ?1");
        st.BindInt(1, dataKey);
        if (st.Step()) text = "********";
        return 1;
    } catch (const std::exception& e) {
        return VelkXQMFail(kEVX110, e.what());
    }
}

int32_t CVelkXQMAccess::SetPassword(int64_t dataKey, const std::string& password) {
    try {
        if (!XqDataSetExists(database_.id, dataKey)) return VelkXQMFail(kEVX040, "the data set does not exist");
        XqSqliteDb m = XqCatalogue::OpenMaster(database_.id);
        // Removing a password that was never set is a success too, since the number of deleted
        // rows is not looked at.
        if (password.empty()) {
            XqSqliteStmt st(m.get(), "DELETE FROM XqDataPassword WHERE VqDataKey = ?1");
            st.BindInt(1, dataKey);
            st.Step();
            return 1;
        }
        // REPLACE relies on VqDataKey being unique in this table: a second password then takes the
        // place of the first, and CheckPassword has one row to compare with.
        XqSqliteStmt st(m.get(), "INSERT OR REPLACE INTO XqDataPassword (VqDataKey, Hash) VALUES (?1, ?2)");
        st.BindInt(1, dataKey);
        st.BindText(2, XqHashPassword(password));
        st.Step();
        return 1;
    } catch (const std::exception& e) {
        return VelkXQMFail(kEVX110, e.what());
    }
}

int32_t CVelkXQMAccess::CheckPassword(int64_t dataKey, const std::string& password) {
    try {
        XqSqliteDb m = XqCatalogue::OpenMaster(database_.id, XqSqliteDb::Mode::ReadOnly);
        XqSqliteStmt st(m.get(), "SELECT Hash FROM XqDataPassword WHERE VqDataKey = ?1");
        st.BindInt(1, dataKey);
        // No row means no protection, so whatever password was given is accepted.
        if (!st.Step()) return 1;
        if (XqVerifyPassword(password, st.Text(0))) return 1;
        return VelkXQMFail(kEVX510, "the password is not the data set's");
    } catch (const std::exception& e) {
        return VelkXQMFail(kEVX110, e.what());
    }
}

// Stops at the first key that CheckAccess refuses and leaves that key's error as the reason. An
// empty list is granted.
int32_t CVelkXQMAccess::CheckNumberRight(const CVelkXQMAccess&, const std::vector<int64_t>& dataKeys) {
    for (int64_t key : dataKeys)
        if (!CheckAccess(key, 0)) return 0;
    return 1;
}

// Builds one SELECT from the filter and the sort text, then runs it on a restricted connection.
// Whatever SQLite refuses, in the filter as in the order, ends in kEVX100 with rows empty.
int32_t CVelkXQMAccess::GetDataList(const CVelkXQMDataListFilter& filter, const std::string& sortText,
                                    std::vector<XqDataListRow>& rows) {
    rows.clear();
    const std::string sort = sortText.empty() ? "KomonsakiCode,JigyonendoTo DESC" : sortText;
    if (!IsSortText(sort)) return VelkXQMFail(kEVX100, "the sort text is not a list of columns");
    // The WHERE text is the program's, built from the search conditions with its texts
    // escaped or encoded; it is the one piece of SQL taken as text, and the connection it
    // runs on can only read the list's own two tables.
    std::string sql =
        "SELECT CmDataManage.VqDataKey, KomonsakiCode, CmEN16_KomonsakiName, JigyonendoFrom, JigyonendoTo, "
        "HojinKojinKubun, CompletionFlag, DataUpdateDate FROM CmDataManage, WqDataManage "
        "WHERE CmDataManage.VqDataKey = WqDataManage.VqDataKey";
    const std::string& where = filter.GetFilterString();
    // The parentheses keep an OR inside the filter from undoing the join: without them "a OR b"
    // would read as "(join AND a) OR b" and pair unrelated rows of the two tables. A blank filter
    // adds nothing, as "AND ( )" would not compile.
    if (where.find_first_not_of(" \t\r\n") != std::string::npos) sql += " AND ( " + where + " )";
    if (filter.HasCodeFilterList()) {
        // One placeholder per code; the codes themselves are bound.
        std::string marks;
        // Two codes give "?, ?". A list that is present but empty has to match nothing, and since
        // an empty IN list is not standard SQL the condition becomes "AND 0".
        for (size_t i = 0; i < filter.GetCodeFilterList().size(); ++i) marks += i ? ", ?" : "?";
        sql += marks.empty() ? " AND 0" : " AND KomonsakiCode IN (" + marks + ")";
    }
    sql += " ORDER BY " + sort;
    try {
        // The protected keys are read beforehand on a separate connection, because ListAuthorizer
        // refuses XqDataPassword on the one that runs the list.
        std::vector<int64_t> protectedKeys;
        {
            XqSqliteDb m = XqCatalogue::OpenMaster(database_.id, XqSqliteDb::Mode::ReadOnly);
            XqSqliteStmt st(m.get(), "SELECT VqDataKey FROM XqDataPassword");
            while (st.Step()) protectedKeys.push_back(st.Int(0));
        }
        XqSqliteDb list = XqCatalogue::OpenMaster(database_.id, XqSqliteDb::Mode::ReadOnly);
        list.SetQueryOnly();
        // Must be installed before the statement is prepared, since the check takes place during
        // compilation.
        list.SetAuthorizer(ListAuthorizer, nullptr);
        XqSqliteStmt st(list.get(), sql);
        const auto& codes = filter.GetCodeFilterList();
        // Plain "?" marks are numbered from the left, so code i goes to parameter i + 1. This
        // holds as long as the WHERE text, which stands before the code list, brings no
        // placeholder of its own.
        for (size_t i = 0; filter.HasCodeFilterList() && i < codes.size(); ++i)
            st.BindText(static_cast<int>(i + 1), codes[i]);
        while (st.Step()) {
            XqDataListRow row;
            row.VqDataKey = static_cast<int32_t>(st.Int(0));
            row.KomonsakiCode = st.Text(1);
            // A name that does not decode is shown as stored, so one damaged row does not cost the
            // user the whole list.
            if (!TarnBpStringDecode16(st.Text(2), row.CmEN16_KomonsakiName)) row.CmEN16_KomonsakiName = st.Text(2);
            row.JigyonendoFrom = st.IsNull(3) ? VelkDBANullDateTime() : VelkDBAParseIso(st.Text(3));
            row.JigyonendoTo = st.IsNull(4) ? VelkDBANullDateTime() : VelkDBAParseIso(st.Text(4));
            row.HojinKojinKubun = static_cast<int32_t>(st.Int(5));
            row.CompletionFlag = static_cast<int32_t>(st.Int(6));
            row.DataUpdateDate = st.IsNull(7) ? VelkDBANullDateTime() : VelkDBAParseIso(st.Text(7));
            for (int64_t key : protectedKeys)
                if (key == row.VqDataKey) row.PasswordLocked = true;
            rows.push_back(std::move(row));
        }
        return 1;
    } catch (const std::exception& e) {
        // A failure can come after some rows were read; they are dropped so that a partial list is
        // not taken for the full one.
        rows.clear();
        return VelkXQMFail(kEVX100, std::string("the list's filter was refused: ") + e.what());
    }
}

}  // namespace wq
