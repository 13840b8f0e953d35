// The common frame of a sheet of the statements under article 33-2 of the tax accountant
// law: one row per region in the sheet's own table, keyed by the data key and the
// region's internal code, read and written through the sheet's column list.
#pragma once

#include <cstdint>
#include <string>

#include "core/CComObject.h"
#include "model/RecordColumn.h"

namespace wq {

class CWQDB;
class CVelkDBARecordset;
class CVelkWndProcessingMsg;

class CWqZeiHouSheet : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWqZeiHouSheet)

    explicit CWqZeiHouSheet(const char* table) : m_Table(table) {}

    void SetDB(CWQDB* db) { m_pDB = db; }
    CWQDB* GetDB() const { return m_pDB; }
    const char* GetTableName() const { return m_Table; }

    // Reads, writes or clears the sheet's data columns through its column table (the
    // four key columns are not part of it); clearing uses no recordset.
    virtual void PassColumns(ColumnPass pass, CVelkDBARecordset* recordset) = 0;

    // Reads the recordset's current row. TRUE (1).
    int32_t Read(CVelkDBARecordset* recordset);
    // Reads the region's row; a region without one gets an empty sheet (every column
    // empty or 0). The region code and the progress window are not used. TRUE (1).
    int32_t Read(const std::string& code, const std::string& naibuCode, CVelkWndProcessingMsg* progress);
    // Adds the region's row; the rows already there stay. TRUE (1).
    int32_t Write(const std::string& code, const std::string& naibuCode, CVelkWndProcessingMsg* progress);

protected:
    // Every column empty or 0: what a missing row reads as.
    void ClearColumns();

private:
    const char* m_Table;
    CWQDB* m_pDB = nullptr;
};

}  // namespace wq
