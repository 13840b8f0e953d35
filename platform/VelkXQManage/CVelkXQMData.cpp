// Data object of the data-management stand-in.
#include "platform/VelkXQManage/CVelkXQMData.h"

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/Schema/WqSchema.h"
#include "platform/TarnBase/TarnBpStringEncode16.h"
#include "platform/VelkDBAccess/VelkDBAccess.h"
#include "platform/VelkXQManage/CVelkXQMLock.h"
#include "platform/VelkXQManage/VelkXQMErrors.h"
#include "platform/VelkXQManage/XqUser.h"

namespace wq {
namespace {

// The master table holding a column ("CmDataManage" or "WqDataManage"), or null. Every
// read of the master row asks it for each of the row's hundred columns.
const WqTable* TableOf(const std::string& column) {
    // Built on the first call and kept for the life of the process; later calls are a single hash
    // lookup.
    static const auto* const tables = [] {
        auto* made = new std::unordered_map<std::string, const WqTable*>();
        // Read from the back, so a name both tables have belongs to the first.
        for (const char* name : {"WqDataManage", "CmDataManage"})
            if (const WqTable* t = WqFindTable(name))
                for (const WqColumn& c : t->columns) (*made)[c.name] = t;
        // The key stands in both tables and is handled through dataKey_. Leaving it out makes
        // TakeRow skip it and Set refuse it, so SaveData cannot name it a second time in an INSERT
        // or change it in an UPDATE.
        made->erase("VqDataKey");
        return made;
    }();
    const auto it = tables->find(column);
    return it == tables->end() ? nullptr : it->second;
}

// rfind with position 0 tests the beginning alone, so the prefix further inside a name does not
// count.
bool IsEncoded(const std::string& column) { return column.rfind("CmEN16_", 0) == 0; }

// One value to bind. isNull is looked at first, then isText, and number counts only when both are
// false.
struct Param {
    bool isNull;
    bool isText;
    int64_t number;
    std::string text;
};

// A statement on the program's session that the database refused, with the code the
// database library classified it by (a read-only or busy file, a full disk), which the save
// hands on rather than its own.
class SessionRefused : public XqSqliteError {
public:
    // Derives from XqSqliteError, so SaveData has to catch it ahead of std::exception or the code
    // would be lost.
    SessionRefused(std::string refusedCode, const std::string& message)
        : XqSqliteError(message), code(std::move(refusedCode)) {}
    std::string code;
};

// Reads the library's last error, so it has to be called directly after the call that failed.
[[noreturn]] void ThrowSessionRefused() {
    const TarnErrorInfo last = TarnCreateErrorInfo();
    throw SessionRefused(last.code, last.message);
}

// Runs statements of the save on the program's session (so they join its transaction) or,
// without one, on a connection of its own.
class Runner {
public:
    // The session is borrowed, and with one own_ is never opened. Begin, Commit and Rollback then
    // do nothing, which leaves the outcome to the caller's transaction.
    Runner(CVelkDBASession* session, int64_t databaseId) : session_(session) {
        if (!session_) own_ = XqCatalogue::OpenMaster(databaseId);
    }

    void Begin() {
        // Takes the write lock before the duplicate check, so no other process can insert the same
        // business key between that check and the save's own insert.
        if (!session_) own_.Exec("BEGIN IMMEDIATE");
    }
    void Commit() {
        if (!session_) own_.Exec("COMMIT");
    }
    void Rollback() {
        if (!session_ && own_) RollbackQuietly();
    }

    void Execute(const std::string& sql, const std::vector<Param>& params) {
        if (!session_) {
            XqSqliteStmt st(own_.get(), sql);
            BindAll(st, params);
            st.Step();
            return;
        }
        TarnPtr<CVelkDBACommand> cmd;
        session_->CreateCommand(cmd.out());
        SetAll(*cmd, params);
        if (!cmd->Execute(sql, 0)) ThrowSessionRefused();
    }

