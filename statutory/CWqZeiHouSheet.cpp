// Reading and writing a sheet of the article 33-2 statements.
#include "statutory/CWqZeiHouSheet.h"

#include "core/CWQDB.h"
#include "core/text/WqFormat.h"
#include "statutory/CWqColumnClearer.h"
#include "statutory/CWqColumnReader.h"
#include "statutory/CWqColumnWriter.h"
#include "statutory/CWqDBQuery.h"

namespace wq {

void CWqZeiHouSheet::ClearColumns() {
    CWqColumnClearer clear;
    VisitColumns(clear);
}

int32_t CWqZeiHouSheet::Read(CVelkDBARecordset* recordset) {
    WQ_TRY {
        CWqColumnReader reader(m_pDB, recordset);
        VisitColumns(reader);
        return 1;
    }
    WQ_CATCH("Read()");
}

int32_t CWqZeiHouSheet::Read(const std::string&, const std::string& naibuCode, CVelkWndProcessingMsg*) {
    WQ_TRY {
        CWqDBQuery query(m_pDB, m_Table);
        query.BindText(1, naibuCode);
        CVelkDBARecordset* rows =
            query.OpenRead(Format("SELECT * FROM %s WHERE VqDataKey=%ld AND TiikiNaibuCode=?", m_Table,
                                  m_pDB->GetDataKey()));
        if (rows->IsEOF() == 1) {
            ClearColumns();
            return 1;
        }
        return Read(rows);
    }
    WQ_CATCH("Read()");
}

int32_t CWqZeiHouSheet::Write(const std::string& code, const std::string& naibuCode, CVelkWndProcessingMsg*) {
    WQ_TRY {
        CWqDBQuery query(m_pDB, m_Table);
        CVelkDBARecordset* rows = query.OpenAdd(Format("SELECT * FROM %s WHERE VqDataKey=%ld", m_Table, m_pDB->GetDataKey()));
        query.AddRow();
        CWqColumnWriter writer(m_pDB, rows);
        writer.Keys(m_pDB->GetDataKey(), naibuCode, 0, code);
        VisitColumns(writer);
        query.StoreRow();
        return 1;
    }
    WQ_CATCH("Write()");
}

}  // namespace wq
