// The fixed-asset-tax declaration of small-amount items: their class on this and the
// previous declaration, the reasons for an increase or decrease, and their valuation and
// book value. A declaration year runs from 2 January to 1 January, the assessment date.
// Amounts are yen as double; residual and depreciation rates are thousandths.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "calc/CShougakuSisanCalc.h"
#include "calc/StatutoryRates.h"
#include "calc/CSisanCalc.h"
#include "calc/DeclarationRules.h"
#include "calc/YenRounding.h"
#include "model/KANYOSAKI.h"
#include "platform/TarnNumber/CTarnNumber.h"
#include "model/SHOUGAKUSISAN.h"

namespace wq {

namespace {

const char kBadTaiyouNennsuu[] = "[TAIYOU_NENNSUU]の値が不正です。";

// The statutory tables hold lives 0 to 100 only. A life the tables cannot hold gives no
// valuation and no book value, as a life above 100 always did.
bool IsOutOfTable(int32_t life) { return life < 0 || life > StatutoryRates::kMaxLife; }

}  // namespace

// ----- Classes -----

bool CShougakuSisanCalc::IsOwnRegion(const SHOUGAKUSISAN* rec, const std::string& region) const {
    return region == rec->TiikiCode;
}

bool CShougakuSisanCalc::IsFormerRegion(const SHOUGAKUSISAN* rec, const std::string& region) const {
    return region == rec->TiikiZenkaiCode;
}

bool CShougakuSisanCalc::InCurrentWindow(int32_t ymd) const {
    return m_NendoData.SinkokuNendoFrom <= ymd && ymd <= m_NendoData.SinkokuNendoTo;
}

bool CShougakuSisanCalc::InPreviousWindow(int32_t ymd) const {
    return m_NendoData.ZenSinkokuNendoFrom <= ymd && ymd <= m_NendoData.ZenSinkokuNendoTo;
}

int32_t CShougakuSisanCalc::BaseYMD(const SHOUGAKUSISAN* rec, int32_t syutokuYmd) {
    return rec->KisyuchoubokakakuInputKubun == 1 ? rec->KyouyouNengappi.ymd : syutokuYmd;
}

bool CShougakuSisanCalc::IsDeclarable(const SHOUGAKUSISAN* rec, const std::string& region,
                                      int32_t syutokuYmd) const {
    if (!IsOwnRegion(rec, region) && !IsFormerRegion(rec, region)) return false;
    if (syutokuYmd == 0 || syutokuYmd == CSisanCalc::kEmptyYMD) return false;
    const YMDDATA& a = rec->SyuruibetuMeisaiSyutokuNengappi;
    if (a.year == 0 || a.month == 0) return false;
    return BaseYMD(rec, syutokuYmd) <= m_NendoData.SinkokuNendoTo;
}

int32_t CShougakuSisanCalc::GetSikokubunrui(SHOUGAKUSISAN* rec, std::string region) {
    WQ_TRY {
        const int32_t a = m_YMDCalc.AjustYMD(rec->SyuruibetuMeisaiSyutokuNengappi);
        if (!IsDeclarable(rec, region, a)) return 0;
        const bool own = IsOwnRegion(rec, region);
        const bool genshou = rec->GenshouSisanKubun == 1;
        const int32_t g = rec->GenshouNengappi.ymd;
        if (InCurrentWindow(a)) {
            // Acquired and gone within the same declaration year: never declared.
            if (genshou && InCurrentWindow(g)) return 0;
            return own ? 3 : 0;
        }
        if (genshou) {
            if (g < m_NendoData.SinkokuNendoFrom) return 0;
            if (InCurrentWindow(g)) return declaration::GoneClass(own, IsFormerRegion(rec, region), rec->IdouUmu == 1);
        }
        // A move between regions is an increase where the item went and a decrease
        // where it was.
        if (rec->IdouUmu == 1) {
            if (own) return 3;
            return IsFormerRegion(rec, region) ? 2 : 1;
        }
        rec->SikokubunruiKeizoku = 1;
        return 1;
    }
    WQ_CATCH("GetSikokubunrui()");
}

int32_t CShougakuSisanCalc::GetSikokubunruiZenki(SHOUGAKUSISAN* rec, std::string region) {
    WQ_TRY {
        const int32_t a = rec->SyuruibetuMeisaiSyutokuNengappi.ymd;
        if (!IsDeclarable(rec, region, a)) return 0;
        // New to this declaration: it was not on the previous one.
        if (InCurrentWindow(BaseYMD(rec, a))) return 0;
        return InPreviousWindow(a) ? 3 : 1;
    }
    WQ_CATCH("GetSikokubunruiZenki()");
}

int32_t CShougakuSisanCalc::GetSinkokushoStatus(SHOUGAKUSISAN* rec) {
    WQ_TRY {
        if (rec->ShoukyakuSisanSyurui < 1 || rec->ShoukyakuSisanSyurui > 6) return 0;
        const int32_t a = rec->SyuruibetuMeisaiSyutokuNengappi.ymd;
        if (a == 0 || a == CSisanCalc::kEmptyYMD) return 0;
        if (BaseYMD(rec, a) > m_NendoData.SinkokuNendoTo) return 0;
        if (rec->GenshouSisanKubun == 1 && declaration::GoneInYearOfAcquisition(a, rec->GenshouNengappi.ymd)) {
            return 0;
        }
        return 1;
    }
    WQ_CATCH("GetSinkokushoStatus()");
}

int32_t CShougakuSisanCalc::GetZennenSyutokuKuKubun(const YMDDATA& date, int32_t kisyuchoubokakakuInputKubun) {
    WQ_TRY {
        const bool kojinOpening = Kanyosaki().HojinKojinKubun == 2 && kisyuchoubokakakuInputKubun == 1;
        const declaration::Window w{m_NendoData.SinkokuNendoFrom, m_NendoData.SinkokuNendoTo};
        return declaration::ElapsedYears(date.ymd, w, kojinOpening);
    }
    WQ_CATCH("GetZennenSyutokuKuKubun()");
}

int32_t CShougakuSisanCalc::ToukiBunrui(SHOUGAKUSISAN* rec, const std::string& region) {
    const int32_t c = GetSikokubunrui(rec, region);
    // An item moved in from another region is new to this region's declaration but is
    // valued as the continuing item it is. Only that increase is turned round: an item
    // gone or not declared here keeps its class, so it is never valued as still held.
    if (c == 3 && rec->IdouUmu == 1 && IsOwnRegion(rec, region) &&
        !InCurrentWindow(rec->SyuruibetuMeisaiSyutokuNengappi.ymd)) {
        return 1;
    }
    return c;
}

// ----- Reasons -----

void CShougakuSisanCalc::CalcZoukaGenshouJiyuu(SHOUGAKUSISAN* rec, std::string region) {
    const bool idou = rec->IdouUmu == 1;
    declaration::Reasons r = declaration::ReasonsOf(*rec);
    // A record whose reasons were never set gets its flags once, so that from then on the
    // reasons kept in the record are the ones used.
    if (rec->ZoukajiyuuJidouFlag == 1) {
        const int32_t c = GetSikokubunrui(rec, region);
        const bool newInService =
            c == 1 && InCurrentWindow(rec->KyouyouNengappi.ymd) && rec->KisyuchoubokakakuInputKubun == 1;
        declaration::DeriveReasonFlags(r, c, newInService, idou);
        rec->ZoukajiyuuJidouFlag = 0;
    }
    if (GetSinkokushoStatus(rec) != 1) {
        r = declaration::Reasons{};
    } else {
        const int32_t c = GetSikokubunrui(rec, rec->TiikiCode);
        declaration::ComputeReasons(r, c, idou, rec->KisyuchoubokakakuInputKubun == 1,
                                    rec->ZenShinkokuMijissiInputKubun == 1);
    }
    declaration::StoreReasons(*rec, r);
}

// ----- Valuations -----

double CShougakuSisanCalc::ChouboHyoukaLimit(SHOUGAKUSISAN* rec) {
    WQ_TRY {
        const double limit = RoundYen(rec->ShoukyakuSyutokugakuKeisan * 5 / 100, BCDMODE_FLOOR);
        return limit > 0 ? limit : 0;
    }
    WQ_CATCH("ChouboHyoukaLimit()");
}

int32_t CShougakuSisanCalc::GetZanzonrituSyonen(int32_t life) {
    try {
        return StatutoryRates::GetZanzonrituSyonen(life);
    } catch (const std::invalid_argument&) {
        throw CreateDataException(kBadTaiyouNennsuu);
    }
}

int32_t CShougakuSisanCalc::GetZanzonritu(int32_t life) {
    try {
        return StatutoryRates::GetZanzonritu(life);
    } catch (const std::invalid_argument&) {
        throw CreateDataException(kBadTaiyouNennsuu);
    }
}

void CShougakuSisanCalc::CalcHyoukagaku(SHOUGAKUSISAN* rec, std::string region) {
    WQ_TRY {
        rec->SikokubunruiKeizoku = 0;
        const int32_t life = rec->TaiyouNennsuu;
        if (IsOutOfTable(life)) {
            rec->HyoukaZanzonritu = 0;
            rec->ZenShinkokuMijissiInputKubun = 0;
            rec->ToukiHyoukagaku = 0;
            return;
        }
        const int32_t years = GetZennenSyutokuKuKubun(rec->SyuruibetuMeisaiSyutokuNengappi,
                                                      rec->KisyuchoubokakakuInputKubun);
        const int32_t c = ToukiBunrui(rec, region);
        // "Not declared before" holds only for an item still continuing as it was.
        if (rec->SikokubunruiKeizoku == 0) rec->ZenShinkokuMijissiInputKubun = 0;
        const int32_t syonen = GetZanzonrituSyonen(life);
        const int32_t zanzon = GetZanzonritu(life);
        const double cost = rec->ShoukyakuSyutokugakuKeisan;
        double value = 0;
        switch (c) {
            case 1:
                rec->HyoukaZanzonritu = zanzon;
                if (rec->ToukiHyoukaInputKubun == 1) {
                    rec->ToukiHyoukagaku = rec->ToukiHyoukaInputKingaku;
                    return;
                }
                // The first year at half the rate, each later year at the full rate.
                value = rec->ZenHyoukaInputKubun == 1 ? declaration::Cut(zanzon * rec->ZenHyoukaInputKingaku / 1000)
                                                      : declaration::Valuation(cost, syonen, zanzon, years - 1);
                break;
            case 3:
                rec->HyoukaZanzonritu = syonen;
                if (rec->ToukiHyoukaInputKubun == 1) {
                    rec->ToukiHyoukagaku = rec->ToukiHyoukaInputKingaku;
                    return;
                }
                value = declaration::Valuation(cost, syonen, zanzon, 0);
                break;
            case 2:
                rec->ToukiHyoukagaku = rec->ToukiHyoukaInputKubun == 1 ? rec->ToukiHyoukaInputKingaku : 0;
                return;
            default:
                rec->ToukiHyoukagaku = 0;
                return;
        }
        const double limit = ChouboHyoukaLimit(rec);
        if (value < limit) value = limit;
        if (life == 0) {
            rec->HyoukaZanzonritu = 0;
            value = 0;
        }
        rec->ToukiHyoukagaku = value;
    }
    WQ_CATCH("CalcHyoukagaku()");
}

void CShougakuSisanCalc::CalcHyoukagakuZenki(SHOUGAKUSISAN* rec, std::string region) {
    WQ_TRY {
        const int32_t life = rec->TaiyouNennsuu;
        if (IsOutOfTable(life)) {
            rec->HyoukaZanzonritu = 0;
            rec->ZenHyoukagaku = 0;
            return;
        }
        const int32_t years = GetZennenSyutokuKuKubun(rec->SyuruibetuMeisaiSyutokuNengappi,
                                                      rec->KisyuchoubokakakuInputKubun);
        const int32_t c = GetSikokubunruiZenki(rec, region);
        const double cost = rec->ShoukyakuSyutokugakuKeisan;
        double value = 0;
        if (c == 1 || c == 3) {
            if (rec->ZenHyoukaInputKubun == 1) {
                rec->ZenHyoukagaku = rec->ZenHyoukaInputKingaku;
                return;
            }
            const int32_t syonen = GetZanzonrituSyonen(life);
            value = declaration::Valuation(cost, syonen, GetZanzonritu(life), c == 1 ? years - 2 : 0);
        } else {
            rec->ZenHyoukagaku = 0;
            return;
        }
        const double limit = ChouboHyoukaLimit(rec);
        if (value < limit) value = limit;
        if (life == 0) {
            rec->HyoukaZanzonritu = 0;
            value = 0;
        }
        rec->ZenHyoukagaku = value;
    }
    WQ_CATCH("CalcHyoukagakuZenki()");
}

// ----- Book values -----

// Declining balance at the old rates, the first year by the months from acquisition,
// never below 5% of the cost. current 1 gives this declaration's value, 0 the previous.
double CShougakuSisanCalc::ChouboKagaku(SHOUGAKUSISAN* rec, const std::string& region, int32_t current) {
    const int32_t life = rec->TaiyouNennsuu;
    if (IsOutOfTable(life)) {
        rec->HyoukaZanzonritu = 0;
        return 0;
    }
    const YMDDATA& a = rec->SyuruibetuMeisaiSyutokuNengappi;
    const int32_t years = GetZennenSyutokuKuKubun(a, rec->KisyuchoubokakakuInputKubun);
    const int32_t steps = current ? years - 1 : years - 2;
    const int32_t months = declaration::FirstYearMonths(a);
    const double rate = StatutoryRates::At(RateTable::OldDecliningBalance, life) / 1000.0;
    const double cost = rec->ShoukyakuSyutokugakuKeisan;
    const double firstYear = 1 - rate * months / 12;

    const int32_t c = current ? ToukiBunrui(rec, region) : GetSikokubunruiZenki(rec, region);
    double value = 0;
    if (c == 1) {
        if (current && rec->ToukiChouboInputKubun == 1) return rec->ToukiChouboInputKingaku;
        if (!current && rec->ZenChouboInputKubun == 1) return rec->ZenChouboInputKingaku;
        if (current && rec->ZenChouboInputKubun == 1) {
            value = declaration::Cut(GetZanzonritu(life) * rec->ZenChouboInputKingaku / 1000);
        } else {
            value = declaration::OldRulesBookValue(cost, rate, months, steps);
        }
    } else if (c == 3) {
        if (current && rec->ToukiChouboInputKubun == 1) return rec->ToukiChouboInputKingaku;
        if (!current && rec->ZenChouboInputKubun == 1) return rec->ZenChouboInputKingaku;
        value = declaration::Cut(cost * firstYear);
    } else {
        return 0;
    }
    const double limit = ChouboHyoukaLimit(rec);
    if (value < limit) value = limit;
    if (life == 0) {
        rec->HyoukaZanzonritu = 0;
        value = 0;
    }
    return value;
}

void CShougakuSisanCalc::CalcChouboKagaku(SHOUGAKUSISAN* rec, std::string region) {
    WQ_TRY { rec->ToukiChouboKagaku = ChouboKagaku(rec, region, 1); }
    WQ_CATCH("CalcChouboKagaku()");
}

void CShougakuSisanCalc::CalcChouboKagakuZenki(SHOUGAKUSISAN* rec, std::string region) {
    WQ_TRY { rec->ZenChouboKagaku = ChouboKagaku(rec, region, 0); }
    WQ_CATCH("CalcChouboKagakuZenki()");
}

}  // namespace wq