    // The first column ("K") of the first row, or -1 when there is no row.
    int64_t QueryKey(const std::string& sql, const std::vector<Param>& params) {
        // This route reads the first column by position and the session route reads it by the name
        // K, so the SQL has to select one column "AS K" to work on both.
        if (!session_) {
            XqSqliteStmt st(own_.get(), sql);
            BindAll(st, params);
            return st.Step() ? st.Int(0) : -1;
        }
        TarnPtr<CVelkDBACommand> cmd;
        session_->CreateCommand(cmd.out());
        SetAll(*cmd, params);
        TarnPtr<CVelkDBARecordset> rs;
        if (!cmd->Open(rs.out(), sql, 1, 0)) ThrowSessionRefused();
        if (rs->IsEOF()) return -1;
        int32_t key = 0, status = 0;
        rs->GetLong("K", key, status);
        return key;
    }

private:
    // Runs while the error that stopped the save is being handled; an exception from here would
    // replace that error, so it is swallowed.
    void RollbackQuietly() {
        try {
            own_.Exec("ROLLBACK");
        } catch (const std::exception&) {
        }
    }
    // SQL parameters count from 1, so params[0] is ?1. SetAll has to keep the same order of tests,
    // or a save would store different values with and without a session.
    static void BindAll(XqSqliteStmt& st, const std::vector<Param>& params) {
        for (size_t i = 0; i < params.size(); ++i) {
            int index = static_cast<int>(i + 1);
            if (params[i].isNull)
                st.BindNull(index);
            else if (params[i].isText)
                st.BindText(index, params[i].text);
            else
                st.BindInt(index, params[i].number);
        }
    }
    static void SetAll(CVelkDBACommand& cmd, const std::vector<Param>& params) {
        for (size_t i = 0; i < params.size(); ++i) {
            int32_t index = static_cast<int32_t>(i + 1);
            if (params[i].isNull)
                cmd.SetParameterNull(index);
            else if (params[i].isText)
                cmd.SetParameterString(index, params[i].text);
            else
                cmd.SetParameterLong(index, params[i].number);
        }
    }

    CVelkDBASession* session_;
    XqSqliteDb own_;
};

}  // namespace

namespace {

// An inner join: a key with a row in just one of the two tables counts as no data set. TakeRow
// assigns the columns of the * by name, so their order does not matter.
const char kSelectRow[] =
    "SELECT * FROM CmDataManage JOIN WqDataManage ON WqDataManage.VqDataKey = CmDataManage.VqDataKey "
    "WHERE CmDataManage.VqDataKey = ?1";

}  // namespace

int32_t CVelkXQMData::Load(int64_t dataKey) {
    try {
        XqSqliteDb m = XqCatalogue::OpenMaster(database_.id, XqSqliteDb::Mode::ReadOnly);
        XqSqliteStmt st(m.get(), kSelectRow, XqSqliteStmt::Reuse::Kept);
        st.BindInt(1, dataKey);
        return TakeRow(st.get(), dataKey);
    } catch (const std::exception& e) {
        return VelkXQMFail(kEVX110, e.what());
    }
}

// Reads through the session's connection, so rows its open transaction has written are seen.
int32_t CVelkXQMData::Load(int64_t dataKey, CVelkDBASession* session) {
    if (!session) return Load(dataKey);
    const std::map<int32_t, VelkDBAValue> parameters{{1, VelkDBAValue::Int(dataKey)}};
    sqlite3_stmt* st = nullptr;
    sqlite3* db = nullptr;
    if (!session->Prepare(kSelectRow, &st, &db, &parameters)) return VelkXQMFail(kEVX110, TarnCreateErrorInfo().message);
    int32_t result = 0;
    if (sqlite3_bind_int64(st, 1, dataKey) != SQLITE_OK)
        result = VelkXQMFail(kEVX110, sqlite3_errmsg(db));
    else
        result = TakeRow(st, dataKey);
    // Reached on both paths, so the statement is handed back after a failed bind too; the error
    // text was taken from the connection before this.
    session->Finish(st);
    return result;
}

// Shared by both Load methods. Nothing in the object changes until a row has arrived, so a failed
// load leaves the earlier values and key in place.
int32_t CVelkXQMData::TakeRow(sqlite3_stmt* st, int64_t dataKey) {
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_DONE) return VelkXQMFail(kEVX040, "the data set does not exist");
    if (rc != SQLITE_ROW) return VelkXQMFail(kEVX110, sqlite3_errstr(rc));
    values_.clear();
    for (int i = 0; i < sqlite3_column_count(st); ++i) {
        const char* column = sqlite3_column_name(st, i);
        const std::string name = column ? column : "";
        if (!TableOf(name)) continue;
        Value v;
        // Asked before the value is fetched, because fetching may convert the column and the type
        // is then undefined.
        const int type = sqlite3_column_type(st, i);
        v.isNull = type == SQLITE_NULL;
        v.isText = type == SQLITE_TEXT;
        if (v.isText) {
            // The text is fetched before its length: sqlite3_column_bytes then gives the size of
            // that same UTF-8 text, and a zero byte inside it does not cut it short.
            const unsigned char* text = sqlite3_column_text(st, i);
            v.text.assign(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(st, i)));
        } else {
            // NULL arrives here as 0 and is told apart by isNull alone; a real number loses its
            // fraction, so 2.7 is kept as 2.
            v.number = sqlite3_column_int64(st, i);
        }
        values_[name] = std::move(v);
    }
    dataKey_ = dataKey;
    return 1;
}

