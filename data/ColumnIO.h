// Reading and writing the rows of one data set's table through the database access
// object: the command and recordset of a statement, typed column values through the
// object's shared buffers, and the columns of a record by its column table. Only constant
// table and column names go into SQL text; the data key is bound. Text rooms count CP932
// bytes with the terminator.
#pragma once

#include <cstdint>
#include <string>

#include "core/CWQDB.h"
#include "text/TrimRight.h"
#include "data/CheckedColumnReader.h"
#include "data/ColumnRule.h"
#include "model/WQDATETEXT.h"
#include "model/YMDDATA.h"
#include "model/RecordColumn.h"
#include "platform/TarnBase/CTarnBaseClass.h"
#include "platform/VelkDBAccess/VelkDBAccess.h"

namespace wq {

class CVelkWndProcessingMsg;
class CVelkWndProgressCtrl;

// A command and the recordset it opened; the recordset is released first.
struct DBRows {
    TarnPtr<CVelkDBACommand> command;
    TarnPtr<CVelkDBARecordset> rows;

    CVelkDBARecordset* get() const { return rows.get(); }
    bool AtEnd() const { return rows.get() == nullptr || rows->IsEOF() == 1; }
};

// "SELECT * FROM <table> WHERE VqDataKey=?" (the key bound), with " ORDER BY DataCounter ASC" when
// byCounter, opened for reading. A statement the database refuses raises
// "SELECT ERROR [<table>]": reading such a table as empty would lose its rows unnoticed.
// When the data set's file is damaged, no database, unreadable or gone, the error says so
// and names the business and the file instead.
void OpenTableRows(CWQDB& db, DBRows& rows, const std::string& table, bool byCounter);
// Moves to the next row with the same errors: a row the file cannot give stops the read
// rather than ending the table early.
void NextRow(CWQDB& db, DBRows& rows, const std::string& table);
// "資産コード[code-split]" and the name when there is one, read leniently from the current
// row, for errors about an asset's row.
std::string AssetLabel(CWQDB& db, CVelkDBARecordset* rs);
// Deletes the data key's rows, then opens the table for adding rows; the key is bound in
// both statements. A refused delete raises WqWriteRefusal's error (core/WqWriteRefusal.h).
void OpenTableForWrite(CWQDB& db, DBRows& rows, const std::string& table);
// Opens the table for adding rows beside the data key's rows, the key bound.
void OpenTableForAdd(CWQDB& db, DBRows& rows, const std::string& table);
// Stores the row begun with AddNew; WqWriteRefusal's error when the database refuses it, so
// a save never reports success for a row it lost. The caller names the record with
// AddRecordWhere, which leaves out a record that is not at fault (a full disk).
void StoreRow(DBRows& rows, const std::string& table);
// "SELECT COUNT(*) AS CNT FROM <table> WHERE VqDataKey = ?" (the key bound); 0 when
// nothing is counted.
int32_t CountTableRows(CWQDB& db, const std::string& table);

// Raises "データを書き込めませんでした。\nテーブル[<table>]　列[<column>]：<reason>" unless
// result is 1: a value the database refused would otherwise leave its column empty in a
// row the save reports as stored. Every table writer checks its columns through here.
void CheckColumnWritten(int32_t result, const std::string& table, const std::string& column);

// The columns of the row being added to one table. Each value is held to its column's
// rule (data/ColumnRule.h) before it is set, and a value that breaks it raises
// "保存できない値があります。\nテーブル[<table>]　列[<column>]：<reason>": what the load
// would refuse never reaches the file. A value the database refuses raises
// CheckColumnWritten's error. The caller adds which record the row is.
class RowColumns {
public:
    RowColumns(CWQDB& db, CVelkDBARecordset* rs, std::string table);

    void Byte(const std::string& column, int32_t value);
    void Long(const std::string& column, int32_t value);
    void Double(const std::string& column, double value);
    // room counts CP932 bytes with the terminator, as the reader holds the text; 0 for the
    // 255 bytes every text is read with at most.
    void Text(const std::string& column, const std::string& value, int32_t room = 0);
    void Date(const std::string& column, const YMDDATA& value);
    void DateText(const std::string& column, const WQDATETEXT& value);
    // The data set's key into "VqDataKey".
    void DataKey();
    // One member of the record into its column: a byte column takes a value of 0 to 255,
    // an empty text stores null, a date without YYYYMMDD leaves the column unset, and a
    // date kept as four columns is checked whole at its era column. Link columns and
    // columns kept nowhere are the caller's.
    template <class Rec>
    void Column(const RecordColumn<Rec>& c, Rec& record);

private:
    [[noreturn]] void Refuse(const std::string& column, const std::string& why) const;
    void Check(const std::string& column, const std::string& why) const {
        if (!why.empty()) Refuse(column, why);
    }

