// Additional depreciation of a fixed asset on top of the ordinary one: first-year special
// depreciation (a percentage of the cost, in the year the asset is put in service),
// extra depreciation (a percentage of the ordinary depreciation) and increase
// depreciation (a percentage of the computed depreciation of an asset used more
// intensively), each capped by the book value left above the floor, and the part of the
// year's depreciation they make up. Yen as double; percentages whole.
#include <algorithm>

#include "calc/CSisanCalc.h"
#include "calc/SisanRules.h"
#include "data/CWQKanyosaki.h"
#include "model/SISAN.h"

namespace wq {

namespace {

// One-time write-offs and equal amortisation qualify only when put in service from this
// day, when the rules began to allow additional depreciation for them.
constexpr int32_t kTokubetuIkkatu = 20210616;

bool IsHeld(int32_t kubun) { return kubun == 0 || kubun == 10000 || kubun == 20000; }

bool InGroups(int32_t kubun) {
    return IsHeld(kubun) || sisan::IsDisposedMethod1(kubun) || sisan::IsLeavingMethod2(kubun);
}

// The amount with the ordinary amount beside it never takes the book value below b.
double CapBy(double amount, double ordinary, double b) {
    const double room = std::max(0.0, b);
    if (amount + ordinary > room) return std::max(0.0, room - ordinary);
    return amount;
}

void ClearTokubetu(SISAN* s) {
    s->TokubetuJissiKubun = 0;
    s->TokubetuKubun = 0;
    s->TokubetuTekiyouJyou.clear();
    s->TokubetuTekiyouKou.clear();
    s->TokubetuWariai = 0;
    s->TokubetuInputKubun = 0;
    s->TokubetuShoukyakugaku = 0;
    s->TokubetuInput = 0;
    s->TokubetuKeiriKubun = 0;
    s->TokubetuShoukyakugakuZeimu = 0;
}

void ClearZouka(SISAN* s) {
    s->ZoukaJissiKubun = 0;
    s->ZoukaWriai = 0;
    s->ZoukaInputKubun = 0;
    s->ZoukaShoukyakugaku = 0;
    s->ZoukaInput = 0;
    s->ZoukaShoukyakugakuZeimu = 0;
}

// An immediate write-off is booked as special depreciation of the entered amount.
void SetSokuji(SISAN* s) {
    s->TokubetuTekiyouJyou.clear();
    s->TokubetuTekiyouKou.clear();
    s->TokubetuJissiKubun = 1;
    s->TokubetuKubun = 1;
    s->TokubetuInputKubun = 1;
    s->TokubetuKeiriKubun = 1;
    s->TokubetuWariai = 0;
}

// Whether a calculation case qualifies; false when the block has been cleared.
bool TokubetuCase(SISAN* s, int32_t c, bool sokujiQualifies) {
    switch (c) {
        case sisan::kCaseTeiritu: case sisan::kCaseTeigaku: case sisan::kCaseLease: case sisan::kCaseMukeiTeigaku:
            return true;
        case sisan::kCaseKintou: case sisan::kCaseIchiji: {
            const int32_t service = s->KyouyouNengappi.ymd;
            if (service >= kTokubetuIkkatu && service != CSisanCalc::kNotYetYMD) return true;
            break;
        }
        case sisan::kCaseSokuji:
            if (sokujiQualifies) {
                SetSokuji(s);
                return true;
            }
            break;
        default:
            break;
    }
    ClearTokubetu(s);
    return false;
}

}  // namespace

double CSisanCalc::TokubetuBoka(SISAN* s) {
    if (GetDataKubunKyouyou(s) == 17) {
        return s->KisyuchoubokakakuInputKubun == 1 ? s->KisyuchoubokakakuTouki : s->KaiteiSyutokugaku;
    }
    return s->Kisyuchoubokakaku;
}

// ----- Special depreciation -----

bool CSisanCalc::IsTokubetuKanendo(SISAN* s) {
    WQ_TRY {
        return s->TokubetuJissiKubun == 1 && s->TokubetuKubun == 1 && DataCase(s) != sisan::kCaseSokuji &&
               GetDataKubunKyouyou(s) == 16;
    }
    WQ_CATCH("IsTokubetuKanendo()");
}

// The amount on top of the ordinary one: what was entered (a negative entry, which the
// record check refuses, counts as none) or the computed one, capped so that both together
// leave the floor standing; an entered amount has no claim on the memorandum value.
double CSisanCalc::TokubetuCapped(SISAN* s, double computed, double ordinary, double room) {
    if (s->TokubetuInputKubun == 1) return CapBy(std::max(0.0, s->TokubetuInput), ordinary, room);
    s->TokubetuInput = 0;
    return CapBy(computed, ordinary, room);
}

bool CSisanCalc::TokubetuApplies(SISAN* s, double SISAN::*amount) {
    if (s->TokubetuJissiKubun == 0) {
        ClearTokubetu(s);
        return false;
    }
    if (s->TokubetuKubun == 2) return false;
    // An unknown kind is refused by the record check, which names the asset; it is not
    // calculated.
    if (s->TokubetuKubun != 1) {
        s->*amount = 0;
        return false;
    }
    if (!TokubetuCase(s, DataCase(s), true)) return false;
    // First-year special depreciation belongs to the year the asset is put in service;
    // a flag left set in a later year takes nothing (the load names such assets).
    if (GetDataKubunKyouyou(s) == 16) {
        s->*amount = 0;
        return false;
    }

    const int32_t kubun = DataKubun(s, 0);
    if (sisan::IsDisposedMethod1(kubun)) {
        s->*amount = 0;
        return false;
    }
    if (!InGroups(kubun) || kubun == 20020 || kubun == 22000 || kubun == 22100) {
        ClearTokubetu(s);
        return false;
    }
    return true;
}

void CSisanCalc::CalcTokubetuShoukyakugaku(SISAN* s) {
    WQ_TRY {
        if (!TokubetuApplies(s, &SISAN::TokubetuShoukyakugaku)) return;
        const int32_t kubun = DataKubun(s, 0);
        if (IsHeld(kubun)) {
            if (kubun == 0) s->TokubetuShoukyakugaku = 0;
            // Booked at the settlement, or every month when the business says so and the
            // asset was in use at all.
            const bool monthly = Kanyosaki().TokubetuShoukyakuKeijyouMonth != 0 && IsAllYuukyuu(s) == 0;
            if (m_KeisanSiteibi != SettlementDate() && !monthly) {
                s->TokubetuShoukyakugaku = 0;
                return;
            }
        }
        const double amount = RoundSyoukyaku(s->TokubetuWariai * s->KaiteiSyutokugaku / 100);
        s->TokubetuShoukyakugaku = TokubetuCapped(s, amount, s->FutuuShoukyakuhi,
                                                  TokubetuBoka(s) - _CalcSaiteiBoka(s) - s->HyoukasonTouki);
    }
    WQ_CATCH("CalcTokubetuShoukyakugaku()");
}

void CSisanCalc::CalcTokubetuShoukyakugakuZeimu(SISAN* s) {
    WQ_TRY {
        if (!TokubetuApplies(s, &SISAN::TokubetuShoukyakugakuZeimu)) return;
        const int32_t kubun = DataKubun(s, 0);
        // The tax side books special depreciation at the settlement only.
        if (IsHeld(kubun) && m_KeisanSiteibi != SettlementDate()) {
            s->TokubetuShoukyakugakuZeimu = 0;
            return;
        }
        const double amount = RoundSyoukyaku(s->TokubetuWariai * s->KaiteiSyutokugaku / 100);
        s->TokubetuShoukyakugakuZeimu =
            TokubetuCapped(s, amount, s->FutuuShoukyakuhiZeimu, TokubetuBoka(s) - _CalcSaiteiBoka(s));
    }
    WQ_CATCH("CalcTokubetuShoukyakugakuZeimu()");
}

// ----- Extra depreciation -----

void CSisanCalc::CalcWarimasiShoukyakugaku(SISAN* s) {
    WQ_TRY {
        if (s->TokubetuJissiKubun == 0) {
            ClearTokubetu(s);
            return;
        }
        // Kind 1 is special depreciation's; an unknown kind was left at 0 there.
        if (s->TokubetuKubun != 2) return;
        if (!TokubetuCase(s, DataCase(s), false)) return;

        const int32_t kubun = DataKubun(s, 0);
        if (sisan::IsDisposedMethod1(kubun)) {
            s->TokubetuShoukyakugaku = 0;
            s->TokubetuShoukyakugakuZeimu = 0;
            return;
        }
        if (!InGroups(kubun) || kubun == 20020 || kubun == 22000 || kubun == 22100) {
            ClearTokubetu(s);
            return;
        }
        if (kubun == 0) {
            s->TokubetuShoukyakugaku = 0;
            s->TokubetuShoukyakugakuZeimu = 0;
        }
        if (IsHeld(kubun) && s->TokubetuInputKubun == 1 && m_KeisanSiteibi != SettlementDate()) {
            s->TokubetuShoukyakugaku = 0;
            s->TokubetuShoukyakugakuZeimu = 0;
            return;
        }
        const double amount = RoundSyoukyaku(s->TokubetuWariai * s->FutuuShoukyakuhi / 100);
        s->TokubetuShoukyakugaku = TokubetuCapped(s, amount, s->FutuuShoukyakuhi,
                                                  TokubetuBoka(s) - _CalcSaiteiBoka(s) - s->HyoukasonTouki);
        s->TokubetuShoukyakugakuZeimu = s->TokubetuShoukyakugaku;
    }
    WQ_CATCH("CalcWarimasiShoukyakugaku()");
}

// ----- What the year's depreciation books beyond the ordinary -----

// Special or extra depreciation counts only when it is booked as depreciation (a reserve
// is none), and a shortfall carried in is depreciated this year; both only as far as the
// year's depreciation, which the floor caps, let them in.
void CSisanCalc::CalcTokubetuKeijyou(SISAN* s) {
    WQ_TRY {
        const double special = s->TokubetuKeiriKubun == 1 ? s->TokubetuShoukyakugaku : 0;
        const double carried = std::max(0.0, -s->KisyuShoukyakuKafusoku);
        s->TokubetuShoukyakugakuKeijyou =
            std::clamp(s->ToukiShoukyakugaku - s->FutuuShoukyakuhi, 0.0, special + carried);
    }
    WQ_CATCH("CalcTokubetuKeijyou()");
}

// ----- Increase depreciation -----

bool CSisanCalc::ZoukaApplies(SISAN* s, double SISAN::*amount) {
    const int32_t c = DataCase(s);
    const int32_t kubun = DataKubun(s, 0);
    if (s->ZoukaJissiKubun == 0 || (c != sisan::kCaseTeiritu && c != sisan::kCaseTeigaku && c != sisan::kCaseLease &&
            c != sisan::kCaseMukeiTeigaku) || !InGroups(kubun)) {
        ClearZouka(s);
        return false;
    }
    if (sisan::IsDisposedMethod1(kubun)) {
        s->*amount = 0;
        return false;
    }
    if (kubun == 0) s->*amount = 0;
    if (IsKintouShoukyaku5Nen(s) == 1 ||
        (IsHeld(kubun) && s->ZoukaInputKubun == 1 && m_KeisanSiteibi != SettlementDate())) {
        s->*amount = 0;
        return false;
    }
    return true;
}

// Entered or computed, the increase goes on top of the computed depreciation only as far
// as the room above the floor (the old 5% amount, or the memorandum value of the 2007
// rules: 所得税法施行令134条, 法人税法施行令61条) lets it; a negative entry, which the
// record check refuses, counts as none.
double CSisanCalc::CapZouka(double increase, double ordinary, double room) {
    return CapBy(std::max(0.0, increase), ordinary, room);
}

void CSisanCalc::SetZouka(SISAN* s, double SISAN::*amount, double ordinary, double room) {
    if (s->ZoukaInputKubun == 1) {
        s->*amount = CapZouka(s->ZoukaInput, ordinary, room);
        return;
    }
    const double value = RoundSyoukyaku(s->ZoukaWriai * ordinary / 100);
    s->ZoukaInput = 0;
    s->*amount = CapZouka(value, ordinary, room);
}

void CSisanCalc::CalcZouka(SISAN* s) {
    WQ_TRY {
        if (!ZoukaApplies(s, &SISAN::ZoukaShoukyakugaku)) return;
        const double boka = TokubetuBoka(s) - _CalcSaiteiBoka(s);
        // The opening value carries the tax adjustment into the period when the business
        // works that way; otherwise the valuation loss of the year comes off it.
        const bool adjusted = !IsFreshTokubetu(s) && KeisanSyoriHouhou() == 1;
        const double room = adjusted ? boka + ZoukaAdjust(s) : boka - s->HyoukasonTouki;
        SetZouka(s, &SISAN::ZoukaShoukyakugaku, s->SansyutuShoukyakugaku, room);
    }
    WQ_CATCH("CalcZouka()");
}

void CSisanCalc::CalcZoukaZeimu(SISAN* s) {
    WQ_TRY {
        if (!ZoukaApplies(s, &SISAN::ZoukaShoukyakugakuZeimu)) return;
        // The tax side always carries the opening value with its tax adjustment.
        const double boka = TokubetuBoka(s) - _CalcSaiteiBoka(s);
        const double room = IsFreshTokubetu(s) ? boka : boka + ZoukaAdjust(s);
        SetZouka(s, &SISAN::ZoukaShoukyakugakuZeimu, s->SansyutuShoukyakugakuZeimu, room);
    }
    WQ_CATCH("CalcZoukaZeimu()");
}

// Put in service this period without an entered opening value: the cost is its value.
bool CSisanCalc::IsFreshTokubetu(SISAN* s) {
    return GetDataKubunKyouyou(s) == 17 && s->KisyuchoubokakakuInputKubun != 1;
}

double CSisanCalc::ZoukaAdjust(const SISAN* s) {
    return std::max(0.0, s->KisyuShoukyakuKafusoku) - s->AssyukuKisyuhikiatekiZandaka;
}

}  // namespace wq