// A column never loaded or set and one that holds NULL look the same to the getters: null here,
// status 1 there.
const CVelkXQMData::Value* CVelkXQMData::Find(const std::string& column) const {
    auto it = values_.find(column);
    return it == values_.end() || it->second.isNull ? nullptr : &it->second;
}

// The result tells whether the read worked, status whether there was a value: NULL gives result 1,
// status 1 and empty text. A number is turned into its decimal text, so 5 reads as "5".
int32_t CVelkXQMData::GetString(const std::string& column, std::string& value, int32_t& status) const {
    value.clear();
    const Value* v = Find(column);
    status = v ? 0 : 1;
    if (!v) return 1;
    if (!v->isText) {
        value = std::to_string(v->number);
    } else if (IsEncoded(column)) {
        // A stored text that is not in the encoded form is handed out as it stands, and
        // said to be damaged: written into a statement it would pass for the name.
        if (!TarnBpStringDecode16(v->text, value)) {
            value = v->text;
            return VelkXQMFail(kEVX110, "the encoded column " + column + " holds a text not in the encoded form");
        }
    } else {
        value = v->text;
    }
    return 1;
}

int32_t CVelkXQMData::GetDateTime(const std::string& column, COleDateTime& value, int32_t& status) const {
    const Value* v = Find(column);
    status = v ? 0 : 1;
    value = v ? VelkDBAParseIso(v->text) : VelkDBANullDateTime();
    // A stored value that is no date would otherwise read as no date at all.
    if (v && value.GetStatus() != COleDateTime::valid)
        return VelkXQMFail(kEVX110, "the master column " + column + " holds no date");
    return 1;
}

int32_t CVelkXQMData::GetInt(const std::string& column, int32_t& value, int32_t& status) const {
    return GetInteger(column, INT32_MIN, INT32_MAX, value, status);
}

int32_t CVelkXQMData::GetByte(const std::string& column, uint8_t& value, int32_t& status) const {
    int32_t wide = 0;
    // A stored 256 gives result 0 and leaves wide at 0, so value alone cannot tell a refused
    // number from a real 0; the caller has to look at the result.
    const int32_t result = GetInteger(column, 0, UINT8_MAX, wide, status);
    value = static_cast<uint8_t>(wide);
    return result;
}

// A stored number the type cannot hold is refused (0 with "EVX110"), never cut to its low
// bits: a flag of 256 must not read as 0.
int32_t CVelkXQMData::GetInteger(const std::string& column, int64_t low, int64_t high, int32_t& value,
                                 int32_t& status) const {
    const Value* v = Find(column);
    // Text in a number column is treated like NULL: status 1, value 0 and result 1, with no error.
    status = v && !v->isText ? 0 : 1;
    value = 0;
    if (status != 0) return 1;
    if (v->number < low || v->number > high) {
        return VelkXQMFail(kEVX110, "the master column " + column + " holds " + std::to_string(v->number) +
                                        ", outside " + std::to_string(low) + ".." + std::to_string(high));
    }
    value = static_cast<int32_t>(v->number);
    return 1;
}

