// Writing the declaration regions back into the data set: the business's rows of WqTiiki
// and of the nine statement tables are replaced by the regions and statements in memory.
// The caller's transaction makes the replacement whole or nothing. Only constant names and
// the integer data key, by which the session finds the data set's file, go into SQL text.
#include "core/CWQDB.h"
#include "core/WqValueRefusal.h"
#include "core/WqWriteRefusal.h"
#include "text/WqFormat.h"
#include "data/ColumnIO.h"
#include "platform/VelkDBAccess/CVelkDBASession.h"
#include "statutory/CWQTiiki.h"
#include "statutory/CWqDBQuery.h"
#include "statutory/TiikiColumns.h"

namespace wq {

namespace {

const char kWriteMessage[] = "申告先地域を保存しています。";
const char kRegionLabel[] = "\n申告先地域コード[%s]";
const char kNoTransaction[] = "TRANSACTION NOT STARTED [%s]";

// The statement tables, emptied in this order before the statements are written again.
const char* const kStatementTables[] = {
    "WqZeimuShoushoN", "WqZeiHou33211N", "WqZeiHou33212N", "WqZeiHou33213N", "WqZeiHou33214N",
    "WqZeiHou33221N",  "WqZeiHou33222N", "WqZeiHou33223N", "WqZeiHou33224N",
};

void DeleteRows(CWQDB& db, const char* table) {
    CWqDBQuery(&db, table).DeleteRows();
}

// Runs one region's part of the write; an error names the region it stopped at.
template <class Step>
void ForRegion(const TIIKI& region, Step step) {
    try {
        step();
    } catch (CWQException& e) {
        AddRecordWhere(e, Format(kRegionLabel, region.Code));
        throw;
    }
}

}  // namespace

void CWQTiiki::WriteRegion(CVelkDBARecordset* rs, const TIIKI& r, int32_t counter) {
    // What the next read would refuse is never saved.
    if (const std::string why = TiikiTeisyutuFault(r.Sinkokusho); !why.empty())
        throw WqStoreRefusal(GetTableName(), kTiikiTeisyutuColumns, why);
    RowColumns row(*GetDB(), rs, GetTableName());
    row.Long("DataCounter", counter);
    row.Text("Code", r.Code);
    row.Text("TiikiNaibuCode", r.NaibuCode);
    row.Text("Name", r.Name);
    for (const TiikiFlagColumn& c : TiikiHeadFlagColumns()) row.Byte(c.column, r.*c.member);
    for (const TiikiPrInfoColumn& c : TiikiPrInfoColumns()) row.Byte(c.column, r.PrInfo.*c.member);
    for (const TiikiSinkokushoColumn& c : TiikiSinkokushoColumns()) {
        const std::string& entry = r.Sinkokusho.*c.member;
        if (c.kind == TiikiEntryKind::Text)
            row.Text(c.column, entry);
        else
            row.Byte(c.column, TiikiLeadingDigits(entry));
    }
    row.DateText("JigyoukaisiYMD", r.Sinkokusho.JigyoukaisiYMD);
    row.DataKey();
}

void CWQTiiki::WriteStatements(const TIIKI& r, CVelkWndProcessingMsg* progress) {
    if (r.ZeimuShoushoN) r.ZeimuShoushoN->Write(r.Code, r.NaibuCode, progress);
    if (r.ZeiHou3321N) r.ZeiHou3321N->Write(r.Code, r.NaibuCode, progress);
    if (r.ZeiHou3322N) r.ZeiHou3322N->Write(r.Code, r.NaibuCode, progress);
}

CWQDB& CWQTiiki::TransactionDB() const {
    if (GetDB() == nullptr) throw CreateException("LPWQDB NULL POINTER ERROR");
    CWQDB& db = *GetDB();
    // The old rows go before the new ones are written: only a transaction the caller
    // can roll back keeps a failure from losing the business's regions.
    if (!db.GetSession()->InTransaction()) throw CreateException(Format(kNoTransaction, GetTableName()));
    return db;
}

void CWQTiiki::Write(CVelkWndProcessingMsg* progress) {
    WQ_TRY {
        CVelkWndProgressCtrl* bar = StartProgress(progress, kWriteMessage);
        CWQDB& db = TransactionDB();
        {
            DBRows rows;
            OpenTableForWrite(db, rows, GetTableName());
            for (int32_t i = 0; i < GetDataCount(); ++i) {
                const TIIKI& region = *GetTiikiDataFromIndex(i);
                ForRegion(region, [&] {
                    CheckCodeToWrite(region);
                    rows.rows->AddNew();
                    WriteRegion(rows.get(), region, i);
                    StoreRow(rows, GetTableName());
                });
                StepProgress(bar);
            }
        }
        for (const char* table : kStatementTables) DeleteRows(db, table);
        for (int32_t i = 0; i < GetDataCount(); ++i) {
            const TIIKI& region = *GetTiikiDataFromIndex(i);
            ForRegion(region, [&] { WriteStatements(region, progress); });
        }
    }
    WQ_CATCH("Write()");
}

}  // namespace wq
