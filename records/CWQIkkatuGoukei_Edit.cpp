// The lump-sum totals' maintenance: the first rows of a data set, rows added and removed
// with their detail lines untied, the lists started again from a new fiscal year, all
// rows of a method worked out, and each method's rows written back to WqIkkatuGoukei
// through the reader's own column table.
#include "calc/SisanRules.h"
#include "core/CWQDB.h"
#include "core/WqWriteRefusal.h"
#include "text/WqFormat.h"
#include "data/CWQKanyosaki.h"
#include "data/ColumnIO.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQIkkatuMeisai.h"
#include "records/ColumnValueCheck.h"

namespace wq {

namespace {

const char kKeiriExists[] = "【決算調整方式】に既にデータが存在します。";
const char kChouseiExists[] = "【申告調整方式】に既にデータが存在します。";
const char kBadYmd[] = "年月日構造体の内容が不正です。";
const char kBadMethod[] = "償却方式[%d]の一括償却資産合計はありません。";
const char kRowWhere[] = "\n一括償却資産合計[償却方式 %d　番号 %d]";
// The line's sort key before it is given a row: the complement of no date.
const char kNoRowSortKey[] = "40000000";

// List 1 holds the rows of method 1, list 2 those of every other method (as the reader
// files them): its rows are replaced whatever method number they were stored with, so a
// stray number is never stored twice. The data key (which names the data set's file) and
// the method are bound.
const char kDeleteKeiri[] = "DELETE FROM WqIkkatuGoukei WHERE VqDataKey=?1 AND ShoukyakuHousiki = ?2";
const char kSelectKeiri[] = "SELECT * FROM WqIkkatuGoukei WHERE VqDataKey=?1 AND ShoukyakuHousiki = ?2";
const char kDeleteOther[] = "DELETE FROM WqIkkatuGoukei WHERE VqDataKey=?1 AND ShoukyakuHousiki IS NOT ?2";
const char kSelectOther[] = "SELECT * FROM WqIkkatuGoukei WHERE VqDataKey=?1 AND ShoukyakuHousiki IS NOT ?2";

std::unique_ptr<IKKATUGOUKEI> YearRow(int32_t method, const YMDDATA& from, const YMDDATA& to) {
    auto row = std::make_unique<IKKATUGOUKEI>();
    row->ShoukyakuHousiki = method;
    row->NendoFrom = from;
    row->NendoTo = to;
    return row;
}

std::unique_ptr<IKKATUGOUKEI> CatchAllRow(int32_t method) {
    auto row = std::make_unique<IKKATUGOUKEI>();
    row->SonotaKubun = 1;
    row->ShoukyakuHousiki = method;
    return row;
}

// Binds the data key and method 1 to a statement's placeholders; bound values serve one
// statement only.
void BindKeyAndMethod(CVelkDBACommand& command, CWQDB& db) {
    command.SetParameterLong(1, db.GetDataKey());
    command.SetParameterLong(2, sisan::kIkkatuKeiri);
}

}  // namespace

CWQIkkatuMeisai& CWQIkkatuGoukei::Meisai() const {
    if (m_pIkkatuMeisai == nullptr) throw CreateException("LPIKKATUMEISAI NULL POINTER ERROR");
    return *m_pIkkatuMeisai;
}

CWQIkkatuGoukei::List& CWQIkkatuGoukei::ListOfRow(const IKKATUGOUKEI& row) {
    return row.ShoukyakuHousiki == sisan::kIkkatuKeiri ? m_Lists[0] : m_Lists[1];
}

int32_t& CWQIkkatuGoukei::MaxDataCounter(int32_t method) {
    if (m_pKanyosaki == nullptr) throw CreateException("LPKANYOSAKI NULL POINTER ERROR");
    KANYOSAKI& k = *m_pKanyosaki->GetData();
    return method == sisan::kIkkatuKeiri ? k.IkkatuGoukeiMaxDataCounter1 : k.IkkatuGoukeiMaxDataCounter2;
}

bool CWQIkkatuGoukei::IsCurrentYearRow(const IKKATUGOUKEI& row) const {
    return row.NendoTo.ymd == Kanyosaki().JigyonendoTo.ymd && row.KisyuchoubokakakuInputKubun == 0;
}

void CWQIkkatuGoukei::SetDefault(const YMDDATA* from, const YMDDATA* to) {
    WQ_TRY {
        if (!m_Lists[0].empty()) throw CreateException(kKeiriExists);
        if (!m_Lists[1].empty()) throw CreateException(kChouseiExists);
        if (from == nullptr || to == nullptr) throw CreateException(kBadYmd);
        for (int32_t method = sisan::kIkkatuKeiri; method <= sisan::kIkkatuChousei; ++method) {
            AppendRow(YearRow(method, *from, *to));
        }
        for (int32_t method = sisan::kIkkatuKeiri; method <= sisan::kIkkatuChousei; ++method) {
            AppendRow(CatchAllRow(method));
        }
    }
    WQ_CATCH("SetDefault()");
}

int32_t CWQIkkatuGoukei::Insert(IKKATUGOUKEI* row) {
    WQ_TRY {
        if (row == nullptr) throw CreateException("IKKATUGOUKEI NULL POINTER");
        List& list = ListOfRow(*row);
        if (IsCurrentYearRow(*row)) {
            row->DataCounter = 0;
        } else {
            // Lines carried in name their row by this number, so no two rows of a method
            // may share it: a number already taken (or none) becomes the next free one.
            auto taken = [&list](int32_t counter) {
                for (const auto& r : list) {
                    if (r->SonotaKubun == 0 && r->DataCounter == counter) return true;
                }
                return false;
            };
            int32_t& highest = MaxDataCounter(row->ShoukyakuHousiki);
            ++highest;
            if (row->DataCounter <= 0 || taken(row->DataCounter)) {
                while (taken(highest)) ++highest;
                row->DataCounter = highest;
            } else if (row->DataCounter > highest) {
                highest = row->DataCounter;
            }
        }
        row->SonotaKubun = 0;
        list.push_back(std::make_unique<IKKATUGOUKEI>(*row));
        return 1;
    }
    WQ_CATCH("Insert()");
}

void CWQIkkatuGoukei::InitMeisaiNendo(const IKKATUGOUKEI* row) {
    WQ_TRY {
        if (row == nullptr) throw CreateException("IKKATUGOUKEI NULL POINTER");
        CWQIkkatuMeisai& meisai = Meisai();
        for (int32_t i = 0; i < meisai.GetDataCount(); ++i) {
            IKKATUMEISAI& line = *meisai.GetDataFromIndex(i);
            if (line.ShoukyakuHousiki == row->ShoukyakuHousiki && line.IkkatuGoukeiDataCounter == row->DataCounter) {
                line.IkkatuGoukeiDataCounter = -1;
            }
        }
    }
    WQ_CATCH("InitMeisaiNendo()");
}

int32_t CWQIkkatuGoukei::Delete(int32_t method, int32_t index) {
    WQ_TRY {
        IKKATUGOUKEI* row = GetDataPtrFromIndex(method, index);
        if (row == nullptr) return 0;
        CWQIkkatuMeisai& meisai = Meisai();
        for (int32_t i = 0; i < meisai.GetDataCount(); ++i) {
            IKKATUMEISAI& line = *meisai.GetDataFromIndex(i);
            if (line.ShoukyakuHousiki == method && line.IkkatuGoukeiDataCounter == row->DataCounter) {
                line.IkkatuGoukeiDataCounter = -1;
            }
        }
        if (row->SonotaKubun == 1) return 0;
        List& list = *ListOf(method);
        list.erase(list.begin() + index);
        return 1;
    }
    WQ_CATCH("Delete()");
}

void CWQIkkatuGoukei::AjustYmd(YMDDATA from, YMDDATA to) {
    WQ_TRY {
        for (int32_t method = sisan::kIkkatuKeiri; method <= sisan::kIkkatuChousei; ++method) {
            for (int32_t i = GetDataMaxIndex(method); i >= 0; --i) {
                if (GetDataPtrFromIndex(method, i)->NendoTo.ymd >= from.ymd) Delete(method, i);
            }
            Insert(YearRow(method, from, to).get());
        }
        DataSort(sisan::kIkkatuKeiri);
        DataSort(sisan::kIkkatuChousei);
    }
    WQ_CATCH("AjustYmd()");
}

void CWQIkkatuGoukei::CalcAllData(int32_t method) {
    WQ_TRY {
        const List* list = ListOf(method);
        if (list == nullptr) return;
        for (const auto& row : *list) CalcData(method, row.get(), 1, 1, nullptr, nullptr);
    }
    WQ_CATCH("CalcAllData()");
}

int32_t CWQIkkatuGoukei::InitCalcMeisaiData() {
    WQ_TRY {
        CWQIkkatuMeisai& meisai = Meisai();
        for (int32_t i = 0; i < meisai.GetDataCount(); ++i) {
            IKKATUMEISAI& line = *meisai.GetDataFromIndex(i);
            line.MeisaiBunpai = IKKATUGOUKEI{};
            line.MeisaiSortKey = kNoRowSortKey;
        }
        return 1;
    }
    WQ_CATCH("InitCalcMeisaiData()");
}

void CWQIkkatuGoukei::Write(int32_t method) {
    WQ_TRY {
        if (m_pDB == nullptr) throw CreateException("LPWQDB NULL POINTER ERROR");
        const List* list = ListOf(method);
        if (list == nullptr) throw CreateException(Format(kBadMethod, method));
        CWQDB& db = *m_pDB;
        const RecordTable<IKKATUGOUKEI>& columns = IkkatuGoukeiColumns();
        const bool keiri = method == sisan::kIkkatuKeiri;
        DBRows rows;
        db.GetSession()->CreateCommand(rows.command.out());
        if (!rows.command) throw CreateException("LPVELKDBA_COMMAND CREATE ERROR");
        BindKeyAndMethod(*rows.command, db);
        if (rows.command->Execute(keiri ? kDeleteKeiri : kDeleteOther, 0) == 0) throw WqWriteRefusal(columns.table);
        BindKeyAndMethod(*rows.command, db);
        if (rows.command->Open(rows.rows.out(), keiri ? kSelectKeiri : kSelectOther, 0, 0) != 1) {
            throw CreateException(Format("SELECT ERROR [%s]", columns.table));
        }
        for (const auto& row : *list) {
            if (row->SonotaKubun == 1) continue;
            try {
                rows.rows->AddNew();
                IKKATUGOUKEI stored = *row;
                stored.ShoukyakuHousiki = method;
                CheckColumnValues(columns, stored);
                WriteColumns(db, rows.get(), columns, stored);
                RowColumns(db, rows.get(), columns.table).DataKey();
                StoreRow(rows, columns.table);
            } catch (CWQException& e) {
                AddRecordWhere(e, Format(kRowWhere, method, row->DataCounter));
                throw;
            }
        }
    }
    WQ_CATCH("Write()");
}

}  // namespace wq