// Changes the object alone; the master is written by SaveData. Refusing unknown columns here is
// what lets SaveData use TableOf(column) without testing it for null.
int32_t CVelkXQMData::Set(const std::string& column, Value value) {
    if (!TableOf(column)) return VelkXQMFail(kEVX100, "the master has no column " + column);
    values_[column] = std::move(value);
    return 1;
}

int32_t CVelkXQMData::SetString(const std::string& column, const std::string& value, int32_t) {
    Value v;
    v.isNull = false;
    v.isText = true;
    // The counterpart of the decoding in GetString: callers deal in plain text and values_ holds
    // the stored form, for loaded and for set values alike.
    v.text = IsEncoded(column) ? TarnBpStringEncode16(value) : value;
    return Set(column, std::move(v));
}

int32_t CVelkXQMData::SetDateTime(const std::string& column, const COleDateTime& value, int32_t) {
    Value v;
    // A date that is not valid is saved as NULL. The text made below is then ignored, because
    // isNull is tested first when binding.
    v.isNull = value.GetStatus() != COleDateTime::valid;
    v.isText = true;
    v.text = VelkDBAFormatIso(value, VelkDBAHasTime(value));
    return Set(column, std::move(v));
}

int32_t CVelkXQMData::SetInt(const std::string& column, int32_t value, int32_t) {
    Value v;
    v.isNull = false;
    v.number = value;
    return Set(column, std::move(v));
}

int32_t CVelkXQMData::SetByte(const std::string& column, uint8_t value, int32_t reserved) {
    return SetInt(column, value, reserved);
}

// Adds a column to the business key that SaveData keeps unique among the data sets. Naming it
// twice has no effect, and an unknown name is refused because SaveData looks up its table without
// a test.
int32_t CVelkXQMData::SetKeyColumn(const std::string& column) {
    if (!TableOf(column)) return VelkXQMFail(kEVX100, "the master has no column " + column);
    for (const auto& k : keyColumns_)
        if (k == column) return 1;
    keyColumns_.push_back(column);
    return 1;
}

int32_t CVelkXQMData::GetDataKey(int32_t& dataKey) const {
    dataKey = static_cast<int32_t>(dataKey_);
    return dataKey_ > 0 ? 1 : VelkXQMFail(kEVX040, "the data set has no key yet");
}

