// The lump-sum totals reader: the stored rows filed by accounting method, the business's
// highest counters, the catch-all rows and the current year's row; and the validity of a
// row's fiscal year.
#include <algorithm>

#include "calc/CSisanCalc.h"
#include "calc/SisanRules.h"
#include "text/WqFormat.h"
#include "data/CWQKanyosaki.h"
#include "data/CheckedColumnReader.h"
#include "data/ColumnIO.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/IRecordContext.h"

namespace wq {

namespace {

// A totals row has no asset code: its method and counter name it.
std::string RowLabel(CWQDB& db, CVelkDBARecordset* rs) {
    return Format("一括償却資産合計[償却方式 %d　番号 %d]", ColumnByte(db, rs, "ShoukyakuHousiki"),
                  ColumnLong(db, rs, "DataCounter"));
}

}  // namespace

const KANYOSAKI& CWQIkkatuGoukei::Kanyosaki() const {
    if (m_pKanyosaki == nullptr) throw CreateException("LPKANYOSAKI NULL POINTER ERROR");
    return *m_pKanyosaki->GetData();
}

void CWQIkkatuGoukei::Read() {
    WQ_TRY {
        if (m_pKanyosaki == nullptr) throw CreateException("LPKANYOSAKI NULL POINTER ERROR");
        if (m_pDB == nullptr) throw CreateException("LPWQDB NULL POINTER ERROR");
        KANYOSAKI& k = *m_pKanyosaki->GetData();
        k.IkkatuGoukeiMaxDataCounter1 = 0;
        k.IkkatuGoukeiMaxDataCounter2 = 0;
        const RecordTable<IKKATUGOUKEI>& columns = IkkatuGoukeiColumns();
        {
            CheckedColumnReader reader(*m_pDB, columns.table, RowLabel);
            DBRows rows;
            OpenTableRows(*m_pDB, rows, columns.table, false);
            for (; !rows.AtEnd(); NextRow(*m_pDB, rows, columns.table)) {
                auto row = std::make_unique<IKKATUGOUKEI>();
                reader.SetRow(rows.get());
                for (const RecordColumn<IKKATUGOUKEI>& c : columns.columns) reader.Read(c, *row);
                // Every method other than 1 counts as method 2, as its list does.
                int32_t& counter = row->ShoukyakuHousiki == sisan::kIkkatuKeiri ? k.IkkatuGoukeiMaxDataCounter1
                                                               : k.IkkatuGoukeiMaxDataCounter2;
                counter = std::max(counter, row->DataCounter);
                AppendRow(std::move(row));
            }
        }
        for (int32_t method = sisan::kIkkatuKeiri; method <= sisan::kIkkatuChousei; ++method) {
            auto sonota = std::make_unique<IKKATUGOUKEI>();
            sonota->SonotaKubun = 1;
            sonota->ShoukyakuHousiki = method;
            AppendRow(std::move(sonota));
        }
        // The first row of a method the database returns is the current year's row (or the
        // catch-all row when none is stored): it carries the business's fiscal year,
        // whatever year it was stored with.
        for (List& list : m_Lists) {
            list.front()->NendoFrom = k.JigyonendoFrom;
            list.front()->NendoTo = k.JigyonendoTo;
        }
        DataSort(1);
        DataSort(2);
    }
    WQ_CATCH("Read()");
}

int32_t CWQIkkatuGoukei::NendoCheck(const IKKATUGOUKEI* row) {
    WQ_TRY {
        if (row == nullptr) throw CreateException("IKKATUGOUKEI NULL POINTER");
        const int32_t from = row->NendoFrom.ymd;
        const int32_t to = row->NendoTo.ymd;
        if (from == 0 || to == 0 || from > to) return 14;
        const KANYOSAKI& k = Kanyosaki();
        CSisanCalc calc;
        if (m_pData != nullptr) m_pData->LinkCalculator(calc);
        calc.SetJigyounendoData(row->NendoFrom, row->NendoTo, k.SeturituYMD, k.CyuukannYMD);
        if (calc.CalcKikanTukisuu(from, to, 0) > 12) return 15;
        if (to == k.JigyonendoTo.ymd && row->KisyuchoubokakakuInputKubun != 1) return 0;
        const bool afterByDate = k.JigyonendoFrom.ymd < from && row->KisyuchoubokakakuInputKubun == 0;
        const bool afterByCounter = k.JigyonendoTo.ymd < to && row->KisyuchoubokakakuInputKubun == 1;
        return afterByDate || afterByCounter ? 9 : 0;
    }
    WQ_CATCH("NendoCheck()");
}

}  // namespace wq
