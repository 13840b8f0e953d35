// The business settings writer: the settings row of WqKanyosaki and the thirteen info
// tables, each walked by the column table its reader walks, so that what is saved is
// what the next load reads. The caller's transaction holds every statement.
#include <string>

#include "core/CWQDB.h"
#include "core/CWQException.h"
#include "core/WqValueRefusal.h"
#include "core/WqWriteRefusal.h"
#include "text/WqFormat.h"
#include "data/CWQKanyosaki.h"
#include "data/ColumnIO.h"
#include "data/KanyosakiRules.h"

namespace wq {

namespace {

const char kSlotColumn[] = "TaisyouSisan";
void BeginRow(DBRows& rows, const std::string& table) {
    if (rows.rows->AddNew() != 1) throw WqWriteRefusal(table);
}

// Every column of the table from the record, then the data key, and the row stored.
template <class Rec>
void SetColumnsAndStore(CWQDB& db, DBRows& rows, const RecordTable<Rec>& table, Rec& record) {
    WriteColumns(db, rows.get(), table, record);
    RowColumns(db, rows.get(), table.table).DataKey();
    StoreRow(rows, table.table);
}

// The data key's rows of the table replaced by the one row of the record.
template <class Rec>
void WriteOneRow(CWQDB* db, const RecordTable<Rec>& table, Rec& record) {
    if (db == nullptr) throw CWQException("LPWQDB NULL POINTER ERROR");
    DBRows rows;
    OpenTableForWrite(*db, rows, table.table);
    BeginRow(rows, table.table);
    SetColumnsAndStore(*db, rows, table, record);
}

}  // namespace

void CWQKanyosaki::Write() {
    WQ_TRY {
        // What the next read would refuse is never saved.
        if (const auto fault = KanyosakiFaultOf(m_Kanyosaki))
            throw WqStoreRefusal(KanyosakiColumns().table, fault->column, fault->why);
        // IsConvertData is an unkept column of the table: the walk passes it by.
        WriteOneRow(m_pDB, KanyosakiColumns(), m_Kanyosaki);
        WriteKensakujouken();
        WriteShougakuInfo();
        WriteJyokyosaimuInfo();
        WriteGetujiLeaseInfo();
        WriteLeaseSaimuHensaiyoteiInfo();
        WriteLeaseBukkenDaichoInfo();
        WriteShiwakeData();
        WriteTepraPrint();
        WriteGetugakuInfo();
        WriteShoukyakuYoteiInfo();
        WriteKicyuSyutokuInfo();
        WriteKicyuJyokyakukuInfo();
        WriteGensonInfo();
    }
    WQ_CATCH("Write()");
}

#define WQ_INFO_WRITER(Method, Columns, Area)                       \
    void CWQKanyosaki::Method() {                                   \
        WQ_TRY { WriteOneRow(m_pDB, Columns(), m_Kanyosaki.Area); } \
        WQ_CATCH(#Method "()");                                     \
    }

WQ_INFO_WRITER(WriteKensakujouken, KensakujoukenColumns, Kensakujouken)
WQ_INFO_WRITER(WriteShougakuInfo, ShougakuInfoColumns, ShougakuInfo)
WQ_INFO_WRITER(WriteJyokyosaimuInfo, JyokyosaimuInfoColumns, JyokyosaimuInfo)
WQ_INFO_WRITER(WriteGetujiLeaseInfo, GetujiLeaseInfoColumns, GetujiLeaseInfo)
WQ_INFO_WRITER(WriteLeaseSaimuHensaiyoteiInfo, LeaseSaimuHensaiyoteiInfoColumns, LeaseSaimuHensaiyoteiInfo)
WQ_INFO_WRITER(WriteLeaseBukkenDaichoInfo, LeaseBukkenDaichoInfoColumns, LeaseBukkenDaichoInfo)
WQ_INFO_WRITER(WriteShiwakeData, ShiwakeDataColumns, ShiwakeData)
WQ_INFO_WRITER(WriteGetugakuInfo, GetugakuInfoColumns, GetugakuInfo)
WQ_INFO_WRITER(WriteShoukyakuYoteiInfo, ShoukyakuyoteiInfoColumns, ShoukyakuyoteiInfo)
WQ_INFO_WRITER(WriteKicyuSyutokuInfo, KicyuSyutokuInfoColumns, KicyuSyutokuInfo)
WQ_INFO_WRITER(WriteKicyuJyokyakukuInfo, KicyuJyokyakukuInfoColumns, KicyuJyokyakukuInfo)
WQ_INFO_WRITER(WriteGensonInfo, GensonInfoColumns, GensonInfo)

#undef WQ_INFO_WRITER

void CWQKanyosaki::WriteTepraPrint() {
    WQ_TRY {
        if (m_pDB == nullptr) throw CreateException("LPWQDB NULL POINTER ERROR");
        CWQDB& db = *m_pDB;
        const RecordTable<WQTEPRAPRINT>& table = TepraPrintColumns();
        DBRows rows;
        OpenTableForWrite(db, rows, table.table);
        // Every slot gets its row, empty or not, so the reader finds all four.
        for (int32_t slot = 0; slot < KANYOSAKI::kTepraSlots; ++slot) {
            BeginRow(rows, table.table);
            RowColumns(db, rows.get(), table.table).Byte(kSlotColumn, slot);
            SetColumnsAndStore(db, rows, table, m_Kanyosaki.TepraPrint[static_cast<size_t>(slot)]);
        }
    }
    WQ_CATCH("WriteTepraPrint()");
}

}  // namespace wq
