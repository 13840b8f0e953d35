// Questions the fixed-asset calculator's steps ask of one record: impairments that apply,
// the five-year equal write-off of old-system assets, the month cases of the monthly
// blocks and the depreciation they spread. Amounts are yen; dates YYYYMMDD numbers.
#include <cstdlib>

#include "calc/CSisanCalc.h"
#include "calc/SisanRules.h"
#include "calc/YenRounding.h"
#include "core/CommonNumber.h"
#include "data/CWQKanyosaki.h"
#include "platform/TarnNumber/CTarnNumber.h"
#include "model/SISAN.h"

namespace wq {

namespace {

const char kBadAssyuku[] = "圧縮記帳の区分が不正です。";

// Both ends count as inside. Dates are YYYYMMDD integers, so comparing the numbers compares the
// calendar days.
bool InRange(int32_t ymd, int32_t from, int32_t to) { return from <= ymd && ymd <= to; }

// An asset without a type record counts as not living, so the five-year tests below then leave its
// residual value unused.
bool IsSeibutu(const SISAN* s) { return s->SisanSyuruiRecord != nullptr && s->SisanSyuruiRecord->SeibutuKubun == 1; }

}  // namespace

// ----- Impairments -----

int32_t CSisanCalc::IsToukiGenson(SISAN* s) {
    // The upper limit for the impairment date is the calculation date, not the period end: one of
    // 1 October 2023 counts at 31 March 2024 but not at 30 September 2023. The closing condition
    // needs just one of its three dates to qualify, so a period that starts before kGensonStart
    // can still pass through the establishment date or its own end.
    WQ_TRY {
        switch (DataCase(s)) {
            case sisan::kCaseTeiritu: case sisan::kCaseTeigaku: case sisan::kCaseLease: case sisan::kCaseHishoukyaku:
            case sisan::kCaseMukeiTeigaku: case sisan::kCaseSokuji: break;
            default: return 0;
        }
        // Impairment accounting is a corporation's.
        if (s->GensonToukiFlag != 1 || Kanyosaki().HojinKojinKubun != 1) return 0;
        if (CheckYMDGensonTouki(s) != 0) return 0;
        if (!InRange(s->GensonTNengappi.ymd, PeriodStart(), m_KeisanSiteibi)) return 0;
        const int32_t kubun = DataKubun(s, 0);
        if (kubun == 0 || kubun == 20020 || kubun == 22000 || kubun == 22100) return 0;
        return PeriodStart() >= sisan::kGensonStart || m_NendoData.SeturituYMD.ymd >= sisan::kGensonStart ||
                       PeriodEnd() >= sisan::kGensonEnd
                   ? 1
                   : 0;
    }
    WQ_CATCH("IsToukiGenson()");
}

// Counterpart of IsToukiGenson for an impairment brought in from before: the date must be no later
// than the first day of the period, and the calculation date plays no part. The remaining gates
// are the same, so a change to the cases, the excluded data codes or the starting dates belongs in
// both methods.
int32_t CSisanCalc::IsKanendoGenson(SISAN* s) {
    WQ_TRY {
        switch (DataCase(s)) {
            case sisan::kCaseTeiritu: case sisan::kCaseTeigaku: case sisan::kCaseLease: case sisan::kCaseHishoukyaku:
            case sisan::kCaseMukeiTeigaku: case sisan::kCaseSokuji: break;
            default: return 0;
        }
        if (s->GensonKanendoFlag != 1 || Kanyosaki().HojinKojinKubun != 1) return 0;
        if (CheckYMDGensonKanendo(s) != 0) return 0;
        if (s->GensonKNengappi.ymd > PeriodStart()) return 0;
        const int32_t kubun = DataKubun(s, 0);
        if (kubun == 0 || kubun == 20020 || kubun == 22000 || kubun == 22100) return 0;
        return PeriodStart() >= sisan::kGensonStart || m_NendoData.SeturituYMD.ymd >= sisan::kGensonStart ||
                       PeriodEnd() >= sisan::kGensonEnd
                   ? 1
                   : 0;
    }
    WQ_CATCH("IsKanendoGenson()");
}

// ----- Five-year equal write-off of old-system assets -----

namespace {

// A tangible asset of the old system, depreciated by declining balance or straight line,
// in a period under the rules from 1 April 2007 (its interim date too, in an interim
// settlement).
bool GonenCandidate(const SISAN* s, const NENDODATA& nendo, int32_t kessan, bool withStart) {
    // Methods other than declining balance and straight line leave at once, before the type record
    // is read; a missing type record also disqualifies the asset.
    if (s->ShoukyakuHouhou != sisan::kHouhouTeiritu && s->ShoukyakuHouhou != sisan::kHouhouTeigaku) return false;
    if (s->SisanSyuruiRecord == nullptr || s->SisanSyuruiRecord->BunriuKubun != 1) return false;
    if (s->SyutokuNengappi.ymd >= sisan::kRules2007) return false;
    if (nendo.ToukiToYMD.ymd < sisan::kRules2007) return false;
    // Settlement kind 2 also needs the interim date to fall under the 2007 rules, kind 1 needs
    // nothing more, and any other kind gives false.
    if (kessan == 2) {
        if (nendo.CyuukannYMD.ymd < sisan::kRules2007) return false;
    } else if (kessan != 1) {
        return false;
    }
    // With withStart, a period that began before April 2007 is refused even if it ends later, such
    // as January to December 2007, unless the establishment date is itself on or after 1 April
    // 2007.
    if (withStart && nendo.ToukiFromYMD.ymd < sisan::kRules2007 && nendo.SeturituYMD.ymd < sisan::kRules2007) {
        return false;
    }
    return true;
}

}  // namespace

// 所得税法施行令134条2項 (法人税法施行令61条2項): an old-system asset at its 5% amount writes
// off the rest down to 1 yen evenly over the next five years (60 months).
int32_t CSisanCalc::IsKintouShoukyaku5Nen(SISAN* s) {
    // Compares the opening value with the floor, and equality qualifies: with a floor of 50,000 an
    // opening value of 50,000 gives 1 and 50,001 gives 0. A carried-in KisyuShoukyakuKafusoku of
    // -1 brings 50,001 back to 50,000 and so to 1.
    WQ_TRY {
        if (!GonenCandidate(s, m_NendoData, m_KessanKubun, true)) return 0;
        double kisyu = 0;
        if (GetDataKubunKyouyou(s) == 17) {
            // Under data code 17 an entered opening value gets the reserve and excess adjustments,
            // while KaiteiSyutokugaku is used as it stands.
            kisyu = s->KisyuchoubokakakuInputKubun == 1
                        ? s->KisyuchoubokakakuTouki - s->AssyukuKisyuhikiatekiZandaka + s->KisyuShoukyakuKafusoku
                        : s->KaiteiSyutokugaku;
        } else {
            kisyu = s->Kisyuchoubokakaku - s->AssyukuKisyuhikiatekiZandaka + s->KisyuShoukyakuKafusoku;
        }
        const double gopercent = IsSeibutu(s) ? s->ZanzonKingaku : s->Sashihikikagaku5Per;
        return gopercent >= kisyu ? 1 : 0;
    }
    WQ_CATCH("IsKintouShoukyaku5Nen()");
}

// The compressed-entry kind is checked before the asset itself, so an invalid kind throws even for
// an asset that could never qualify. Kinds 0 and 1 give 0. The opening value is compared without
// the reserve and excess adjustments of IsKintouShoukyaku5Nen.
int32_t CSisanCalc::IsKintouShoukyaku5NenAsyuku(SISAN* s) {
    WQ_TRY {
        const int32_t kind = s->AssyukuKeiriKubun;
        if (kind == 0 || kind == 1) return 0;
        if (kind != 2 && kind != 3) throw CreateDataException(kBadAssyuku);
        if (!GonenCandidate(s, m_NendoData, m_KessanKubun, true)) return 0;
        double kisyu = s->Kisyuchoubokakaku;
        if (GetDataKubunKyouyou(s) == 17) {
            kisyu = s->KisyuchoubokakakuInputKubun == 1 ? s->KisyuchoubokakakuTouki : s->AssyukumaeSyutokukakaku;
        }
        const double gopercent = IsSeibutu(s) ? s->ZanzonKingaku_Asyuku : s->Sashihikikagaku5Per_Asyuku;
        return gopercent >= kisyu ? 1 : 0;
    }
    WQ_CATCH("IsKintouShoukyaku5NenAsyuku()");
}

// Takes the opening book value in every case, with no branch for data code 17 and no adjustments.
int32_t CSisanCalc::IsKintouShoukyaku5NenGenson(SISAN* s) {
    WQ_TRY {
        if (!GonenCandidate(s, m_NendoData, m_KessanKubun, true)) return 0;
        const double gopercent = IsSeibutu(s) ? s->ZanzonKingaku : _fnSelectKingaku(s, 22);
        return gopercent >= s->Kisyuchoubokakaku ? 1 : 0;
    }
    WQ_CATCH("IsKintouShoukyaku5NenGenson()");
}

// Passes false for withStart, so a period that merely ends under the 2007 rules is enough here. An
// obligation recognised in the period is measured by its capitalised cost: a floor of 5,000
// against 100,000 gives 0, while against a carried book value of 5,000 it gives 1.
int32_t CSisanCalc::IsJyosaiKintouShoukyaku5Nen(SISAN* s) {
    WQ_TRY {
        if (!GonenCandidate(s, m_NendoData, m_KessanKubun, false)) return 0;
        const double kisyu =
            GetDataKubunKeijyou(s) == 2 ? s->JyokyosaimuSyutokukakakuKiso : s->JyokyosaimuKisyuchoubokakaku;
        const double gopercent = IsSeibutu(s) ? s->JyokyosaimuZanzonKingaku : s->JyokyosaimuSashihikikagaku5Per;
        return gopercent >= kisyu ? 1 : 0;
    }
    WQ_CATCH("IsJyosaiKintouShoukyaku5Nen()");
}

// ----- Month cases of the monthly blocks -----

int32_t CSisanCalc::_GetGetujiKubun(SISAN* s, int32_t a, int32_t b, int32_t c, int32_t d, int32_t flag) {
    // Gives -1 when there is no case, otherwise an odd case from 1 to 9, raised by one when d is
    // not 1. Case 9 means that no disposal method applied. _GetGetujiTukisuu relies on these
    // numbers to choose the end of its count.
    WQ_TRY {
        const int32_t start = flag == 1 ? s->JyokyosaimuKeijyouNengappi.ymd : s->KyouyouNengappi.ymd;
        if (start > c || s->ZenkiJyokyakuKubun > 1) return -1;
        if (s->YuushiUmn == 1 && s->YuushiJyokyaku.ymd < b) return -1;
        int32_t kubun = 9;
        auto byMethod = [&](int32_t method, int32_t date) {
            // The date must lie after a for case 1 or 5; a date equal to a already gives 3 or 7.
            // With a at 1 April 2023 and a sale on 31 October, method 1 gives 1 and method 2 gives
            // 5.
            if (method == 1) return a < date ? 1 : 3;
            if (method == 2) return a < date ? 5 : 7;
            return 0;
        };
        if (s->JyokyakuKubun == 1 && s->ZenkiJyokyakuKubun != 1) {
            // An unknown method returns 0 and leaves the case at 9, so the YuushiUmn test below
            // still gets its turn.
            if (const int32_t k = byMethod(s->JyokyakuKeisanhouhou, s->JyokyakuNengappi.ymd); k != 0) kubun = k;
        }
        if (kubun == 9 && s->YuushiUmn == 1) {
            if (const int32_t k = byMethod(s->YuushiKeisanhouhou, s->YuushiJyokyaku.ymd); k != 0) kubun = k;
        }
        return d != 1 ? kubun + 1 : kubun;
    }
    WQ_CATCH("_GetGetujiKubun()");
}

// Expects the case from _GetGetujiKubun for the same flag and passes its -1 through. The count
// starts at the service or recognition date if that lies within a to b, otherwise at a.
int32_t CSisanCalc::_GetGetujiTukisuu(int32_t kubun, SISAN* s, int32_t a, int32_t b, int32_t c, int32_t flag) {
    WQ_TRY {
        if (kubun == -1) return -1;
        const int32_t service = flag == 1 ? s->JyokyosaimuKeijyouNengappi.ymd : s->KyouyouNengappi.ymd;
        const int32_t from = InRange(service, a, b) ? service : a;
        int32_t to = 0;
        switch (kubun) {
            case 1: case 3: case 9:
                to = b;
                break;
            case 2: case 4: case 10:
                to = c;
                break;
            // Method 2 cases stop at the disposal: from 1 April to 31 October 2023 is 7 months,
            // where case 9 would count 12 to the end of March.
            case 5: case 6: case 7: case 8:
                to = s->JyokyakuKubun == 1 ? s->JyokyakuNengappi.ymd : s->YuushiJyokyaku.ymd;
                break;
            default:
                to = 0;
        }
        return CalcKikanTukisuu(from, to, 99);
    }
    WQ_CATCH("_GetGetujiTukisuu()");
}

// first and last are zero-based and inclusive, while the idle flags are numbered from 1: the range
// 2 to 3 reads months 3 and 4. With two idle months in the year, 0 to 11 gives 10.
int32_t CSisanCalc::_GetHaifuTukisuu(SISAN* s, int32_t first, int32_t last, int32_t dflt) {
    WQ_TRY {
        if (s->ShoukyakuTukisuuInputKubun == 1 || s->YuukyuuToukiShoukyakuGakuKeijyou != 0) return dflt;
        if (s->ShoukyakuHouhou == sisan::kHouhouIchiji || s->ShoukyakuHouhou == sisan::kHouhouNinni) {
            int32_t months = 0;
            for (int32_t i = first; i <= last; ++i) {
                // A month index from outside the year counts no month.
                const int32_t* flag = SisanYuukyuuKadou(*s, i + 1);
                if (flag != nullptr && *flag == 0) ++months;
            }
            return months;
        }
        return s->ShoukyakuTukisuu;
    }
    WQ_CATCH("_GetHaifuTukisuu()");
}

// A single month with flag 0 makes the answer 0. The pointer is used untested because the loop
// stays within months 1 to 12.
int32_t CSisanCalc::IsAllYuukyuu(SISAN* s) {
    if (s->YuukyuuToukiShoukyakuGakuKeijyou != 0) return 0;
    for (int32_t month = 1; month <= 12; ++month) {
        if (*SisanYuukyuuKadou(*s, month) == 0) return 0;
    }
    return 1;
}

// A corporation's amount changes only when applyRate is 1 and the rate is not 100; an individual's
// takes the business share whatever applyRate says. Amounts that need no scaling come back
// unrounded.
double CSisanCalc::CalcWariaiShoukyakugaku(SISAN* s, double amount, int32_t applyRate, short flags) {
    WQ_TRY {
        if (Kanyosaki().HojinKojinKubun == 1) {
            if (applyRate == 1 && s->ShoukyakuJishiritu != 100) {
                return RoundYen(s->ShoukyakuJishiritu * amount / 100, flags);
            }
            // Equal parts of the fraction mean full business use and skip the division below, so 0
            // over 0 never reaches it.
            return amount;
        }
        if (CTarnNumber(s->JigyouSenyouWariaiBunsi) != CTarnNumber(s->JigyouSenyouWariaiBunbo)) {
            const CTarnNumber share = CalcWariai(amount, s->JigyouSenyouWariaiBunsi, s->JigyouSenyouWariaiBunbo);
            return RoundYen(share, flags);
        }
        return amount;
    }
    WQ_CATCH("CalcWariaiShoukyakugaku()");
}

// The special part is deducted after its own scaling, always rounded down. For a corporation at a
// rate of 100, 130,000 less 30,000 leaves 100,000; at 80 the deduction is 24,000 and 106,000
// remains.
double CSisanCalc::GetToukiShoukyakugaku(SISAN* s) {
    WQ_TRY {
        const short flags = static_cast<short>(SyoukyakuBcdMode());
        double amount = CalcWariaiShoukyakugaku(s, s->ToukiShoukyakugaku, 0, flags);
        // Special depreciation booked apart and not spread over the months is not part of
        // what the months share.
        const bool apart = s->TokubetuKeiriKubun == 1 &&
                           (Kanyosaki().TokubetuShoukyakuKeijyouMonth == 0 || IsAllYuukyuu(s) == 1);
        if (apart && s->ToukiShoukyakugaku >= s->TokubetuShoukyakugaku) {
            amount -= CalcWariaiShoukyakugaku(s, s->TokubetuShoukyakugaku, 1, BCDMODE_FLOOR);
        }
        return amount;
    }
    WQ_CATCH("GetToukiShoukyakugaku()");
}

}  // namespace wq
