// The lease table.
#include "records/CWQLeaseSisan.h"

#include "records/CWQSisan.h"

namespace wq {

namespace {

// Sets the lease table's limits and supplies its sort with order numbers, comparison dates and an
// error text; a resolved kind of 0 leaves the records' order alone.
const char kLeaseSortKubunError[] = "[LEASESISAN_SORT_KUBUN]の内容が不正です。";

}  // namespace

CWQLeaseSisan::CWQLeaseSisan() { SetLimits("WqLeaseSisan", 50, 4, 12, 2, 4); }

void CWQLeaseSisan::DataSort(int32_t kind, int32_t grouping) {
    WQ_TRY {
        static const int32_t kOrders[3] = {1, 5, 6};
        const int32_t sortKind = SisanSortKind(kind, grouping, kOrders);
        if (sortKind != 0) SortByKind(sortKind);
    }
    WQ_CATCH("DataSort()");
}

// Kind 2 compares contract starts; every other kind falls to the first payment date.
int32_t CWQLeaseSisan::_fnSortYMD(const CODEHEADER* record, int32_t kind) const {
    const LEASESISAN& l = DataOf(record);
    return kind == 2 ? l.KeiyakuKaisibi.ymd : l.ShiharaiKaisibi.ymd;
}

const char* CWQLeaseSisan::_fnSortKindError() const { return kLeaseSortKubunError; }

}  // namespace wq
