// The column tables of sheet 3 of the article 33-2 statements.
#include "statutory/CWqZeiHouSheet3.h"

#include "data/ColumnIO.h"
#include "statutory/CWqDBQuery.h"

namespace wq {

// Empties sheet-3 fields by form version and binds each paragraph's sheet to its own column list.
// The two lists differ in their leading columns and then take the same further matters from
// AddFurtherMatters. Each is built once, on first use, and PassColumns pairs it with the object's
// table name. A version other than 2 or 3 clears nothing.
void CWqZeiHouSheet3::ClearVersionData(int32_t version) {
    if (version == 2) {
        SonotaNew.fill(std::string());
    } else if (version == 3) {
        // Index 14 holds column 15, so columns 15 to 24 are emptied and 1 to 14 stay.
        for (size_t i = 14; i < Sonota.size(); ++i) Sonota[i].clear();
    }
}

const RecordTable<CWqZeiHou3321N_3>& CWqZeiHou3321N_3::Columns() {
    using S = CWqZeiHou3321N_3;
    static const RecordTable<S> table = [] {
        RecordTable<S> t;
        t.keyColumns = RegionKeyColumns();
        ColumnListBuilder<S> b(t);
        b.WQ_SERIES(S, Text, Jikou).WQ_SERIES(S, Text, SoudanYouhi);
        AddFurtherMatters(b);
        return t;
    }();
    return table;
}

void CWqZeiHou3321N_3::PassColumns(ColumnPass pass, CVelkDBARecordset* recordset) {
    wq::PassColumns(pass, GetDB(), recordset, Columns(), *this, GetTableName());
}

const RecordTable<CWqZeiHou3322N_3>& CWqZeiHou3322N_3::Columns() {
    using S = CWqZeiHou3322N_3;
    static const RecordTable<S> table = [] {
        RecordTable<S> t;
        t.keyColumns = RegionKeyColumns();
        ColumnListBuilder<S> b(t);
        b.WQ_SERIES(S, Text, Shinsa);
        AddFurtherMatters(b);
        return t;
    }();
    return table;
}

void CWqZeiHou3322N_3::PassColumns(ColumnPass pass, CVelkDBARecordset* recordset) {
    wq::PassColumns(pass, GetDB(), recordset, Columns(), *this, GetTableName());
}

}  // namespace wq
