// The depreciation rates of a fixed asset around an impairment (thousandths): before this
// period's impairment, after an earlier one and after this period's one. After an
// impairment the rate is taken for the remaining life; old declining balance derives it
// from the residual value and the new basis.
#include <cmath>
#include <cstdlib>

#include "calc/GuaranteeRule.h"
#include "calc/MonthProration.h"
#include "calc/SisanImpairment.h"
#include "calc/SisanRules.h"
#include "calc/StatutoryRates.h"
#include "core/CommonNumber.h"
#include "core/FiscalPeriod.h"
#include "data/CWQKanyosaki.h"
#include "platform/TarnNumber/CTarnNumber.h"
#include "model/SISAN.h"

namespace wq {

namespace {

const char kBadDataCase[] = "データ分類の取得に失敗しました。";

bool IsOld(const SISAN* s) { return s->SyutokuNengappi.ymd < sisan::kRules2007; }

bool InLife(int32_t life) { return life >= 1 && life <= StatutoryRates::kMaxLife; }

bool IsTangible(const SISAN* s) { return s->SisanSyuruiRecord != nullptr && s->SisanSyuruiRecord->BunriuKubun == 1; }

bool IsIntangible(const SISAN* s) {
    return s->SisanSyuruiRecord != nullptr && s->SisanSyuruiRecord->BunriuKubun == 2;
}

// x * y / 12 as an integer, one more only when its first decimal is not 0.
int32_t GensonUpByTenths(int32_t x, int32_t y) {
    const int64_t p = static_cast<int64_t>(x) * y;
    return static_cast<int32_t>(p / 12 + ((p * 10 / 12) % 10 != 0 ? 1 : 0));
}

// The old declining-balance rate that brings a basis down to a residual over a life. A
// residual above the basis (or below 0) has no such rate.
int32_t GensonDerivedRate(double residual, double basis, int32_t life) {
    if (life < 1 || basis <= 0 || residual < 0 || residual > basis) return 0;
    const double value = (1 - std::pow(residual / basis, 1.0 / life)) * 1000;
    const std::string text = CTarnNumber(value).GetString(BCDMODE_NOSIGN | BCDMODE_ZEROINT, -1, -1, -1, 0);
    const int32_t rate = TruncatedInteger<int32_t>(std::atof(text.c_str())).value_or(0);
    return rate < 1 || rate > 1000 ? 0 : rate;
}

}  // namespace

// ----- Before this period's impairment -----

void SisanImpairment::CalcShoukyakuritu_2298(SISAN* s) {
    WQ_TRY {
        s->GensonMaeShoukyakuritu = 0;
        const int32_t life = s->TaiyouNennsuu;
        if (s->SisanSyuruiRecord == nullptr || !InLife(life) || m_Calc.Kanyosaki().HojinKojinKubun != 1) return;
        const int32_t c = m_Calc.DataCase(s);
        switch (c) {
            case sisan::kCaseTeiritu: case sisan::kCaseTeigaku: case sisan::kCaseMukeiTeigaku: break;
            case sisan::kCaseLease: case sisan::kCaseHishoukyaku: case sisan::kCaseKintou: case sisan::kCaseIchiji:
            case sisan::kCaseSokuji: case sisan::kCaseNinni: case sisan::kCaseNinniMukei: return;
            default: throw CreateException(kBadDataCase);
        }
        const bool old = IsOld(s);
        const int32_t mp = m_Calc.m_NendoData.ToukiTukisuu;
        const bool block = FiscalPeriod::IsWholeYear(m_Calc.m_NendoData);

        auto basic = [&](int32_t kind) -> int32_t {
            if (block) {
                s->KeisanTaiyouNennsuu = life;
                if (kind == 1) {
                    return old ? m_Calc.GetShoukyakurituTeirituKyuu(life)
                               : m_Calc.GetShoukyakurituTeiritu(life, s->SyutokuNengappi, s->KeikasotiKubun, s->Keikasoti);
                }
                return old ? m_Calc.GetShoukyakurituTeigakuKyuu(life) : m_Calc.GetShoukyakurituTeigaku(life);
            }
            if (mp <= 0) return 0;
            if (kind == 1 && old) {
                // The old declining balance stretches the life over a short year.
                const int32_t stretched = life * 12 / mp;
                s->KeisanTaiyouNennsuu = stretched;
                return m_Calc.GetShoukyakurituTeirituKyuu(stretched > StatutoryRates::kMaxLife ? life : stretched);
            }
            if (kind == 1) {
                return sisan::ProrateUp(
                    mp, m_Calc.GetShoukyakurituTeiritu(life, s->SyutokuNengappi, s->KeikasotiKubun, s->Keikasoti));
            }
            const int32_t rate = old ? m_Calc.GetShoukyakurituTeigakuKyuu(life) : m_Calc.GetShoukyakurituTeigaku(life);
            return sisan::ProrateUp(mp, rate);
        };
        // At the 5% amount the old asset is written off in sixtieths and has no rate.
        auto oldRule = [&](int32_t kind) {
            return PeriodEnd() < sisan::kRules2007 || m_Calc._fnSelectKubun(s, 21) != 1 ? basic(kind) : 0;
        };
        auto revised = [&]() -> int32_t {
            if (s->TaiyouNennsuuHenkouKubun == 1 && m_Calc._fnSelectKubun(s, 28) == 1) {
                return CSisanCalc::CalcTukiwariRitu(mp, life);
            }
            const int32_t r = m_Calc.GetKaiteiShoukyakuritu(life, s->SyutokuNengappi, s->KeikasotiKubun, s->Keikasoti);
            return block ? r : sisan::ProrateUp(mp, r);
        };

        int32_t rate = 0;
        if (c == sisan::kCaseMukeiTeigaku) {
            rate = basic(5);
        } else if (old) {
            rate = oldRule(c == sisan::kCaseTeiritu ? 1 : 2);
        } else if (c == sisan::kCaseTeigaku) {
            rate = basic(2);
        } else if (m_Calc._fnSelectKingaku(s, 25) > m_Calc._fnSelectKingaku(s, 24) ||
                   (s->TaiyouNennsuuHenkouKubun == 1 && m_Calc._fnSelectKubun(s, 28) == 1)) {
            rate = revised();
        } else {
            rate = basic(1);
        }
        s->GensonMaeShoukyakuritu = rate;
    }
    WQ_CATCH("_CalcShoukyakuritu_2298()");
}

// ----- After an impairment -----

// Declining balance and straight line after an impairment: an old asset of a period under
// the 2007 rules goes through the five-year test first.
int32_t SisanImpairment::GensonAfterRate(SISAN* s, bool touki) {
    const int32_t houhou = s->ShoukyakuHouhou;
    auto basic = [&] { return touki ? GensonTBasicRate(s) : GensonKBasicRate(s); };
    if (houhou == sisan::kHouhouTeigaku && IsIntangible(s)) return basic();
    if (!IsTangible(s) || (houhou != sisan::kHouhouTeiritu && houhou != sisan::kHouhouTeigaku)) return 0;
    if (!IsOld(s)) {
        if (houhou == sisan::kHouhouTeigaku) return basic();
        if (touki) {
            if (s->GensonTHoshougaku > s->GensonTChouseimaeShoukyakugaku) {
                const int32_t life = s->GensonTTaiyouKeisan;
                if (!InLife(life)) return 0;
                const int32_t r =
                    m_Calc.GetKaiteiShoukyakuritu(life, s->SyutokuNengappi, s->GensonKeikasotiKubun, s->GensonKeikasoti);
                if (m_Calc.IsFullYear()) {
                    s->KeisanTaiyouNennsuu = life;
                    return r;
                }
                return GensonUpByTenths(m_Calc.SettlementMonthsM1(), r);
            }
            return basic();
        }
        if (sisan::FallsUnderGuarantee(s->GensonHoshougaku, s->GensonChouseimaeShoukyakugaku) ||
            sisan::GensonLifeChangedAfterFall(*s)) {
            return GensonKRevisedRate(s);
        }
        return basic();
    }
    if (PeriodEnd() < sisan::kRules2007) return basic();
    auto gonen = [&] {
        const int32_t at5 = m_Calc.IsKanendoGenson(s) == 1 ? IsKintouShoukyaku5NenGenson(s)
                                                    : (touki ? m_Calc._fnSelectKubun(s, 21) : m_Calc.IsKintouShoukyaku5Nen(s));
        return at5 == 1 ? 0 : basic();
    };
    switch (m_Calc.m_KessanKubun) {
        case 1: return gonen();
        case 2: return m_Calc.m_NendoData.CyuukannYMD.ymd >= sisan::kRules2007 ? gonen() : basic();
        default: return 0;
    }
}

void SisanImpairment::CalcGensonKShoukyakuritu(SISAN* s) {
    WQ_TRY {
        s->GensonKShoukyakuKeisan = 0;
        if (m_Calc.IsKanendoGenson(s) != 1 || s->GensonKTaiyou == 0) return;
        if (s->GensonKShoukyakuFlag == 1) {
            s->GensonKShoukyakuKeisan = s->GensonKShoukyaku;
            return;
        }
        s->GensonKShoukyakuKeisan = GensonAfterRate(s, false);
    }
    WQ_CATCH("_CalcGensonKShoukyakuritu()");
}

void SisanImpairment::CalcGensonTShoukyakuritu(SISAN* s) {
    WQ_TRY {
        s->GensonTShoukyakuKeisan = 0;
        if (m_Calc.IsToukiGenson(s) != 1) return;
        if (s->GensonTShoukyakuFlag == 1) {
            s->GensonTShoukyakuKeisan = s->GensonTShoukyaku;
            return;
        }
        s->GensonTShoukyakuKeisan = GensonAfterRate(s, true);
    }
    WQ_CATCH("_CalcGensonTShoukyakuritu()");
}

namespace {

// The life an earlier impairment's rate is looked up by: recalculated at the impairment
// when the life was changed or the asset moved to the 200% rates.
int32_t KanendoRateLife(const SISAN* s) {
    const bool changed =
        s->GensonTaiyouNennsuuHenkouKubun == 1 || (s->GensonKeikasotiKubun == 1 && s->GensonKeikasoti == 2);
    return changed ? s->GensonTaiyouNennsuuKeisan : s->GensonKTaiyou;
}

}  // namespace

int32_t SisanImpairment::GensonKRevisedRate(SISAN* s) {
    const int32_t life = s->GensonKTaiyou;
    if (!InLife(life)) return 0;
    const int32_t rateLife = KanendoRateLife(s);
    const bool underWithNewLife = sisan::GensonLifeChangedAfterFall(*s);
    auto kaitei = [&] {
        return InLife(rateLife)
                   ? m_Calc.GetKaiteiShoukyakuritu(rateLife, s->SyutokuNengappi, s->GensonKeikasotiKubun, s->GensonKeikasoti)
                   : 0;
    };
    if (m_Calc.IsFullYear()) {
        s->KeisanTaiyouNennsuu = life;
        return underWithNewLife ? m_Calc.CalcTukiwariRitu(s->ShoukyakuTukisuu, s->GensonTaiyouNennsuuKeisan) : kaitei();
    }
    if (underWithNewLife) return m_Calc.CalcTukiwariRitu(m_Calc.SettlementMonthsM1(), s->GensonTaiyouNennsuuKeisan);
    return GensonUpByTenths(m_Calc.SettlementMonthsM1(), kaitei());
}

int32_t SisanImpairment::GensonKBasicRate(SISAN* s) {
    int32_t life = s->GensonKTaiyou;
    if (!InLife(life)) return 0;
    double basis = s->GensonKAtochoubo;
    if (s->GensonTaiyouNennsuuHenkouKubun == 1) {
        life = s->GensonTaiyouNennsuuKeisan;
        basis = s->GensonKisyubokaKeisan;
    }
    // A changed life beyond the tables has no rate.
    if (!InLife(life)) return 0;
    return GensonBasicRate(s, life, KanendoRateLife(s), s->GensonKZanzonKeisan, basis);
}

int32_t SisanImpairment::GensonTBasicRate(SISAN* s) {
    const int32_t life = s->GensonTTaiyouKeisan;
    if (!InLife(life)) return 0;
    return GensonBasicRate(s, life, life, s->GensonTZanzonKeisan, s->GensonTAtochoubo);
}

// The rate of the life left after an impairment: the table's, or for old declining
// balance the one that brings the basis down to the residual kept. A short year raises
// the new rates by the first decimal and stretches the old life instead.
int32_t SisanImpairment::GensonBasicRate(SISAN* s, int32_t life, int32_t rateLife, double residual, double basis) {
    const bool old = IsOld(s);
    auto teiritu = [&] {
        return InLife(rateLife)
                   ? m_Calc.GetShoukyakurituTeiritu(rateLife, s->SyutokuNengappi, s->GensonKeikasotiKubun, s->GensonKeikasoti)
                   : 0;
    };
    auto oldRate = [&](int32_t l) {
        if (residual == 0) return m_Calc.GetShoukyakurituTeirituKyuu(l);
        return basis == 0 ? 0 : GensonDerivedRate(residual, basis, l);
    };
    const int32_t m1 = m_Calc.SettlementMonthsM1();
    switch (s->ShoukyakuHouhou) {
        case sisan::kHouhouTeiritu:
            if (m_Calc.IsFullYear()) return old ? oldRate(life) : teiritu();
            if (!old) return GensonUpByTenths(m1, teiritu());
            if (m1 <= 0) return 0;
            {
                const int32_t stretched = life * 12 / m1;
                return oldRate(stretched > StatutoryRates::kMaxLife ? life : stretched);
            }
        case sisan::kHouhouTeigaku: {
            const int32_t r = old ? m_Calc.GetShoukyakurituTeigakuKyuu(life) : m_Calc.GetShoukyakurituTeigaku(life);
            return m_Calc.IsFullYear() ? r : GensonUpByTenths(m1, r);
        }
        default:
            return 0;
    }
}

}  // namespace wq
