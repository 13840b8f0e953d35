// The small-amount asset table.
#include "records/CWQShougakuSisan.h"

namespace wq {

namespace {

const char kNarabijyunError[] = "[NARABIJYUN]の内容が不正です。";

}  // namespace

CWQShougakuSisan::CWQShougakuSisan() { SetLimits("WqShougakuSisan", 50, 4, 12, 2, 4); }

// The caller's numbers differ from those SortByKind takes: order 3 is passed on as 5, which
// _fnSortYMD reads as the service date. Any order outside 1 to 3 throws.
void CWQShougakuSisan::DataSort(int32_t kind, int32_t) {
    WQ_TRY {
        switch (kind) {
            case 1:
                SortGaibuCode();
                break;
            case 2:
                SortByKind(2);
                break;
            case 3:
                SortByKind(5);
                break;
            default:
                throw CreateException(kNarabijyunError);
        }
    }
    WQ_CATCH("DataSort()");
}

// Supplies the date to sort by: kind 2 gives the acquisition date, any other the service date.
int32_t CWQShougakuSisan::_fnSortYMD(const CODEHEADER* record, int32_t kind) const {
    const SHOUGAKUSISAN& s = DataOf(record);
    return kind == 2 ? s.SyutokuNengappi.ymd : s.KyouyouNengappi.ymd;
}

}  // namespace wq
