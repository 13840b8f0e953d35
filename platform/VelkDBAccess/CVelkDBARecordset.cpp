// Recordset of the database library stand-in.
#include "platform/VelkDBAccess/CVelkDBARecordset.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "platform/VelkDBAccess/CVelkDBASession.h"
#include "platform/VelkDBAccess/VelkDBAErrors.h"
#include "platform/XqCatalogue/XqSqlite.h"

namespace wq {
namespace {

// Steps forward through the rows of one prepared statement, reads their columns by name or
// position, and in add mode appends rows to the selected table. Start must come first: it takes
// the statement, makes the first step and records the columns. Getters by name go through
// ColumnIndex, and the row they read is the one Step last reached. Adding runs AddNew, then
// setters, then Update; the setters collect values in memory, and Update binds them to an INSERT
// from InsertFor. Reading and adding each remember the order of column names, so later rows need
// fewer lookups.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

CVelkDBARecordset::CVelkDBARecordset(CVelkDBASession* session) : session_(session) { session_->AddRef(); }

CVelkDBARecordset::~CVelkDBARecordset() {
    // The INSERT statements were prepared here, so they are finalized here, while the select goes
    // back through the session. The session is released last because Finish is still called on it.
    for (auto& entry : inserts_) sqlite3_finalize(entry.second);
    session_->Finish(st_);
    session_->Release();
}

int32_t CVelkDBARecordset::Start(sqlite3_stmt* st, sqlite3* db, bool addMode) {
    st_ = st;
    db_ = db;
    // A kept statement whose tables changed since it was prepared is prepared again by its
    // first step: only then do its columns say what the rows hold.
    const int32_t stepped = Step();
    // After a failed first step columns_ stays null and count_ stays 0, so the recordset reads as
    // empty and finds no column. A statement with no rows returns 1 and goes on, so its columns
    // are known and rows can be added to it.
    if (!stepped) return stepped;
    int count = sqlite3_column_count(st_);
    count_ = count;
    columns_ = session_->ColumnNames(st_);
    if (addMode) {
        // Rows can be added only where every column is a plain column of one table.
        for (int i = 0; i < count; ++i) {
            // SQLite gives no table or origin name for an expression such as count(*), and a join
            // shows up as a second table name. Clearing hasRow_ on refusal makes the recordset
            // report its end.
            const char* table = sqlite3_column_table_name(st_, i);
            const char* origin = sqlite3_column_origin_name(st_, i);
            if (!table || !origin || (i > 0 && table_ != table)) {
                hasRow_ = false;
                return VelkDBAFail(kEVB040, "rows can be added only to the columns of one table");
            }
            table_ = table;
            // A column selected twice gets one position: selecting id, qty, id gives addColumns_
            // {id, qty} with positions 0 and 1. The lower-case key lets setters name a column in
            // any ASCII case.
            if (tableColumns_.emplace(Lower(origin), static_cast<int>(addColumns_.size())).second)
                addColumns_.emplace_back(origin);
        }
        // This is reached when the statement has no result columns, so the loop above never ran.
        if (table_.empty()) {
            hasRow_ = false;
            return VelkDBAFail(kEVB040, "the statement selects no table");
        }
        rowSlot_.assign(addColumns_.size(), -1);
        addMode_ = true;
    }
    return stepped;
}

int32_t CVelkDBARecordset::Step() {
    // A new row starts again at the first remembered name; otherwise the reader's first request
    // would be compared with the wrong step.
    nextResolved_ = 0;
    int rc = sqlite3_step(st_);
    // A failed step clears the row just as the normal end does, so IsEOF gives 1 in both cases and
    // the result of MoveNext tells them apart.
    hasRow_ = rc == SQLITE_ROW;
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) return 1;
    // Damage that lies past the first pages shows only when the rows are read.
    return VelkDBAFail(VelkDBAFileErrorCode(rc, kEVB040), sqlite3_errmsg(db_));
}

int32_t CVelkDBARecordset::MoveNext() {
    // The step that reaches the end still returns 1, and the next call fails here. Without this
    // test sqlite3_step would start the finished statement over and return its first row again.
    if (!hasRow_) return VelkDBAFail(kEVB030, "no current row");
    return Step();
}

int CVelkDBARecordset::ColumnIndex(const std::string& column) {
    if (!hasRow_) {
        VelkDBAFail(kEVB030, "no current row for " + column);
        return -1;
    }
    // The same reader asks for the columns of every row in the same order: the position
    // found at this step of the first row is taken when the name is the same, and the
    // name is looked up only where the order changes.
    if (nextResolved_ < resolved_.size() && resolved_[nextResolved_].first == column)
        return resolved_[nextResolved_++].second;
    const int position = columns_ ? columns_->Find(column) : -1;
    if (position < 0) {
        VelkDBAFail(kEVB020, "no column " + column);
        return -1;
    }
    // With requests for A, B on the first row, the list becomes {A, B} and the second row needs no
    // lookup. If the second row asks for A, C, the entry for B is replaced by C. Once the list is
    // full, further names are looked up each time.
    if (nextResolved_ < resolved_.size()) {
        resolved_[nextResolved_++] = {column, position};
    } else if (resolved_.size() < kMaxResolved) {
        resolved_.emplace_back(column, position);
        ++nextResolved_;
    }
    return position;
}

int CVelkDBARecordset::ColumnPosition(const std::string& column) const {
    return columns_ ? columns_->Find(column) : -1;
}

bool CVelkDBARecordset::IsNullAt(int position) const {
    return hasRow_ && position >= 0 && position < count_ && sqlite3_column_type(st_, position) == SQLITE_NULL;
}

bool CVelkDBARecordset::IntegerAt(int position, int64_t& value) const {
    // The stored type is tested before the value is fetched because SQLite's column functions
    // convert: a text would otherwise come back as some number instead of a refusal.
    if (!hasRow_ || position < 0 || position >= count_ || sqlite3_column_type(st_, position) != SQLITE_INTEGER)
        return false;
    value = sqlite3_column_int64(st_, position);
    return true;
}

bool CVelkDBARecordset::NumberAt(int position, double& value) const {
    if (!hasRow_ || position < 0 || position >= count_) return false;
    const int type = sqlite3_column_type(st_, position);
    if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) return false;
    value = sqlite3_column_double(st_, position);
    return true;
}

