// One statement that a reader or writer of the statutory tables runs on the data set's
// session: the command it creates and the recordset it opens, released in that order's
// reverse on every path. Values that do not come from the program itself are bound to
// "?" placeholders, never pasted into the SQL text.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/RecordColumn.h"
#include "platform/VelkDBAccess/VelkDBAccess.h"

namespace wq {

class CWQDB;

class CWqDBQuery {
public:
    // Creates the command from the data set's open session; the table names the
    // statement's target in failure messages.
    CWqDBQuery(CWQDB* db, std::string table);
    CWqDBQuery(const CWqDBQuery&) = delete;
    CWqDBQuery& operator=(const CWqDBQuery&) = delete;

    // Binds the text to the statement's placeholder index (from 1).
    void BindText(int32_t index, const std::string& value);

    // The statements of the data set's rows of the table, the data key bound as "?1" and
    // the region's internal code as "?2":
    // "SELECT * FROM <table> WHERE VqDataKey=?1 AND TiikiNaibuCode=?2", in DataCounter
    // order when byCounter, for reading;
    CVelkDBARecordset* OpenRegionRows(const std::string& naibuCode, bool byCounter = false);
    // "SELECT * FROM <table> WHERE VqDataKey=?1", for adding rows;
    CVelkDBARecordset* OpenAddRows();
    // "DELETE FROM <table> WHERE VqDataKey=?1"; a refused write raises WqWriteRefusal's
    // error (core/WqWriteRefusal.h), which says why and names the table;
    void DeleteRows();
    // "DELETE FROM <table> WHERE VqDataKey=?1 AND TiikiNaibuCode=?2", the same error.
    void DeleteRegionRows(const std::string& naibuCode);

    // A forward-only read; "SELECT ERROR [table] ..." when the statement fails.
    CVelkDBARecordset* OpenRead(const std::string& sql);
    // A recordset that accepts new rows for the one table the statement selects.
    CVelkDBARecordset* OpenAdd(const std::string& sql);
    // Runs a statement that writes, with the same error.
    void Execute(const std::string& sql);
    // New row of an add recordset, then its store, with the same error.
    void AddRow();
    void StoreRow();

    CVelkDBARecordset* Recordset() const { return recordset_.get(); }

private:
    CVelkDBARecordset* Open(const std::string& sql, int32_t mode);
    void BindKey();
    [[noreturn]] void Fail(const char* what) const;

    std::string table_;
    int64_t dataKey_ = 0;
    TarnPtr<CVelkDBACommand> command_;
    TarnPtr<CVelkDBARecordset> recordset_;
};

// The key columns every statutory row begins with: the data set's key, the region's
// internal code, the row's counter and the region code. No member of a record keeps them.
std::vector<std::pair<std::string, ColumnType>> RegionKeyColumns();
// The key columns on the new row of an add recordset; a refused value names the table.
void SetRowKeys(CWQDB& db, CVelkDBARecordset* recordset, const std::string& table, const std::string& naibuCode,
                int32_t dataCounter, const std::string& code);

}  // namespace wq
