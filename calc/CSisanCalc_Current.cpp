// The depreciation of a fixed asset for the period: what its method gives for the months
// (computed depreciation, accounting and tax side) and what is booked (current-period
// depreciation: the accounting limit within the book value, or an entered amount, times
// the implementation rate). Amounts are yen; rates thousandths; months whole months.
#include "calc/CSisanCalc.h"
#include "calc/MonthProration.h"
#include "calc/SisanRules.h"
#include "core/FiscalPeriod.h"
#include "data/CWQKanyosaki.h"
#include "model/SISAN.h"

namespace wq {

namespace {

const char kBadDataCase[] = "データ分類の取得に失敗しました。";
const char kBadAssyuku[] = "圧縮記帳の区分が不正です。";

// A base or remaining room below zero means nothing is left to depreciate, so it counts as 0 and
// never turns into negative depreciation.
double Max0(double v) { return v > 0 ? v : 0; }

}  // namespace

// Gives the months that a full year's amount is divided by. The result can be 0, and the callers
// that divide by it themselves have to test for that first.
int32_t CSisanCalc::YearDivisor() {
    return FiscalPeriod::YearDivisor(Kanyosaki().HojinKojinKubun != 1, m_NendoData, m_KessanKubun,
                                     m_CyukanTukisuuMode);
}

// Counts the months the asset could have been in use this period: from its service date if that
// lies in the period, otherwise from the period start, up to the settlement date or the day it
// left. It is the denominator against which CalcSiyouTukisuu is compared, so both must describe
// the same asset and period. If both disposal checks apply, the date of the disposal in place
// wins.
int32_t CSisanCalc::IntervalTukisuu(SISAN* s) {
    const int32_t service = s->KyouyouNengappi.ymd;
    const int32_t from = PeriodStart() <= service && service <= PeriodEnd() ? service : PeriodStart();
    const int32_t kubun = DataKubun(s, 0);
    int32_t to = SettlementDate();
    if (sisan::IsLeavingByDisposal(kubun)) to = s->JyokyakuNengappi.ymd;
    if (sisan::IsLeavingInPlace(kubun)) to = s->YuushiJyokyaku.ymd;
    return CalcKikanTukisuu(from, to, 99);
}

// The book value that depreciation may use up. With adjust set, the reserve is taken off and the
// excess carried in is added: 800,000 - 300,000 + 10,000 = 510,000. A shortfall is stored as a
// negative number and so lowers the value.
double CSisanCalc::KaikeiOpeningValue(SISAN* s, bool adjust) {
    auto adjusted = [&](double v) {
        return adjust ? v - s->AssyukuKisyuhikiatekiZandaka + s->KisyuShoukyakuKafusoku : v;
    };
    // 17 marks an asset new in this period. It has no opening value unless one was entered, so its
    // revised cost stands in, and that is returned without the adjustment.
    if (GetDataKubunKyouyou(s) == 17) {
        return s->KisyuchoubokakakuInputKubun == 1 ? adjusted(s->KisyuchoubokakakuTouki) : s->KaiteiSyutokugaku;
    }
    return adjusted(s->Kisyuchoubokakaku);
}

// ----- Computed depreciation -----

void CSisanCalc::CalcSansyutuShoukyakugaku(SISAN* s) {
    WQ_TRY { CalcSansyutuShoukyakugakuFor(s, false); }
    WQ_CATCH("CalcSansyutuShoukyakugaku()");
}

// Differs from the accounting side in its months, its base and its result fields, and it always
// nets the reserve and the excess. The tax months and KeisanKisogaku must be set before this runs.
void CSisanCalc::CalcSansyutuShoukyakugakuZeimu(SISAN* s) {
    WQ_TRY { CalcSansyutuShoukyakugakuFor(s, true); }
    WQ_CATCH("CalcSansyutuShoukyakugakuZeimu()");
}

// Works in two stages: the method's own amount goes to the Seigenmae field, then either an entered
// arbitrary amount or the limit of the book value decides the result. Both targets are references
// into the record, so an early return has to consider what each of them should hold.
void CSisanCalc::CalcSansyutuShoukyakugakuFor(SISAN* s, bool zeimu) {
    double& result = zeimu ? s->SansyutuShoukyakugakuZeimu : s->SansyutuShoukyakugaku;
    double& seigenmae = zeimu ? s->SansyutuShoukyakugakuSeigenmaeZeimu : s->SansyutuShoukyakugakuSeigenmae;
    const int32_t kubun = DataKubun(s, 0);
    if (!sisan::IsDepreciated(kubun)) {
        result = 0;
        seigenmae = 0;
        return;
    }
    const int32_t months = zeimu ? s->ShoukyakuTukisuuZeimu : s->ShoukyakuTukisuu;
    const double kiso = zeimu ? s->KeisanKisogaku : s->KeisanKisogakuKaikei;
    // The tax side always counts the reserve and the excess; the accounting side does so only when
    // KeisanSyoriHouhou() is 1.
    const bool adjust = zeimu || KeisanSyoriHouhou() == 1;
    const int32_t life = s->TaiyouNennsuu;
    const bool oldSystem = s->SyutokuNengappi.ymd < sisan::kRules2007;

    double amount = 0;
    if (!oldSystem && s->ShoukyakuHouhou == sisan::kHouhouTeiritu && s->TaiyouNennsuuHenkouKubun == 1 &&
            s->HoshougakuUnderKubun == 1) {
        // A life changed after the fall under the guarantee amount: the base over the
        // months left of the new life.
        if (s->ShoukyakuTukisuu < 1 || life < 1 || life > 100) {
            result = 0;
            seigenmae = 0;
            return;
        }
        // The life is in years here, hence the 12, while the lease and equal amortisation cases
        // below hold it in months. A base of 120,000 with a life of 10 gives 12,000 for 12 months.
        amount = RoundSyoukyaku(months * kiso / (life * 12.0));
    } else {
        switch (DataCase(s)) {
            case sisan::kCaseTeiritu: case sisan::kCaseTeigaku: case sisan::kCaseMukeiTeigaku: {
                // The 2000 below is the thousandths of the rate times the two halves of the year:
                // 200 x 1,000,000 / 2000 = 100,000, whatever the months in use.
                if (GetDataKubunKyouyou(s) == 17 && s->CyutoKeisanKubun == 2) {
                    // Half-year convention: half a year at the full rate on the tax base.
                    amount = RoundSyoukyaku(s->Shoukyakuritu * s->KeisanKisogaku / 2000);
                    break;
                }
                const int32_t divisor = YearDivisor();
                if (m_KessanKubun == 2 && divisor == 0) return;
                // Has to come before the floor test, which would end the calculation for an asset
                // whose opening value is already at or under the 5% amount. The 60 is five years
                // in months: a base of 49,999 gives 9,999.8 for 12 months before rounding.
                if (oldSystem && IsKintouShoukyaku5Nen(s) == 1) {
                    // The five-year tail, 所得税法施行令134条2項 (法人税法施行令61条2項).
                    amount = RoundSyoukyaku(months * kiso / 60);
                    break;
                }
                if (oldSystem && KaikeiOpeningValue(s, adjust) <= s->Sashihikikagaku5Per) {
                    // At the old 5% floor: nothing more in the year the rules changed.
                    if (PeriodStart() < sisan::kRules2007 && PeriodEnd() >= sisan::kRules2007) {
                        result = 0;
                        seigenmae = 0;
                    }
                    return;
                }
                // A stretched old life beyond the tables keeps the rate of twelve months.
                const int32_t per = s->KeisanTaiyouNennsuu > 100 ? 12 : divisor;
                // With rate 200, base 640,000, 3 months and a divisor of 12 this is 32,000. A
                // divisor of 0 yields 0 instead of a division.
                amount = per > 0 ? RoundSyoukyaku(sisan::ProratedAmount(s->Shoukyakuritu, kiso, months, per))
                                 : 0;
                break;
            }
            case sisan::kCaseLease:
                // The life counts months: 12 x 480,000 / 48 = 120,000. A life of 0 gives 0.
                amount = life > 0 ? RoundSyoukyaku(months * kiso / life) : 0;
                break;
            case sisan::kCaseHishoukyaku:
                result = 0;
                return;
            case sisan::kCaseKintou: {
                double x = life > 0 ? months * kiso / life : 0;
                // Entered months replace the counted ones by scaling: if use is 5 and the interval
                // 12, 120,000 becomes 50,000. Equal counts skip the step, so the amount isn't
                // scaled needlessly.
                if (s->ShoukyakuTukisuuInputKubun == 1) {
                    const int32_t use = CalcSiyouTukisuu(s);
                    const int32_t interval = IntervalTukisuu(s);
                    if (use != interval) x = interval > 0 ? use * x / interval : 0;
                }
                amount = RoundSyoukyaku(x);
                break;
            }
            // These methods have no rate; they take what lies above ShoukyakukanouKingaku, spread
            // by months. An opening value of 500,000 with nothing to keep gives 250,000 after 6 of
            // 12 months. The opening value is unadjusted here, on the tax side too.
            case sisan::kCaseIchiji: case sisan::kCaseNinni: case sisan::kCaseNinniMukei: {
                const double v = KaikeiOpeningValue(s, false) - s->ShoukyakukanouKingaku;
                amount = v > 0 ? CalcTukisuuAnbun(s, v) : 0;
                break;
            }
            case sisan::kCaseSokuji:
                result = 0;
                seigenmae = 0;
                return;
            default:
                // An unknown case is an error and not a silent 0, so a new data case needs its own
                // branch above.
                throw CreateException(kBadDataCase);
        }
    }
    // Stored before any limit or entry applies, so the method's own figure stays visible: it can
    // be 100,000 while an entered amount makes the result 299,999.
    seigenmae = amount;

    // An entered arbitrary amount is the year's: it counts on the settlement date only.
    if (s->NinniShoukyakuInputKubun == 1 && m_KeisanSiteibi == SettlementDate()) {
        // A new asset without an entered opening value is measured against its cost,
        // from which the memorandum value is not taken.
        const double b = KaikeiOpeningValue(s, adjust);
        const bool fromCost = GetDataKubunKyouyou(s) == 17 && s->KisyuchoubokakakuInputKubun != 1;
        double input = s->NinniShoukyakuInput;
        const double room = Max0(fromCost ? b : b - s->ZanzonBokaKingaku);
        // An opening value of 300,000 with a memorandum value of 1 leaves room for 299,999, so an
        // entry of 450,000 is cut to that. A negative entry ends as 0.
        if (input > room) input = room;
        result = Max0(input);
        return;
    }

    // Depreciation stops at the lowest book value allowed: with 100,000 on the books and a floor
    // of 1, an amount of 120,000 becomes 99,999.
    const double room = Max0(KaikeiOpeningValue(s, adjust) - _CalcSaiteiBoka(s));
    if (amount > room) amount = room;
    result = Max0(amount);
}

// ----- Current-period depreciation -----

void CSisanCalc::CalcToukiShoukyakugaku(SISAN* s) {
    // Drops impairment entries that don't apply and resets the impairment results, then takes one
    // of three ways: an impairment in the period, an entered amount, or the computed limit. For
    // entry kinds 0 and 1 the limit is read from ShoukyakuGendogakuKaikei, which must be
    // calculated beforehand. The implementation rate comes last: 80% of a limit of 100,001 books
    // 80,000, while the limit field keeps 100,001.
    WQ_TRY {
        s->ToukiShoukyakuGendoGaku = 0;
        const int32_t houhou = s->ShoukyakuHouhou;
        const int32_t syutoku = s->SyutokuNengappi.ymd;

        // Impairment entries that the method and the rules of the acquisition date have no
        // use for are dropped.
        auto clearTZanzon = [&] { s->GensonTZanzonFlag = 0; s->GensonTZanzonKeisan = 0; s->GensonTZanzon = 0; };
        auto clearKZanzon = [&] { s->GensonKZanzonFlag = 0; s->GensonKZanzonKeisan = 0; s->GensonKZanzon = 0; };
        auto clearKKiso = [&] { s->GensonKKisoFlag = 0; s->GensonKKisoKeisan = 0; s->GensonKKiso = 0; };
        auto clearTShoukyaku = [&] {
            s->GensonTShoukyakuFlag = 0;
            s->GensonTShoukyakuKeisan = 0;
            s->GensonTShoukyaku = 0;
        };
        auto clearKShoukyaku = [&] {
            s->GensonKShoukyakuFlag = 0;
            s->GensonKShoukyakuKeisan = 0;
            s->GensonKShoukyaku = 0;
        };
        if (houhou == sisan::kHouhouTeiritu || houhou == sisan::kHouhouTeigaku || houhou == sisan::kHouhouLease) {
            // Which entries survive depends on the method and on the acquisition date, not on the
            // period. A lease loses the TShoukyaku and KShoukyaku entries on either side of the
            // 2007 date, while declining balance and straight line keep them.
            if (syutoku >= sisan::kRules2007) {
                if (houhou == sisan::kHouhouLease) {
                    clearTShoukyaku();
                    clearKShoukyaku();
                    clearKKiso();
                    s->GensonKKaitei = 0;
                    // From this date a lease is depreciated on its whole cost, so residual value
                    // entries have nothing to act on.
                    if (syutoku >= sisan::kLease2027) {
                        clearTZanzon();
                        clearKZanzon();
                    }
                } else {
                    clearTZanzon();
                    clearKZanzon();
                    clearKKiso();
                    // GensonKKaitei outlasts this block only for declining balance under the 2007
                    // rules and for methods the block doesn't cover.
                    if (houhou == sisan::kHouhouTeigaku) s->GensonKKaitei = 0;
                }
            } else {
                if (houhou == sisan::kHouhouTeigaku) clearKKiso();
                if (houhou == sisan::kHouhouLease) {
                    clearTShoukyaku();
                    clearKShoukyaku();
                    clearKKiso();
                }
                s->GensonKKaitei = 0;
            }
            if (s->GensonThouhou == 2) s->GensonTMaechouboFlag = 0;
        }

        s->GensonTMaechouboKeisan = 0;
        s->GensonTAtochoubo = 0;
        s->GensonSonsituGoukei = 0;
        s->GensonTTaiyouKeisan = 0;
        s->GensonMaeShoukyakuritu = 0;
        s->GensonTShoukyakuKeisan = 0;
        s->GensonTZanzonKeisan = 0;
        s->GensonMaeTukisuu = 0;
        s->GensonGoTukisuu = 0;
        s->GensonToukiShoukyakugaku = 0;
        s->GensonMaeShoukyakugaku = 0;
        s->GensonMaeNengaku = 0;
        s->GensonMaeTukigaku = 0;
        s->GensonGoShoukyakugaku = 0;
        s->GensonGoNengaku = 0;
        s->GensonGoTukigaku = 0;
        s->GensonGendogaku = 0;
        s->GensonMaeShoukyakugakuKanendo = 0;
        s->GensonMaeNengakuKanendo = 0;
        s->GensonMaeTukigakuKanendo = 0;
        s->GensonKanendoShoukyakugaku = 0;
        s->GensonTChouseimaeShoukyakugaku = 0;
        s->GensonTHoshougaku = 0;
        s->GensonKShoukyakuKeisan = 0;
        s->GensonKZanzonKeisan = 0;
        s->GensonKKisoKeisan = 0;
        s->GensonChouseimaeShoukyakugaku = 0;
        s->GensonHoshougaku = 0;
        CheckYMDGensonTouki(s);
        CheckYMDGensonKanendo(s);

        if ((s->GensonToukiFlag == 1 || s->GensonKanendoFlag == 1) && (IsToukiGenson(s) == 1 || IsKanendoGenson(s) == 1)) {
            // In a year with an impairment _CalcToukiShoukyakuGaku does the booking, and the
            // entered amount, the cap and the implementation rate below are not reached.
            s->ToukiShoukyakugaku = 0;
            _CalcToukiShoukyakuGaku(s);
            // The revised value after an earlier impairment is kept only while declining
            // balance from 2007 runs on it.
            const bool keepKaitei =
                (houhou == sisan::kHouhouTeiritu && syutoku >= sisan::kRules2007 &&
                        s->GensonHoshougaku > s->GensonChouseimaeShoukyakugaku) ||
                s->GensonHoshougakuUnderKubun == 1;
            // Must follow the call above: the two amounts compared were reset to 0 earlier, and
            // while both are 0 the comparison is false.
            if (!keepKaitei) s->GensonKKaitei = 0;
            return;
        }

        const int32_t c = DataCase(s);
        if (c == sisan::kCaseHishoukyaku) {
            // This case also erases the entered amount, whereas the check on the data kind below
            // books 0 and leaves the entry in the record.
            s->ToukishoukyakugakuInputKubun = 0;
            s->ToukishoukyakugakuInput = 0;
            s->ToukiShoukyakugaku = 0;
            return;
        }
        const int32_t kubun = DataKubun(s, 0);
        if (!sisan::IsDepreciated(kubun)) {
            s->ToukiShoukyakugaku = 0;
            return;
        }

        const int32_t kind = s->AssyukuKeiriKubun;
        const bool reserve = kind == 2 || kind == 3;
        double opening = s->Kisyuchoubokakaku;
        if (GetDataKubunKyouyou(s) == 17) {
            if (s->KisyuchoubokakakuInputKubun == 1) {
                opening = s->KisyuchoubokakakuTouki;
            } else if (kind > 3) {
                throw CreateDataException(kBadAssyuku);
            } else {
                // Under the reserve method the books carry the full cost, so the opening value has
                // to be on that basis, like the floor chosen below.
                opening = reserve ? s->ChouboSyutokukakaku : s->KaiteiSyutokugaku;
            }
        }
        const double floor = reserve ? _CalcSaiteiBokaAsyuku(s) : _CalcSaiteiBoka(s);
        const double cap = Max0(opening - s->HyoukasonTouki - floor);
        const double least = s->KisyuShoukyakuKafusoku < 0 ? -s->KisyuShoukyakuKafusoku : 0;

        // An entered amount is the year's: it counts when the asset leaves in the period,
        // or on the settlement date.
        bool inputOff = false;
        if (s->ToukishoukyakugakuInputKubun == 1) {
            if (!sisan::IsLeavingMethod2(kubun) && m_KeisanSiteibi != SettlementDate()) {
                // The entry stays in the record for the settlement date and the computed amount is
                // booked meanwhile. The flag also keeps the implementation rate off that amount.
                inputOff = true;
            } else {
                double v = s->ToukishoukyakugakuInput;
                const int32_t use = CalcSiyouTukisuu(s);
                const int32_t interval = IntervalTukisuu(s);
                // An entry stands for the whole interval, so fewer months in use shrink it:
                // 120,000 with 3 of 12 months becomes 30,000.
                if (use != interval) v = interval > 0 ? RoundSyoukyaku(use * v / interval) : 0;
                if (v >= cap && opening < cap) v = opening;
                // An entry may exceed the book value: 120,000 is booked even with 100,000 left.
                // The shortfall carried in is still the least, and the limit field stays 0 on this
                // path.
                s->ToukiShoukyakugaku = v > least ? v : least;
                return;
            }
        } else if (s->ToukishoukyakugakuInputKubun != 0) {
            return;
        }

        double a = 0;
        if (kind == 0 || kind == 1) {
            // For either source the amount is next raised to the shortfall and then cut to the
            // cap, in that order, so the cap wins. A limit of 2,000 with a shortfall of 5,000
            // gives 5,000, but only 2,999 when 3,000 is on the books with a floor of 1.
            a = s->ShoukyakuGendogakuKaikei;
        } else if (reserve) {
            a = CalcToukiShoukyakuGendoGakuTypeHikiate(s, c, cap, least);
        }
        if (a < least) a = least;
        s->ToukiShoukyakuGendoGaku = a < cap ? a : cap;

        const bool jishiritu = Kanyosaki().HojinKojinKubun == 1 && s->ShoukyakuJishiritu != 100 && !inputOff;
        s->ToukiShoukyakugaku = jishiritu ? RoundSyoukyaku(s->ShoukyakuJishiritu * s->ToukiShoukyakuGendoGaku / 100)
                                          : s->ToukiShoukyakuGendoGaku;
    }
    WQ_CATCH("CalcToukiShoukyakugaku()");
}

// The booked limit of a reserve-method compressed entry, rebuilt on the full cost from the
// compressed-entry rate, months and base.
double CSisanCalc::CalcToukiShoukyakuGendoGakuTypeHikiate(SISAN* s, int32_t dataCase, double cap, double least) {
    // Returns an amount that isn't yet limited: the caller raises it to least and cuts it to cap.
    // Months are those of the accounting side, while rate and base come from the _Asyuku fields.
    WQ_TRY {
        (void)dataCase;
        const double special = s->TokubetuKeiriKubun == 1 ? s->TokubetuShoukyakugaku : 0;
        const int32_t rate = s->Shoukyakuritu_Asyuku;
        const int32_t months = s->ShoukyakuTukisuu;
        const int32_t divisor = YearDivisor();
        const int32_t zouka = s->ZoukaWriai;
        const int32_t syutoku = s->SyutokuNengappi.ymd;
        const bool oldSystem = syutoku < sisan::kRules2007;
        const bool straddles = PeriodStart() < sisan::kRules2007 && PeriodEnd() >= sisan::kRules2007;
        // The year's amount of rate r on base f over the months.
        auto yearly = [&](double f) -> double {
            // A life over 100 is prorated over twelve months whatever the period's divisor, as in
            // the computed depreciation: rate 10 on 1,000,000 for 6 months is 5,000.
            if (s->KeisanTaiyouNennsuu > 100) return static_cast<double>(rate) * f * months / 1000 / 12;
            return sisan::ProratedAmount(rate, f, months, divisor);
        };

        switch (s->ShoukyakuHouhou) {
            case sisan::kHouhouTeiritu: case sisan::kHouhouTeigaku: {
                if (oldSystem && PeriodEnd() >= sisan::kRules2007) {
                    if (m_KessanKubun != 1 && m_KessanKubun != 2) return 0;
                    // When m_KessanKubun is 2 the period end alone isn't enough; the date in
                    // CyuukannYMD must have reached the 2007 rules too.
                    if ((m_KessanKubun == 1 || m_NendoData.CyuukannYMD.ymd >= sisan::kRules2007) &&
                        IsKintouShoukyaku5NenAsyuku(s) == 1) {
                        return RoundSyoukyaku(months * s->KeisanKisogaku_Asyuku / 60);
                    }
                }
                // A new asset is compared at its cost before compression, to match the 5% amount,
                // which is also on the uncompressed basis.
                const double kisyu =
                    GetDataKubunKyouyou(s) == 17 ? s->AssyukumaeSyutokukakaku : s->Kisyuchoubokakaku;
                if (oldSystem && s->Sashihikikagaku5Per_Asyuku >= kisyu && straddles) return 0;
                double f = 0;
                if (s->ShoukyakuHouhou == sisan::kHouhouTeiritu) {
                    f = Max0(s->KeisanKisogaku_Asyuku - s->HyoukasonTouki);
                } else {
                    const bool changed = s->ShoukyakuHouhouHenkouKubun == 1 || s->TaiyouNennsuuHenkouKubun == 1;
                    const double boka = s->HouhouhenkouKisyuboka_Asyuku;
                    const double zanzon = s->ZanzonKingaku_Asyuku;
                    if (!oldSystem) {
                        f = changed ? boka : s->ChouboSyutokukakaku;
                    } else if (changed) {
                        // If the value at the change doesn't exceed the residual value, 5% of the
                        // cost is taken off instead. With a cost of 1,000,000 and a residual value
                        // of 100,000, a value of 300,000 gives 200,000; one of 30,000 gives
                        // -20,000, which becomes 0 below.
                        f = boka > zanzon ? boka - zanzon : boka - RoundZanzon(s->ChouboSyutokukakaku * 5 / 100);
                    } else {
                        f = s->ChouboSyutokukakaku - zanzon;
                    }
                    f = Max0(f);
                }
                // The increase is a percentage of the year's amount and is rounded by itself
                // before the sum: 100,000 with 20 adds 20,000. Merging the two roundings could
                // shift the result by a yen.
                const double z = RoundSyoukyaku(yearly(f) * zouka / 100);
                return RoundSyoukyaku(special + yearly(f) + z + least);
            }
            case sisan::kHouhouLease: {
                const int32_t life = s->TaiyouNennsuu;
                // The lease is spread over its life in months on the cost less the entered
                // residual value, and a residual value above the cost leaves a base of 0.
                const double f = Max0(s->ChouboSyutokukakaku - s->ZanzonInputKingaku_Asyuku);
                const double part = life > 0 ? months * f / life : 0;
                const double z = RoundSyoukyaku(part * zouka / 100);
                return RoundSyoukyaku(special + part + z + least);
            }
            case sisan::kHouhouNinni:
                // Takes everything above ShoukyakukanouKingaku_Asyuku, regardless of months. The
                // result may be negative, which the caller lifts to least.
                return cap - s->ShoukyakukanouKingaku_Asyuku + least;
            default:
                // For the remaining methods the caller is left with just the shortfall carried in,
                // within the cap.
                return 0;
        }
    }
    WQ_CATCH("CalcToukiShoukyakuGendoGakuTypeHikiate()");
}

}  // namespace wq
