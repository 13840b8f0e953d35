// Reading and writing a sheet of the article 33-2 statements.
#include "statutory/CWqZeiHouSheet.h"

#include "core/CWQDB.h"
#include "text/WqFormat.h"
#include "data/ColumnIO.h"
#include "statutory/CWqDBQuery.h"

namespace wq {

// Moves one sheet between its members and its region's row, leaving the column work of reading,
// writing and clearing to the derived class's PassColumns. SetDB must come before a region read or
// a write, since the CWqDBQuery both create throws on a null database.
void CWqZeiHouSheet::ClearColumns() {
    PassColumns(ColumnPass::Clear, nullptr);
}

int32_t CWqZeiHouSheet::Read(CVelkDBARecordset* recordset) {
    WQ_TRY {
        PassColumns(ColumnPass::Read, recordset);
        return 1;
    }
    WQ_CATCH("Read()");
}

int32_t CWqZeiHouSheet::Read(const std::string&, const std::string& naibuCode, CVelkWndProcessingMsg*) {
    WQ_TRY {
        CWqDBQuery query(m_pDB, m_Table);
        CVelkDBARecordset* rows = query.OpenRegionRows(naibuCode);
        if (rows->IsEOF() == 1) {
            // Without this, a reused sheet would keep the values of the region it read before.
            ClearColumns();
            return 1;
        }
        return Read(rows);
    }
    WQ_CATCH("Read()");
}

// The counter is fixed at 0 because a sheet is one row per region.
int32_t CWqZeiHouSheet::Write(const std::string& code, const std::string& naibuCode, CVelkWndProcessingMsg*) {
    WQ_TRY {
        CWqDBQuery query(m_pDB, m_Table);
        CVelkDBARecordset* rows = query.OpenAddRows();
        query.AddRow();
        SetRowKeys(*m_pDB, rows, m_Table, naibuCode, 0, code);
        PassColumns(ColumnPass::Write, rows);
        query.StoreRow();
        return 1;
    }
    WQ_CATCH("Write()");
}

}  // namespace wq
