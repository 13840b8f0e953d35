// The lease table's year-end carry-forward: the leases recalculated for the closing year,
// the cancelled ones dropped, the others opening the next year with the closing balances.
#include <memory>
#include <utility>
#include <vector>

#include "calc/CLeaseSisanCalc.h"
#include "calc/IdouBlock.h"
#include "core/CWQYMDCalc.h"
#include "core/WqWriteRefusal.h"
#include "model/KANYOSAKI.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQSisan.h"
#include "records/IRecordContext.h"

namespace wq {

namespace {

const char kNoSettings[] = "関与先情報が読み込まれていないため、リース資産を翌期へ繰り越せません。";
const char kBadYear[] = "翌期繰越の対象期間が正しくありません。";

// The opening balances of the next year are the closing ones of this; nothing entered for
// a month or a transfer of this year belongs to the next.
void Carry(LEASESISAN& l) {
    l.KisyuShiharaiKaisuu = l.KimatuShiharaiKaisuu;
    l.KisyuShiharaiLeaseZandaka = l.KimatuShiharaiLeaseZandaka;
    l.ShouhizeiKisyuShiharaiLeaseZandaka = l.ShouhizeiKimatuShiharaiLeaseZandaka;
    l.KisyuGanponSoutougaku = l.KimatuGanponSoutougaku;
    l.KisyuShouhizeiSaimu = l.KimatuShouhizeiSaimu;
    for (LEASEGETUJI& m : l.Getuji) {
        m.InputKubun = 0;
        m.ShiharaiLease = 0;
        m.ShouhizeiShiharaiLease = 0;
        m.GanponSoutougaku = 0;
        m.ShouhizeiSaimu = 0;
    }
    ClearIdouBlock(IdouBlock::Of(l));
    l.IdouTukiKeijyou = 0;
}

}  // namespace

void CWQLeaseSisan::CopyData(CVelkWndProcessingMsg* progress, const YMDDATA& from, const YMDDATA& to,
                             const YMDDATA& /*newStart*/) {
    WQ_TRY {
        const KANYOSAKI* k = m_pData != nullptr ? m_pData->RecordSettings() : nullptr;
        if (k == nullptr) throw CreateException(kNoSettings);
        CWQYMDCalc dates;
        m_pData->LinkCalculator(dates);
        YMDDATA first = from;
        YMDDATA last = to;
        if (first.ymd == 0) first.ymd = dates.GetSeirekiYMD(first);
        if (last.ymd == 0) last.ymd = dates.GetSeirekiYMD(last);
        if (first.ymd == 0 || last.ymd == 0 || last.ymd < first.ymd) throw CreateException(kBadYear);

        CLeaseSisanCalc calc;
        m_pData->LinkCalculator(calc);
        calc.SetJigyounendoData(first, last, k->SeturituYMD, k->CyuukannYMD);
        // Recalculated on copies, so that a lease the calculator refuses leaves every
        // record as it was.
        const int32_t count = GetDataCount();
        std::vector<LEASESISAN> closed;
        closed.reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) {
            LEASESISAN l = *GetDataFromIndex(i);
            try {
                calc.CalcAll(&l);
            } catch (CWQException& e) {
                AddRecordWhere(e, AssetWhere(*GetDataPtrFromIndex(i), l));
                throw;
            }
            closed.push_back(std::move(l));
        }
        for (int32_t i = 0; i < count; ++i) *GetDataFromIndex(i) = std::move(closed[static_cast<size_t>(i)]);

        std::vector<std::unique_ptr<CODEHEADER>>& records = Records();
        for (int32_t i = count - 1; i >= 0; --i) {
            CODEHEADER* header = records[static_cast<size_t>(i)].get();
            if (_fnDataCut(header, first, last) == 1) {
                records.erase(records.begin() + i);
                continue;
            }
            LEASESISAN& l = AsBlock(header)->DataRecord;
            Carry(l);
            // The fixed assets were carried before: one that left them must not stay
            // pointed at.
            _fnLinkSisan(l, header->Code);
        }
        RemakeMapTable();
        Write(progress);
    }
    WQ_CATCH("CopyData()");
}

int32_t CWQLeaseSisan::_fnDataCut(const CODEHEADER* record, const YMDDATA& /*from*/, const YMDDATA& to) const {
    WQ_TRY {
        const LEASESISAN& l = DataOf(record);
        const int32_t cancelled = l.KaiyakuNengappi.ymd;
        if (cancelled == 0 || cancelled > to.ymd) return 0;
        // A lease whose fixed asset goes on stays beside it.
        const CWQSisan* sisan = m_pData != nullptr ? m_pData->FixedAssets() : nullptr;
        return sisan != nullptr && sisan->IsExist(record->Code) == 1 ? 0 : 1;
    }
    WQ_CATCH("_fnDataCut()");
}

}  // namespace wq
