// The fixed-asset calculator's record checks: the date checks that also compute each date
// block's YYYYMMDD (18010101 for an empty acquisition date, 29991231 for an empty service
// date), the checks of the entered data (ErrorCheck) and of the recalculated amounts
// (TotalCheck). They return numeric codes, 0 for none; amounts are yen.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calc/CSisanCalc.h"
#include "calc/SisanRules.h"
#include "data/CWQKanyosaki.h"
#include "platform/TarnNumber/CTarnNumber.h"
#include "model/KEIHIANBUN.h"
#include "model/SISAN.h"

namespace wq {

namespace {

const char kBadDataCase[] = "データ分類の取得に失敗しました。";
const char kBadAssyuku[] = "圧縮記帳の区分が不正です。";
const char kNullSisan[] = "SISANDATA POINTER NULL";
const char kNullKeihiAnbun[] = "KEIHIANBUN POINTER NULL";

// A complete date, one without a day, or one without an era.
bool Usable(int32_t kind) { return kind == 0 || kind == 2 || kind == 3; }

// Both ends belong to the range, so an asset acquired on the first or last day of a period counts
// as acquired in it.
bool InRange(int32_t ymd, int32_t from, int32_t to) { return from <= ymd && ymd <= to; }

// 1 when the three shares make the whole, whether the apportionment stands in an asset's
// record or on its own.
int32_t KeihiAnbunIsWhole(const KEIHIANBUN& a) {
    // Each share in hundredths; the 0.001 keeps a value such as 0.29 (28.999...) at 29.
    // Kept in doubles: a text such as "1e99" must not overflow an integer.
    auto hundredths = [](const std::string& text) {
        // Decimals beyond the second are cut off, not rounded: "33.339" becomes 3333. Text that is
        // no number reads as 0.
        const double v = std::trunc(std::atof(text.c_str()) * 100 + 0.001);
        // A text such as "inf" would spoil the sums below, so it counts as 0.
        return std::isfinite(v) ? v : 0.0;
    };
    auto bunbo = [&](const std::string& text) {
        // A blank or zero denominator becomes 1, so that an unused share adds nothing and does not
        // wipe out the products below. With 100/100 and two blank shares, the last line compares
        // 10000 * 1 * 1 with 10000 * 1 * 1 and finds the whole.
        const double d = hundredths(text);
        return d == 0 ? 1.0 : d;
    };
    const double n1 = hundredths(a.HanbaikanrihiBunsi), d1 = bunbo(a.HanbaikanrihiBunbo);
    const double n2 = hundredths(a.SeizougenkaBunsi), d2 = bunbo(a.SeizougenkaBunbo);
    const double n3 = hundredths(a.EigyougaihiyouBunsi), d3 = bunbo(a.EigyougaihiyouBunbo);
    // With a common denominator the numerators can simply be added: 50, 30 and 20 over 100 give
    // 5000 + 3000 + 2000 = 10000. Three blank shares give 0 against 1 and so do not make a whole.
    if (d1 == d2 && d2 == d3) return n1 + n2 + n3 == d1 ? 1 : 0;
    // Cross-multiplying avoids division and its rounding. For 1/2, 1/4 and 1/4 the left side is
    // 16,000,000 + 8,000,000 + 8,000,000 and the right side 200 * 400 * 400 = 32,000,000.
    return n1 * d2 * d3 + n2 * d1 * d3 + n3 * d1 * d2 == d1 * d2 * d3 ? 1 : 0;
}

}  // namespace

// ----- Date checks -----

int32_t CSisanCalc::CheckYMDSyutoku(SISAN* s) {
    // Codes 1 to 3. Besides judging the date this fills its ymd, against which the other date
    // checks compare, so it has to run before them.
    WQ_TRY {
        YMDDATA& d = s->SyutokuNengappi;
        const int32_t kind = m_YMDCalc.GetYMDCheck(d);
        if (kind > 3) {
            // Clears the number so that a value from an earlier calculation does not survive next
            // to an invalid date.
            d.ymd = 0;
            return 1;
        }
        d.ymd = kind == 1 ? kEmptyYMD : m_YMDCalc.AjustYMD(d);
        const int32_t seturitu = m_NendoData.SeturituYMD.ymd;
        if (seturitu != 0) {
            // With a known founding date an empty acquisition date is taken to be that day. The
            // return skips the comparison with the class detail date below.
            if (kind == 1) {
                d.ymd = seturitu;
                return 0;
            }
            // An asset brought in with an opening book value may predate the business.
            if (d.ymd < seturitu && s->KisyuchoubokakakuInputKubun == 0) return 2;
        }
        if (s->SyutokuNengappiInputKubun == 1) {
            // The comparison reads the ymd of this second date, so SetSeireki() has to run on it
            // first.
            m_YMDCalc.SetSeireki(&s->SyuruibetuMeisaiSyutokuNengappi, 1);
            if (d.ymd < s->SyuruibetuMeisaiSyutokuNengappi.ymd) return 3;
        }
        return 0;
    }
    WQ_CATCH("CheckYMDSyutoku()");
}

// Codes 4 to 8. Only a disposal of the current period is checked: it must lie within the period,
// both ends included, and not before acquisition or service. The acquisition date is compared only
// if it falls in the period, because an earlier one is already covered by the check against the
// period start.
int32_t CSisanCalc::CheckYMDJyokyaku(SISAN* s) {
    WQ_TRY {
        YMDDATA& d = s->JyokyakuNengappi;
        if (s->JyokyakuKubun != 1 || s->ZenkiJyokyakuKubun == 1) {
            // No disposal, or one of an earlier period, leaves 0 here. CheckYMDKeijyou() reads
            // that 0 as "no date to compare with".
            d.ymd = 0;
            return 0;
        }
        if (!Usable(m_YMDCalc.GetYMDCheck(d))) return 4;
        d.ymd = m_YMDCalc.AjustYMD(d);
        const int32_t syutoku = s->SyutokuNengappi.ymd;
        if (d.ymd < PeriodStart()) return 5;
        if (d.ymd > PeriodEnd()) return 6;
        if (InRange(syutoku, PeriodStart(), PeriodEnd()) && d.ymd < syutoku) return 7;
        if (m_YMDCalc.GetYMDCheck(s->KyouyouNengappi) != 1 && d.ymd < s->KyouyouNengappi.ymd) return 8;
        return 0;
    }
    WQ_CATCH("CheckYMDJyokyaku()");
}

// Codes 9 to 12. Unlike a final disposal, a disposal in place may lie before the period, so there
// is no check against the period start. The acquisition date is the lower limit.
int32_t CSisanCalc::CheckYMDYuusiJyokyaku(SISAN* s) {
    WQ_TRY {
        YMDDATA& d = s->YuushiJyokyaku;
        if (s->YuushiUmn != 1) {
            d.ymd = 0;
            return 0;
        }
        if (!Usable(m_YMDCalc.GetYMDCheck(d))) return 9;
        d.ymd = m_YMDCalc.AjustYMD(d);
        if (d.ymd < s->SyutokuNengappi.ymd) return 10;
        if (d.ymd > PeriodEnd()) return 11;
        if (m_YMDCalc.GetYMDCheck(s->KyouyouNengappi) != 1 && d.ymd < s->KyouyouNengappi.ymd) return 12;
        return 0;
    }
    WQ_CATCH("CheckYMDYuusiJyokyaku()");
}

// Codes 13 to 18. Applies when the asset was disposed in place and its final disposal is flagged
// as well. This date must lie in the period and not before the disposal in place, whose ymd
// CheckYMDYuusiJyokyaku() has to compute first.
int32_t CSisanCalc::CheckYMDYuusiShobun(SISAN* s) {
    WQ_TRY {
        YMDDATA& d = s->YuushiShobun;
        if (s->YuushiUmn != 1 || s->YuushiShobunUmn != 1) {
            d.ymd = 0;
            return 0;
        }
        if (!Usable(m_YMDCalc.GetYMDCheck(d))) return 13;
        d.ymd = m_YMDCalc.AjustYMD(d);
        if (d.ymd < s->SyutokuNengappi.ymd) return 14;
        if (d.ymd > PeriodEnd()) return 15;
        if (d.ymd < s->YuushiJyokyaku.ymd) return 16;
        if (d.ymd < PeriodStart()) return 17;
        if (m_YMDCalc.GetYMDCheck(s->KyouyouNengappi) != 1 && d.ymd < s->KyouyouNengappi.ymd) return 18;
        return 0;
    }
    WQ_CATCH("CheckYMDYuusiShobun()");
}

// Codes 19 to 25, for an impairment in the current period. It may fall on the day of a disposal
// but not after it, so the ymd of both disposal blocks must already be set. An empty service date,
// held as 29991231, leads to 25: an asset not yet in service cannot be impaired.
int32_t CSisanCalc::CheckYMDGensonTouki(SISAN* s) {
    WQ_TRY {
        YMDDATA& d = s->GensonTNengappi;
        if (s->GensonToukiFlag != 1) {
            d.ymd = 0;
            return 0;
        }
        if (!Usable(m_YMDCalc.GetYMDCheck(d))) return 19;
        d.ymd = m_YMDCalc.AjustYMD(d);
        if (d.ymd < s->SyutokuNengappi.ymd) return 20;
        if (d.ymd > PeriodEnd()) return 21;
        if (s->JyokyakuKubun == 1 && d.ymd > s->JyokyakuNengappi.ymd) return 22;
        if (s->YuushiUmn == 1 && d.ymd > s->YuushiJyokyaku.ymd) return 23;
        if (d.ymd < PeriodStart()) return 24;
        if (d.ymd < s->KyouyouNengappi.ymd) return 25;
        return 0;
    }
    WQ_CATCH("CheckYMDGensonTouki()");
}

// Codes 26 to 32, for an impairment of an earlier year. The date must lie before the period start:
// for a period from 1 April 2023, 31 March 2023 passes and 1 April gives 31. An entered opening
// book value lifts the comparison with the service date.
int32_t CSisanCalc::CheckYMDGensonKanendo(SISAN* s) {
    WQ_TRY {
        YMDDATA& d = s->GensonKNengappi;
        if (s->GensonKanendoFlag != 1) {
            d.ymd = 0;
            return 0;
        }
        if (!Usable(m_YMDCalc.GetYMDCheck(d))) return 26;
        d.ymd = m_YMDCalc.AjustYMD(d);
        if (d.ymd < s->SyutokuNengappi.ymd) return 27;
        if (d.ymd > PeriodEnd()) return 28;
        if (s->JyokyakuKubun == 1 && d.ymd > s->JyokyakuNengappi.ymd) return 29;
        if (s->YuushiUmn == 1 && d.ymd > s->YuushiJyokyaku.ymd) return 30;
        if (d.ymd >= PeriodStart()) return 31;
        if (d.ymd < s->KyouyouNengappi.ymd && s->KisyuchoubokakakuInputKubun == 0) return 32;
        return 0;
    }
    WQ_CATCH("CheckYMDGensonKanendo()");
}

int32_t CSisanCalc::CheckYMDKyouyou(SISAN* s) {
    WQ_TRY {
        YMDDATA& d = s->KyouyouNengappi;
        const int32_t kind = m_YMDCalc.GetYMDCheck(d);
        if (kind > 3) {
            d.ymd = 0;
            return 33;
        }
        if (kind == 1) {
            // No error: the asset is owned but not used yet. The far future date puts it after
            // every real date in later comparisons.
            d.ymd = kNotYetYMD;
            return 0;
        }
        d.ymd = m_YMDCalc.AjustYMD(d);
        if (m_YMDCalc.GetYMDCheck(s->SyutokuNengappi) == 1) return 34;
        if (d.ymd < s->SyutokuNengappi.ymd) return 35;
        return 0;
    }
    WQ_CATCH("CheckYMDKyouyou()");
}

// Codes 36 to 38. When the flag is 0 the date block is left as it is, not cleared as in the other
// checks. The date may equal that of a disposal in the period but not follow it.
int32_t CSisanCalc::CheckYMDKeijyou(SISAN* s) {
    WQ_TRY {
        if (s->JyokyosaimuKeijyouFlag == 0) return 0;
        YMDDATA& d = s->JyokyosaimuKeijyouNengappi;
        if (!Usable(m_YMDCalc.GetYMDCheck(d))) {
            d.ymd = 0;
            return 36;
        }
        d.ymd = m_YMDCalc.AjustYMD(d);
        if (d.ymd < s->SyutokuNengappi.ymd) return 37;
        const int32_t jyokyaku = s->JyokyakuNengappi.ymd;
        if (s->JyokyakuKubun == 1 && s->ZenkiJyokyakuKubun != 1 && jyokyaku != 0 && jyokyaku < d.ymd) return 38;
        return 0;
    }
    WQ_CATCH("CheckYMDKeijyou()");
}

// The order is part of the logic. Acquisition comes first because the others compare with it, and
// both disposals come before the impairments that must not follow them. The first code found ends
// the run, so the later blocks keep the ymd they had.
int32_t CSisanCalc::CheckYMD(SISAN* s) {
    WQ_TRY {
        int32_t (CSisanCalc::*const checks[])(SISAN*) = {
            &CSisanCalc::CheckYMDSyutoku,      &CSisanCalc::CheckYMDJyokyaku,   &CSisanCalc::CheckYMDYuusiJyokyaku,
            &CSisanCalc::CheckYMDYuusiShobun,  &CSisanCalc::CheckYMDGensonTouki, &CSisanCalc::CheckYMDGensonKanendo,
            &CSisanCalc::CheckYMDKyouyou,      &CSisanCalc::CheckYMDKeijyou,
        };
        for (auto check : checks) {
            if (const int32_t r = (this->*check)(s); r != 0) return r;
        }
        return 0;
    }
    WQ_CATCH("CheckYMD()");
}

// ----- Checks of the entered data -----

int32_t CSisanCalc::ErrorCheck(SISAN* s) {
    // ErrorCheck110 stands first because it runs CheckYMD(), which computes the ymd values that
    // later checks such as ErrorCheck460 read. A record with several errors reports just the first
    // in this order.
    WQ_TRY {
        int32_t (CSisanCalc::*const checks[])(SISAN*) = {
            &CSisanCalc::ErrorCheck110,     &CSisanCalc::ErrorCheckTaiyouNennsuu, &CSisanCalc::ErrorCheck160,
            &CSisanCalc::ErrorCheckZanzon,  &CSisanCalc::ErrorCheckShoukyakukanou, &CSisanCalc::ErrorCheckRitu,
            &CSisanCalc::ErrorCheck210,     &CSisanCalc::ErrorCheckJishiritu,     &CSisanCalc::ErrorCheck390,
            &CSisanCalc::ErrorCheck460,     &CSisanCalc::ErrorCheckTokubetu,
        };
        for (auto check : checks) {
            if (const int32_t r = (this->*check)(s); r != 0) return r;
        }
        return 0;
    }
    WQ_CATCH("ErrorCheck()");
}

// Turns the codes 1 to 38 of CheckYMD() into the calculator's own error codes, several of them
// sharing one result. A maintainer who adds a date code must add a case here, or it ends up as 83
// with the impairment dates.
int32_t CSisanCalc::ErrorCheck110(SISAN* s) {
    WQ_TRY {
        // From 1998 the half-year convention no longer applies to assets acquired in the
        // period: such an asset must be calculated by months.
        if (GetDataKubunSyutoku(s) == 2 && s->CyutoKeisanKubun != 1) {
            const int32_t syutoku = s->SyutokuNengappi.ymd;
            // The kind of business picks the boundary and the code. A corporation's asset acquired
            // before its boundary passes without being held against the other one.
            if (Kanyosaki().HojinKojinKubun == 1) {
                if (syutoku >= sisan::kCyuutoHojin) return 810;
            } else if (syutoku >= sisan::kCyuutoKojin) {
                return 811;
            }
        }
        const bool shoukyaku = s->Shoukyakukubun == 1;
        switch (CheckYMD(s)) {
            case 0: break;
            case 1: return 2;
            case 2: return 804;
            case 3: return 867;
            case 4: return shoukyaku ? 807 : 857;
            // An asset that is not depreciated gets the same number plus 100, here and in the next
            // two cases: 18 becomes 118, 20 becomes 120 and 21 becomes 121.
            case 5: case 6: return shoukyaku ? 18 : 118;
            case 7: return shoukyaku ? 20 : 120;
            case 8: return shoukyaku ? 21 : 121;
            case 9: case 11: return 812;
            case 10: return 806;
            case 12: return 865;
            case 13: case 14: case 15: case 16: case 17: case 18: return 858;
            case 33: return 863;
            case 34: return 861;
            case 35: return 862;
            case 36: case 37: return 96;
            case 38: return 97;
            default: return 83;  // the impairment dates, 19 to 32
        }
        // A transitional lease exists only for leases that began in the old regime.
        const int32_t syutoku = s->SyutokuNengappi.ymd;
        if (s->KeikaLeaseKubun == 1 && (syutoku < sisan::kRules2007 || syutoku >= sisan::kLease2027)) return 100;
        return 0;
    }
    WQ_CATCH("ErrorCheck110()");
}

// DataCase() decides what the life must satisfy. Four cases need a value from 1 to 100, so 0 and
// 101 both give 3. Lease and kCaseKintou only refuse 0, with a code each, and cases that do not
// use the life pass.
int32_t CSisanCalc::ErrorCheckTaiyouNennsuu(SISAN* s) {
    WQ_TRY {
        const int32_t life = s->TaiyouNennsuu;
        const bool inTable = life >= 1 && life <= 100;
        switch (DataCase(s)) {
            case sisan::kCaseTeiritu: case sisan::kCaseTeigaku: case sisan::kCaseMukeiTeigaku: case sisan::kCaseSokuji:
                return inTable ? 0 : 3;
            case sisan::kCaseLease:
                return life == 0 ? 5 : 0;
            case sisan::kCaseKintou:
                return life == 0 ? 4 : 0;
            case sisan::kCaseNinni:
                // Arbitrary depreciation needs a life only for the fixed-asset-tax
                // declaration of a declared asset.
                return !inTable && s->TiikiRecord != nullptr && s->ShoukyakuSisanSyurui != 0 ? 3 : 0;
            case sisan::kCaseHishoukyaku: case sisan::kCaseIchiji: case sisan::kCaseNinniMukei:
                return 0;
            default:
                // Reached if DataCase() returns a value not listed above. Throwing makes a newly
                // added case show up here instead of passing unchecked.
                throw CreateException(kBadDataCase);
        }
    }
    WQ_CATCH("ErrorCheckTaiyouNennsuu()");
}

// For a depreciated asset the checks of CheckAssyuku() are condensed: 859 and 860 pass through, 29
// becomes 89 and the rest become 805. The residual book value is compared with the cost
// afterwards, also for assets that are not depreciated.
int32_t CSisanCalc::ErrorCheck160(SISAN* s) {
    WQ_TRY {
        if (s->Shoukyakukubun == 1) {
            // A base of 0 is an error only without a reduction entry. Either way the method ends
            // here, so neither CheckAssyuku() nor the comparison with ZanzonBoka runs.
            if (s->KaiteiSyutokugaku == 0) return s->AssyukuKeiriKubun == 0 ? 31 : 0;
            // Required by the signature. CheckAssyuku() fills it along with code 26, which is
            // reported here as a plain 805.
            std::string side;
            const int32_t r = CheckAssyuku(s, side);
            if (r == 859 || r == 860) return r;
            if (r == 29) return 89;
            if (r != 0) return 805;
        }
        if (s->ZanzonBokaInputKubun == 1 && s->ZanzonBoka > s->ChouboSyutokukakaku) return 82;
        return 0;
    }
    WQ_CATCH("ErrorCheck160()");
}

// Counts only when the amount was entered by hand. An amount equal to the cost passes.
int32_t CSisanCalc::ErrorCheckZanzon(SISAN* s) {
    return s->ZanzonInputKubun == 1 && s->ZanzonInputKingaku > s->KaiteiSyutokugaku ? 6 : 0;
}

int32_t CSisanCalc::ErrorCheckShoukyakukanou(SISAN* s) {
    if (s->ShoukyakukanouInputKubun != 1) return 0;
    if (s->ShoukyakukanouInputKingaku > s->KaiteiSyutokugaku) return 7;
    if (s->ShoukyakukanouKingaku > s->ZanzonKingaku) return 30;
    return 0;
}

// The residual rate must be at least the depreciable limit rate. Equal rates pass, so a record
// with both at 0 is accepted.
int32_t CSisanCalc::ErrorCheckRitu(SISAN* s) {
    return s->ZanzonInputRitu < s->ShoukyakukanouInputRitu ? 26 : 0;
}

// Limits an entered number of months. The first three cases are bounded by the months of the
// period: 13 in a period of 12 gives 35. Lease and kCaseKintou are bounded by the asset's own
// life, so 61 against a life of 60 gives 10 or 9.
int32_t CSisanCalc::ErrorCheck210(SISAN* s) {
    WQ_TRY {
        if (s->ShoukyakuTukisuuInputKubun != 1) return 0;
        const int32_t input = s->ShoukyakuTukisuuInput;
        switch (DataCase(s)) {
            case sisan::kCaseTeiritu: case sisan::kCaseTeigaku: case sisan::kCaseMukeiTeigaku:
                return input > m_NendoData.ToukiTukisuu ? 35 : 0;
            case sisan::kCaseLease:
                return input > s->TaiyouNennsuu ? 10 : 0;
            case sisan::kCaseKintou:
                return input > s->TaiyouNennsuu ? 9 : 0;
            case sisan::kCaseHishoukyaku: case sisan::kCaseIchiji: case sisan::kCaseSokuji: case sisan::kCaseNinni:
            case sisan::kCaseNinniMukei:
                return 0;
            default:
                throw CreateException(kBadDataCase);
        }
    }
    WQ_CATCH("ErrorCheck210()");
}

// Values from 0 to 200 pass. As unsigned, -1 becomes 4294967295 and fails the same single
// comparison as 201.
int32_t CSisanCalc::ErrorCheckJishiritu(SISAN* s) {
    // Compared unsigned: a negative rate is as wrong as one above 200%.
    return static_cast<uint32_t>(s->ShoukyakuJishiritu) > 200u ? 801 : 0;
}

// Special depreciation taken: a kind the calculation knows (1 special, 2 extra). Then the
// amounts entered to be added to the year's depreciation, special and increased alike: one
// below 0 would take from it instead.
int32_t CSisanCalc::ErrorCheckTokubetu(SISAN* s) {
    // The kind is looked at only when special depreciation is actually taken, so a leftover kind
    // on other records does no harm.
    if (s->TokubetuJissiKubun == 1 && s->TokubetuKubun != 1 && s->TokubetuKubun != 2) return 870;
    struct EnteredAddition {
        int32_t SISAN::*taken;
        int32_t SISAN::*entered;
        double SISAN::*amount;
        int32_t code;
    };
    // One row per addition, as pointers to the members to read: the flag that it is taken, the
    // flag that its amount was entered, the amount, and the code to return. Special depreciation
    // stands first and is reported first when both are negative.
    static constexpr EnteredAddition kEnteredAdditions[] = {
        {&SISAN::TokubetuJissiKubun, &SISAN::TokubetuInputKubun, &SISAN::TokubetuInput, 871},
        {&SISAN::ZoukaJissiKubun, &SISAN::ZoukaInputKubun, &SISAN::ZoukaInput, 872},
    };
    for (const EnteredAddition& a : kEnteredAdditions) {
        // Both flags must be 1, so a negative amount left in an unused field is ignored. An
        // entered 0 passes.
        if (s->*a.taken == 1 && s->*a.entered == 1 && s->*a.amount < 0) return a.code;
    }
    return 0;
}

// Concerns the business-use share of an individual; other kinds of business pass at once. The
// denominator is tested first, so the comparison of the two parts runs with a positive one: 60 of
// 100 passes, 101 of 100 gives 803.
int32_t CSisanCalc::ErrorCheck390(SISAN* s) {
    WQ_TRY {
        if (Kanyosaki().HojinKojinKubun != 2) return 0;
        const CTarnNumber bunsi(s->JigyouSenyouWariaiBunsi);
        const CTarnNumber bunbo(s->JigyouSenyouWariaiBunbo);
        if (bunbo <= CTarnNumber(0)) return 802;
        if (bunsi > bunbo) return 803;
        return 0;
    }
    WQ_CATCH("ErrorCheck390()");
}

// Cross-checks the amounts of an impairment in the period and of one in earlier years. The two
// blocks are independent and a record may go through both. Every failure returns 83, the code that
// ErrorCheck110 gives for bad impairment dates.
int32_t CSisanCalc::ErrorCheck460(SISAN* s) {
    WQ_TRY {
        constexpr int32_t kError = 83;
        const int32_t houhou = s->ShoukyakuHouhou;
        const bool teiritsuTeigaku = houhou == sisan::kHouhouTeiritu || houhou == sisan::kHouhouTeigaku;
        const bool oldSystem = s->SyutokuNengappi.ymd < sisan::kRules2007;
        const KANYOSAKI& k = Kanyosaki();
        // The opening book value is known unless the asset came into service in the year
        // without an entered one.
        const bool kisyuKnown = !InRange(s->KyouyouNengappi.ymd, k.JigyonendoFrom.ymd, k.JigyonendoTo.ymd) ||
                                s->KisyuchoubokakakuInputKubun == 1;
        const double bokaKijun = s->ZanzonBokaInputKubun == 1 ? s->ZanzonBoka : s->ZanzonBokaKingaku;
        const bool kanendo = IsKanendoGenson(s) == 1;

        if (IsToukiGenson(s) == 1) {
            const double sonsitu = s->GensonTSonsitu;
            if (kisyuKnown && sonsitu > s->Kisyuchoubokakaku) return kError;
            if (sonsitu > s->ChouboSyutokukakaku || s->GensonTMaechouboKeisan > s->ChouboSyutokukakaku) return kError;
            if (kisyuKnown && s->GensonTMaechouboKeisan > s->Kisyuchoubokakaku) return kError;
            // Where the flag says a value was entered, that value replaces the computed one. The
            // same choice is made below for life, rate and residual value.
            const double maechoubo = s->GensonTMaechouboFlag == 1 ? s->GensonTMaechoubo : s->GensonTMaechouboKeisan;
            // With no book value before the impairment there is nothing to write down.
            if (maechoubo == 0) return kError;
            const int32_t taiyou = s->GensonTTaiyouFlag == 1 ? s->GensonTTaiyou : s->GensonTTaiyouKeisan;
            if (teiritsuTeigaku && (taiyou < 1 || taiyou > 100)) return kError;
            if (houhou == sisan::kHouhouLease && taiyou == 0) return kError;
            // The five-year write-off is judged by a different method depending on the record. An
            // earlier impairment takes precedence, then a reduction of kind 2 or 3, then the plain
            // rule.
            bool gonen = false;
            if (kanendo) {
                gonen = IsKintouShoukyaku5NenGenson(s) == 1;
            } else if (s->AssyukuKeiriKubun == 2 || s->AssyukuKeiriKubun == 3) {
                gonen = IsKintouShoukyaku5NenAsyuku(s) == 1;
            } else {
                gonen = IsKintouShoukyaku5Nen(s) == 1;
            }
            // During the five-year write-off no rate is needed, so its range of 1 to 1000 is
            // checked only outside it.
            if (!gonen && teiritsuTeigaku) {
                const int32_t ritu = s->GensonTShoukyakuFlag == 1 ? s->GensonTShoukyaku : s->GensonTShoukyakuKeisan;
                if (ritu < 1 || ritu > 1000) return kError;
            }
            // Uses the entered value before the impairment if there is one, unlike the checks
            // above: a loss of 300001 against 300000 gives 83.
            if (sonsitu > maechoubo) return kError;
            if (houhou == sisan::kHouhouLease || (teiritsuTeigaku && oldSystem)) {
                const double zanzon = s->GensonTZanzonFlag == 1 ? s->GensonTZanzon : s->GensonTZanzonKeisan;
                if (zanzon > s->GensonTAtochoubo) return kError;
            }
            if (bokaKijun > s->GensonTAtochoubo) return kError;
        }

        if (kanendo) {
            // An asset that is not depreciated skips the comparisons that involve the opening book
            // value, the method and the residual floor.
            const bool shoukyaku = s->Shoukyakukubun != 2;
            const double atochoubo = s->GensonKAtochoubo;
            if (s->GensonKSonsituRui > s->ChouboSyutokukakaku) return kError;
            if (shoukyaku) {
                if (atochoubo > s->ChouboSyutokukakaku) return kError;
                // After the earlier impairment the book value can only have stayed or fallen, so
                // the opening value must not be above it.
                if (kisyuKnown && s->Kisyuchoubokakaku > atochoubo) return kError;
            }
            // Book value and accumulated loss together cannot be more than the cost: 800000 +
            // 300000 against 1000000 gives 83, though each alone would pass.
            if (atochoubo + s->GensonKSonsituRui > s->ChouboSyutokukakaku) return kError;
            if (shoukyaku && (s->GensonKhouhou == 0 || bokaKijun > atochoubo)) return kError;
            if (teiritsuTeigaku && (s->GensonKTaiyou < 1 || s->GensonKTaiyou > 100)) return kError;
            if (houhou == sisan::kHouhouLease && s->GensonKTaiyou == 0) return kError;
            if (IsKintouShoukyaku5NenGenson(s) == 0 && teiritsuTeigaku) {
                const int32_t ritu = s->GensonKShoukyakuFlag == 1 ? s->GensonKShoukyaku : s->GensonKShoukyakuKeisan;
                if (ritu < 1 || ritu > 1000) return kError;
            }
            // For a new-system asset on the declining method, once GensonHoshougaku exceeds
            // GensonChouseimaeShoukyakugaku the amount GensonKKaitei is required. It must be
            // filled and must not exceed the book value after the impairment.
            if (houhou == sisan::kHouhouTeiritu && !oldSystem &&
                    s->GensonHoshougaku > s->GensonChouseimaeShoukyakugaku &&
                (s->GensonKKaitei == 0 || s->GensonKKaitei > atochoubo)) {
                return kError;
            }
            if (houhou == sisan::kHouhouLease || (teiritsuTeigaku && oldSystem)) {
                const double zanzon = s->GensonKZanzonFlag == 1 ? s->GensonKZanzon : s->GensonKZanzonKeisan;
                if (zanzon > atochoubo) return kError;
            }
        }
        return 0;
    }
    WQ_CATCH("ErrorCheck460()");
}

// Checks a reduction entry and returns its own numbering, which ErrorCheck160 translates. Kind 1
// is finished after two comparisons. Kinds 2 and 3 share the remaining steps, and k3 adds 1 to the
// early codes, so a missing amount gives 7 for kind 2 and 8 for kind 3.
int32_t CSisanCalc::CheckAssyuku(SISAN* s, std::string& side) {
    WQ_TRY {
        const int32_t kind = s->AssyukuKeiriKubun;
        if (kind > 3) throw CreateDataException(kBadAssyuku);
        if (kind == 0) return 0;
        const double kichou = s->AssyukuKichougaku;
        const double maeKakaku = s->AssyukumaeSyutokukakaku;
        if (kind == 1) {
            if (kichou == 0) return 6;
            return kichou > maeKakaku ? 1 : 0;
        }
        const int32_t k3 = kind == 3 ? 1 : 0;
        if (kichou == 0) return 7 + k3;
        if (kichou > maeKakaku) return 2 + k3;
        const bool newWithoutKisyu = s->KisyuchoubokakakuInputKubun == 0;
        if (GetDataKubunSyutoku(s) == 2 && newWithoutKisyu) {
            // An asset acquired in the period without an entered opening value has no opening
            // balance, so the amount drawn is held against the booked reduction itself.
            if (s->AssyukuTorikuzushigaku > kichou) return 11 + k3;
        } else {
            // Otherwise the chain is booked amount, opening balance, amount drawn, none larger
            // than the one before. With 500000 booked and 400000 open, drawing 400001 gives 4 or
            // 5.
            if (s->AssyukuKisyuhikiatekiZandaka > kichou) return 13 + k3;
            if (s->AssyukuTorikuzushigaku > s->AssyukuKisyuhikiatekiZandaka) return 4 + k3;
        }
        if (!(GetDataKubunKyouyou(s) == 17 && newWithoutKisyu) &&
            s->Kisyuchoubokakaku - s->AssyukuKisyuhikiatekiZandaka + s->KisyuShoukyakuKafusoku < 0) {
            // The opening book value net of the open balance must not be negative: 300000 - 400000
            // + 50000 = -50000 gives 859 for kind 2 and 860 for kind 3. An asset that entered
            // service in the period without an entered opening value is exempt.
            return 859 + k3;
        }
        // A reserve cannot be drawn for an asset that leaves without this period's
        // depreciation.
        const bool noDepreciation = (s->YuushiUmn == 1 && s->YuushiKeisanhouhou == 1) ||
                                    (s->JyokyakuKubun == 1 && s->JyokyakuKeisanhouhou == 1);
        if (s->AssyukuTorikuzushigaku != 0 && noDepreciation) return 15;
        if (s->ZanzonInputRitu < s->ShoukyakukanouInputRitu) return 20;
        if (s->Shoukyakukubun != 2 && s->Kisyuchoubokakaku > maeKakaku) return 21;

        const double zanzonA = s->ZanzonInputKubun_Asyuku == 1 ? s->ZanzonInputKingaku_Asyuku : s->ZanzonKingaku_Asyuku;
        const double kanouA = s->ShoukyakukanouInputKubun_Asyuku == 1 ? s->ShoukyakukanouInputKingaku_Asyuku
                                                                      : s->ShoukyakukanouKingaku_Asyuku;
        const double kaiteiA =
            s->TeirituKintougakuKubun_Asyuku == 1 ? s->TeirituKintougakuInput_Asyuku : s->KaiteiSyutokuKagaku_Asyuku;
        if (zanzonA > maeKakaku) return 22;
        if (kanouA > maeKakaku) return 24;
        if (kanouA > zanzonA) {
            // Code 26 can arise from two sets of fields. "0" tells the caller it was the _Asyuku
            // set, "1" further down that it was the asset's own amounts.
            side = "0";
            return 26;
        }
        if (kaiteiA > maeKakaku) return 27;

        const double cost = s->KaiteiSyutokugaku;
        const double zanzon = s->ZanzonInputKubun == 1 ? s->ZanzonInputKingaku : s->ZanzonKingaku;
        const double kanou = s->ShoukyakukanouInputKubun == 1 ? s->ShoukyakukanouInputKingaku : s->ShoukyakukanouKingaku;
        const double kaitei = s->TeirituKintougakuKubun == 1 ? s->TeirituKintougakuInput : s->KaiteiSyutokuKagaku;
        if (zanzon > cost) return 23;
        if (kanou > cost) return 25;
        if (kanou > zanzon) {
            side = "1";
            return 26;
        }
        if (kaitei > cost) return 28;

        const bool henkou = s->ShoukyakuHouhouHenkouKubun == 1 || s->TaiyouNennsuuHenkouKubun == 1 ||
                            (s->KeikasotiKubun == 1 && s->Keikasoti == 2);
        if (henkou && s->HouhouhenkouKisyuboka_Asyuku == 0) return 29;
        return 0;
    }
    WQ_CATCH("CheckAssyuku()");
}

// ----- Check of the recalculated amounts -----

int32_t CSisanCalc::RecordCheck(SISAN* s) {
    // The entered data are checked first, and an error there keeps TotalCheck() from working on
    // dates that were not computed or amounts that make no sense.
    const int32_t code = ErrorCheck(s);
    return code != 0 ? code : TotalCheck(s);
}

// Narrows down in three steps: limits that hold for any asset, then limits by acquisition class,
// then by service class. The first one broken is returned. With a cost of 1000000, earlier losses
// of 200000 and an opening value of 750000, 50000 is left, so a KisyuShoukyakuKafusoku of 60000
// gives 43.
int32_t CSisanCalc::TotalCheck(SISAN* s) {
    WQ_TRY {
        const double cost = s->ChouboSyutokukakaku;
        const double open = s->Kisyuchoubokakaku;
        const double prior = s->HyoukasonZenkiRuikei;
        const double now = s->HyoukasonTouki;
        const double kf = s->KisyuShoukyakuKafusoku;
        const int32_t kubun = DataKubun(s, 0);
        const bool inPlaceEarlier = kubun == 22000 || kubun == 22100;
        const bool hojin = Kanyosaki().HojinKojinKubun == 1;

        if (prior > cost) return 40;
        if (open > cost) return 41;
        if (open + prior > cost) return 42;
        if (kf > cost - prior - open) return 43;
        if (kf < 0 && -s->KaiteiSyutokugaku > cost) return 44;

        const int32_t syutoku = GetDataKubunSyutoku(s);
        if (syutoku == 1) {
            // An asset held since before the period can lose at most its opening book value. In
            // the other branch the cost takes that place, as the period began without the asset.
            if (now > open) return 45;
            if (inPlaceEarlier && s->YuushiShobunkagaku > s->KaiteiSyutokugaku) return 62;
        } else {
            if (now > cost) return 46;
            if (s->NinniShoukyakuInput > cost) return 48;
            if (s->YuushiShobunkagaku > cost) return 62;
            if (s->ToukishoukyakugakuInput > cost - now) return 67;
        }

        const int32_t kyouyou = GetDataKubunKyouyou(s);
        const bool tokubetu1 = s->TokubetuKubun == 1;
        const bool tokubetu2 = s->TokubetuKubun == 2;
        const bool zoukaInput = s->ZoukaJissiKubun == 1 && s->ZoukaInputKubun == 1;
        if (kyouyou == 16) {
            if (s->NinniShoukyakuInput != 0) {
                // A positive carried amount raises the limit, but the residual book value is then
                // held back: 100000 + 20000 - 1 = 119999. Without one the whole opening value may
                // be taken.
                const double limit = kf > 0 ? open + kf - s->ZanzonBokaKingaku : open;
                if (s->NinniShoukyakuInput > limit) return 47;
            }
            // Only a positive carried amount adds room; std::max keeps a negative one from
            // reducing it.
            if (zoukaInput && s->ZoukaInput > open + std::max(kf, 0.0) - s->SansyutuShoukyakugaku) return 49;
            // The limit is what ordinary depreciation leaves of the opening value. The kind picks
            // the code, and with a kind other than 1 or 2 the checks go on.
            if (s->TokubetuInput > open - s->FutuuShoukyakuhi) {
                if (tokubetu1) return 51;
                if (tokubetu2) return 53;
            }
            if (!inPlaceEarlier && s->YuushiShobunkagaku > open) return 61;
            if (s->ToukishoukyakugakuInput > open - now + prior) return 67;
        } else if (kyouyou == 18 || (kyouyou == 17 && s->KisyuchoubokakakuInputKubun == 0)) {
            // Here no opening value exists to measure against, either because service starts after
            // the calculation date or because it started in the period without an entered value.
            // The cost serves as the base.
            if (s->ZoukaInput > cost - s->SansyutuShoukyakugaku) return 50;
            if (s->TokubetuInput > cost - s->FutuuShoukyakuhi) {
                if (tokubetu1) return 52;
                if (tokubetu2) return 54;
            }
        } else {
            // Mainly assets that entered service in the period with an entered opening value.
            // KisyuchoubokakakuTouki is then the base in place of the cost.
            const double o = s->KisyuchoubokakakuTouki;
            if (zoukaInput) {
                // A positive carried amount widens the limit for a corporation only. With a base
                // of 100000, 20000 carried and 30000 computed, it may add 90000 and an individual
                // 70000.
                if (hojin && s->ZoukaInput > o + std::max(kf, 0.0) - s->SansyutuShoukyakugaku) return 90;
                if (!hojin && s->ZoukaInput > o - s->SansyutuShoukyakugaku) return 93;
            }
            if (s->TokubetuInput > o - s->FutuuShoukyakuhi) {
                if (tokubetu1) return hojin ? 91 : 94;
                if (tokubetu2) return hojin ? 92 : 95;
            }
        }

        if (syutoku == 2 && s->ZenkiJyokyakuKubun == 1) return 74;
        if (s->JyokyosaimuKeijyouFlag == 1 && s->JyokyosaimuKimatuChouboKagaku < 0) return 98;
        return 0;
    }
    WQ_CATCH("TotalCheck()");
}

// Returns 1 when the shares make the whole and 0 when they do not, the reverse of the checks
// above, where 0 means no error. The six texts go in as numerator and denominator pairs, in the
// member order of KEIHIANBUN.
int32_t CSisanCalc::CheckKeihiAnbun(SISAN* s) {
    WQ_TRY {
        if (s == nullptr) throw CreateException(kNullSisan);
        return KeihiAnbunIsWhole({s->HanbaikanrihiBunsi, s->HanbaikanrihiBunbo, s->SeizougenkaBunsi,
                                  s->SeizougenkaBunbo, s->EigyougaihiyouBunsi, s->EigyougaihiyouBunbo});
    }
    WQ_CATCH("CheckKeihiAnbun()");
}

// The same test for an apportionment that stands on its own. A null pointer throws, so the result
// 0 can only mean that the shares do not add up.
int32_t CSisanCalc::CheckKeihiAnbun(KEIHIANBUN* anbun) {
    WQ_TRY {
        if (anbun == nullptr) throw CreateException(kNullKeihiAnbun);
        return KeihiAnbunIsWhole(*anbun);
    }
    WQ_CATCH("CheckKeihiAnbun()");
}

}  // namespace wq
