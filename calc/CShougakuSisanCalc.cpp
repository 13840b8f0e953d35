// The small-amount asset calculator: set-up, the date checks, the amount charged this
// period with its business-use share and expense split, and the declaration's
// acquisition date and cost. Amounts are yen as double.
#include "calc/CShougakuSisanCalc.h"

#include <cstdint>
#include <cstdlib>

#include "calc/YenRounding.h"
#include "core/SettingsRounding.h"
#include "core/CommonNumber.h"
#include "data/CWQKanyosaki.h"
#include "platform/TarnNumber/CTarnNumber.h"
#include "model/SHOUGAKUSISAN.h"

namespace wq {

namespace {

const char kNotReady[] = "[SetJigyounendoData()]関数が実行されていません。";

// A date check's result for a date that can be completed: a whole date, an era month
// without day, or a western day without era.
bool IsUsableCheck(int32_t check) { return check == 0 || check == 2 || check == 3; }

// An entered ratio part in hundredths, as the expense split compares them: two decimals
// count, an empty text is 0.
double RatioPart(const std::string& text) {
    const CTarnNumber hundredths = CTarnNumber(text) * CTarnNumber(100) + CTarnNumber(0.001);
    return std::atof(hundredths.GetString(BCDMODE_FLOOR, -1, -1, 0, 0).c_str());
}

}  // namespace

// ----- Set-up -----

void CShougakuSisanCalc::SetJigyounendoData(const SHOUGAKUCALCINFO* info) {
    m_SeturituYMD = info->SeturituYMD;
    m_KikanFrom = info->JigyonendoFrom;
    m_KikanTo = info->JigyonendoTo;
    m_KeisanSiteibi = info->KeisanSiteibi;
    SetData(info->pData);
    SetNendo(m_KikanFrom, m_KikanTo, m_SeturituYMD, Kanyosaki().CyuukannYMD);
    // The period's own first and last day, as the block computed them from the era fields.
    m_KikanFrom.ymd = m_YMDCalc.GetSeirekiYMD(m_KikanFrom);
    m_KikanTo.ymd = m_YMDCalc.GetSeirekiYMD(m_KikanTo);
}

// Without a data set nothing here can be worked out; say so instead of failing later.
const KANYOSAKI& CShougakuSisanCalc::Kanyosaki() const { return Settings(kNotReady); }

bool CShougakuSisanCalc::IsKojin() const { return Kanyosaki().HojinKojinKubun != 1; }

void CShougakuSisanCalc::CalcAll(SHOUGAKUSISAN* rec) {
    WQ_TRY {
        Kanyosaki();
        const std::string region = rec->TiikiCode;
        CheckYMDJyokyaku(rec);
        CalcJigyouSenyouWariai(rec);
        CalcToukiShoukyakugaku(rec);
        CalcKeihiAnbun(rec);
        CalcSyutokuNengetu(rec, region);
        CalcZoukaGenshouJiyuu(rec, region);
        CalcSyutokukakakuSinkoku(rec);
        CalcHyoukagaku(rec, region);
        CalcHyoukagakuZenki(rec, region);
        CalcChouboKagaku(rec, region);
        CalcChouboKagakuZenki(rec, region);
        CalcKazeiHyoujyungaku(rec, region);
    }
    WQ_CATCH("CalcAll()");
}

// ----- Date checks -----

int32_t CShougakuSisanCalc::CheckYMDJyokyaku(SHOUGAKUSISAN* rec) {
    WQ_TRY {
        YMDDATA& genshou = rec->GenshouNengappi;
        if (rec->GenshouSisanKubun != 1) {
            genshou.ymd = 0;
            return 0;
        }
        if (!IsUsableCheck(m_YMDCalc.GetYMDCheck(genshou))) return 4;
        genshou.ymd = m_YMDCalc.AjustYMD(genshou);
        if (genshou.ymd < m_KikanFrom.ymd) return 5;
        if (genshou.ymd > m_KikanTo.ymd) return 6;
        const YMDDATA& kyouyou = rec->KyouyouNengappi;
        if (m_YMDCalc.GetYMDCheck(kyouyou) != 1 && m_KikanFrom.ymd <= kyouyou.ymd && kyouyou.ymd <= m_KikanTo.ymd &&
            genshou.ymd < kyouyou.ymd) {
            return 8;
        }
        return 0;
    }
    WQ_CATCH("CheckYMDJyokyaku()");
}

int32_t CShougakuSisanCalc::CheckYMDKyouyou(SHOUGAKUSISAN* rec) {
    WQ_TRY {
        YMDDATA& kyouyou = rec->KyouyouNengappi;
        // Unlike a fixed asset, a small-amount item without a service date is an error,
        // not an item still waiting to be used.
        if (!IsUsableCheck(m_YMDCalc.GetYMDCheck(kyouyou))) {
            kyouyou.ymd = 0;
            return 33;
        }
        kyouyou.ymd = m_YMDCalc.AjustYMD(kyouyou);
        if (m_YMDCalc.GetYMDCheck(rec->SyutokuNengappi) == 1) return 34;
        if (kyouyou.ymd < rec->SyutokuNengappi.ymd) return 35;
        return 0;
    }
    WQ_CATCH("CheckYMDKyouyou()");
}

int32_t CShougakuSisanCalc::CheckYMDSyutoku(SHOUGAKUSISAN* rec) {
    WQ_TRY {
        YMDDATA& syutoku = rec->SyutokuNengappi;
        const int32_t check = m_YMDCalc.GetYMDCheck(syutoku);
        // An empty acquisition date is allowed through: it takes the establishment date.
        if (check != 1 && !IsUsableCheck(check)) {
            syutoku.ymd = 0;
            return 1;
        }
        syutoku.ymd = m_YMDCalc.AjustYMD(syutoku);
        const int32_t seturitu = m_NendoData.SeturituYMD.ymd;
        if (seturitu != 0) {
            if (check == 1) {
                syutoku.ymd = seturitu;
                return 0;
            }
            if (syutoku.ymd < seturitu && rec->KisyuchoubokakakuInputKubun == 0) return 2;
        }
        if (rec->SyutokuNengappiInputKubun == 1) {
            const int32_t sinkoku = m_YMDCalc.SetSeireki(&rec->SyuruibetuMeisaiSyutokuNengappi, 1);
            if (syutoku.ymd < sinkoku) return 3;
        }
        return 0;
    }
    WQ_CATCH("CheckYMDSyutoku()");
}

int32_t CShougakuSisanCalc::GetDataKubunKyouyou(SHOUGAKUSISAN* rec) {
    WQ_TRY {
        if (CheckYMDKyouyou(rec) != 0) return 0;
        const int32_t ymd = rec->KyouyouNengappi.ymd;
        if (ymd > m_KeisanSiteibi.ymd) return 18;
        return ymd >= m_KikanFrom.ymd ? 17 : 16;
    }
    WQ_CATCH("GetDataKubunKyouyou()");
}

int32_t CShougakuSisanCalc::GetDataKubunSyutoku(SHOUGAKUSISAN* rec) {
    WQ_TRY {
        if (CheckYMDSyutoku(rec) != 0) return 0;
        const int32_t ymd = rec->SyutokuNengappi.ymd;
        if (ymd > m_KeisanSiteibi.ymd) return 3;
        return ymd >= m_KikanFrom.ymd ? 2 : 1;
    }
    WQ_CATCH("GetDataKubunSyutoku()");
}

// ----- Amounts -----

void CShougakuSisanCalc::CalcJigyouSenyouWariai(SHOUGAKUSISAN* rec) {
    WQ_TRY {
        if (!IsKojin()) {
            rec->JigyouSenyouWariaiBunsi.clear();
            rec->JigyouSenyouWariaiBunbo.clear();
            rec->JigyouSenyouWariaiText.clear();
            rec->JigyouSenyouWariai = 0;
            return;
        }
        const CTarnNumber bunsi(rec->JigyouSenyouWariaiBunsi);
        const CTarnNumber bunbo(rec->JigyouSenyouWariaiBunbo);
        // An empty or zero denominator gives no ratio at all, as a negative one does,
        // rather than a percentage made up by a division by zero.
        if (bunbo <= CTarnNumber(0)) {
            rec->JigyouSenyouWariai = 0;
            rec->JigyouSenyouWariaiText.clear();
            return;
        }
        const CTarnNumber percent = bunsi / bunbo * CTarnNumber(100);
        // A ratio outside 0..100 % is not taken; what the fields held stays.
        if (percent >= CTarnNumber(0) && percent <= CTarnNumber(100)) {
            rec->JigyouSenyouWariaiText = percent.GetString(BCDMODE_FLOOR, -1, -1, 0, 0);
            rec->JigyouSenyouWariai = std::atof(rec->JigyouSenyouWariaiText.c_str());
        }
    }
    WQ_CATCH("CalcJigyouSenyouWariai()");
}

void CShougakuSisanCalc::CalcToukiShoukyakugaku(SHOUGAKUSISAN* rec) {
    WQ_TRY {
        CheckYMDSyutoku(rec);
        // The whole cost goes to the period of first use, and only then; an item carried
        // in with an entered opening book value was charged before.
        const int32_t kubun = GetDataKubunKyouyou(rec);
        if (kubun != 17 || rec->KisyuchoubokakakuInputKubun == 1) {
            rec->ToukiShoukyakugaku = 0;
            return;
        }
        rec->ToukiShoukyakugaku = IsKojin() ? WariaiShoukyakugaku(rec) : rec->Syutokukakaku;
    }
    WQ_CATCH("CalcToukiShoukyakugaku()");
}

// An individual charges only the business-use share. The texts are used as entered,
// whatever the percentage step made of them.
double CShougakuSisanCalc::WariaiShoukyakugaku(const SHOUGAKUSISAN* rec) {
    const CTarnNumber bunsi(rec->JigyouSenyouWariaiBunsi);
    const CTarnNumber bunbo(rec->JigyouSenyouWariaiBunbo);
    if (bunsi == bunbo) return rec->Syutokukakaku;
    // A share of nothing: without a usable denominator no business use is shown, so
    // nothing is charged.
    if (bunbo <= CTarnNumber(0)) return 0;
    const short flag = static_cast<short>(SettingsBcdModeOf(Kanyosaki().HasuuSyoukyaku, "HasuuSyoukyaku"));
    const CTarnNumber share =
        CalcWariai(rec->Syutokukakaku, rec->JigyouSenyouWariaiBunsi, rec->JigyouSenyouWariaiBunbo);
    return RoundYen(share, flag);
}

int32_t CShougakuSisanCalc::ChangeBcdMode(int32_t kind) {
    WQ_TRY { return BcdModeOf(kind, kBadRoundingKind); }
    WQ_CATCH("ChangeBcdMode()");
}

void CShougakuSisanCalc::CalcKeihiAnbun(SHOUGAKUSISAN* rec) {
    WQ_TRY {
        const double a = RatioPart(rec->HanbaikanrihiBunsi);
        double b = RatioPart(rec->HanbaikanrihiBunbo);
        const double c = RatioPart(rec->SeizougenkaBunsi);
        double d = RatioPart(rec->SeizougenkaBunbo);
        const double e = RatioPart(rec->EigyougaihiyouBunsi);
        double f = RatioPart(rec->EigyougaihiyouBunbo);
        if (b == 0) b = 1;
        if (d == 0) d = 1;
        if (f == 0) f = 1;
        // The three fractions must add up to exactly one; compared without division.
        if (a * d * f + c * b * f + e * b * d != b * d * f) {
            rec->HanbaikanrihiKingaku = 0;
            rec->SeizougenkaKingaku = 0;
            rec->EigyougaihiyouKingaku = 0;
            return;
        }
        const double t = rec->ToukiShoukyakugaku;
        double p1 = RoundYen(a * t / b, BCDMODE_FLOOR);
        double p2 = RoundYen(c * t / d, BCDMODE_FLOOR);
        double p3 = RoundYen(e * t / f, BCDMODE_FLOOR);
        // The yen the truncation left over go to the largest part, the earlier on a tie.
        const double rest = RoundYen(t, BCDMODE_FLOOR) - p1 - p2 - p3;
        if (rest != 0) {
            if (p1 >= p2) {
                (p1 >= p3 ? p1 : p3) += rest;
            } else {
                (p2 >= p3 ? p2 : p3) += rest;
            }
        }
        rec->HanbaikanrihiKingaku = p1;
        rec->SeizougenkaKingaku = p2;
        rec->EigyougaihiyouKingaku = p3;
    }
    WQ_CATCH("CalcKeihiAnbun()");
}

void CShougakuSisanCalc::CalcSyutokukakakuSinkoku(SHOUGAKUSISAN* rec) {
    rec->ShoukyakuSyutokugakuKeisan =
        rec->ShoukyakuSyutokugakuInput == 1 ? rec->ShoukyakuSyutokugaku : rec->Syutokukakaku;
}

void CShougakuSisanCalc::CalcSyutokuNengetu(SHOUGAKUSISAN* rec, std::string) {
    YMDDATA& sinkoku = rec->SyuruibetuMeisaiSyutokuNengappi;
    // An item that is not declared shows no acquisition date, even an entered one.
    if (rec->ShoukyakuSisanSyurui == 0) {
        sinkoku = YMDDATA{};
        rec->SyutokuNengetuInputKubun = 0;
        rec->SyutokuNengetuGengou = 0;
        rec->SyutokuNengetuYY = 0;
        rec->SyutokuNengetuMM = 0;
        return;
    }
    if (rec->SyutokuNengappiInputKubun == 1) {
        m_YMDCalc.SetSeireki(&sinkoku, 1);
    } else {
        sinkoku = rec->SyutokuNengappi;
    }
    if (rec->SyutokuNengetuInputKubun == 0) {
        rec->SyutokuNengetuGengou = sinkoku.era;
        rec->SyutokuNengetuYY = sinkoku.year;
        rec->SyutokuNengetuMM = sinkoku.month;
    }
}

void CShougakuSisanCalc::CalcKazeiHyoujyungaku(SHOUGAKUSISAN*, std::string) {}

}  // namespace wq