bool CVelkDBARecordset::TextAt(int position, std::string_view& value) const {
    if (!hasRow_ || position < 0 || position >= count_ || sqlite3_column_type(st_, position) != SQLITE_TEXT)
        return false;
    const unsigned char* text = sqlite3_column_text(st_, position);
    if (text == nullptr) return false;
    // The length is asked for after the text, in the order SQLite needs, and it keeps any zero
    // bytes inside the text. The view points into SQLite's own memory, so nothing is copied.
    const auto bytes = static_cast<size_t>(sqlite3_column_bytes(st_, position));
    value = std::string_view(reinterpret_cast<const char*>(text), bytes);
    return true;
}

bool CVelkDBARecordset::DateTimeAt(int position, COleDateTime& value) const {
    std::string_view text;
    if (!TextAt(position, text)) return false;
    // Parsing into a local leaves the caller's value untouched when the text is refused.
    COleDateTime parsed = VelkDBAParseIso(text);
    if (parsed.GetStatus() != COleDateTime::valid) return false;
    value = parsed;
    return true;
}

// Shared by the whole-number getters, which pass the limits of their type. A null column is a
// success with status 1 and value 0; a missing column, a text or a number outside the limits
// returns 0 with the error info set.
int32_t CVelkDBARecordset::GetInteger(const std::string& column, int64_t low, int64_t high, int64_t& value,
                                      int32_t& status) {
    value = 0;
    status = 0;
    int i = ColumnIndex(column);
    if (i < 0) return 0;
    switch (sqlite3_column_type(st_, i)) {
        case SQLITE_NULL:
            status = 1;
            return 1;
        case SQLITE_INTEGER:
            value = sqlite3_column_int64(st_, i);
            break;
        case SQLITE_FLOAT: {
            double d = sqlite3_column_double(st_, i);
            // A real is accepted when it is whole, so 3.0 gives 3 and 3.5 is refused. The limit
            // lies just under 2^53, up to which a double holds whole numbers exactly.
            if (d != std::trunc(d) || std::fabs(d) > 9.0e15) return VelkDBAFail(kEVB050, column + " is not a whole number");
            value = static_cast<int64_t>(d);
            break;
        }
        default:
            return VelkDBAFail(kEVB050, column + " holds no number");
    }
    if (value < low || value > high) {
        // The callers narrow the value without looking at the result, so it must fit by then:
        // GetByte on a stored 300 gives 0 and a failure, not the low byte 44.
        value = 0;
        return VelkDBAFail(kEVB050, column + " does not fit the type asked for");
    }
    return 1;
}

int32_t CVelkDBARecordset::GetByte(const std::string& column, uint8_t& value, int32_t& status) {
    int64_t v = 0;
    int32_t r = GetInteger(column, 0, 255, v, status);
    value = static_cast<uint8_t>(v);
    return r;
}

int32_t CVelkDBARecordset::GetShort(const std::string& column, int16_t& value, int32_t& status) {
    int64_t v = 0;
    int32_t r = GetInteger(column, INT16_MIN, INT16_MAX, v, status);
    value = static_cast<int16_t>(v);
    return r;
}

int32_t CVelkDBARecordset::GetLong(const std::string& column, int32_t& value, int32_t& status) {
    int64_t v = 0;
    int32_t r = GetInteger(column, INT32_MIN, INT32_MAX, v, status);
    value = static_cast<int32_t>(v);
    return r;
}