// Inserts while dataKey_ is 0 or less, otherwise updates. The duplicate check, both tables and the
// creation of a new file lie in one transaction, so a failure at any of these steps undoes the
// rows; with a session the final commit is the caller's.
int32_t CVelkXQMData::SaveData(CVelkDBASession* session, CVelkXQMLock** newLock) {
    if (newLock) *newLock = nullptr;
    // A data set without a key cannot be locked yet, so the test is for existing ones. It keeps a
    // save from overwriting a data set that is open elsewhere.
    if (dataKey_ > 0 && !CVelkXQMLock::IsHeldHere(database_.id, dataKey_))
        return VelkXQMFail(kEVX330, "the data set must be open in this process to be saved");
    Value stamp;
    stamp.isNull = false;
    stamp.isText = true;
    stamp.text = XqNowText();
    // Replaces a date the caller may have set, and stays in the object even if the save fails.
    values_["DataUpdateDate"] = stamp;

    auto param = [](const Value& v) { return Param{v.isNull, v.isText, v.number, v.text}; };
    try {
        Runner run(session, database_.id);
        run.Begin();
        int64_t created = 0;
        try {
            if (!keyColumns_.empty()) {
                std::string sql =
                    "SELECT CmDataManage.VqDataKey AS K FROM CmDataManage JOIN WqDataManage ON "
                    "WqDataManage.VqDataKey = CmDataManage.VqDataKey WHERE CmDataManage.VqDataKey <> ?1";
                // The data set's own key is ?1 and is excluded, so saving it again does not
                // collide with itself.
                std::vector<Param> params{{false, false, dataKey_, {}}};
                for (const auto& column : keyColumns_) {
                    // IS and not "=", so two NULLs count as equal; with "=" a NULL key column
                    // would never find its duplicate. The number is taken before the value is
                    // added: the first column sees one parameter and becomes ?2, the next ?3.
                    sql += " AND " + TableOf(column)->name + "." + XqQuoteIdentifier(column) + " IS ?" +
                           std::to_string(params.size() + 1);
                    auto it = values_.find(column);
                    params.push_back(it == values_.end() ? Param{true, false, 0, {}} : param(it->second));
                }
                if (run.QueryKey(sql, params) >= 0) {
                    // A plain return does not pass through the catch block below, so the
                    // transaction has to be ended here.
                    run.Rollback();
                    return VelkXQMFail(kEVX130, "another data set has the same business code and fiscal year");
                }
            }
            bool isNew = dataKey_ <= 0;
            int64_t key = dataKey_;
            // Each value goes to the table TableOf names for it. For a new data set the first
            // insert yields the key and the second reuses it, which joins the two rows.
            for (const char* tableName : {"CmDataManage", "WqDataManage"}) {
                std::vector<std::string> columns;
                std::vector<Param> params;
                for (const auto& [column, value] : values_)
                    if (TableOf(column)->name == tableName) {
                        columns.push_back(column);
                        params.push_back(param(value));
                    }
                std::string sql;
                if (isNew) {
                    std::string names = "VqDataKey", marks = "?1";
                    // The key goes in front as ?1, so column i is ?(i + 2): two columns give "?1,
                    // ?2, ?3". In the first table it is NULL, which lets SQLite choose the number.
                    params.insert(params.begin(), key > 0 ? Param{false, false, key, {}} : Param{true, false, 0, {}});
                    for (size_t i = 0; i < columns.size(); ++i) {
                        names += ", " + XqQuoteIdentifier(columns[i]);
                        marks += ", ?" + std::to_string(i + 2);
                    }
                    sql = std::string("INSERT INTO ") + tableName + " (" + names + ") VALUES (" + marks + ")";
                    run.Execute(sql, params);
                    // last_insert_rowid belongs to the connection and changes with its next
                    // insert, so it is asked at once. In the second table key is already set and
                    // the query is skipped.
                    if (key <= 0) key = run.QueryKey("SELECT last_insert_rowid() AS K", {});
                } else if (!columns.empty()) {
                    // Without a value for this table there is no UPDATE, since an empty SET list
                    // would not compile. The columns take ?1 to ?n and the key, added last, takes
                    // ?(n + 1): with two columns it is ?3.
                    std::string sets;
                    for (size_t i = 0; i < columns.size(); ++i)
                        sets += (i ? ", " : "") + XqQuoteIdentifier(columns[i]) + " = ?" + std::to_string(i + 1);
                    params.push_back({false, false, key, {}});
                    sql = std::string("UPDATE ") + tableName + " SET " + sets +
                          " WHERE VqDataKey = ?" + std::to_string(params.size());
                    run.Execute(sql, params);
                }
            }
            if (isNew) {
                // A key handed out afresh may meet the file of a save that was killed.
                const std::string file = XqCatalogue::DataSetPath(database_.id, key).string();
                for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
                XqCatalogue::CreateDataSetFile(database_.id, key);
                created = key;
                // The session's rollback takes the file away with the row.
                if (session) session->AdoptNewDataSetFile(key);
            }
            // The file is made before the commit, so a row is not committed without its file.
            run.Commit();
            // Set after the commit, so a failed save leaves the object without a key and a second
            // try inserts again.
            dataKey_ = key;
        } catch (...) {
            run.Rollback();
            // Without a session the new file is removed here, since its row is gone with the
            // rollback. With one, the session has taken that over.
            if (created > 0 && !session) std::filesystem::remove(XqCatalogue::DataSetPath(database_.id, created));
            throw;
        }
        // A newly created data set is locked for the caller, who owns *newLock; one that was open
        // already keeps its lock and *newLock stays null. A failure of Acquire comes after the
        // data has been written and dataKey_ set.
        if (newLock && dataKey_ > 0 && !CVelkXQMLock::IsHeldHere(database_.id, dataKey_))
            return CVelkXQMLock::Acquire(database_.id, dataKey_, newLock);
        return 1;
    } catch (const SessionRefused& e) {
        // Passes on the database library's own code, so the caller can tell a busy or read-only
        // file from the general kEVX110.
        return VelkXQMFail(e.code.c_str(), e.what());
    } catch (const std::exception& e) {
        return VelkXQMFail(kEVX110, e.what());
    }
}

}  // namespace wq
