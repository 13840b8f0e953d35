// Recordset of the database library: the rows of one statement, read forward, with typed
// getters by column name. A getter's status is 1 when the column is null (the value is then
// 0, empty or a null date-time). Opened in add mode, AddNew, the setters and Update append
// one row to the table the statement selects; a setter's flag 1 stores null.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TarnBase/CTarnBaseClass.h"
#include "platform/VelkDBAccess/VelkDBAColumnNames.h"
#include "platform/VelkDBAccess/VelkDBADateText.h"
#include "platform/VelkDBAccess/VelkDBAValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace wq {

class CVelkDBASession;

class CVelkDBARecordset : public CTarnBaseClass {
public:
    explicit CVelkDBARecordset(CVelkDBASession* session);
    ~CVelkDBARecordset() override;

    // 1 past the last row (and for a recordset whose statement failed).
    int32_t IsEOF() const { return hasRow_ ? 0 : 1; }
    int32_t MoveNext();

    int32_t GetByte(const std::string& column, uint8_t& value, int32_t& status);
    int32_t GetShort(const std::string& column, int16_t& value, int32_t& status);
    int32_t GetLong(const std::string& column, int32_t& value, int32_t& status);
    int32_t GetDouble(const std::string& column, double& value, int32_t& status);
    int32_t GetString(const std::string& column, std::string& value, int32_t& status);
    // A text that is no date gives a value of status invalid (status 0: the column is not null).
    int32_t GetDateTime(const std::string& column, COleDateTime& value, int32_t& status);

    // A reader that asks for the same columns on every row finds their positions once per
    // statement and reads by position. The position of a column as the getters find it,
    // -1 when the statement has none; and the value at a position of the current row when
    // it is stored as the kind asked for. Anything else (no row, no such position, null,
    // another kind, a text that is no date) gives false and sets no error: the getters by
    // name then read the value and say what is wrong with it.
    int ColumnPosition(const std::string& column) const;
    // The names ColumnPosition searches: the same object for as long as the statement keeps
    // its columns, so a reader may keep what it worked out from them beside it.
    const std::shared_ptr<const VelkDBAColumnNames>& ColumnNames() const { return columns_; }
    bool IsNullAt(int position) const;
    bool IntegerAt(int position, int64_t& value) const;
    // An integer or a real, as GetDouble reads both.
    bool NumberAt(int position, double& value) const;
    // Valid until the recordset moves or the value is read as another kind.
    bool TextAt(int position, std::string_view& value) const;
    // Only a text that is a valid date.
    bool DateTimeAt(int position, COleDateTime& value) const;

    int32_t AddNew();
    int32_t SetString(const std::string& column, const std::string& value, int32_t flag);
    int32_t SetByte(const std::string& column, uint8_t value, int32_t flag);
    int32_t SetShort(const std::string& column, int16_t value, int32_t flag);
    int32_t SetLong(const std::string& column, int32_t value, int32_t flag);
    int32_t SetDouble(const std::string& column, double value, int32_t flag);
    // Stored as "YYYY-MM-DD", or with " HH:MM:SS" when the value has a time of day.
    int32_t SetDateTime(const std::string& column, const COleDateTime& value, int32_t flag);
    int32_t Update();

    // Used by the command: takes the prepared statement and moves to its first row.
    int32_t Start(sqlite3_stmt* st, sqlite3* db, bool addMode);

private:
    int32_t Step();
    // The column's index, or -1 with the error info set.
    int ColumnIndex(const std::string& column);
    int32_t GetInteger(const std::string& column, int64_t low, int64_t high, int64_t& value, int32_t& status);
    int32_t Set(const std::string& column, VelkDBAValue value);
    // The table column a setter names, -1 with the error info set when there is none.
    int AddColumnIndex(const std::string& column);
    // The INSERT of the row's columns in the order they were set, prepared once for each
    // such order and kept until the recordset goes; null with the error info set when the
    // database refuses it.
    sqlite3_stmt* InsertFor(const std::vector<int>& columns);

    CVelkDBASession* session_;
    sqlite3_stmt* st_ = nullptr;
    sqlite3* db_ = nullptr;
    bool hasRow_ = false;
    int count_ = 0;
    std::shared_ptr<const VelkDBAColumnNames> columns_;
    // The columns in the order the reader asked for them on a row (name as asked, index),
    // and the step of the current row; bounded for a reader that asks without end.
    static constexpr size_t kMaxResolved = 4096;
    std::vector<std::pair<std::string, int>> resolved_;
    size_t nextResolved_ = 0;
    // Add mode: the table and its columns, and the row being added. A writer sets the same
    // columns in the same order on every row: the column found at a step of the first row
    // is taken again when the name is the same, as the reader's positions are, and the
    // statement prepared for that order serves every row.
    bool addMode_ = false;
    std::string table_;
    std::vector<std::string> addColumns_;                // name as declared, by position
    std::map<std::string, int> tableColumns_;            // lower-case name -> position
    std::vector<std::pair<std::string, int>> setOrder_;  // name as set, position
    size_t nextSet_ = 0;
    bool adding_ = false;
    std::vector<int> rowColumns_;  // positions in the order set
    std::vector<VelkDBAValue> rowValues_;
    std::vector<int> rowSlot_;  // position -> index in the row, -1 when unset
    static constexpr size_t kMaxInserts = 16;
    std::map<std::vector<int>, sqlite3_stmt*> inserts_;
};

}  // namespace wq