    CWQDB& db_;
    CVelkDBARecordset* rs_;
    std::string table_;
};

// The progress window's message and its bar (null without a window); one step per row.
CVelkWndProgressCtrl* StartProgress(CVelkWndProcessingMsg* progress, const std::string& message);
void StepProgress(CVelkWndProgressCtrl* bar);

// Column values of the current row read leniently, for naming a row in an error: a null
// or unreadable column gives 0 or the empty text. A text is cut to room - 1 CP932 bytes
// when a room is given. The rows themselves are read by CheckedColumnReader.
int32_t ColumnByte(CWQDB& db, CVelkDBARecordset* rs, const std::string& column);
int32_t ColumnLong(CWQDB& db, CVelkDBARecordset* rs, const std::string& column);
std::string ColumnText(CWQDB& db, CVelkDBARecordset* rs, const std::string& column, int32_t room = 0);
// A stored submission year, month or day as the field keeps it: a non-empty text
// zero-filled on the left to two characters; an empty one leaves the field as it was.
std::string PaddedTextOf(const std::string& stored, const std::string& now);
// A stored date as era number "%d", era year, month and day "%02d", each only when it is
// above 0. An unset date leaves all four texts as they were.
WQDATETEXT DateTextOf(YMDDATA stored, const WQDATETEXT& now);
// The four texts as one date; texts that form no whole date leave the column unset (the
// calculator has no fiscal year to complete a missing day from). 0 when refused.
int32_t WriteDateText(CWQDB& db, CVelkDBARecordset* rs, const std::string& column, const WQDATETEXT& value);

template <class Rec>
void RowColumns::Column(const RecordColumn<Rec>& c, Rec& record) {
    if (c.link != ColumnLink::None || !c.field) return;
    if (c.eraDate) Check(c.column, EraDateFault(*c.eraDate(record)));
    const FieldRef f = ViewOf(c, record);
    switch (c.type) {
        case ColumnType::Byte:
            if (auto p = std::get_if<int32_t*>(&f)) Byte(c.column, **p);
            break;
        case ColumnType::Short:
        case ColumnType::Long:
            if (auto p = std::get_if<int32_t*>(&f)) Long(c.column, **p);
            break;
        case ColumnType::Double:
            if (auto p = std::get_if<double*>(&f)) Double(c.column, **p);
            break;
        case ColumnType::Text:
        case ColumnType::Text256:
        case ColumnType::PaddedText:
            if (auto p = std::get_if<std::string*>(&f)) Text(c.column, **p, c.size);
            break;
        case ColumnType::Date:
            if (auto p = std::get_if<YMDDATA*>(&f)) Date(c.column, **p);
            break;
        case ColumnType::DateText:
            if (auto p = std::get_if<WQDATETEXT*>(&f)) DateText(c.column, **p);
            break;
    }
}

// Every column of a table at once, for the records kept whole in one row. Record may be
// a class derived from the table's. A read is checked (CheckedColumnReader); in a write, a
// refused value raises CheckColumnWritten's error. Either names tableName, or the column
// table's own name when tableName is empty.
template <class Rec, class Record>
void ReadColumns(CWQDB& db, CVelkDBARecordset* rs, const RecordTable<Rec>& table, Record& record,
                 const std::string& tableName = std::string()) {
    CheckedColumnReader reader(db, tableName.empty() ? table.table : tableName);
    reader.SetRow(rs);
    reader.ReadAll(table, record);
}

template <class Rec, class Record>
void WriteColumns(CWQDB& db, CVelkDBARecordset* rs, const RecordTable<Rec>& table, Record& record,
                  const std::string& tableName = std::string()) {
    RowColumns row(db, rs, tableName.empty() ? table.table : tableName);
    for (const auto& c : table.columns) row.Column<Rec>(c, record);
}

template <class Rec, class Record>
void ClearColumns(const RecordTable<Rec>& table, Record& record) {
    for (const auto& c : table.columns) ClearColumn<Rec>(c, record);
}

// The row is read from or written to rs; clearing needs neither the database nor a row.
// tableName names the table in a write's errors, as for WriteColumns.
template <class Rec, class Record>
void PassColumns(ColumnPass pass, CWQDB* db, CVelkDBARecordset* rs, const RecordTable<Rec>& table, Record& record,
                 const std::string& tableName = std::string()) {
    switch (pass) {
        case ColumnPass::Read:
            ReadColumns(*db, rs, table, record, tableName);
            break;
        case ColumnPass::Write:
            WriteColumns(*db, rs, table, record, tableName);
            break;
        case ColumnPass::Clear:
            ClearColumns(table, record);
            break;
    }
}

}  // namespace wq
