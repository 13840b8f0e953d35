// The asset-retirement obligation of a fixed asset: its present value at recognition, the
// interest cost of the period, the closing balance and the settlement difference, then the
// depreciation of the cost capitalised for it beside the asset. Amounts are yen; the
// discount rate is in ten-thousandths of a percent (25000 = 2.5%); rates in thousandths.
#include <algorithm>

#include "calc/CSisanCalc.h"
#include "calc/DeclarationRules.h"
#include "calc/MonthProration.h"
#include "calc/SisanRules.h"
#include "model/KANYOSAKI.h"
#include "model/SISAN.h"
#include "core/FiscalPeriod.h"

namespace wq {

namespace {

// kBadCase is thrown when DataCase gives a kind that the method has no formula for, kContradiction
// when a status helper returns a code that no branch knows.
const char kBadCase[] = "データ分類の取得に失敗しました。";
const char kContradiction[] = "判定ロジックに矛盾があります。";
const char kNullSisan[] = "SISANDATA POINTER NULL";

// Longest obligation period the present value discounts over: 100 years, or as many
// months for the lease-period method. A longer one is bad data (the check gives code 5).
constexpr int32_t kMaxYears = 100;

// The acquisition date of the asset decides which rules apply, not the date the obligation was
// recognised. An old asset with a newly recognised obligation therefore stays under the old rules.
bool IsOld(const SISAN* s) { return s->SyutokuNengappi.ymd < sisan::kRules2007; }
// The type record may be absent; such an asset counts as an ordinary one.
bool IsSeibutuAsset(const SISAN* s) { return s->SisanSyuruiRecord != nullptr && s->SisanSyuruiRecord->SeibutuKubun == 1; }
// Guards the rate lookups by useful life, which are made for 1 to 100 years.
bool InLife(int32_t n) { return n >= 1 && n <= 100; }

}  // namespace

// ----- Status and months -----

int32_t CSisanCalc::DataKubunJyosai(SISAN* s) {
    // Joins two statuses into one code that the methods below switch on. The ten-thousands tell
    // whether the obligation was brought forward (20000) or recognised this period (10000); the
    // rest tells what happened to the asset. Brought forward with disposal status 14 gives 20000 +
    // 12 = 20012. A result of 0 means there is nothing to compute.
    WQ_TRY {
        int32_t part = 0;
        switch (GetDataKubunKeijyou(s)) {
            case 1: part = 20000; break;
            case 2: part = 10000; break;
            case 0: case 3: return 0;
            default: throw CreateException(kContradiction);
        }
        switch (GetDataKubunJyokyaku(s)) {
            case 10: return 0;
            case 11: break;
            // Added to 20000 this gives 20020, which survives and which
            // CalcJyosaiShoukyakuRuikeiGaku still handles; added to 10000 it is turned into 0
            // below.
            case 12: part += 20; break;
            case 13: part += 11; break;
            case 14: part += 12; break;
            default: throw CreateException(kContradiction);
        }
        // Recognised this period but disposed of in an earlier one: nothing to compute.
        return part == 10020 ? 0 : part;
    }
    // The name given here is the one an exception's trace reports for the method, so it has to
    // follow a rename.
    WQ_CATCH("DataKubunJyosai()");
}

// Counts the months the obligation runs in the period, for the interest and for cutting an entered
// depreciation. The count starts at the recognition date or, when brought forward, at the period
// start, and ends at the calculation date or the disposal. Unlike CalcJyosaiShoukyakuTukisuu it
// also counts for 10011 and 20011 and has no upper limit.
int32_t CSisanCalc::CalcJyosaiSiyouTukisuu(SISAN* s) {
    WQ_TRY {
        const int32_t c = DataCase(s);
        if (c < sisan::kCaseTeiritu || c > sisan::kCaseLease) return 0;
        const int32_t recognised = s->JyokyosaimuKeijyouNengappi.ymd;
        switch (DataKubunJyosai(s)) {
            // Mode 99 leaves the counting rule to the company setting, so these months follow the
            // same rule as the depreciation months.
            case 10000: return CalcKikanTukisuu(recognised, m_KeisanSiteibi, 99);
            case 10011: case 10012: return CalcKikanTukisuu(recognised, s->JyokyakuNengappi.ymd, 99);
            case 20000: return CalcKikanTukisuu(PeriodStart(), m_KeisanSiteibi, 99);
            case 20011: case 20012: return CalcKikanTukisuu(PeriodStart(), s->JyokyakuNengappi.ymd, 99);
            default: return 0;
        }
    }
    WQ_CATCH("CalcJyosaiSiyouTukisuu()");
}

// ----- The obligation -----

double CSisanCalc::CalcJyosaiGenzaikati(SISAN* s, double amount, int32_t months, int32_t monthly) {
    // A rate of 25000 becomes 0.025. For a part year the rate is shared out by months without
    // compounding: 6 months give 6 * 0.025 / 12 = 0.0125, and the amount is divided by 1.0125.
    double r = s->JyokyosaimuWaribikiritu / 10000.0 / 100.0;
    if (monthly != 0) r = months * r / 12;
    return amount / (r + 1);
}

// Discounts the estimated cost back one year at a time and leaves 0 where an input is missing or
// out of range. The period is in years, but in months for the lease method. At 2.5% an estimate of
// 1,000,000 over 2 years goes to 975,609.76 and then to 951,814.40, before rounding.
void CSisanCalc::CalcJyosaiKingakuGenzaikati(SISAN* s) {
    WQ_TRY {
        s->JyokyosaimuKingaku = 0;
        double v = s->JyokyosaimuMitumorigaku;
        const int32_t p = s->JyokyosaimuTaiyouNennsuu;
        const bool monthly = s->ShoukyakuHouhou == sisan::kHouhouLease;
        // A period of 0 or less, or beyond any useful life, has no present value: the loop
        // count comes from the record.
        if (v == 0 || s->JyokyosaimuWaribikiritu == 0 || p <= 0) return;
        if (p > (monthly ? kMaxYears * 12 : kMaxYears)) return;
        const int32_t kind = s->JyokyosaimuHasuu2Genzaikati;
        double last = 0;
        auto annual = [&]() {
            // v carries the running value and last its rounded form, which is what gets stored. If
            // the kind rounds down and the rounded value is carried on, the second year of the
            // example starts from 975,609 and ends at 951,813 instead of 951,814, so the setting
            // can change the result by a yen.
            v = CalcJyosaiGenzaikati(s, v, 12, 0);
            last = RoundByKind(v, kind);
            // Discounting the rounded value further is a setting of the record.
            if (s->JyokyosaimuHasuu1Genzaikati == 1) v = last;
        };
        if (!monthly) {
            for (int32_t i = 0; i < p; ++i) annual();
        } else {
            // A lease of 30 months takes two annual steps and then one step of 6 months. With a
            // whole number of years the last annual step already holds the result, and under 12
            // months only the part-year step runs.
            const int32_t years = p / 12;
            const int32_t rest = p % 12;
            for (int32_t i = 0; i < years; ++i) annual();
            if (rest != 0) last = RoundByKind(CalcJyosaiGenzaikati(s, v, rest, 1), kind);
        }
        s->JyokyosaimuKingaku = last;
    }
    WQ_CATCH("CalcJyosaiKingakuGenzaikati()");
}

// Interest is the yearly rate on the balance, scaled to the months of use. With 25000, a balance
// of 1,000,000, a 12-month period and 6 months of use it is 25,000 * 6 / 12 = 12,500. A balance of
// 990,000 with an estimate of 1,000,000 can take at most 10,000. The present value must be
// computed first, since a new obligation starts from it.
void CSisanCalc::CalcJyosaiRisokuHiyou(SISAN* s) {
    WQ_TRY {
        s->JyokyosaimuRisokuhiyou = 0;
        if (s->JyokyosaimuRisokuhiyouInputKubun == 1) {
            // An entered interest is taken as it stands, without rounding and without the limit by
            // the estimated cost.
            s->JyokyosaimuRisokuhiyou = s->JyokyosaimuRisokuhiyouInput;
            return;
        }
        const int32_t t = m_NendoData.ToukiTukisuu;
        const int32_t m = CalcJyosaiSiyouTukisuu(s);
        const int32_t recognised = s->JyokyosaimuKeijyouNengappi.ymd;
        double base = 0;
        if (recognised < PeriodStart()) base = s->JyokyosaimuKisyuSaimugaku;
        else if (recognised > PeriodEnd()) return;
        else base = s->JyokyosaimuKingakuInputKubun == 1 ? s->JyokyosaimuKingakuInput : s->JyokyosaimuKingaku;
        if (t <= 0) return;
        double i = (((s->JyokyosaimuWaribikiritu * base / 10000) / 100) * t / 12) * m / t;
        // No interest needs no rounding, so an unset rounding kind on an obligation without
        // a balance does not stop the calculation.
        if (i != 0) i = RoundByKind(i, s->JyokyosaimuHasuuRisoku);
        // The interest never lifts the obligation above the estimated cost.
        if (base + i > s->JyokyosaimuMitumorigaku) i = std::max(0.0, s->JyokyosaimuMitumorigaku - base);
        s->JyokyosaimuRisokuhiyou = i;
    }
    WQ_CATCH("CalcJyosaiRisokuHiyou()");
}

// Adds interest and the closing adjustment to the starting balance, so it has to run after
// CalcJyosaiRisokuHiyou. An obligation from an earlier period starts from its opening balance,
// even if a present value was entered.
void CSisanCalc::CalcJyosaiKimatuSaimugaku(SISAN* s) {
    WQ_TRY {
        double base = s->JyokyosaimuKingakuInputKubun == 1 ? s->JyokyosaimuKingakuInput : s->JyokyosaimuKingaku;
        if (s->JyokyosaimuKeijyouNengappi.ymd < PeriodStart()) base = s->JyokyosaimuKisyuSaimugaku;
        const double interest =
            s->JyokyosaimuRisokuhiyouInputKubun == 1 ? s->JyokyosaimuRisokuhiyouInput : s->JyokyosaimuRisokuhiyou;
        s->JyokyosaimuKimatuSaimugaku = base + interest + s->JyokyosaimuKimatuTyouseigaku;
    }
    WQ_CATCH("CalcJyosaiKimatuSaimugaku()");
}

// The difference exists only for a settled obligation: the closing balance less the cost actually
// paid. A balance of 500,000 against a cost of 450,000 gives 50,000, and a higher cost gives a
// negative amount. The closing balance must be up to date before this runs.
void CSisanCalc::CalcJyosaiRikousagaku(SISAN* s) {
    WQ_TRY {
        s->JyokyosaimuRikousagaku = 0;
        if (s->JyokyakuKubun != 1) return;
        switch (DataKubun(s, 0)) {
            // The status comes from DataKubun here, not from DataKubunJyosai as in the
            // neighbouring methods. Only the four disposal codes within the period count.
            case 10011: case 10012: case 20011: case 20012:
                s->JyokyosaimuRikousagaku = s->JyokyosaimuKimatuSaimugaku - s->JyokyosaimuRikouhiyou;
                break;
            default:
                break;
        }
    }
    WQ_CATCH("CalcJyosaiRikousagaku()");
}

// Picks the cost to capitalise: an entered acquisition cost comes first, then an entered
// obligation amount, then the computed present value. Both fields get the same value, and both are
// already 0 if the kind is refused.
void CSisanCalc::CalcJyosaiSyutokukakaku(SISAN* s, int32_t c) {
    WQ_TRY {
        s->JyokyosaimuSyutokukakaku = 0;
        s->JyokyosaimuSyutokukakakuKiso = 0;
        if (c < sisan::kCaseTeiritu || c > sisan::kCaseLease) throw CreateException(kBadCase);
        double v = s->JyokyosaimuKingaku;
        if (s->JyokyosaimuSyutokukakakuInputKubun == 1) v = s->JyokyosaimuSyutokukakakuInput;
        else if (s->JyokyosaimuKingakuInputKubun == 1) v = s->JyokyosaimuKingakuInput;
        s->JyokyosaimuSyutokukakaku = v;
        s->JyokyosaimuSyutokukakakuKiso = v;
    }
    WQ_CATCH("CalcJyosaiSyutokukakaku()");
}

// Returns the code of the first check that fails, or 0 when all pass or no obligation is recorded.
// The order decides which code a record with several errors shows. The later checks read computed
// amounts, so the calculation has to run before this method.
int32_t CSisanCalc::JyosaiErrorCheck(SISAN* s) {
    WQ_TRY {
        if (s->JyokyosaimuKeijyouFlag != 1) return 0;
        switch (CheckYMDKeijyou(s)) {
            // The date check has its own numbering; here 36 to 38 become this method's 2 to 4.
            // Other results do not stop the check.
            case 36: return 2;
            case 37: return 3;
            case 38: return 4;
            default: break;
        }
        // Era 4 ended in its 31st year on 30 April; era 5 began on 1 May.
        const YMDDATA& k = s->JyokyosaimuKeijyouNengappi;
        if ((k.era == 4 && k.year == 31 && k.month >= 5) || (k.era == 4 && k.year >= 32) ||
            (k.era == 5 && k.year == 1 && k.month >= 1 && k.month <= 4)) {
            return 2;
        }
        if (GetDataKubunKeijyou(s) == 3) return 16;
        const int32_t n = s->JyokyosaimuTaiyouNennsuu;
        if (s->ShoukyakuHouhou == sisan::kHouhouLease) {
            // A lease period is in months, so the limit of 100 for a useful life in years does not
            // apply to it.
            if (n == 0) return 6;
        } else if (!InLife(n)) {
            return 5;
        }
        if (s->JyokyosaimuMitumorigaku + s->JyokyosaimuMitumorigakuKimatu < 0) return 17;
        if (s->JyokyosaimuKimatuSaimugaku < 0) return 18;
        if (s->JyokyosaimuKimatuChouboKagaku < 0) return 7;
        const double cost = s->JyokyosaimuSyutokukakaku;
        if (s->JyokyosaimuKisyuchoubokakaku > cost) return 8;
        if (s->JyokyosaimuToukiShoukyakugaku > cost ||
            (s->JyokyosaimuKeijyouNengappi.ymd < PeriodStart() &&
             s->JyokyosaimuToukiShoukyakugaku > s->JyokyosaimuKisyuchoubokakaku)) {
            // The depreciation may not exceed the cost nor, for an obligation brought forward, the
            // opening book value. With a cost of 1,000,000 and an opening value of 300,000, a
            // depreciation of 400,000 fails on the second condition only.
            return 9;
        }
        if (s->JyokyosaimuZanzonKingaku > cost) return 10;
        if (s->JyokyosaimuKaiteiSyutokuKagaku > cost) return 11;
        if (s->ShoukyakuHouhouHenkouKubun == 1 && s->JyokyosaimuHenkouKisyuchoubokakaku == 0) return 12;
        if (s->ShoukyakuHouhouHenkouKubun == 1 && s->JyokyosaimuHenkouKisyuchoubokakaku > cost) return 13;
        return 0;
    }
    WQ_CATCH("JyosaiErrorCheck()");
}

// ----- Depreciation of the capitalised cost -----

double CSisanCalc::JyosaiKisyuBase(SISAN* s) {
    // The book value the period starts from. An obligation recognised this period has no opening
    // value yet, so its full cost stands in.
    return GetDataKubunKeijyou(s) == 2 ? s->JyokyosaimuSyutokukakaku : s->JyokyosaimuKisyuchoubokakaku;
}

bool CSisanCalc::IsFullYear() const {
    return FiscalPeriod::SettlesWholeYear(m_NendoData, m_KessanKubun, m_CyukanTukisuuMode);
}

int32_t CSisanCalc::SettlementMonthsM1() const {
    // No mode-2 rule here; a kind other than the year-end settlement reads the interim months.
    return FiscalPeriod::SettlementMonths(m_NendoData, m_KessanKubun == 1 ? 1 : 2);
}

// A full year's depreciation at the regular rate, which is compared with the guaranteed amount to
// decide on the switch to the revised rate. It is not cut to the months held: a rate of 200 on
// 900,000 gives 180,000 even in a short period. Rate and book value must be those of the same
// record state.
void CSisanCalc::CalcJyosaiChouseimaeShoukyakugaku(SISAN* s, int32_t c) {
    WQ_TRY {
        s->JyokyosaimuChouseimaeShoukyakugaku = 0;
        const int32_t n = s->JyokyosaimuTaiyouNennsuu;
        if (c != sisan::kCaseTeiritu || IsOld(s) || !InLife(n)) return;
        const int32_t rate = GetShoukyakurituTeiritu(n, s->SyutokuNengappi, 0, 0);
        s->JyokyosaimuChouseimaeShoukyakugaku = RoundSyoukyaku(rate * JyosaiKisyuBase(s) / 1000);
    }
    WQ_CATCH("CalcJyosaiChouseimaeShoukyakugaku()");
}

// The guaranteed amount is a share of the original cost, with a rate in hundred-thousandths and
// not in thousandths: 6552 on 1,000,000 gives 65,520. Below a life of 3 years it stays 0, so the
// switch to the revised rate does not come about.
void CSisanCalc::CalcJyosaiShoukyakuHosyougaku(SISAN* s, int32_t c) {
    WQ_TRY {
        s->JyokyosaimuShoukyakuHosyougaku = 0;
        const int32_t n = s->JyokyosaimuTaiyouNennsuu;
        if (c != sisan::kCaseTeiritu || IsOld(s) || n < 3 || n > 100) return;
        const int32_t rate = GetHoshouritu(n, s->SyutokuNengappi, 0, 0);
        s->JyokyosaimuShoukyakuHosyougaku = RoundSyoukyaku(rate * s->JyokyosaimuSyutokukakaku / 100000);
    }
    WQ_CATCH("CalcJyosaiShoukyakuHosyougaku()");
}

// Finds the book value from which the revised rate applies: the one where the regular rate first
// yields less than the guaranteed amount. It needs the cost and the guaranteed amount to be
// computed. The months of the first year are counted on a copy of the record, because
// CalcJyosaiShoukyakuTukisuu writes its result into the record it is given.
void CSisanCalc::CalcJyosaiKaiteiSyutokuKagaku(SISAN* s, int32_t c) {
    WQ_TRY {
        s->JyokyosaimuKaiteiSyutokuKagaku = 0;
        if (c != sisan::kCaseTeiritu || IsOld(s)) {
            // Entries left from another method or from the later rules are cleared, so that they
            // cannot come back if the asset changes again.
            s->JyokyosaimuTeirituKintougakuKubun = 0;
            s->JyokyosaimuTeirituKintougakuInput = 0;
            return;
        }
        const int32_t n = s->JyokyosaimuTaiyouNennsuu;
        if (!InLife(n)) return;
        if (s->JyokyosaimuTeirituKintougakuKubun == 1) {
            // An entered base replaces the search.
            s->JyokyosaimuKaiteiSyutokuKagaku = s->JyokyosaimuTeirituKintougakuInput;
            return;
        }
        const int32_t recognised = s->JyokyosaimuKeijyouNengappi.ymd;
        if (recognised > PeriodEnd()) return;
        const double g = s->JyokyosaimuShoukyakuHosyougaku;
        double b = s->JyokyosaimuSyutokukakaku;
        if (recognised < PeriodStart()) {
            // The search continues from the opening book value. If that is already below the
            // guaranteed amount, the field stays 0.
            b = s->JyokyosaimuKisyuchoubokakaku;
            if (g > b) return;
        }
        const int32_t rate = GetShoukyakurituTeiritu(n, s->SyutokuNengappi, 0, 0);
        double t = RoundSyoukyaku(rate * b / 1000);
        if (g > t) {
            // The switch is due at once, so the current book value is the base.
            s->JyokyosaimuKaiteiSyutokuKagaku = b;
            return;
        }
        if (t <= 1) return;

        // The first year runs over the months the capitalised cost is held in the period,
        // counted as at the period end.
        const int32_t rate1 = IsFullYear() ? rate : sisan::ProrateUp(rate, SettlementMonthsM1());
        int32_t mo = 0;
        {
            SISAN copy = *s;
            const KeisanSiteibiScope atEnd(*this, PeriodEnd());
            CalcJyosaiShoukyakuTukisuu(&copy);
            mo = copy.JyokyosaimuShoukyakuTukisuu;
        }
        const int32_t mp = m_NendoData.ToukiTukisuu;
        if (mp > 0) b -= RoundSyoukyaku(rate1 * b / 1000 * mo / mp);
        t = RoundSyoukyaku(rate * b / 1000);
        // Each year takes at least one yen, so the loop ends within b steps; bound it anyway.
        for (int32_t year = 0; g <= t; ++year) {
            // With a guaranteed amount of 0 the loop cannot end by its own condition; it leaves
            // here once a year's depreciation is down to 1 yen, and the field stays 0.
            if (t <= 1 || year > 1000) return;
            // Years after the first are full ones. With rate 200, a cost of 1,000,000, a full
            // first year and a guaranteed 65,520, the book value falls to 327,680, where the
            // regular 65,536 is still enough. The next step leaves 262,144, whose 52,428 is too
            // little, so 262,144 becomes the base.
            b -= RoundSyoukyaku(rate * b / 1000 * 12 / 12);
            t = RoundSyoukyaku(rate * b / 1000);
        }
        s->JyokyosaimuKaiteiSyutokuKagaku = b;
    }
    WQ_CATCH("CalcJyosaiKaiteiSyutokuKagaku()");
}

// Under the old rules this is the book value at which ordinary depreciation stops: 5% of the cost,
// so 50,000 of 1,000,000. It applies only if the period end and, outside the year-end settlement,
// the interim date too are on or after the rule change. Assets for which IsSeibutuAsset holds stop
// at their residual value instead.
void CSisanCalc::CalcJyosaiSashihikikagaku5Per(SISAN* s, int32_t c) {
    WQ_TRY {
        s->JyokyosaimuSashihikikagaku5Per = 0;
        if ((c != sisan::kCaseTeiritu && c != sisan::kCaseTeigaku) || !IsOld(s) || IsSeibutuAsset(s)) return;
        if (PeriodEnd() < sisan::kRules2007) return;
        if (m_KessanKubun != 1 && m_NendoData.CyuukannYMD.ymd < sisan::kRules2007) return;
        s->JyokyosaimuSashihikikagaku5Per = RoundZanzon(s->JyokyosaimuSyutokukakaku * 5 / 100);
    }
    WQ_CATCH("CalcJyosaiSashihikikagaku5Per()");
}

// Covers the settlements that CalcJyosaiSashihikikagaku5Per leaves out because they fall before
// the rule change. The limit is a percentage of the cost: 95 on 1,000,000 gives 950,000. It also
// resets the remaining book value that _CalcJyosaiGendoZangaku reads, so it must run before the
// depreciation is computed.
void CSisanCalc::CalcJyosaiKanouGendogaku(SISAN* s, int32_t c) {
    WQ_TRY {
        s->JyokyosaimuShoukyakukanouKingaku = 0;
        s->JyokyosaimuZanzonBokaKingaku = 0;
        if ((c != sisan::kCaseTeiritu && c != sisan::kCaseTeigaku) || !IsOld(s)) return;
        if (PeriodEnd() < sisan::kRules2007 ||
            (m_KessanKubun != 1 && m_NendoData.CyuukannYMD.ymd < sisan::kRules2007)) {
            s->JyokyosaimuShoukyakukanouKingaku =
                RoundZanzon(s->ShoukyakukanouInputRitu * s->JyokyosaimuSyutokukakaku / 100);
        }
    }
    WQ_CATCH("CalcJyosaiKanouGendogaku()");
}

// Only assets under the old rules keep a residual value. For leases and under the later rules it
// is 0, and an entered value is wiped as well. The percentage is taken from the capitalised cost,
// which must therefore be set first: 10 on 1,000,000 gives 100,000.
void CSisanCalc::CalcJyosaiZanzon(SISAN* s, int32_t c) {
    WQ_TRY {
        s->JyokyosaimuZanzonKingaku = 0;
        auto clearEntry = [s]() {
            s->JyokyosaimuZanzonInputKubun = 0;
            s->JyokyosaimuZanzonInputKingaku = 0;
        };
        if (c == sisan::kCaseLease) clearEntry();
        if (c != sisan::kCaseTeiritu && c != sisan::kCaseTeigaku) return;
        if (!IsOld(s)) {
            clearEntry();
        } else if (s->JyokyosaimuZanzonInputKubun == 1) {
            // An entered residual value cannot exceed the cost, otherwise the base for
            // depreciation would turn negative.
            s->JyokyosaimuZanzonKingaku = std::min(s->JyokyosaimuZanzonInputKingaku, s->JyokyosaimuSyutokukakakuKiso);
        } else {
            s->JyokyosaimuZanzonKingaku = RoundZanzon(s->ZanzonInputRitu * s->JyokyosaimuSyutokukakaku / 100);
        }
    }
    WQ_CATCH("CalcJyosaiZanzon()");
}

// Sets the rate in thousandths together with the number of years it was read for;
// CalcJyosaiSansyutuShoukyakugaku uses that number to choose its divisor, so the two must be
// changed together. Leases have no rate. The guaranteed and the unadjusted amounts have to be
// computed before.
void CSisanCalc::CalcJyosaiShoukyakuritu(SISAN* s) {
    WQ_TRY {
        s->JyokyosaimuShoukyakuritu = 0;
        s->JyokyosaimuShoukyakuNennsuu = 0;
        const int32_t n = s->JyokyosaimuTaiyouNennsuu;
        if (s->SisanSyuruiRecord == nullptr || !InLife(n)) return;
        const int32_t c = DataCase(s);
        if (c == sisan::kCaseLease) return;
        if (c != sisan::kCaseTeiritu && c != sisan::kCaseTeigaku) throw CreateException(kBadCase);
        const bool old = IsOld(s);
        const int32_t m1 = SettlementMonthsM1();

        auto basic = [&](int32_t kind) {
            // A full-year settlement reads the rate for the real life without any reduction.
            if (IsFullYear()) {
                s->JyokyosaimuShoukyakuNennsuu = n;
                if (kind == 1) return old ? GetShoukyakurituTeirituKyuu(n) : GetShoukyakurituTeiritu(n, s->SyutokuNengappi, 0, 0);
                return old ? GetShoukyakurituTeigakuKyuu(n) : GetShoukyakurituTeigaku(n);
            }
            if (kind == 1 && !old) return sisan::ProrateUp(GetShoukyakurituTeiritu(n, s->SyutokuNengappi, 0, 0), m1);
            // For a short period the old rules stretch the life instead of cutting the rate: 10
            // years in a 6-month period are read as 10 * 12 / 6 = 20 years.
            if (kind == 1) {
                if (m1 <= 0) return 0;
                const int32_t l = n * 12 / m1;
                s->JyokyosaimuShoukyakuNennsuu = l;
                // A stretched life can leave the table: 60 years at 6 months become 120. The rate
                // for 60 is then used, while 120 stays in the field and tells the later step to
                // divide by 12.
                return GetShoukyakurituTeirituKyuu(l > 100 ? n : l);
            }
            return sisan::ProrateUp(old ? GetShoukyakurituTeigakuKyuu(n) : GetShoukyakurituTeigaku(n), m1);
        };

        const int32_t kind = c == sisan::kCaseTeiritu ? 1 : 2;
        int32_t rate = 0;
        if (old && PeriodEnd() >= sisan::kRules2007) {
            // Once the period end has passed the rule change, an interim settlement before it gets
            // no rate.
            const bool settles = m_KessanKubun == 1 ||
                                 (m_KessanKubun == 2 && m_NendoData.CyuukannYMD.ymd >= sisan::kRules2007);
            // The spread over five years works without a rate, so it stays 0 there.
            if (settles) rate = IsJyosaiKintouShoukyaku5Nen(s) == 1 ? 0 : basic(kind);
        } else if (kind == 1 && !old &&
                   s->JyokyosaimuShoukyakuHosyougaku > s->JyokyosaimuChouseimaeShoukyakugaku) {
            // The guaranteed amount is now the larger one, so the revised rate applies.
            // CalcJyosaiKeisanKisogaku tests the same condition to pick the matching base; if only
            // one of them changed, a rate would meet the wrong base.
            const int32_t r = GetKaiteiShoukyakuritu(n, s->SyutokuNengappi, 0, 0);
            if (IsFullYear()) {
                s->JyokyosaimuShoukyakuNennsuu = n;
                rate = r;
            } else {
                rate = sisan::ProrateUp(r, m1);
            }
        } else {
            rate = basic(kind);
        }
        s->JyokyosaimuShoukyakuritu = rate;
    }
    WQ_CATCH("CalcJyosaiShoukyakuritu()");
}

// Counts the months to depreciate, at most those from the period start to the calculation date, or
// for a lease its whole term. Statuses 10011 and 20011 give 0, which is what separates them from
// 10012 and 20012.
void CSisanCalc::CalcJyosaiShoukyakuTukisuu(SISAN* s) {
    WQ_TRY {
        s->JyokyosaimuShoukyakuTukisuu = 0;
        const int32_t c = DataCase(s);
        if (c < sisan::kCaseTeiritu || c > sisan::kCaseLease) return;
        int32_t cap = CalcKikanTukisuu(PeriodStart(), m_KeisanSiteibi, 99);
        if (c == sisan::kCaseLease) cap = s->JyokyosaimuTaiyouNennsuu;
        const int32_t recognised = s->JyokyosaimuKeijyouNengappi.ymd;
        int32_t from = 0;
        int32_t to = 0;
        switch (DataKubunJyosai(s)) {
            case 10000: from = recognised; to = m_KeisanSiteibi; break;
            case 10012: from = recognised; to = s->JyokyakuNengappi.ymd; break;
            case 20000: from = PeriodStart(); to = m_KeisanSiteibi; break;
            case 20012: from = PeriodStart(); to = s->JyokyakuNengappi.ymd; break;
            default: return;
        }
        const int32_t count = s->YuukyuuToukiShoukyakuGakuKeijyou != 0 ? CalcKikanTukisuu(from, to, 99)
                                                                       : CalcYuukyuuKadouTukisuu(from, to, s);
        s->JyokyosaimuShoukyakuTukisuu = std::min(count, cap);
    }
    WQ_CATCH("CalcJyosaiShoukyakuTukisuu()");
}

// Chooses the amount that the rate or the month share is applied to, and never stores a negative
// one. Residual value, 5% floor, guaranteed amount and revised base must be ready, since the
// choice depends on them.
void CSisanCalc::CalcJyosaiKeisanKisogaku(SISAN* s) {
    WQ_TRY {
        s->JyokyosaimuKeisanKisogaku = 0;
        const int32_t c = DataCase(s);
        const bool old = IsOld(s);
        const double floor5 = IsSeibutuAsset(s) ? s->JyokyosaimuZanzonKingaku : s->JyokyosaimuSashihikikagaku5Per;
        double v = 0;
        if (c == sisan::kCaseLease) {
            v = s->JyokyosaimuSyutokukakaku;
        } else if (c == sisan::kCaseTeiritu) {
            // The regular rate works on the current book value. In the five-year spread only the
            // remainder at the floor is left to write off.
            if (old) v = IsJyosaiKintouShoukyaku5Nen(s) == 1 ? floor5 : JyosaiKisyuBase(s);
            else v = s->JyokyosaimuShoukyakuHosyougaku > s->JyokyosaimuChouseimaeShoukyakugaku
                         ? s->JyokyosaimuKaiteiSyutokuKagaku
                         : JyosaiKisyuBase(s);
        } else if (c == sisan::kCaseTeigaku) {
            const double henkou = s->JyokyosaimuHenkouKisyuchoubokakaku;
            if (!old) {
                // After a change of method the book value at the change takes the place of the
                // cost.
                v = s->ShoukyakuHouhouHenkouKubun == 1 ? henkou : s->JyokyosaimuSyutokukakaku;
            } else if (IsJyosaiKintouShoukyaku5Nen(s) == 1) {
                v = floor5;
            } else if (s->ShoukyakuHouhouHenkouKubun == 1) {
                // If the book value at the change is already at or below the residual value, 5% of
                // the cost is deducted instead. With a cost of 1,000,000, a residual value of
                // 100,000 and a book value of 80,000 the base is 80,000 - 50,000 = 30,000; with
                // 40,000 it would be negative and becomes 0.
                v = henkou > s->JyokyosaimuZanzonKingaku
                        ? henkou - s->JyokyosaimuZanzonKingaku
                        : henkou - RoundZanzon(s->JyokyosaimuSyutokukakakuKiso * 5 / 100);
                v = std::max(0.0, v);
            } else {
                v = s->JyokyosaimuSyutokukakaku - s->JyokyosaimuZanzonKingaku;
            }
        } else {
            throw CreateException(kBadCase);
        }
        s->JyokyosaimuKeisanKisogaku = std::max(0.0, v);
    }
    WQ_CATCH("CalcJyosaiKeisanKisogaku()");
}

// The book value that this period's depreciation must leave standing. In the five-year spread the
// floor is lowered from 5% to the remaining book value, otherwise the spread could write nothing
// off. Periods starting or settling before the rule change have no floor here.
double CSisanCalc::_CalcJyosaiGendoZangaku(SISAN* s) {
    WQ_TRY {
        const int32_t c = DataCase(s);
        if (c == sisan::kCaseLease) return s->JyokyosaimuZanzonKingaku;
        if (c != sisan::kCaseTeiritu && c != sisan::kCaseTeigaku) return 0;
        if (!IsOld(s)) return s->JyokyosaimuZanzonBokaKingaku;
        if (PeriodStart() < sisan::kRules2007 || SettlementDate() < sisan::kRules2007) return 0;
        if (IsJyosaiKintouShoukyaku5Nen(s) == 1) return s->JyokyosaimuZanzonBokaKingaku;
        return IsSeibutuAsset(s) ? s->JyokyosaimuZanzonKingaku : s->JyokyosaimuSashihikikagaku5Per;
    }
    WQ_CATCH("_CalcJyosaiGendoZangaku()");
}

// Computes the depreciation from months, base and rate, so those three come first. The result is
// rounded and only then held to the book value less its floor: a book value of 60,000 over a floor
// of 50,000 allows 10,000 at most, whatever the rate yields.
void CSisanCalc::CalcJyosaiSansyutuShoukyakugaku(SISAN* s) {
    WQ_TRY {
        // Every run writes the field, also where the old rules leave nothing to compute.
        s->JyokyosaimuSansyutuShoukyakugaku = 0;
        switch (DataKubunJyosai(s)) {
            case 10000: case 10012: case 20000: case 20012: break;
            default: return;
        }
        const int32_t c = DataCase(s);
        double a = 0;
        if (c == sisan::kCaseLease) {
            const int32_t n = s->JyokyosaimuTaiyouNennsuu;
            if (n <= 0) return;
            // A lease is spread evenly over its term: 12 of 60 months on 1,200,000 give 240,000.
            a = s->JyokyosaimuShoukyakuTukisuu * s->JyokyosaimuKeisanKisogaku / n;
        } else if (c == sisan::kCaseTeiritu || c == sisan::kCaseTeigaku) {
            const int32_t m =
                FiscalPeriod::SettlementMonthsWholeInterim(m_NendoData, m_KessanKubun, m_CyukanTukisuuMode);
            if (m <= 0) return;
            if (IsJyosaiKintouShoukyaku5Nen(s) == 1) {
                // Five years are 60 months: a base of 50,000 gives 10,000 for 12 months.
                a = s->JyokyosaimuShoukyakuTukisuu * s->JyokyosaimuKeisanKisogaku / 60;
            } else {
                // A rate of 100 on 1,000,000 with 6 months held gives 600,000 before the division
                // below, and 50,000 after dividing by 12.
                a = static_cast<double>(s->JyokyosaimuShoukyakuritu) * s->JyokyosaimuKeisanKisogaku *
                    s->JyokyosaimuShoukyakuTukisuu / 1000;
                // The rate normally covers the settlement span, so the months held are set against
                // that span. A year count above 100 means the rate was read for the unstretched
                // life and is a yearly one, which calls for 12.
                a /= s->JyokyosaimuShoukyakuNennsuu <= 100 ? m : 12;
            }
        } else {
            throw CreateException(kBadCase);
        }
        a = RoundSyoukyaku(a);
        a = std::min(a, JyosaiKisyuBase(s) - _CalcJyosaiGendoZangaku(s));
        s->JyokyosaimuSansyutuShoukyakugaku = std::max(0.0, a);
    }
    WQ_CATCH("CalcJyosaiSansyutuShoukyakugaku()");
}

void CSisanCalc::CalcJyosaiFutuuShoukyakugaku(SISAN* s) {
    // Nothing is added to the computed amount, so the ordinary depreciation equals it.
    s->JyokyosaimuFutuuShoukyakugaku = s->JyokyosaimuSansyutuShoukyakugaku;
}

// Passes the ordinary depreciation on as the limit for the period. Statuses without depreciation,
// such as 10011 and 20011, leave 0.
void CSisanCalc::CalcJyosaiShoukyakuGendogaku(SISAN* s) {
    WQ_TRY {
        s->JyokyosaimuShoukyakuGendogaku = 0;
        const int32_t c = DataCase(s);
        if (c < sisan::kCaseTeiritu || c > sisan::kCaseLease) return;
        switch (DataKubunJyosai(s)) {
            case 0: case 10000: case 10012: case 20000: case 20012:
                s->JyokyosaimuShoukyakuGendogaku = s->JyokyosaimuFutuuShoukyakugaku;
                break;
            default:
                break;
        }
    }
    WQ_CATCH("CalcJyosaiShoukyakuGendogaku()");
}

namespace {

// Sets the entered kind aside for one calculation and puts it back on every exit.
struct EntryAside {
    // A reference into the record, so the record must outlive this object.
    int32_t& kind;
    int32_t saved;
    bool active;
    // saved takes the value before the body clears it.
    EntryAside(int32_t& k, bool aside) : kind(k), saved(k), active(aside) {
        if (active) kind = 0;
    }
    ~EntryAside() {
        if (active) kind = saved;
    }
};

}  // namespace

// Decides the depreciation actually booked: an entered amount if one applies at this calculation
// date, otherwise the computed limit, held to what may still be written off.
void CSisanCalc::CalcJyosaiToukiShoukyakugaku(SISAN* s) {
    WQ_TRY {
        s->JyokyosaimuToukiShoukyakugaku = 0;
        const int32_t c = DataCase(s);
        if (c < sisan::kCaseTeiritu || c > sisan::kCaseLease) {
            // An entry has no meaning for a kind outside the three cases, so it is removed.
            s->JyokyosaimuToukishoukyakugakuInputKubun = 0;
            s->JyokyosaimuToukishoukyakugakuInput = 0;
            return;
        }
        switch (DataKubunJyosai(s)) {
            case 10000: case 10012: case 20000: case 20012: break;
            default: return;
        }
        const double book = JyosaiKisyuBase(s);
        const double rest = std::max(0.0, book - _CalcJyosaiGendoZangaku(s));
        int32_t getuji = 0;
        bool aside = false;
        if (s->JyokyosaimuToukishoukyakugakuInputKubun == 1) {
            // Kind 9 applies only when calculating at the period end and kind 10 only at the
            // interim date. At other dates the entry is set aside and the computed amount is used;
            // the record gets its entry back afterwards.
            getuji = _GetGetujiKubun(s, m_KeisanSiteibi, PeriodStart(), PeriodEnd(), m_KessanKubun, 1);
            aside = (getuji == 9 && m_KeisanSiteibi != PeriodEnd()) ||
                    (getuji == 10 && m_KeisanSiteibi != m_NendoData.CyuukannYMD.ymd);
        }
        const EntryAside scope(s->JyokyosaimuToukishoukyakugakuInputKubun, aside);
        if (s->JyokyosaimuToukishoukyakugakuInputKubun == 1) {
            // An entry is not held to rest as the computed amount is; one that is too high is left
            // for JyosaiErrorCheck.
            double g = s->JyokyosaimuToukishoukyakugakuInput;
            const int32_t f =
                _GetGetujiTukisuu(getuji, s, PeriodStart(), PeriodEnd(), m_NendoData.CyuukannYMD.ymd, 1);
            // An entry of 120,000 for 12 months with 6 months of use becomes 60,000.
            const int32_t m = CalcJyosaiSiyouTukisuu(s);
            // An entered amount for the whole settlement span is cut to the months of use.
            if (f != m && f > 0) g = RoundSyoukyaku(m * g / f);
            if (g >= rest && rest > book) g = book;
            s->JyokyosaimuToukiShoukyakugaku = std::max(0.0, g);
        } else {
            // Any kind other than 1 counts as no entry.
            s->JyokyosaimuToukiShoukyakugaku = std::min(std::max(0.0, s->JyokyosaimuShoukyakuGendogaku), rest);
        }
    }
    WQ_CATCH("CalcJyosaiToukiShoukyakugaku()");
}

// Only an obligation still held has a closing book value; after a disposal it stays 0. An opening
// 500,000 less 50,000 depreciation plus an adjustment of 0 gives 450,000. The booked depreciation
// must be final before this runs.
void CSisanCalc::CalcJyosaiKimatuChouboKagaku(SISAN* s) {
    WQ_TRY {
        s->JyokyosaimuKimatuChouboKagaku = 0;
        const int32_t c = DataCase(s);
        if (c < sisan::kCaseTeiritu || c > sisan::kCaseLease) return;
        const int32_t k = DataKubunJyosai(s);
        if (k == 10000 || k == 20000) {
            s->JyokyosaimuKimatuChouboKagaku =
                JyosaiKisyuBase(s) - s->JyokyosaimuToukiShoukyakugaku + s->JyokyosaimuTyouseigakuKeisan;
        }
    }
    WQ_CATCH("CalcJyosaiKimatuChouboKagaku()");
}

void CSisanCalc::CalcJyosaiToukiZoukaGaku(SISAN* s) {
    // Only an obligation recognised this period adds cost; one brought forward is in the opening
    // value already.
    WQ_TRY {
        s->JyokyosaimuToukiZoukaGaku = GetDataKubunKeijyou(s) == 2 ? s->JyokyosaimuSyutokukakaku : 0;
    }
    WQ_CATCH("CalcJyosaiToukiZoukaGaku()");
}

// A disposal removes the book value left at that time. An opening 500,000 with 50,000 depreciated
// before the disposal decreases by 450,000.
void CSisanCalc::CalcJyosaiToukiGenshouGaku(SISAN* s) {
    WQ_TRY {
        s->JyokyosaimuToukiGenshouGaku = 0;
        const int32_t c = DataCase(s);
        if (c < sisan::kCaseTeiritu || c > sisan::kCaseLease) return;
        double v = 0;
        switch (DataKubunJyosai(s)) {
            // Codes ending in 11 have no depreciation in the year of disposal, so the full
            // starting value goes out.
            case 10011: v = s->JyokyosaimuSyutokukakaku; break;
            case 10012: v = s->JyokyosaimuSyutokukakaku - s->JyokyosaimuToukiShoukyakugaku; break;
            case 20011: v = s->JyokyosaimuKisyuchoubokakaku; break;
            case 20012: v = s->JyokyosaimuKisyuchoubokakaku - s->JyokyosaimuToukiShoukyakugaku; break;
            default: break;
        }
        s->JyokyosaimuToukiGenshouGaku = std::max(0.0, v);
    }
    WQ_CATCH("CalcJyosaiToukiGenshouGaku()");
}

// Derived as the cost that is neither in the closing book value nor in the decrease, so both must
// be computed first. In the disposal example, with a cost of 1,000,000, it is 1,000,000 - 0 -
// 450,000 = 550,000: 500,000 from earlier periods and 50,000 from this one.
void CSisanCalc::CalcJyosaiShoukyakuRuikeiGaku(SISAN* s) {
    WQ_TRY {
        s->JyokyosaimuShoukyakuRuikeiGaku = 0;
        const int32_t c = DataCase(s);
        if (c < sisan::kCaseTeiritu || c > sisan::kCaseLease) return;
        switch (DataKubunJyosai(s)) {
            case 10000: case 10011: case 10012: case 20000: case 20011: case 20012: case 20020:
                s->JyokyosaimuShoukyakuRuikeiGaku = std::max(
                    0.0, s->JyokyosaimuSyutokukakaku - s->JyokyosaimuKimatuChouboKagaku - s->JyokyosaimuToukiGenshouGaku);
                break;
            default:
                break;
        }
    }
    WQ_CATCH("CalcJyosaiShoukyakuRuikeiGaku()");
}

// Copies the asset's expense ratios to the obligation and splits the booked depreciation by them,
// so it belongs after CalcJyosaiToukiShoukyakugaku. The split reads the asset's full texts, not
// the copies, which are cut to nine characters.
void CSisanCalc::CalcJyosaiKeihiAnbun(SISAN* s) {
    WQ_TRY {
        if (s == nullptr) throw CreateException(kNullSisan);
        // The copies keep the room of the record's ten-byte columns.
        auto copy = [](const std::string& text) { return text.substr(0, 9); };
        s->JyokyosaimuHanbaikanrihiBunsi = copy(s->HanbaikanrihiBunsi);
        s->JyokyosaimuHanbaikanrihiBunbo = copy(s->HanbaikanrihiBunbo);
        s->JyokyosaimuSeizougenkaBunsi = copy(s->SeizougenkaBunsi);
        s->JyokyosaimuSeizougenkaBunbo = copy(s->SeizougenkaBunbo);
        s->JyokyosaimuEigyougaihiyouBunsi = copy(s->EigyougaihiyouBunsi);
        s->JyokyosaimuEigyougaihiyouBunbo = copy(s->EigyougaihiyouBunbo);

        // The same split as the asset's own depreciation, on the obligation's.
        const declaration::ExpenseShares shares = declaration::SplitExpenses(
            {s->HanbaikanrihiBunsi, s->HanbaikanrihiBunbo, s->SeizougenkaBunsi, s->SeizougenkaBunbo,
             s->EigyougaihiyouBunsi, s->EigyougaihiyouBunbo},
            s->JyokyosaimuToukiShoukyakugaku);
        s->JyokyosaimuHanbaikanrihi = shares.hanbai;
        s->JyokyosaimuSeizougenka = shares.seizou;
        s->JyokyosaimuEigyougaihiyou = shares.eigyou;
    }
    WQ_CATCH("CalcJyosaiKeihiAnbun()");
}

}  // namespace wq
