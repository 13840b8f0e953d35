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
#include "records/IkkatuRules.h"

namespace wq {

namespace {

const char kRowLabel[] = "一括償却資産合計[償却方式 %d　番号 %d]";
const char kRowYear[] = "\n年度[%04d/%02d/%02d～%04d/%02d/%02d]";
const char kYearOverlaps[] = "この年度が、同じ償却方式のほかの一括償却資産合計の年度と重なっています。";

// A totals row has no asset code: its method and counter name it.
std::string StoredRowLabel(CWQDB& db, CVelkDBARecordset* rs) {
    return Format(kRowLabel, ColumnByte(db, rs, "ShoukyakuHousiki"), ColumnLong(db, rs, "DataCounter"));
}

// Once read, a row is named by its year as well, which is what the person sees of it.
std::string RowLabel(const IKKATUGOUKEI& row) {
    const int32_t f = row.NendoFrom.ymd;
    const int32_t t = row.NendoTo.ymd;
    return Format(kRowLabel, row.ShoukyakuHousiki, row.DataCounter) +
           Format(kRowYear, f / 10000, f / 100 % 100, f % 100, t / 10000, t / 100 % 100, t % 100);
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
            CheckedColumnReader reader(*m_pDB, columns.table, StoredRowLabel);
            DBRows rows;
            OpenTableRows(*m_pDB, rows, columns.table, false);
            for (; !rows.AtEnd(); NextRow(*m_pDB, rows, columns.table)) {
                auto row = std::make_unique<IKKATUGOUKEI>();
                reader.SetRow(rows.get());
                for (const RecordColumn<IKKATUGOUKEI>& c : columns.columns) reader.Read(c, *row);
                if (const std::string why = IkkatuHousikiFault(row->ShoukyakuHousiki); !why.empty()) {
                    reader.Refuse("ShoukyakuHousiki", why);
                }
                if (const std::string why = IkkatuKisyuNegativeFault(row->KisyuMisannyugaku); !why.empty()) {
                    reader.Refuse("KisyuMisannyugaku", why);
                }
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
        CheckReadRows();
    }
    WQ_CATCH("Read()");
}

// What no single row shows: two rows of one method counting the same lines (each would
// become a copy of the other's year on the statement), and an opening amount above what
// the row's lines cost. The totals are those of the fiscal year's end unless a calculation
// date is set already; the past years' rows, the only ones with an opening amount, have no
// line after either. A row none of whose lines is left makes no statement line, and its
// amounts stay the depreciation product's to keep.
void CWQIkkatuGoukei::CheckReadRows() {
    const std::string& table = IkkatuGoukeiColumns().table;
    const YMDDATA kept = m_KeisanSiteibi;
    if (m_KeisanSiteibi.ymd == 0) m_KeisanSiteibi = Kanyosaki().JigyonendoTo;
    struct Restore {
        YMDDATA& date;
        YMDDATA kept;
        ~Restore() { date = kept; }
    } restore{m_KeisanSiteibi, kept};
    for (const List& list : m_Lists) {
        for (const auto& row : list) {
            if (row->SonotaKubun == 1) continue;
            if (OverlapCheck(*row, row.get()) != 0) {
                CheckedColumnReader::RefuseIn(table, "NendoFrom", kYearOverlaps, RowLabel(*row));
            }
            // The current year's lines were bought this year: its row has nothing to open with.
            if (IsCurrentYearRow(*row) || NendoCheck(row.get()) != 0) continue;
            auto sum = [&](int32_t kind) {
                return GetSyutokukakakuGoukei(row->ShoukyakuHousiki, &row->NendoFrom, &row->NendoTo, kind,
                                              row->KisyuchoubokakakuInputKubun, row->DataCounter);
            };
            if (sum(0) == 0) continue;
            const double senyou = sum(1);
            if (const std::string why = IkkatuKisyuAboveCostFault(row->KisyuMisannyugaku, senyou); !why.empty()) {
                CheckedColumnReader::RefuseIn(table, "KisyuMisannyugaku", why, RowLabel(*row));
            }
        }
    }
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
