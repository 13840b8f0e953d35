// The lump-sum detail table.
#include "records/CWQIkkatuMeisai.h"

#include "text/Cp932.h"
#include "text/WqFormat.h"

namespace wq {

CWQIkkatuMeisai::CWQIkkatuMeisai() { SetLimits("WqIkkatuMeisai", 50, 4, 12); }

std::unique_ptr<CWQIkkatuMeisai::Block> CWQIkkatuMeisai::NewBlock() {
    auto b = std::make_unique<Block>();
    InitStruct(b.get());
    return b;
}

void CWQIkkatuMeisai::_fnEndRead() {
    WQ_TRY {
        if (GetDataCount() > 0) {
            const CODEHEADER* last = GetDataPtrFromIndex(GetDataCount() - 1);
            SetCodeLength(static_cast<int32_t>(Cp932Width(last->Code)));
        }
        RemakeMapTable();
    }
    WQ_CATCH("_fnEndRead()");
}

void CWQIkkatuMeisai::DataSort(int32_t kind) {
    WQ_TRY {
        if (kind == 1) {
            SortGaibuCode();
            return;
        }
        if (kind != 2 && kind != 3) return;
        // The eight-digit complement of the date puts the latest date first while the
        // code after it keeps codes ascending; dates come as YYYYMMDD.
        auto key = [kind](const CODEHEADER* r) {
            const IKKATUMEISAI& m = static_cast<const Block*>(r)->DataRecord;
            const int32_t ymd = kind == 3 ? m.KyouyouNengappi.ymd : m.SyutokuNengappi.ymd;
            return Format("%08ld", 40000000 - ymd) + r->Code;
        };
        StableOrder([&key](const CODEHEADER* a, const CODEHEADER* b) { return Cp932Compare(key(a), key(b)) < 0; });
    }
    WQ_CATCH("DataSort()");
}

}  // namespace wq
