// The fixed-asset table.
#include "records/CWQSisan.h"

namespace wq {

namespace {

// Turns the caller's order and grouping into a sort kind for the shared asset sort, and supplies
// the date that sort compares.
const char kNarabijyunError[] = "[NARABIJYUN]の内容が不正です。";

}  // namespace

int32_t SisanSortKind(int32_t kind, int32_t grouping, const int32_t (&orders)[3]) {
    // Sort kinds by order (key, first date, second date) and grouping 0 or 1.
    static const int32_t kKinds[3][2] = {{1, 3}, {2, 4}, {5, 6}};
    for (int i = 0; i < 3; ++i) {
        if (kind != orders[i]) continue;
        // Order 2 with grouping 1 gives kind 4, with grouping 2 gives 0; an unknown order throws
        // whatever the grouping.
        if (grouping != 0 && grouping != 1) return 0;
        return kKinds[i][grouping];
    }
    throw CWQException(kNarabijyunError);
}

CWQSisan::CWQSisan() { SetLimits("WqSisan", 50, 4, 12, 2, 4); }

void CWQSisan::DataSort(int32_t kind, int32_t grouping) {
    WQ_TRY {
        static const int32_t kOrders[3] = {1, 2, 3};
        const int32_t sortKind = SisanSortKind(kind, grouping, kOrders);
        if (sortKind != 0) SortByKind(sortKind);
    }
    WQ_CATCH("DataSort()");
}

int32_t CWQSisan::_fnSortYMD(const CODEHEADER* record, int32_t kind) const {
    const SISAN& s = DataOf(record);
    // Kinds 4 and 6 arrive here as 2 and 5.
    return kind == 2 ? s.SyutokuNengappi.ymd : s.KyouyouNengappi.ymd;
}

}  // namespace wq