int32_t CVelkDBARecordset::GetDouble(const std::string& column, double& value, int32_t& status) {
    value = 0.0;
    status = 0;
    int i = ColumnIndex(column);
    if (i < 0) return 0;
    int type = sqlite3_column_type(st_, i);
    if (type == SQLITE_NULL) {
        status = 1;
        return 1;
    }
    if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) return VelkDBAFail(kEVB050, column + " holds no number");
    value = sqlite3_column_double(st_, i);
    return 1;
}

int32_t CVelkDBARecordset::GetString(const std::string& column, std::string& value, int32_t& status) {
    value.clear();
    status = 0;
    int i = ColumnIndex(column);
    if (i < 0) return 0;
    if (sqlite3_column_type(st_, i) == SQLITE_NULL) {
        status = 1;
        return 1;
    }
    // There is no type test here, unlike in TextAt: SQLite turns a number into text, so a stored
    // integer 42 reads as "42".
    const unsigned char* text = sqlite3_column_text(st_, i);
    if (text) value.assign(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(st_, i)));
    return 1;
}

int32_t CVelkDBARecordset::GetDateTime(const std::string& column, COleDateTime& value, int32_t& status) {
    status = 0;
    int i = ColumnIndex(column);
    if (i < 0) {
        value = VelkDBAParseIso("");
        return 0;
    }
    int type = sqlite3_column_type(st_, i);
    if (type == SQLITE_NULL) {
        status = 1;
        value = VelkDBANullDateTime();
        return 1;
    }
    // A column of another kind is not reported as a failure: the result is 1 and status 0, so a
    // caller has to look at the status of the value itself.
    if (type != SQLITE_TEXT) {
        value = VelkDBAParseIso("");
        return 1;
    }
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
    value = VelkDBAParseIso(std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(st_, i))));
    return 1;
}

int32_t CVelkDBARecordset::AddNew() {
    if (!addMode_) return VelkDBAFail(kEVB040, "the recordset was not opened to add rows");
    // A row begun and not stored is dropped, as a new AddNew cancels it.
    for (int column : rowColumns_) rowSlot_[static_cast<size_t>(column)] = -1;
    rowColumns_.clear();
    rowValues_.clear();
    // setOrder_ is kept from row to row and only its step goes back to the start, which lets the
    // next row reuse the positions found before.
    nextSet_ = 0;
    adding_ = true;
    return 1;
}

int CVelkDBARecordset::AddColumnIndex(const std::string& column) {
    // This comparison is exact, while the lookup below ignores case. A writer that changes the
    // spelling from row to row still reaches the right column, but through the map.
    if (nextSet_ < setOrder_.size() && setOrder_[nextSet_].first == column) return setOrder_[nextSet_++].second;
    auto it = tableColumns_.find(Lower(column));
    if (it == tableColumns_.end()) {
        VelkDBAFail(kEVB020, "no column " + column + " in " + table_);
        return -1;
    }
    if (nextSet_ < setOrder_.size()) {
        setOrder_[nextSet_++] = {column, it->second};
    } else if (setOrder_.size() < kMaxResolved) {
        setOrder_.emplace_back(column, it->second);
        ++nextSet_;
    }
    return it->second;
}

int32_t CVelkDBARecordset::Set(const std::string& column, VelkDBAValue value) {
    if (!adding_) return VelkDBAFail(kEVB030, "no row is being added");
    const int position = AddColumnIndex(column);
    if (position < 0) return 0;
    int& slot = rowSlot_[static_cast<size_t>(position)];
    // Setting a column again replaces its value and keeps its place, so the INSERT does not name
    // it twice. Setting qty to 1, name to "a" and qty to 2 leaves the columns {qty, name} with the
    // values {2, "a"}.
    if (slot >= 0) {
        rowValues_[static_cast<size_t>(slot)] = std::move(value);
        return 1;
    }
    slot = static_cast<int>(rowColumns_.size());
    rowColumns_.push_back(position);
    rowValues_.push_back(std::move(value));
    return 1;
}

int32_t CVelkDBARecordset::SetString(const std::string& column, const std::string& value, int32_t flag) {
    // Flag 1 stores null and ignores the value; any other flag stores the value.
    return Set(column, flag == 1 ? VelkDBAValue{} : VelkDBAValue::Text(value));
}

int32_t CVelkDBARecordset::SetByte(const std::string& column, uint8_t value, int32_t flag) {
    return Set(column, flag == 1 ? VelkDBAValue{} : VelkDBAValue::Int(value));
}

int32_t CVelkDBARecordset::SetShort(const std::string& column, int16_t value, int32_t flag) {
    return Set(column, flag == 1 ? VelkDBAValue{} : VelkDBAValue::Int(value));
}

