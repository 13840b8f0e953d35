// The readers of the thirteen info tables: one row per data set into its area of the
// settings record, and the label-printer table's four slots.
#include <set>
#include <string>

#include "core/CWQDB.h"
#include "data/CWQKanyosaki.h"
#include "data/CheckedColumnReader.h"
#include "data/ColumnIO.h"

namespace wq {

namespace {

// Code texts of the search and narrowing conditions are kept without trailing blanks;
// names and notes keep theirs.
bool IsTrimmedColumn(const std::string& column) {
    static const std::set<std::string> kTrimmed = {
        "SisanCodeFrom",         "SisanBukatuCodeFrom",         "SisanCodeTo",           "SisanBukatuCodeTo",
        "ShiborikomiSisanCode1", "ShiborikomiSisanBukatuCode1", "ShiborikomiSisanCode2", "ShiborikomiSisanBukatuCode2"};
    return kTrimmed.count(column) != 0;
}

template <class Info>
void ReadColumns(CheckedColumnReader& reader, const RecordTable<Info>& table, Info& area) {
    for (const auto& c : table.columns) {
        reader.Read(c, area);
        if (IsTrimmedColumn(c.column)) {
            const FieldRef f = c.field(area);
            if (auto p = std::get_if<std::string*>(&f)) **p = TrimRightBlanks(**p);
        }
    }
}

// The first row of the data key; a table without one gives the area cleared (0, empty,
// unset), as for a data set that never saved it.
template <class Info>
void ReadOneRow(CWQDB* db, const RecordTable<Info>& table, Info& area) {
    if (db == nullptr) throw CWQException("LPWQDB NULL POINTER ERROR");
    DBRows rows;
    OpenTableRows(*db, rows, table.table, false);
    if (rows.AtEnd()) return ClearColumns(table, area);
    CheckedColumnReader reader(*db, table.table);
    reader.SetRow(rows.get());
    ReadColumns(reader, table, area);
}

}  // namespace

#define WQ_INFO_READER(Method, Columns, Area)                      \
    void CWQKanyosaki::Method() {                                  \
        WQ_TRY { ReadOneRow(m_pDB, Columns(), m_Kanyosaki.Area); } \
        WQ_CATCH(#Method "()");                                    \
    }

WQ_INFO_READER(ReadKensakujouken, KensakujoukenColumns, Kensakujouken)
WQ_INFO_READER(ReadShougakuInfo, ShougakuInfoColumns, ShougakuInfo)
WQ_INFO_READER(ReadJyokyosaimuInfo, JyokyosaimuInfoColumns, JyokyosaimuInfo)
WQ_INFO_READER(ReadGetujiLeaseInfo, GetujiLeaseInfoColumns, GetujiLeaseInfo)
WQ_INFO_READER(ReadLeaseSaimuHensaiyoteiInfo, LeaseSaimuHensaiyoteiInfoColumns, LeaseSaimuHensaiyoteiInfo)
WQ_INFO_READER(ReadLeaseBukkenDaichoInfo, LeaseBukkenDaichoInfoColumns, LeaseBukkenDaichoInfo)
WQ_INFO_READER(ReadShiwakeData, ShiwakeDataColumns, ShiwakeData)
WQ_INFO_READER(ReadGetugakuInfo, GetugakuInfoColumns, GetugakuInfo)
WQ_INFO_READER(ReadShoukyakuYoteiInfo, ShoukyakuyoteiInfoColumns, ShoukyakuyoteiInfo)
WQ_INFO_READER(ReadKicyuSyutokuInfo, KicyuSyutokuInfoColumns, KicyuSyutokuInfo)
WQ_INFO_READER(ReadKicyuJyokyakukuInfo, KicyuJyokyakukuInfoColumns, KicyuJyokyakukuInfo)
WQ_INFO_READER(ReadGensonInfo, GensonInfoColumns, GensonInfo)

#undef WQ_INFO_READER

void CWQKanyosaki::ReadTepraPrint() {
    WQ_TRY {
        if (m_pDB == nullptr) throw CreateException("LPWQDB NULL POINTER ERROR");
        CWQDB& db = *m_pDB;
        const RecordTable<WQTEPRAPRINT>& table = TepraPrintColumns();
        DBRows rows;
        OpenTableRows(db, rows, table.table, false);
        CheckedColumnReader reader(db, table.table);
        for (; !rows.AtEnd(); NextRow(db, rows, table.table)) {
            reader.SetRow(rows.get());
            const int32_t slot = reader.Byte("TaisyouSisan");
            // The slot number comes from the database and picks one of four areas: a row
            // for a slot the record does not have is skipped.
            if (slot < 0 || slot >= KANYOSAKI::kTepraSlots) continue;
            ReadColumns(reader, table, m_Kanyosaki.TepraPrint[static_cast<size_t>(slot)]);
        }
    }
    WQ_CATCH("ReadTepraPrint()");
}

}  // namespace wq
