// The floors and limits of a fixed asset's depreciation: the guarantee amount of
// declining balance from 1 April 2007, the 5% amount and depreciable limit of old-system
// assets, the memorandum value, the residual value, and the depreciation limits of the
// period for the tax and accounting sides. Amounts are yen; guarantee rates are
// hundred-thousandths, entered ratios whole percent.
#include "calc/CSisanCalc.h"
#include "calc/GuaranteeRule.h"
#include "calc/SisanRules.h"
#include "model/SISAN.h"

namespace wq {

namespace {

const char kBadAssyuku[] = "圧縮記帳の区分が不正です。";

bool IsYuukei(const SISAN* s) { return s->SisanSyuruiRecord != nullptr && s->SisanSyuruiRecord->BunriuKubun == 1; }
bool IsSeibutu(const SISAN* s) { return s->SisanSyuruiRecord != nullptr && s->SisanSyuruiRecord->SeibutuKubun == 1; }

// Whether the compressed-entry twin runs: the reserve kinds only.
bool ReserveKind(const SISAN* s, const CSisanCalc& calc) {
    const int32_t kind = s->AssyukuKeiriKubun;
    if (kind > 3) throw calc.CreateDataException(kBadAssyuku);
    return kind == 2 || kind == 3;
}

double Min(double a, double b) { return a < b ? a : b; }

// The cases whose assets of the old system keep a residual value and a depreciable limit:
// every method depreciated over a life but the lease period.
bool HasOldSystemLimits(int32_t dataCase) {
    switch (dataCase) {
        case sisan::kCaseTeiritu: case sisan::kCaseTeigaku: case sisan::kCaseMukeiTeigaku: case sisan::kCaseNinni:
        case sisan::kCaseNinniMukei:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool CSisanCalc::UnderRules2007() const {
    if (PeriodEnd() < sisan::kRules2007) return false;
    if (m_KessanKubun == 1) return true;
    return m_KessanKubun == 2 && m_NendoData.CyuukannYMD.ymd >= sisan::kRules2007;
}

// ----- Guarantee amount -----

// 所得税法施行令120条の2 (法人税法施行令48条の2): the guarantee amount is the cost times
// the guarantee rate of the life (耐用年数省令別表10).
double CSisanCalc::HoshougakuOf(const SISAN* s, int32_t dataCase, bool asyuku) {
    const int32_t life = s->TaiyouNennsuu;
    if (dataCase != sisan::kCaseTeiritu || s->SyutokuNengappi.ymd < sisan::kRules2007) return 0;
    if (sisan::LifeChangedAfterFall(*s, asyuku)) return 0;
    if (life < 3 || life > 100) return 0;
    const int32_t rate = GetHoshouritu(life, s->SyutokuNengappi, s->KeikasotiKubun, s->Keikasoti);
    // An asset moved to the 200% rates by the transitional measure, or given a new life,
    // is guaranteed on its book value at the change.
    const bool fromBoka = s->TaiyouNennsuuHenkouKubun == 1 || (s->KeikasotiKubun == 1 && s->Keikasoti == 2);
    const double base = asyuku ? (fromBoka ? s->HouhouhenkouKisyuboka_Asyuku : s->AssyukumaeSyutokukakaku)
                               : (fromBoka ? s->HouhouhenkouKisyuboka : s->KaiteiSyutokugaku);
    return RoundSyoukyaku(rate * base / 100000);
}

void CSisanCalc::CalcHoshougaku(SISAN* s, int32_t dataCase) {
    s->ShoukyakuHosyougaku = HoshougakuOf(s, dataCase, false);
}

void CSisanCalc::CalcHoshougakuAsyuku(SISAN* s, int32_t dataCase) {
    s->ShoukyakuHosyougaku_Asyuku = 0;
    if (!ReserveKind(s, *this)) return;
    s->ShoukyakuHosyougaku_Asyuku = HoshougakuOf(s, dataCase, true);
}

// ----- 5% amount of old-system assets -----
// 所得税法施行令134条1項1号 (法人税法施行令61条1項1号): an asset acquired before 1 April
// 2007 is depreciated down to 5% of its cost.

double CSisanCalc::Sashihikikagaku5PerOf(const SISAN* s, int32_t dataCase, double cost) {
    if (dataCase != sisan::kCaseTeiritu && dataCase != sisan::kCaseTeigaku) return 0;
    if (s->SyutokuNengappi.ymd >= sisan::kRules2007 || IsSeibutu(s) || !UnderRules2007()) return 0;
    return RoundZanzon(cost * 5 / 100);
}

void CSisanCalc::CalcSashihikikagaku5Per(SISAN* s, int32_t dataCase) {
    WQ_TRY {
        s->Sashihikikagaku5Per = Sashihikikagaku5PerOf(s, dataCase, s->KaiteiSyutokugaku);
    }
    WQ_CATCH("CalcSashihikikagaku5Per()");
}

void CSisanCalc::CalcSashihikikagaku5PerAsyuku(SISAN* s, int32_t dataCase) {
    WQ_TRY {
        s->Sashihikikagaku5Per_Asyuku = 0;
        if (!ReserveKind(s, *this)) return;
        s->Sashihikikagaku5Per_Asyuku = Sashihikikagaku5PerOf(s, dataCase, s->AssyukumaeSyutokukakaku);
    }
    WQ_CATCH("CalcSashihikikagaku5Per()");
}

// ----- Depreciable limit and memorandum value -----

void CSisanCalc::CalcKanouGendogaku(SISAN* s, int32_t dataCase) {
    WQ_TRY {
        s->ShoukyakukanouKingaku = 0;
        s->ZanzonBokaKingaku = 0;
        const int32_t syutoku = s->SyutokuNengappi.ymd;
        // A tangible asset of the new system stays on the books at 1 yen (or the value
        // entered) once written off: 所得税法施行令134条1項2号 (法人税法施行令61条1項2号).
        auto memorandum = [&] { s->ZanzonBokaKingaku = s->ZanzonBokaInputKubun == 1 ? s->ZanzonBoka : 1; };
        if (dataCase == sisan::kCaseLease) {
            if (syutoku >= sisan::kRules2007 && (syutoku >= sisan::kLease2027 || s->KeikaLeaseKubun == 1)) {
                memorandum();
            }
            if (s->ZanzonInputKubun == 1) s->ShoukyakukanouKingaku = Min(s->KaiteiSyutokugaku, s->ZanzonInputKingaku);
            return;
        }
        if (!HasOldSystemLimits(dataCase)) return;
        if (syutoku >= sisan::kRules2007 || UnderRules2007()) {
            if (IsYuukei(s)) memorandum();
            return;
        }
        if (PeriodEnd() >= sisan::kRules2007 && m_KessanKubun != 1 && m_KessanKubun != 2) return;
        if (s->ShoukyakukanouInputKubun == 1) {
            s->ShoukyakukanouKingaku = Min(s->KaiteiSyutokugaku, s->ShoukyakukanouInputKingaku);
            return;
        }
        s->ShoukyakukanouKingaku = OldKanouGendogaku(s, s->KaiteiSyutokugaku, s->ZanzonKingaku);
    }
    WQ_CATCH("CalcKanouGendogaku()");
}

void CSisanCalc::CalcKanouGendogakuAsyuku(SISAN* s, int32_t dataCase) {
    WQ_TRY {
        s->ShoukyakukanouKingaku_Asyuku = 0;
        const int32_t syutoku = s->SyutokuNengappi.ymd;
        if (dataCase == sisan::kCaseLease) {
            if (syutoku < sisan::kLease2027 && s->ZanzonInputKubun_Asyuku == 1) {
                s->ShoukyakukanouKingaku_Asyuku = Min(s->AssyukumaeSyutokukakaku, s->ZanzonInputKingaku_Asyuku);
            }
            return;
        }
        if (!HasOldSystemLimits(dataCase)) return;
        if (!ReserveKind(s, *this)) return;
        if (syutoku >= sisan::kRules2007 || UnderRules2007()) return;
        if (PeriodEnd() >= sisan::kRules2007 && m_KessanKubun != 1 && m_KessanKubun != 2) return;
        // The entered limit of the compressed-entry side is taken as it is.
        if (s->ShoukyakukanouInputKubun_Asyuku == 1) {
            s->ShoukyakukanouKingaku_Asyuku = s->ShoukyakukanouInputKingaku_Asyuku;
            return;
        }
        s->ShoukyakukanouKingaku_Asyuku = OldKanouGendogaku(s, s->AssyukumaeSyutokukakaku, s->ZanzonKingaku_Asyuku);
    }
    WQ_CATCH("CalcKanouGendogakuAsyuku()");
}

double CSisanCalc::OldKanouGendogaku(const SISAN* s, double cost, double zanzon) {
    int32_t percent = s->ShoukyakukanouInputRitu;
    // An interim settlement before 1 April 2007 in a year that ends after it already works
    // to the 5% floor (a living asset to its residual value) that the year-end will apply
    // (所得税法施行令134条: old-system assets depreciate down to 95% of their cost).
    const bool straddlingInterim =
        m_KessanKubun == 2 && m_NendoData.CyuukannYMD.ymd < sisan::kRules2007 && PeriodEnd() >= sisan::kRules2007;
    if (IsYuukei(s) && straddlingInterim) {
        if (IsSeibutu(s)) return zanzon;
        percent = 5;
    }
    return RoundZanzon(percent * cost / 100);
}

// ----- Residual value -----

void CSisanCalc::CalcZanzon(SISAN* s, int32_t dataCase) {
    WQ_TRY {
        s->ZanzonKingaku = 0;
        if (dataCase == sisan::kCaseLease) {
            s->ZanzonKingaku = s->ZanzonInputKingaku;
            return;
        }
        if (!HasOldSystemLimits(dataCase)) return;
        // The new system keeps no residual value.
        if (s->SyutokuNengappi.ymd >= sisan::kRules2007) return;
        if (PeriodEnd() >= sisan::kRules2007 && m_KessanKubun != 1 && m_KessanKubun != 2) return;
        s->ZanzonKingaku = s->ZanzonInputKubun == 1 ? Min(s->KaiteiSyutokugaku, s->ZanzonInputKingaku)
                                                    : RoundZanzon(s->ZanzonInputRitu * s->KaiteiSyutokugaku / 100);
    }
    WQ_CATCH("CalcZanzon()");
}

void CSisanCalc::CalcZanzonAsyuku(SISAN* s, int32_t dataCase) {
    WQ_TRY {
        s->ZanzonKingaku_Asyuku = 0;
        switch (dataCase) {
            case sisan::kCaseLease:
                if (s->SyutokuNengappi.ymd < sisan::kLease2027) s->ZanzonKingaku_Asyuku = s->ZanzonInputKingaku_Asyuku;
                return;
            case sisan::kCaseHishoukyaku: case sisan::kCaseKintou: case sisan::kCaseIchiji: case sisan::kCaseSokuji:
                return;
            default:
                break;
        }
        if (!ReserveKind(s, *this)) return;
        if (s->SyutokuNengappi.ymd >= sisan::kRules2007) return;
        s->ZanzonKingaku_Asyuku =
            s->ZanzonInputKubun_Asyuku == 1 ? Min(s->AssyukumaeSyutokukakaku, s->ZanzonInputKingaku_Asyuku)
                                            : RoundZanzon(s->ZanzonInputRitu * s->AssyukumaeSyutokukakaku / 100);
    }
    WQ_CATCH("CalcZanzonAsyuku()");
}

// ----- Depreciation limits of the period -----

double CSisanCalc::ShoukyakuGendogakuOf(SISAN* s, double futuu, double tokubetu) {
    const int32_t kubun = DataKubun(s, 0);
    if ((kubun != 0 && !sisan::IsDepreciated(kubun)) || DataCase(s) == sisan::kCaseHishoukyaku) return 0;
    double limit = futuu;
    if (s->TokubetuKeiriKubun == 1) limit += tokubetu;
    // A shortfall carried in may still be depreciated.
    if (s->KisyuShoukyakuKafusoku < 0) limit -= s->KisyuShoukyakuKafusoku;
    return limit > 0 ? limit : 0;
}

void CSisanCalc::CalcShoukyakuGendogaku(SISAN* s) {
    WQ_TRY {
        // Left at 0 when the record's status code is refused.
        s->ShoukyakuGendogaku = 0;
        s->ShoukyakuGendogaku = ShoukyakuGendogakuOf(s, s->FutuuShoukyakuhiZeimu, s->TokubetuShoukyakugakuZeimu);
    }
    WQ_CATCH("CalcShoukyakuGendogaku()");
}

void CSisanCalc::CalcShoukyakuGendogakuKaikei(SISAN* s) {
    WQ_TRY {
        // Left at 0 when the record's status code is refused.
        s->ShoukyakuGendogakuKaikei = 0;
        s->ShoukyakuGendogakuKaikei = ShoukyakuGendogakuOf(s, s->FutuuShoukyakuhi, s->TokubetuShoukyakugaku);
    }
    WQ_CATCH("CalcShoukyakuGendogakuKaikei()");
}

}  // namespace wq
