// The fixed-asset calculator's choice between a record's ordinary amounts and those of its
// compressed entry (reserve kinds 2 and 3 carry a second set, ending _Asyuku), and the
// floor book value that depreciation of the period may not go below. Amounts are yen.
#include "calc/CSisanCalc.h"
#include "calc/SisanRules.h"
#include "model/SISAN.h"

namespace wq {

namespace {

// Picks one value from a record by a numeric item code and works out the lowest book value the
// period may reach. Each selector rejects an AssyukuKeiriKubun above 3 before looking at the code.
// The floor methods first classify the record with DataCase, then compare the acquisition date and
// the period with kRules2007. Control runs both ways: item 20 of _fnSelectKingaku calls two of the
// floors, while _CalcSaiteiBokaGenson draws its amounts through that selector. No record field is
// assigned here, so the stored amounts must be computed beforehand.
const char kBadAssyuku[] = "圧縮記帳の区分が不正です。";

// A record without a SisanSyuruiRecord counts as false, which makes its old-system floor the 5%
// amount.
bool IsSeibutu(const SISAN* s) { return s->SisanSyuruiRecord != nullptr && s->SisanSyuruiRecord->SeibutuKubun == 1; }

}  // namespace

// An item code not listed gives 0, which a caller cannot tell from a stored 0.
int32_t CSisanCalc::_fnSelectKubun(SISAN* s, int32_t item) {
    WQ_TRY {
        const int32_t kind = s->AssyukuKeiriKubun;
        if (kind > 3) throw CreateDataException(kBadAssyuku);
        const bool reserve = kind == 2 || kind == 3;
        switch (item) {
            // Worked out on each call, whereas the other items read stored fields.
            case 21: return reserve ? IsKintouShoukyaku5NenAsyuku(s) : IsKintouShoukyaku5Nen(s);
            case 28: return reserve ? s->HoshougakuUnderKubun_Asyuku : s->HoshougakuUnderKubun;
            // The entered flags are shared by both sides.
            case 33: return s->ZanzonInputKubun;
            case 36: return s->ShoukyakukanouInputKubun;
            case 38: return s->TeirituKintougakuKubun;
            default: return 0;
        }
    }
    WQ_CATCH("_fnSelectKubun()");
}

// The codes are split among the three selectors: 22 is an amount here but gives 0 in
// _fnSelectKubun. With kind 2, item 22 returns Sashihikikagaku5Per_Asyuku.
double CSisanCalc::_fnSelectKingaku(SISAN* s, int32_t item) {
    WQ_TRY {
        const int32_t kind = s->AssyukuKeiriKubun;
        if (kind > 3) throw CreateDataException(kBadAssyuku);
        const bool reserve = kind == 2 || kind == 3;
        switch (item) {
            // Computed afresh from the record and the current period, so it changes when the
            // period does.
            case 20: return reserve ? _CalcSaiteiBokaAsyuku(s) : _CalcSaiteiBoka(s);
            case 22: return reserve ? s->Sashihikikagaku5Per_Asyuku : s->Sashihikikagaku5Per;
            // The ordinary side is the accounting base, not KeisanKisogaku, which holds the tax
            // base.
            case 23: return reserve ? s->KeisanKisogaku_Asyuku : s->KeisanKisogakuKaikei;
            case 24: return reserve ? s->ChouseimaeShoukyakugaku_Asyuku : s->ChouseimaeShoukyakugaku;
            case 25: return reserve ? s->ShoukyakuHosyougaku_Asyuku : s->ShoukyakuHosyougaku;
            // Three codes share one stored amount.
            case 26: case 27: case 40:
                return reserve ? s->HouhouhenkouKisyuboka_Asyuku : s->HouhouhenkouKisyuboka;
            case 29: return reserve ? s->KaiteiSyutokuKagaku_Asyuku : s->KaiteiSyutokuKagaku;
            case 30: return reserve ? s->ZanzonKingaku_Asyuku : s->ZanzonKingaku;
            case 31: return reserve ? s->ShoukyakukanouKingaku_Asyuku : s->ShoukyakukanouKingaku;
            // The entered amounts are shared by both sides.
            case 34: return s->ZanzonInputKingaku;
            case 37: return s->ShoukyakukanouInputKingaku;
            case 39: return s->TeirituKintougakuInput;
            default: return 0;
        }
    }
    WQ_CATCH("_fnSelectKingaku()");
}

// Rates have no compressed counterpart, so the kind is only validated and never changes the
// result.
int32_t CSisanCalc::_fnSelectRitu(SISAN* s, int32_t item) {
    WQ_TRY {
        if (s->AssyukuKeiriKubun > 3) throw CreateDataException(kBadAssyuku);
        switch (item) {
            case 32: return s->ZanzonInputRitu;
            case 35: return s->ShoukyakukanouInputRitu;
            default: return 0;
        }
    }
    WQ_CATCH("_fnSelectRitu()");
}

// For an asset acquired on 2007-03-31 with a 5% amount of 50,000 and a depreciable limit of
// 70,000, the year 2006 gives 70,000 and the calendar year 2007, which straddles the change, gives
// 50,000.
double CSisanCalc::_CalcSaiteiBoka(SISAN* s) {
    WQ_TRY {
        const int32_t c = DataCase(s);
        const int32_t syutoku = s->SyutokuNengappi.ymd;
        const double oldFloor = IsSeibutu(s) ? s->ZanzonKingaku : s->Sashihikikagaku5Per;
        switch (c) {
            case sisan::kCaseLease:
                if (syutoku < sisan::kRules2007) return s->ZanzonKingaku;
                // KeikaLeaseKubun 1 gives a lease acquired between the two dates the same
                // memorandum floor as one from kLease2027 on.
                if (syutoku >= sisan::kLease2027 || s->KeikaLeaseKubun == 1) return s->ZanzonBokaKingaku;
                return s->ZanzonKingaku;
            case sisan::kCaseTeiritu: case sisan::kCaseTeigaku: case sisan::kCaseMukeiTeigaku: case sisan::kCaseNinni:
            case sisan::kCaseNinniMukei:
                break;
            default:
                return 0;
        }
        // The new system depreciates down to the memorandum value.
        if (syutoku >= sisan::kRules2007) return s->ZanzonBokaKingaku;
        const int32_t end = m_KessanKubun == 2 ? m_NendoData.CyuukannYMD.ymd : PeriodEnd();
        if (PeriodStart() >= sisan::kRules2007) {
            // Reached only when the dates are out of order, such as an interim date earlier than
            // the period start.
            if (end < sisan::kRules2007) return 0;
            // The five-year write-off starts from the old floor and goes below it: from 50,000
            // with a memorandum value of 1 its base is 49,999, so the floor has to be 1.
            if (IsKintouShoukyaku5Nen(s) == 1) return s->ZanzonBokaKingaku;
            return oldFloor;
        }
        return end < sisan::kRules2007 ? s->ShoukyakukanouKingaku : oldFloor;
    }
    WQ_CATCH("_CalcSaiteiBoka()");
}

// The lease case is answered before the kind is looked at, so a lease has a floor here even with
// kind 0, while other assets get 0 for kinds 0 and 1.
double CSisanCalc::_CalcSaiteiBokaAsyuku(SISAN* s) {
    WQ_TRY {
        const int32_t c = DataCase(s);
        const int32_t syutoku = s->SyutokuNengappi.ymd;
        switch (c) {
            case sisan::kCaseLease:
                // KeikaLeaseKubun plays no part on this side, and earlier leases stop at the
                // depreciable limit rather than the residual value.
                return syutoku >= sisan::kLease2027 ? s->ZanzonBokaKingaku : s->ShoukyakukanouKingaku_Asyuku;
            case sisan::kCaseTeiritu: case sisan::kCaseTeigaku: case sisan::kCaseMukeiTeigaku: case sisan::kCaseNinni:
            case sisan::kCaseNinniMukei:
                break;
            default:
                return 0;
        }
        const int32_t kind = s->AssyukuKeiriKubun;
        if (kind == 0 || kind == 1) return 0;
        if (kind > 3) throw CreateDataException(kBadAssyuku);
        if (syutoku >= sisan::kRules2007) return s->ZanzonBokaKingaku;
        const double oldFloor = IsSeibutu(s) ? s->ZanzonKingaku_Asyuku : s->Sashihikikagaku5Per_Asyuku;
        const int32_t end = m_KessanKubun == 2 ? m_NendoData.CyuukannYMD.ymd : PeriodEnd();
        if (PeriodStart() >= sisan::kRules2007) {
            if (end < sisan::kRules2007) return 0;
            if (IsKintouShoukyaku5NenAsyuku(s) == 1) return s->ZanzonBokaKingaku;
            return oldFloor;
        }
        return end < sisan::kRules2007 ? s->ShoukyakukanouKingaku_Asyuku : oldFloor;
    }
    WQ_CATCH("_CalcSaiteiBokaAsyuku()");
}

// Follows the same date rules as the other floors but leaves the choice of side to
// _fnSelectKingaku, so a kind above 3 throws only on paths that read an amount through it.
double CSisanCalc::_CalcSaiteiBokaGenson(SISAN* s) {
    WQ_TRY {
        const int32_t c = DataCase(s);
        switch (c) {
            case sisan::kCaseLease:
                // Leases take the depreciable limit whatever their acquisition date.
                return _fnSelectKingaku(s, 31);
            case sisan::kCaseTeiritu: case sisan::kCaseTeigaku: case sisan::kCaseMukeiTeigaku: case sisan::kCaseNinni:
            case sisan::kCaseNinniMukei:
                break;
            default:
                return 0;
        }
        if (s->SyutokuNengappi.ymd >= sisan::kRules2007) return s->ZanzonBokaKingaku;
        const int32_t end = m_KessanKubun == 2 ? m_NendoData.CyuukannYMD.ymd : PeriodEnd();
        auto oldFloor = [&] { return _fnSelectKingaku(s, IsSeibutu(s) ? 30 : 22); };
        if (PeriodStart() >= sisan::kRules2007) {
            if (end < sisan::kRules2007) return 0;
            if (IsKintouShoukyaku5NenGenson(s) == 1) return s->ZanzonBokaKingaku;
            // Called only here and in the straddling year, so the selector does not run when an
            // earlier return applies.
            return oldFloor();
        }
        return end < sisan::kRules2007 ? _fnSelectKingaku(s, 31) : oldFloor();
    }
    WQ_CATCH("_CalcSaiteiBokaGenson()");
}

}  // namespace wq