int32_t CVelkDBARecordset::SetLong(const std::string& column, int32_t value, int32_t flag) {
    return Set(column, flag == 1 ? VelkDBAValue{} : VelkDBAValue::Int(value));
}

int32_t CVelkDBARecordset::SetDouble(const std::string& column, double value, int32_t flag) {
    // The null flag is tested first, so a value that is not finite does no harm when null is asked
    // for.
    if (flag == 1) return Set(column, VelkDBAValue{});
    // SQLite would store a NaN as null and lose the difference silently.
    if (!std::isfinite(value)) return VelkDBAFail(kEVB050, column + ": a number that is not finite");
    return Set(column, VelkDBAValue::Real(value));
}

int32_t CVelkDBARecordset::SetDateTime(const std::string& column, const COleDateTime& value, int32_t flag) {
    if (flag == 1 || value.GetStatus() == COleDateTime::null) return Set(column, VelkDBAValue{});
    // A refused date leaves the row open without this column, so an Update that follows still
    // stores the columns already set.
    if (value.GetStatus() != COleDateTime::valid) return VelkDBAFail(kEVB050, column + ": an invalid date");
    return Set(column, VelkDBAValue::Text(VelkDBAFormatIso(value, VelkDBAHasTime(value))));
}

sqlite3_stmt* CVelkDBARecordset::InsertFor(const std::vector<int>& columns) {
    // The key is the order of the columns as well as their choice, because the placeholders follow
    // that order: {0, 1} and {1, 0} are two statements.
    if (auto it = inserts_.find(columns); it != inserts_.end()) return it->second;
    // Only identifiers that SQLite itself reported for the table go into the text; every
    // value is bound.
    // The row goes to the file the select read: the master's, or the data set attached to it.
    const char* database = sqlite3_column_database_name(st_, 0);
    std::string sql = "INSERT INTO " + XqQuoteIdentifier(database ? database : "main") + "." + XqQuoteIdentifier(table_);
    // AddNew followed directly by Update comes here. SQLite accepts no empty column list, so this
    // form stores a row of the table's defaults.
    if (columns.empty()) {
        sql += " DEFAULT VALUES";
    } else {
        std::string names, marks;
        for (size_t i = 0; i < columns.size(); ++i) {
            names += (i ? ", " : "") + XqQuoteIdentifier(addColumns_[static_cast<size_t>(columns[i])]);
            marks += (i ? ", ?" : "?");
        }
        // With addColumns_ {id, name, qty} and columns {2, 0} the text names qty, id and ends in
        // VALUES (?, ?).
        sql += " (" + names + ") VALUES (" + marks + ")";
    }
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &insert, nullptr) != SQLITE_OK) {
        VelkDBAFail(kEVB040, sqlite3_errmsg(db_));
        return nullptr;
    }
    // A writer that changes its columns without end keeps only the latest few.
    if (inserts_.size() >= kMaxInserts) {
        // The whole set is dropped at once and the new statement starts the next one. None of them
        // is in use at this point, since Update resets its statement before it returns.
        for (auto& entry : inserts_) sqlite3_finalize(entry.second);
        inserts_.clear();
    }
    inserts_.emplace(columns, insert);
    return insert;
}

int32_t CVelkDBARecordset::Update() {
    if (!adding_) return VelkDBAFail(kEVB030, "no row is being added");
    // The row is given up before anything can fail, so after a failed Update the caller has to
    // begin again with AddNew and set the values anew.
    adding_ = false;
    for (int column : rowColumns_) rowSlot_[static_cast<size_t>(column)] = -1;
    sqlite3_stmt* insert = InsertFor(rowColumns_);
    if (insert == nullptr) return 0;
    int32_t result = 1;
    // Placeholders count from 1, and value i belongs to column i because InsertFor built the list
    // from the same rowColumns_. The loop ends at the first value that cannot be bound, and the
    // step below is then skipped.
    for (size_t i = 0; i < rowValues_.size() && result; ++i)
        if (rowValues_[i].BindTo(insert, static_cast<int>(i + 1)) != SQLITE_OK)
            result = VelkDBAFail(kEVB040, sqlite3_errmsg(db_));
    if (result && sqlite3_step(insert) != SQLITE_DONE)
        result = VelkDBAFail(
            VelkDBAWriteErrorCode(sqlite3_extended_errcode(db_), kEVB040, sqlite3_system_errno(db_)),
            sqlite3_errmsg(db_));
    // Reset at once: a statement left pending keeps its bound texts and its hold on the file.
    sqlite3_reset(insert);
    // Resetting keeps the bindings, so they are cleared separately. The statement stays in
    // inserts_ for the next row, and SQLite would refuse new bindings on one that had been stepped
    // and not reset.
    sqlite3_clear_bindings(insert);
    return result;
}

}  // namespace wq
