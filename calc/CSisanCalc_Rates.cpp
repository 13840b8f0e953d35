// The depreciation rate of a fixed asset for the period (thousandths): which statutory
// table and useful life apply, the revised rate once declining balance falls under its
// guarantee amount, and the proration of rates in a year that is not twelve months long.
#include "calc/CSisanCalc.h"
#include "calc/GuaranteeRule.h"
#include "calc/MonthProration.h"
#include "calc/SisanRules.h"
#include "calc/StatutoryRates.h"
#include "core/FiscalPeriod.h"
#include "data/CWQKanyosaki.h"
#include "model/SISAN.h"

namespace wq {

namespace {

const char kBadDataCase[] = "データ分類の取得に失敗しました。";
const char kBadAssyuku[] = "圧縮記帳の区分が不正です。";

// The rate of the remaining life after a change of useful life: a months over b years,
// in thousandths, rounded up when the fourth decimal is not 0.
int32_t ZanzonTaiyouRitu(int32_t a, int32_t b) {
    if (a <= 0 || b < 1 || b > 100) return 0;
    const int32_t r = 1000 * a / (12 * b);
    return 10000 * a / (12 * b) % 10 != 0 ? r + 1 : r;
}

}  // namespace

void CSisanCalc::CalcShoukyakuritu(SISAN* s) {
    WQ_TRY {
        s->KeisanTaiyouNennsuu = 0;
        s->Shoukyakuritu = CalcShoukyakurituFor(s, false);
    }
    WQ_CATCH("CalcShoukyakuritu()");
}

void CSisanCalc::CalcShoukyakurituAsyuku(SISAN* s) {
    WQ_TRY {
        s->Shoukyakuritu_Asyuku = 0;
        const int32_t kind = s->AssyukuKeiriKubun;
        if (kind == 0 || kind == 1) return;
        if (kind > 3) throw CreateDataException(kBadAssyuku);
        s->Shoukyakuritu_Asyuku = CalcShoukyakurituFor(s, true);
    }
    WQ_CATCH("CalcShoukyakuritu()");
}

// The ordinary side also fixes KeisanTaiyouNennsuu; the compressed-entry side follows the
// rules of a corporation for every business and reads the life the ordinary side left.
int32_t CSisanCalc::CalcShoukyakurituFor(SISAN* s, bool asyuku) {
    const int32_t life = s->TaiyouNennsuu;
    if (s->SisanSyuruiRecord == nullptr || life < 1 || life > 100) return 0;
    const int32_t c = DataCase(s);
    switch (c) {
        case sisan::kCaseTeiritu: case sisan::kCaseTeigaku: case sisan::kCaseMukeiTeigaku: break;
        case sisan::kCaseLease: case sisan::kCaseHishoukyaku: case sisan::kCaseKintou: case sisan::kCaseIchiji:
        case sisan::kCaseSokuji: case sisan::kCaseNinni: case sisan::kCaseNinniMukei: return 0;
        default: throw CreateException(kBadDataCase);
    }

    const bool kojin = !asyuku && Kanyosaki().HojinKojinKubun != 1;
    const bool fullYear = kojin || FiscalPeriod::SettlesWholeYear(m_NendoData, m_KessanKubun, m_CyukanTukisuuMode);
    const int32_t months = FiscalPeriod::SettlementMonths(m_NendoData, m_KessanKubun);
    // A year of no months has no rate (and nothing to divide a life by).
    if (!fullYear && months <= 0) return 0;

    const int32_t syutoku = s->SyutokuNengappi.ymd;
    const bool oldSystem = syutoku < sisan::kRules2007;
    auto setLife = [&](int32_t value) {
        if (!asyuku) s->KeisanTaiyouNennsuu = value;
    };

    auto tableRate = [&]() -> int32_t {
        if (!kojin && fullYear) setLife(life);
        if (c == sisan::kCaseTeiritu) {
            if (!oldSystem) {
                const int32_t r = GetShoukyakurituTeiritu(life, s->SyutokuNengappi, s->KeikasotiKubun, s->Keikasoti);
                return fullYear ? r : sisan::ProrateUp(r, months);
            }
            if (fullYear) return GetShoukyakurituTeirituKyuu(life);
            // The old declining balance stretches the life over a short year instead of
            // cutting the rate, as long as the table holds the longer life (耐用年数省令4条1項).
            int32_t stretched = life * 12 / months;
            if (asyuku) stretched = s->KeisanTaiyouNennsuu;
            setLife(stretched);
            return GetShoukyakurituTeirituKyuu(stretched <= StatutoryRates::kMaxLife ? stretched : life);
        }
        const int32_t r = oldSystem ? GetShoukyakurituTeigakuKyuu(life) : GetShoukyakurituTeigaku(life);
        return fullYear ? r : sisan::ProrateUp(r, months);
    };

    // 所得税法施行令120条の2 (法人税法施行令48条の2): once the declining amount falls under
    // the guarantee amount, the revised rate applies to the revised acquisition value.
    if (c == sisan::kCaseTeiritu && !oldSystem) {
        const bool lifeChangedAfterFall = sisan::LifeChangedAfterFall(*s, asyuku);
        if (!asyuku && s->KyouyouNengappi.ymd == kNotYetYMD) return tableRate();
        if (!sisan::UsesRevisedValue(*s, asyuku)) return tableRate();
        if (!kojin && fullYear) setLife(life);
        if (lifeChangedAfterFall) {
            return ZanzonTaiyouRitu(fullYear ? m_NendoData.ToukiTukisuu : months, life);
        }
        const int32_t r = GetKaiteiShoukyakuritu(life, s->SyutokuNengappi, s->KeikasotiKubun, s->Keikasoti);
        return fullYear ? r : sisan::ProrateUp(r, months);
    }

    if (oldSystem && c != sisan::kCaseMukeiTeigaku && PeriodEnd() >= sisan::kRules2007) {
        if (m_KessanKubun != 1 && m_KessanKubun != 2) return 0;
        // At the 5% amount an old asset is written off in sixtieths: it has no rate.
        const bool under2007 = m_KessanKubun == 1 || m_NendoData.CyuukannYMD.ymd >= sisan::kRules2007;
        if (under2007 && (asyuku ? IsKintouShoukyaku5NenAsyuku(s) : IsKintouShoukyaku5Nen(s)) == 1) return 0;
    }
    return tableRate();
}

int32_t CSisanCalc::CalcMitumoriTaiyouNennsuu(int32_t legalLife, int32_t elapsedYears) {
    const int32_t life = elapsedYears >= legalLife ? legalLife * 20 / 100
                                                   : legalLife - elapsedYears + elapsedYears * 20 / 100;
    return life < 2 ? 2 : life;
}

}  // namespace wq
