// The columns of a continuation entry of the article 33-2 statements.
#include "statutory/CWqZeiHouEntry.h"

#include "core/text/WqFormat.h"
#include "statutory/CWqColumnReader.h"
#include "statutory/CWqColumnWriter.h"

namespace wq {

void CWqZeiHouEntry::VisitColumns(IWqColumnVisitor& v) {
    v.Text("Aran", Aran);
    v.Text("Bran1dan", Bran1dan);
    v.Text("Bran2dan", Bran2dan);
    v.Text("Cran", Cran);
    v.Text("Dran", Dran);
    for (int n = 1; n <= 24; ++n) {
        v.Text(Format("TuikaKisaiB%d", n), TuikaKisaiB[n - 1]);
        v.Text(Format("TuikaKisaiC%d", n), TuikaKisaiC[n - 1]);
        v.Text(Format("TuikaKisaiD%d", n), TuikaKisaiD[n - 1]);
    }
}

int32_t CWqZeiHouEntry::Read(CVelkDBARecordset* recordset) {
    WQ_TRY {
        CWqColumnReader reader(m_pDB, recordset);
        VisitColumns(reader);
        return 1;
    }
    WQ_CATCH("Read()");
}

int32_t CWqZeiHouEntry::Write(CVelkDBARecordset* recordset) {
    WQ_TRY {
        CWqColumnWriter writer(m_pDB, recordset);
        VisitColumns(writer);
        return 1;
    }
    WQ_CATCH("Write()");
}

}  // namespace wq
