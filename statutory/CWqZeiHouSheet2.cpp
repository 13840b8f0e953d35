// The column table of sheet 2 of the article 33-2 statements.
#include "statutory/CWqZeiHouSheet2.h"

#include "data/ColumnIO.h"
#include "statutory/CWqDBQuery.h"

namespace wq {

namespace {

using S = CWqZeiHouSheet2;

// Maps sheet 2 to its columns for both paragraphs. The column list is built once, on first use,
// and shared by both sheet classes. It names no table: PassColumns takes that from GetTableName()
// on each pass and leaves the kind of pass to its caller.
RecordTable<S> BuildSheet2Columns() {
    RecordTable<S> t;
    t.keyColumns = RegionKeyColumns();
    ColumnListBuilder<S> b(t);
    b.WQ_SERIES(S, Text, Kubun).WQ_SERIES(S, Text, Jikou).WQ_SERIES(S, Text, Bikou);
    b.WQ_SERIES(S, Text, ZougenJikou).WQ_SERIES(S, Text, ZougenRiyuu);
    b.WQ_SERIES(S, Text, HenkouJikou).WQ_SERIES(S, Text, HenkouRiyuu);
    return t;
}

}  // namespace

const RecordTable<CWqZeiHouSheet2>& CWqZeiHouSheet2::Columns() {
    static const RecordTable<CWqZeiHouSheet2> table = BuildSheet2Columns();
    return table;
}

void CWqZeiHouSheet2::PassColumns(ColumnPass pass, CVelkDBARecordset* recordset) {
    wq::PassColumns(pass, GetDB(), recordset, Columns(), *this, GetTableName());
}

}  // namespace wq
