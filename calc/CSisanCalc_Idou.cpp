// A fixed asset's transfers between offices, departments and regions brought to the
// period: the months it was held in, each real transfer pointing at its master records.
// Dates are the YYYYMMDD values the calculator holds in the record.
#include <algorithm>
#include <string>

#include "calc/CSisanCalc.h"
#include "calc/ICalcContext.h"
#include "calc/IdouBlock.h"
#include "data/CWQCodeData.h"
#include "model/SISAN.h"
#include "statutory/TIIKI.h"

namespace wq {

namespace {

// The master record of a code; null for an empty code or one its table does not hold.
template <class Record>
Record* MasterOf(const ICalcContext* data, ColumnLink link, const std::string& code) {
    const CWQCodeData* table = data != nullptr ? data->LinkedTable(link) : nullptr;
    if (table == nullptr || code.empty() || table->IsExist(code) != 1) return nullptr;
    return static_cast<Record*>(table->GetDataPtr(code));
}

}  // namespace

int32_t CSisanCalc::CalcIdou(SISAN* s) {
    WQ_TRY {
        const int32_t from = PeriodStart();
        const int32_t to = PeriodEnd();
        const bool disposed = s->JyokyakuKubun == 1;
        const bool disposedInPlace = s->YuushiUmn == 1;
        const int32_t disposal = s->JyokyakuNengappi.ymd;
        const int32_t inPlace = s->YuushiJyokyaku.ymd;
        const IdouBlock block = IdouBlock::Of(*s);
        if (s->IdouJissiFlag == 0 || s->SyutokuNengappi.ymd > to || (disposed && disposal < from) ||
            (disposedInPlace && inPlace < from)) {
            ClearIdouBlock(block);
            return 0;
        }

        IdouSpan span;
        span.startIndex = m_YMDCalc.GetTukiIndex(s->SyutokuNengappi.ymd);
        span.startYMD = s->SyutokuNengappi.ymd;
        span.yearEndIndex = m_YMDCalc.GetTukiIndex(to);
        // The asset leaves at the earlier of its disposals within the period.
        int32_t leaves = 0;
        if (disposed && disposal <= to) leaves = disposal;
        if (disposedInPlace && inPlace <= to) leaves = leaves == 0 ? inPlace : std::min(leaves, inPlace);
        if (leaves != 0) {
            span.endIndex = m_YMDCalc.GetTukiIndex(leaves);
            span.endYMD = leaves;
        }

        // The fixed-asset tax follows the asset's region: its regions always stay.
        const ICalcContext* data = m_pData;
        return NormaliseIdou(block, span, true, [data](IDOUDATA& e) {
            e.IdouHonsitenRecord = MasterOf<HONSITEN>(data, ColumnLink::Honsiten, e.IdouHonsitenCode);
            e.IdouBumonRecord = MasterOf<BUMON>(data, ColumnLink::Bumon, e.IdouBumonCode);
            e.IdouTiikiRecord = MasterOf<TIIKI>(data, ColumnLink::Tiiki, e.IdouTiikiCode);
        });
    }
    WQ_CATCH("CalcIdou()");
}

}  // namespace wq
