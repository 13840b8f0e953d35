// The columns of a continuation entry of the article 33-2 statements.
#include "statutory/CWqZeiHouEntry.h"

#include "text/WqFormat.h"
#include "data/ColumnIO.h"
#include "statutory/CWqDBQuery.h"

namespace wq {

namespace {

using E = CWqZeiHouEntry;

// Lists 5 boxes and 24 lines of 3 texts, 5 + 24 * 3 = 77 columns. Read and Write both go through
// this list, so a column added here reaches both.
RecordTable<E> BuildEntryColumns() {
    RecordTable<E> t;
    t.keyColumns = RegionKeyColumns();
    ColumnListBuilder<E> b(t);
    b.WQ_COLUMN(E, Text, Aran).WQ_COLUMN(E, Text, Bran1dan).WQ_COLUMN(E, Text, Bran2dan);
    b.WQ_COLUMN(E, Text, Cran).WQ_COLUMN(E, Text, Dran);
    // The added lines go line by line, the three texts of a line together.
    for (size_t i = 0; i < 24; ++i) {
        // Columns count from 1, elements from 0: i = 0 pairs TuikaKisaiB1 with TuikaKisaiB[0], and
        // i = 23 pairs TuikaKisaiB24 with TuikaKisaiB[23].
        const int n = static_cast<int>(i) + 1;
        // The index is captured by value because the accessor is called after the loop has ended.
        b.Add(Format("TuikaKisaiB%d", n), ColumnType::Text, 0, Format("TuikaKisaiB[%d]", n - 1),
              [i](E& r) -> FieldRef { return &r.TuikaKisaiB[i]; });
        b.Add(Format("TuikaKisaiC%d", n), ColumnType::Text, 0, Format("TuikaKisaiC[%d]", n - 1),
              [i](E& r) -> FieldRef { return &r.TuikaKisaiC[i]; });
        b.Add(Format("TuikaKisaiD%d", n), ColumnType::Text, 0, Format("TuikaKisaiD[%d]", n - 1),
              [i](E& r) -> FieldRef { return &r.TuikaKisaiD[i]; });
    }
    return t;
}

}  // namespace

const RecordTable<CWqZeiHouEntry>& CWqZeiHouEntry::Columns() {
    static const RecordTable<CWqZeiHouEntry> table = BuildEntryColumns();
    return table;
}

// Dereferences m_pDB, so SetDB has to come first; the same holds for Write.
int32_t CWqZeiHouEntry::Read(CVelkDBARecordset* recordset) {
    WQ_TRY {
        ReadColumns(*m_pDB, recordset, Columns(), *this);
        return 1;
    }
    WQ_CATCH("Read()");
}

// Fills columns only: the caller adds the row beforehand and stores it afterwards.
int32_t CWqZeiHouEntry::Write(CVelkDBARecordset* recordset, const char* table) {
    WQ_TRY {
        WriteColumns(*m_pDB, recordset, Columns(), *this, table);
        return 1;
    }
    WQ_CATCH("Write()");
}

}  // namespace wq
