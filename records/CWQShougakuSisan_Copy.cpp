// The small-amount table's year-end carry-forward: the items whose decrease has been
// declared leave, the others move into the next declaration year. Years are western
// years of the dates' era fields.
#include <memory>
#include <vector>

#include "calc/IdouBlock.h"
#include "core/CWQYMDCalc.h"
#include "model/KANYOSAKI.h"
#include "records/CWQShougakuSisan.h"
#include "records/IRecordContext.h"

namespace wq {

namespace {

const char kNoSettings[] = "関与先情報が読み込まれていないため、少額資産を翌期へ繰り越せません。";

bool IsNewYearsDay(const YMDDATA& d) { return d.month == 1 && d.day == 1; }

// This declaration's value becomes the previous one: the entered value when there is one,
// else the value in force when the previous one was entered.
void CarryValue(int32_t& zenKubun, double& zenKingaku, int32_t& toukiKubun, double toukiKingaku, double inForce) {
    if (zenKubun == 1 && toukiKubun == 0) {
        zenKingaku = inForce;
    } else if ((zenKubun == 0 || zenKubun == 1) && toukiKubun == 1) {
        zenKingaku = toukiKingaku;
        zenKubun = 1;
        toukiKubun = 0;
    }
}

// The region of the next declaration: the one the last entered transfer moved the item
// to, with this year's region as the previous one.
void CarryRegion(SHOUGAKUSISAN& s) {
    s.TiikiZenkaiCode = s.TiikiCode;
    s.TiikiZenkaiRecord = s.TiikiRecord;
    s.IdouUmu = 0;
    if (s.IdouJissiFlag != 1) return;
    for (int32_t i = kIdouCount - 1; i >= 0; --i) {
        const IDOUDATA& e = s.Idou[i];
        if (e.IdouInputFlag != 1) continue;
        if (!e.IdouTiikiCode.empty() && !s.TiikiCode.empty() && e.IdouTiikiCode != s.TiikiCode) {
            // Region codes are at most five bytes long, as the field holds.
            s.TiikiCode = e.IdouTiikiCode;
            s.TiikiRecord = e.IdouTiikiRecord;
            s.IdouUmu = 1;
        }
        return;
    }
}

}  // namespace

void CWQShougakuSisan::CopyData(CVelkWndProcessingMsg* progress, const YMDDATA& from, const YMDDATA& to,
                                const YMDDATA& newStart) {
    WQ_TRY {
        const KANYOSAKI* k = m_pData != nullptr ? m_pData->RecordSettings() : nullptr;
        if (k == nullptr) throw CreateException(kNoSettings);
        CWQYMDCalc calc;
        m_pData->LinkCalculator(calc);
        // The declaration year of the year being closed.
        calc.SetNendoData(from, to, k->SeturituYMD, k->CyuukannYMD);
        const int32_t declared = calc.GetSeirekiYear(calc.GetNendoData().SinkokuNendoYMD);
        const bool newYear = calc.GetSeirekiYear(from) != calc.GetSeirekiYear(newStart);

        std::vector<std::unique_ptr<CODEHEADER>>& records = Records();
        for (int32_t i = GetDataCount() - 1; i >= 0; --i) {
            SHOUGAKUSISAN& s = AsBlock(records[static_cast<size_t>(i)].get())->DataRecord;
            if (_fnDataCutJyokyaku(s, newStart, from, to) == 1) {
                records.erase(records.begin() + i);
                continue;
            }
            if (newYear) {
                CarryValue(s.ZenChouboInputKubun, s.ZenChouboInputKingaku, s.ToukiChouboInputKubun,
                           s.ToukiChouboInputKingaku, s.ToukiChouboKagaku);
                CarryValue(s.ZenHyoukaInputKubun, s.ZenHyoukaInputKingaku, s.ToukiHyoukaInputKubun,
                           s.ToukiHyoukaInputKingaku, s.ToukiHyoukagaku);
                const int32_t lastYear =
                    s.TokureiTekiyouSyuryouNen.era == 0 ? 0 : calc.GetSeirekiYear(s.TokureiTekiyouSyuryouNen);
                if (lastYear < declared) {
                    s.KazeiHyoujyunBunsi = 0;
                    s.KazeiHyoujyunBunbo = 0;
                    s.KazeiZeroKubun = 0;
                    s.TokureiTekiyouSyuryouNen = YMDDATA{};
                }
                CarryRegion(s);
            }
            s.ZoukajiyuuInputKubun = 0;
            s.GenshoujiyuuInputKubun = 0;
            s.GenshoukubunInputKubun = 0;
            s.ZenShinkokuMijissiInputKubun = 0;
            ClearIdouBlock(IdouBlock::Of(s));
            s.IdouTukiKeijyou = 0;
        }
        RemakeMapTable();
        Write(progress);
    }
    WQ_CATCH("CopyData()");
}

int32_t CWQShougakuSisan::_fnDataCutJyokyaku(const SHOUGAKUSISAN& s, const YMDDATA& newStart, const YMDDATA&,
                                             const YMDDATA&) const {
    WQ_TRY {
        if (s.GenshouSisanKubun != 1) return 0;
        CWQYMDCalc calc;
        const YMDDATA& acquired = s.SyuruibetuMeisaiSyutokuNengappi;
        const int32_t decreasedIn = calc.GetSeirekiYear(s.GenshouNengappi);
        // Acquired and gone within one calendar year: never on a 1 January roll.
        if (calc.GetSeirekiYear(acquired) == decreasedIn && acquired.year != 0 && !IsNewYearsDay(acquired)) return 1;
        // Its decrease was declared before the next year's declaration.
        if (decreasedIn != calc.GetSeirekiYear(newStart)) return 1;
        return IsNewYearsDay(s.GenshouNengappi) ? 1 : 0;
    }
    WQ_CATCH("_fnDataCutJyokyaku()");
}

}  // namespace wq
