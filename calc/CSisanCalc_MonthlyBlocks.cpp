// Builders of the monthly blocks. The year's amount is taken from copies of the record
// recalculated without disposal, impairment or special depreciation where those change how
// the months share it, spread by the spreader, and put back together so that the months of
// the range and HasuuZan add up to Nengaku. Amounts are yen; months are indexes 0..11.
#include <algorithm>
#include <array>
#include <numeric>

#include "calc/CCalcMonthlySum.h"
#include "calc/CSisanCalc.h"
#include "calc/MonthlyBlockParts.h"
#include "calc/SisanRules.h"
#include "calc/YenRounding.h"
#include "data/CWQKanyosaki.h"
#include "decimal/BcdMode.h"
#include "model/SISAN.h"
#include "core/FiscalPeriod.h"

namespace wq {

namespace {

using namespace monthly;

// Marks the record as the one whose block is being computed, and clears the mark on every
// exit, so an exception cannot leave a record that never computes its blocks again.
class GetugakuGuard {
public:
    // The mark is set on the caller's record before StartGetugakuRun copies it, so the working
    // copies carry it too. The guard only borrows the pointer, and the record has to outlive it.
    explicit GetugakuGuard(SISAN* s) : m_Sisan(s) { s->GetugakuKeisanchuu = 1; }
    ~GetugakuGuard() { m_Sisan->GetugakuKeisanchuu = 0; }
    // A copied guard would clear the mark when it ended, while the first one was still at work.
    GetugakuGuard(const GetugakuGuard&) = delete;
    GetugakuGuard& operator=(const GetugakuGuard&) = delete;

private:
    SISAN* m_Sisan;
};

}  // namespace

// Returns 1 when the record may have monthly amounts and 0 when it is cut. The date test is
// inclusive: an asset put to use on the calculation date itself counts. StartGetugakuRun asks this
// about the caller's record, not the recalculated copy.
int32_t CSisanCalc::_GetStatusDataCut(SISAN* s) {
    if (m_KeisanSiteibi < s->KyouyouNengappi.ymd) return 0;
    if (s->ZenkiJyokyakuKubun == 1 || s->SihontekiSisyutuKubun == 2 || s->Shoukyakukubun == 2) return 0;
    return 1;
}

// Picks the way the block is built, with the first match winning: 1 spreads the year normally, 2
// goes through the builder for entered amounts, 3 clears the entries and then spreads normally, 4
// spreads normally and moves the remainder into the disposal month. An entered amount for the year
// thus outranks entered months.
int32_t CSisanCalc::_GetGetugakuCase(GETUGAKUCALCDATA* ctx) {
    const SISAN* w = ctx->work;
    if (w->ToukishoukyakugakuInputKubun == 1 || w->SokujishoukyakuKubun == 1) return 2;
    // These two methods need the spreader only when the asset leaves the books, because the months
    // must then stop or be taken back. Otherwise they go the way of entered amounts.
    if (w->ShoukyakuHouhou == sisan::kHouhouIchiji ||
            w->ShoukyakuHouhou == sisan::kHouhouNinni) return w->JyokyakuKubun != 0 || w->YuushiUmn != 0 ? 4 : 2;
    if (w->ShoukyakuTukisuuInputKubun == 1 || w->NinniShoukyakuInputKubun == 1 || w->ZoukaInputKubun == 1) {
        // Equal write-off with entered months stays with case 2 even when one of the other two
        // flags is set as well.
        return w->ShoukyakuHouhou == sisan::kHouhouKintou && w->ShoukyakuTukisuuInputKubun == 1 ? 2 : 3;
    }
    // Case 3 lets CalcGetugaku take the special depreciation aside before the rest is spread.
    return AllTokubetu(w) ? 3 : 1;
}

// The kind 4 test comes first, so that such a business gets the normal spread even with an entered
// amount or entered months. _CalcJyosaiGetugakuNormal tests the same kind and then spreads
// JyokyosaimuRisokuhiyou.
int32_t CSisanCalc::_GetJyosaiGetugakuCase(GETUGAKUCALCDATA* ctx) {
    if (Kanyosaki().GetugakuInfo.JyokyoSaimuKubun == 4) return 1;
    if (ctx->work->JyokyosaimuToukishoukyakugakuInputKubun == 1) return 2;
    if (ctx->work->ShoukyakuTukisuuInputKubun == 1) return 3;
    return 1;
}

// Changes the flags of the working copy without recalculating it. The amounts stay those of the
// old entries until the caller runs CalcAll, so whatever is needed from them must be saved first.
void CSisanCalc::_ClearGetugakuInput(SISAN* s) {
    s->ShoukyakuTukisuuInputKubun = 0;
    s->NinniShoukyakuInputKubun = 0;
    if (AllTokubetu(s) && (s->TokubetuKubun == 1 || s->TokubetuKubun == 2)) ClearTokubetu(s);
}

// Finds the fixed whole-yen amount of one month, or 0 when there is none, in which case the caller
// spreads the amount by share. w is the stripped and recalculated copy, while rec is the caller's
// record, asked which entries it really has. A book value already at or under its limit gives 0,
// and so does a year that ends above it.
double CSisanCalc::CalcHyoujyunnGetugaku(SISAN* w, SISAN* rec, int32_t pass) {
    WQ_TRY {
        switch (DataCase(w)) {
            case sisan::kCaseTeiritu: case sisan::kCaseTeigaku: case sisan::kCaseLease: case sisan::kCaseMukeiTeigaku:
            case sisan::kCaseKintou: case sisan::kCaseSokuji: break;
            default: return 0;
        }
        const int32_t kubun = DataKubun(w, 0);
        if (kubun != 20000 && kubun != 20011 && kubun != 20012) return 0;
        const double lim = _fnSelectKingaku(w, 20);
        if (lim >= w->Kisyuchoubokakaku) return 0;
        if (rec->ToukishoukyakugakuInputKubun == 1 || rec->NinniShoukyakuInputKubun == 1 ||
            rec->ZoukaJissiKubun == 1 || rec->TokubetuJissiKubun == 1 || rec->GensonToukiFlag == 1) {
            // These flags are read from rec because the caller may have cleared them on w.
            // GensonToukiFlag, for one, is set to 0 there before this call.
            return 0;
        }
        // Only the year in which the book value reaches its floor has a standard amount.
        if (w->Kisyuchoubokakaku - w->ToukiShoukyakuGendoGaku > lim) return 0;
        const int32_t jishiritu = w->ToukishoukyakugakuInputKubun == 1 || pass == 0 ? 100 : w->ShoukyakuJishiritu;

        const int32_t start = FiscalPeriod(PeriodStart(), PeriodEnd(), m_NendoData.SeturituYMD.ymd).FirstDay();
        const int32_t m = CalcKikanTukisuu(start, PeriodEnd(), Kanyosaki().TukisuuKeisanKubun_Chouhyou);
        const int32_t w2 = w->YuukyuuToukiShoukyakuGakuKeijyou == 0 ? CalcYuukyuuKadouTukisuu(start, PeriodEnd(), w) : m;
        const bool hojin = Kanyosaki().HojinKojinKubun == 1;
        const bool asyuku = w->AssyukuKeiriKubun == 2 || w->AssyukuKeiriKubun == 3;
        auto byShare = [&](double v) {
            // Fractions are kept here and cut once by the final RoundYen. The percentage is 100
            // for pass 0 or an entered year amount.
            if (hojin) return v * jishiritu / 100;
            return CalcWariaiShoukyakugaku(w, v, 0, BCDMODE_FLOOR);
        };
        double v = 0;
        switch (w->ShoukyakuHouhou) {
            case sisan::kHouhouTeiritu: case sisan::kHouhouTeigaku: {
                // The amount is divided over 60 months, without the share or the working months.
                // An amount of 49,999 gives 833.3, cut to 833; twelve such months hold 9,996, and
                // what is missing to the year's figure ends up in the remainder.
                if (_fnSelectKubun(w, 21) == 1) {
                    v = _fnSelectKingaku(w, 23) / 60;
                    break;
                }
                const double base = asyuku ? w->KeisanKisogaku_Asyuku : w->KeisanKisogakuKaikei;
                // w2 is a divisor below, and a period without working months has no monthly
                // amount.
                if (w2 <= 0) return 0;
                if (hojin) {
                    const int32_t rate = asyuku ? w->Shoukyakuritu_Asyuku : w->Shoukyakuritu;
                    double y = rate * base / 1000;
                    const int32_t months = FiscalPeriod::YearDivisor(false, m_NendoData, 1, 0);
                    // Scaling by w2 here and dividing by w2 below cancel out, so idle months do
                    // not change the amount of a working month. With a rate of 100 on 1,200,000,
                    // 12 months and w2 of 6, y goes from 120,000 to 60,000, and 60,000 / 6 is
                    // 10,000, the same as in a full year.
                    if (w->YuukyuuToukiShoukyakuGakuKeijyou == 0 && months > 0) y = y * w2 / months;
                    v = y * jishiritu / 100 / w2;
                } else {
                    v = byShare(w->Shoukyakuritu * base / 1000 / w2);
                }
                break;
            }
            case sisan::kHouhouKintou:
                // Guards the division. The quotient is used directly as a month's amount, with no
                // further division by twelve.
                if (w->TaiyouNennsuu <= 0) return 0;
                v = byShare(w->KeisanKisogakuKaikei / w->TaiyouNennsuu);
                break;
            case sisan::kHouhouLease:
                if (w->TaiyouNennsuu <= 0) return 0;
                v = byShare((asyuku ? w->KeisanKisogaku_Asyuku : w->KeisanKisogakuKaikei) / w->TaiyouNennsuu);
                break;
            default:
                return 0;
        }
        return v <= 0 ? 0 : RoundYen(v, BCDMODE_FLOOR);
    }
    WQ_CATCH("CalcHyoujyunnGetugaku()");
}

// Counterpart of CalcHyoujyunnGetugaku for the Jyokyosaimu amounts, with the same meaning of 0. Of
// rec it asks only whether that side's year amount was entered. The range test on DataCase depends
// on the order of the kCase constants from kCaseTeiritu to kCaseLease, so a case numbered between
// them would be let in.
double CSisanCalc::CalcJyosaiHyoujyunnGetugaku(SISAN* w, SISAN* rec, int32_t) {
    WQ_TRY {
        const int32_t c = DataCase(w);
        if (c < sisan::kCaseTeiritu || c > sisan::kCaseLease) return 0;
        const int32_t kubun = DataKubunJyosai(w);
        if (kubun != 20000 && kubun != 20011 && kubun != 20012) return 0;
        const double lim = _CalcJyosaiGendoZangaku(w);
        if (lim >= w->JyokyosaimuKisyuchoubokakaku || rec->JyokyosaimuToukishoukyakugakuInputKubun == 1) return 0;
        if (w->JyokyosaimuKisyuchoubokakaku - w->JyokyosaimuToukiShoukyakugaku > lim) return 0;
        const int32_t start = FiscalPeriod(PeriodStart(), PeriodEnd(), m_NendoData.SeturituYMD.ymd).FirstDay();
        const int32_t m = CalcKikanTukisuu(start, PeriodEnd(), Kanyosaki().TukisuuKeisanKubun_Chouhyou);
        const int32_t w2 = w->YuukyuuToukiShoukyakuGakuKeijyou == 0 ? CalcYuukyuuKadouTukisuu(start, PeriodEnd(), w) : m;
        double v = 0;
        switch (w->ShoukyakuHouhou) {
            case sisan::kHouhouTeiritu: case sisan::kHouhouTeigaku:
                if (IsJyosaiKintouShoukyaku5Nen(w) == 1) {
                    v = w->JyokyosaimuKeisanKisogaku / 60;
                } else if (w2 > 0) {
                    // The rate is in thousandths: 100 on 600,000 gives 60,000 for the year, and
                    // with 12 working months out of 12 that is 5,000 a month at a full share.
                    double y = w->JyokyosaimuShoukyakuritu * w->JyokyosaimuKeisanKisogaku / 1000;
                    if (w->YuukyuuToukiShoukyakuGakuKeijyou == 0 && m_NendoData.ToukiTukisuu > 0) {
                        y = y * w2 / m_NendoData.ToukiTukisuu;
                    }
                    // No test of pass is needed here, since the caller has already set
                    // ShoukyakuJishiritu to 100 for pass 0.
                    v = y * w->ShoukyakuJishiritu / 100 / w2;
                }
                break;
            case sisan::kHouhouLease:
                // A life of 0 leaves v at 0, which is returned as no standard amount.
                if (w->JyokyosaimuTaiyouNennsuu > 0) v = w->JyokyosaimuKeisanKisogaku / w->JyokyosaimuTaiyouNennsuu;
                break;
            default:
                break;
        }
        return v <= 0 ? 0 : RoundYen(v, BCDMODE_FLOOR);
    }
    WQ_CATCH("CalcJyosaiHyoujyunnGetugaku()");
}

// Works in three stages. First it finds the amount to spread and the standard month from a copy
// without disposal and impairment; then it spreads them over the months; last it takes Nengaku
// from the untouched snapshot and books the difference to HasuuZan. The order matters because w is
// overwritten from snap again and again, and each CalcAll depends on the date last set on t. On
// return w holds the snapshot recalculated at the calculation date. Pass 0 works at a share of
// 100%.
GETUGAKUDATA CSisanCalc::_CalcGetugakuNormal(GETUGAKUCALCDATA* ctx, int32_t pass) {
    WQ_TRY {
        CSisanCalc& t = *ctx->calc;
        CCalcMonthlySum& m = *ctx->sum;
        SISAN* const snap = ctx->snapshot;
        SISAN* const w = ctx->work;
        const int32_t rs = ctx->rangeStart;
        const int32_t rc = ctx->keisanIndex;
        const int32_t pe = ctx->periodEnd;
        const int32_t cd = m_KeisanSiteibi;
        const KANYOSAKI& k = Kanyosaki();
        const int32_t tskm = k.TokubetuShoukyakuKeijyouMonth;
        auto at = [&](int32_t ymd) { t.SetKeisanSiteibi(ymd, m_CyukanTukisuuMode, m_KessanKubun); };

        // Special depreciation booked apart goes whole into the settlement month.
        int32_t si = -1;
        bool apart = false;
        if (w->TokubetuJissiKubun == 1 && w->TokubetuKeiriKubun == 1 && (tskm == 0 || IsAllYuukyuu(w) == 1)) {
            apart = true;
            // With an entered year amount, no special booking month and GensonKanendoFlag at 0, w
            // keeps its special depreciation and is not recalculated.
            if (!(w->GensonKanendoFlag == 0 && w->ToukishoukyakugakuInputKubun == 1 && tskm == 0)) {
                ClearTokubetu(w);
                t.CalcAll(w);
            }
            // si is the month that receives the special amount, -1 for none. Before the settlement
            // date it stays -1 unless a disposal below sets it.
            if (SettlementDate() == cd) si = pe;
        }
        SISAN v = *w;

        // Disposals: the year is spread as if the asset stayed, the months after cleared.
        bool disposed = false;
        int32_t z = 0;
        if (w->JyokyakuKubun == 1) {
            // A disposal after the calculation date is still cleared from w below, but it does not
            // count as having happened, so no months are emptied for it.
            if (cd >= w->JyokyakuNengappi.ymd) {
                disposed = true;
                const int32_t x = m.GetMonthIndexFrom(w->KyouyouNengappi, w->JyokyakuNengappi);
                if (w->JyokyakuKeisanhouhou == 2) si = x;
                // z is the first month to be emptied. For a disposal in month index 5, method 2
                // still charges that month and gives 6; otherwise the month itself is emptied and
                // z is 5.
                z = w->JyokyakuKeisanhouhou == 2 ? x + 1 : x;
            }
            ClearJyokyaku(w);
            t.CalcAll(w);
        }
        if (w->YuushiUmn == 1) {
            if (cd >= w->YuushiJyokyaku.ymd) {
                disposed = true;
                const int32_t x = m.GetMonthIndexFrom(w->KyouyouNengappi, w->YuushiJyokyaku);
                if (w->YuushiKeisanhouhou == 2) si = x;
                // When both kinds of disposal have been reached, this one decides, because it runs
                // second and overwrites si and z.
                z = w->YuushiKeisanhouhou == 2 ? x + 1 : x;
            }
            ClearYuushi(w);
            t.CalcAll(w);
        }

        // This period's impairment splits the year into the parts before and after it.
        double before = 0;
        double after = 0;
        int32_t mb = 0;
        int32_t ma = 0;
        bool recalc = false;
        auto takeGenson = [&](const SISAN* from) {
            // Any other value of GensonKanendoFlag leaves the part before the impairment as it
            // was, 0 on the first call.
            if (from->GensonKanendoFlag == 1) before = from->GensonMaeShoukyakugakuKanendo;
            else if (from->GensonKanendoFlag == 0) before = from->GensonMaeShoukyakugaku;
            after = std::max(0.0, from->GensonGoShoukyakugaku);
            mb = from->GensonMaeTukisuu;
            ma = from->GensonGoTukisuu;
        };
        if (w->GensonToukiFlag == 1) {
            // The two parts must be read before the flag is cleared, because the CalcAll that
            // follows refigures w as if there had been no impairment.
            takeGenson(w);
            w->GensonToukiFlag = 0;
            recalc = true;
            t.CalcAll(w);
        }

        int32_t f = m.GetMonthIndex(w->KyouyouNengappi);
        if (f == -1) f = 0;
        if (pass == 0) {
            // Must come before the year's amount and the standard month are taken, so that both
            // are at the full share.
            w->ShoukyakuJishiritu = 100;
            t.CalcAll(w);
        }
        double a = t.GetToukiShoukyakugaku(w);
        const double kotei = t.CalcHyoujyunnGetugaku(w, m_pGetugakuSisan, pass);

        if (disposed || recalc) {
            *w = *snap;
            // From here w has its disposal and impairment back, as the later steps read them from
            // it. The amount in a was taken beforehand and still describes the year without them.
            t.CalcAll(w);
            if (w->GensonToukiFlag == 1 || w->GensonKanendoFlag == 1) {
                // The variable changes its meaning here: it now tells whether a disposal was
                // switched to method 2 and w has to be recalculated. If both kinds are switched,
                // the one CalcAll in the second test covers both.
                recalc = false;
                if (w->JyokyakuKubun == 1 && cd >= w->JyokyakuNengappi.ymd && w->JyokyakuKeisanhouhou != 2) {
                    w->JyokyakuKeisanhouhou = 2;
                    recalc = true;
                }
                if (w->YuushiUmn == 1 && cd >= w->YuushiJyokyaku.ymd && w->YuushiKeisanhouhou != 2) {
                    w->YuushiKeisanhouhou = 2;
                    t.CalcAll(w);
                } else if (recalc) {
                    t.CalcAll(w);
                }
            }
        }

        int32_t last = pe;
        int32_t di = -1;
        int32_t dm = 0;
        int32_t dd = 0;
        const bool idleShare = k.TukisuuKeisanKubun != 0 && w->YuukyuuToukiShoukyakuGakuKeijyou != 0 && tskm != 1 && pass == 1;
        if (!(kotei != 0 || idleShare)) {
            // The amount as at the calculation date, up to a disposal at the latest.
            at(cd);
            *w = *snap;
            // Both copies were made or restored with the record's own share, so pass 0 has to set
            // 100 again before they are recalculated.
            if (pass == 0) w->ShoukyakuJishiritu = v.ShoukyakuJishiritu = 100;
            bool hasDisposal = false;
            if (w->JyokyakuKubun == 1) {
                hasDisposal = true;
                di = m.GetMonthIndexFrom(w->KyouyouNengappi, w->JyokyakuNengappi);
                // The record's own method is kept in dm, because the copies are switched to method
                // 2 so that their amount runs through the disposal month. That matches the spread,
                // whose last month is the earlier of the range end and the disposal: with rc 7 and
                // di 5 it ends at 5.
                dm = snap->JyokyakuKeisanhouhou;
                dd = w->JyokyakuNengappi.ymd;
                v.JyokyakuKeisanhouhou = w->JyokyakuKeisanhouhou = 2;
            } else if (w->YuushiUmn == 1) {
                hasDisposal = true;
                di = m.GetMonthIndexFrom(w->KyouyouNengappi, w->YuushiJyokyaku);
                dm = snap->YuushiKeisanhouhou;
                dd = w->YuushiJyokyaku.ymd;
                v.YuushiKeisanhouhou = w->YuushiKeisanhouhou = 2;
            }
            const int32_t lastAt = std::min(rc, hasDisposal ? di : last);
            t.CalcAll(w);
            t.CalcAll(&v);
            // For these two methods with a disposal inside the reached months, the year amount and
            // the last month found earlier stay in force.
            if (!((w->ShoukyakuHouhou == sisan::kHouhouIchiji || w->ShoukyakuHouhou == sisan::kHouhouNinni) &&
                    hasDisposal && di <= rc)) {
                a = t.GetToukiShoukyakugaku(&v);
                last = lastAt;
                SISAN u = tskm == 0 || IsAllYuukyuu(w) == 1 ? v : *w;
                if (w->ToukishoukyakugakuInputKubun == 1 && dm == 1 && cd < dd) {
                    // With an entered amount and a method 1 disposal still to come, the amount is
                    // figured again under method 1. This is done on a separate copy, so w stays as
                    // the spreader needs it.
                    if (snap->JyokyakuKubun == 1) u.JyokyakuKeisanhouhou = 1;
                    else u.YuushiKeisanhouhou = 1;
                    t.CalcAll(&u);
                    a = t.GetToukiShoukyakugaku(&u);
                }
                // The amount now runs only to the calculation date, so its parts before and after
                // the impairment must be taken from the same calculation.
                if (u.GensonToukiFlag == 1) takeGenson(&u);
            }
        }

        GETUGAKUDATA block;
        const int32_t n = t._GetHaifuTukisuu(w, f, last, 0);
        if (w->GensonToukiFlag == 1 && w->GensonTNengappi.ymd <= cd) {
            // An impairment dated after the calculation date has not split anything yet and takes
            // the ordinary spread.
            block = m.CalcGetujiHaifuBunkatu(a, f, last, kotei, true, w, before, after, mb, ma, n, m_GetugakuTokubetu);
        } else {
            block = m.CalcGetujiHaifu(a, f, last, kotei, true, n, w, m_GetugakuTokubetu, 0);
        }
        if (disposed) ZeroMonths(block, std::max(z, 0), last);

        // The amount of the range: up to the calculation date less up to the month before.
        const short rf = static_cast<short>(SyoukyakuBcdMode());
        double b = 0;
        if (rs != 0) {
            // The date is moved to the last day of the month before the range and then back. If a
            // month is 10,000 and the range is indexes 3 to 5, the total to month 5 is 60,000 and
            // the total to month 2 is 30,000, so Nengaku is 30,000. Putting both totals through
            // the same share and rounding mode lets adjoining ranges add up. A range from month 0
            // has nothing to subtract.
            at(k.NendoMonth[rs - 1].NendoTo.ymd);
            *w = *snap;
            t.CalcAll(w);
            b = t.CalcWariaiShoukyakugaku(w, w->ToukiShoukyakugaku, 0, rf);
        }
        at(cd);
        *w = *snap;
        t.CalcAll(w);
        block.Nengaku = t.CalcWariaiShoukyakugaku(w, w->ToukiShoukyakugaku, 0, rf) - b;

        if (k.TukisuuKeisanKubun == 0 && kotei == 0 && dm == 1 && cd < dd && m.GetMonthIndex(dd) - 1 == di &&
            di == last) {
            // The months are left as they are, so the balance taken at the end offsets what the
            // range holds.
            block.Nengaku = 0;
        }
        if (apart && InYear(si) && (tskm == 0 || IsAllYuukyuu(snap) == 1)) {
            const bool none = snap->GensonKanendoFlag == 0 && snap->ToukishoukyakugakuInputKubun == 1 &&
                              snap->TokubetuShoukyakugaku > snap->ToukiShoukyakugaku;
            // Only the month is raised, not Nengaku, which already comes from the snapshot with
            // its special depreciation; the addition therefore lowers HasuuZan. Nothing is added
            // when an entered year amount is smaller than the special amount, such as 100,000
            // against 120,000, and GensonKanendoFlag is 0.
            block.Getugaku[si] += none ? 0 : t.CalcWariaiShoukyakugaku(snap, snap->TokubetuShoukyakugaku, 1, BCDMODE_FLOOR);
        }

        // A year without depreciation: the disposal month takes back what the months hold.
        int32_t r = -1;
        const int32_t x = m.GetMonthIndexFrom(w->KyouyouNengappi, snap->JyokyakuNengappi);
        if (rs <= x && x <= rc && snap->JyokyakuKeisanhouhou == 1) r = x;
        const int32_t y = m.GetMonthIndexFrom(w->KyouyouNengappi, snap->YuushiJyokyaku);
        if (rs <= y && y <= rc && snap->YuushiKeisanhouhou == 1) r = y;
        if (InYear(r)) {
            // The sum starts at month 0, not at rs, because months of earlier ranges have to be
            // taken back too. With 10,000 in months 0 to 3 and a disposal in month 4, that month
            // becomes -40,000 and the months up to it total 0. This must precede the HasuuZan
            // line, which counts the new value.
            const double earlier = Sum(block, 0, r - 1);
            if (earlier != 0) block.Getugaku[r] = -earlier;
        }
        block.HasuuZan = block.Nengaku - Sum(block, rs, rc);
        return block;
    }
    WQ_CATCH("_CalcGetugakuNormal()");
}

// Follows the same stages as _CalcGetugakuNormal on the Jyokyosaimu amounts, without special
// depreciation, impairment or the Yuushi disposal. For JyokyoSaimuKubun 4 it spreads
// JyokyosaimuRisokuhiyou instead, and the same choice has to be made for the spread amount, for
// the total before the range and for Nengaku. Amounts are used as calculated, without
// CalcWariaiShoukyakugaku.
GETUGAKUDATA CSisanCalc::_CalcJyosaiGetugakuNormal(GETUGAKUCALCDATA* ctx, int32_t pass) {
    WQ_TRY {
        CSisanCalc& t = *ctx->calc;
        CCalcMonthlySum& m = *ctx->sum;
        SISAN* const snap = ctx->snapshot;
        SISAN* const w = ctx->work;
        const int32_t rs = ctx->rangeStart;
        const int32_t rc = ctx->keisanIndex;
        const int32_t cd = m_KeisanSiteibi;
        const KANYOSAKI& k = Kanyosaki();
        const bool risoku = k.GetugakuInfo.JyokyoSaimuKubun == 4;
        auto at = [&](int32_t ymd) { t.SetKeisanSiteibi(ymd, m_CyukanTukisuuMode, m_KessanKubun); };
        const YMDDATA& keijyou = w->JyokyosaimuKeijyouNengappi;

        SISAN v = *w;
        bool disposed = false;
        int32_t z = 0;
        if (w->JyokyakuKubun == 1) {
            if (cd >= w->JyokyakuNengappi.ymd) {
                disposed = true;
                z = m.GetMonthIndexFrom(keijyou, w->JyokyakuNengappi);
                // For kind 4 the disposal month keeps its amount under either method, so emptying
                // starts one month later.
                if (w->JyokyakuKeisanhouhou == 2 || risoku) ++z;
            }
            ClearJyokyaku(w);
            t.CalcAll(w);
        }
        int32_t f = m.GetMonthIndex(w->JyokyosaimuKeijyouNengappi);
        if (f == -1) f = 0;
        if (pass == 0) {
            w->ShoukyakuJishiritu = 100;
            t.CalcAll(w);
        }
        double a = w->JyokyosaimuToukiShoukyakugaku;
        const double kotei = t.CalcJyosaiHyoujyunnGetugaku(w, m_pGetugakuSisan, pass);
        if (disposed) {
            *w = *snap;
            // The copy gets its disposal back once the amount and the standard month of the
            // undisturbed year have been read.
            t.CalcAll(w);
        }

        int32_t last = ctx->periodEnd;
        int32_t di = -1;
        int32_t dm = 0;
        int32_t dd = 0;
        const bool idleShare = k.TukisuuKeisanKubun != 0 && w->YuukyuuToukiShoukyakuGakuKeijyou != 0 && pass == 1;
        if (!(kotei != 0 || idleShare)) {
            at(cd);
            *w = *snap;
            if (pass == 0) w->ShoukyakuJishiritu = v.ShoukyakuJishiritu = 100;
            int32_t lastAt = last;
            if (w->JyokyakuKubun == 1) {
                di = m.GetMonthIndexFrom(keijyou, w->JyokyakuNengappi);
                dm = snap->JyokyakuKeisanhouhou;
                dd = w->JyokyakuNengappi.ymd;
                // As on the asset side, the amount is made to run through the disposal month, and
                // dm keeps the record's own method for the tests below.
                v.JyokyakuKeisanhouhou = w->JyokyakuKeisanhouhou = 2;
                lastAt = di;
            }
            last = std::min(rc, lastAt);
            t.CalcAll(w);
            t.CalcAll(&v);
            a = v.JyokyosaimuToukiShoukyakugaku;
            if (w->JyokyosaimuToukishoukyakugakuInputKubun == 1 && dm == 1 && cd < dd) {
                // A copy is used because the month count and the spreader below still read w under
                // method 2.
                SISAN u = *w;
                u.JyokyakuKeisanhouhou = 1;
                t.CalcAll(&u);
                a = u.JyokyosaimuToukiShoukyakugaku;
            }
        }

        const int32_t n = w->YuukyuuToukiShoukyakuGakuKeijyou != 0 || risoku ? 0 : w->JyokyosaimuShoukyakuTukisuu;
        if (risoku) a = w->JyokyosaimuRisokuhiyou;
        GETUGAKUDATA block = m.CalcGetujiHaifu(a, f, last, kotei, true, n, w, 0, risoku ? 1 : 0);
        if (disposed) ZeroMonths(block, std::max(z, 0), last);

        double b = 0;
        if (rs != 0) {
            // Leaves t at the end of the month before the range; the calculation date has to be
            // set again before Nengaku is figured.
            at(k.NendoMonth[rs - 1].NendoTo.ymd);
            *w = *snap;
            t.CalcAll(w);
            b = risoku ? w->JyokyosaimuRisokuhiyou : w->JyokyosaimuToukiShoukyakugaku;
        }
        at(cd);
        *w = *snap;
        t.CalcAll(w);
        block.Nengaku = (risoku ? w->JyokyosaimuRisokuhiyou : w->JyokyosaimuToukiShoukyakugaku) - b;
        if (k.TukisuuKeisanKubun == 0 && kotei == 0 && dm == 1 && cd < dd && m.GetMonthIndex(dd) - 1 == di &&
            di == last) {
            block.Nengaku = 0;
        }
        const int32_t r = m.GetMonthIndexFrom(keijyou, snap->JyokyakuNengappi);
        if (rs <= r && r <= rc && snap->JyokyakuKeisanhouhou == 1 && !risoku && InYear(r)) {
            // Takes back the months since the start of the year, as for the asset itself. Kind 4
            // is excluded above and keeps what its months hold.
            const double earlier = Sum(block, 0, r - 1);
            if (earlier != 0) block.Getugaku[r] = -earlier;
        }
        block.HasuuZan = block.Nengaku - Sum(block, rs, rc);
        return block;
    }
    WQ_CATCH("_CalcJyosaiGetugakuNormal()");
}

// Working space kept between calls so that the temporary calculator need not be set up for each
// record. It contains a CSisanCalc itself, so a calculator can hold it only through a pointer
// filled on first use. Since each call overwrites the copies and indexes, a calculator can build
// only one block at a time.
struct CSisanCalc::GetugakuRun {
    CSisanCalc t;
    CCalcMonthlySum m;
    SISAN w;
    SISAN snap;
    YMDDATA pe;
    int32_t rs = -1;
    int32_t rc = -1;
    // What the temporary calculator was set up for.
    ICalcContext* data = nullptr;
    // The start, end, founding and interim dates last given to t, compared on each call to see
    // whether the year has changed.
    std::array<YMDDATA, 4> nendo;
};

// The constructor and destructor are defined here, after GetugakuRun, because destroying the
// owning pointer needs the complete type.
CSisanCalc::CSisanCalc() = default;
CSisanCalc::~CSisanCalc() = default;

// The temporary calculator computes as its creator does, with the same calculation method.
// It is set up again only when the business or its fiscal year changes. False when the
// block has no months to fill: a range that starts or ends outside the year, a record the
// checks refuse, or nothing to spread; a range outside the year is known before the record
// is copied or recalculated.
CSisanCalc::GetugakuRun& CSisanCalc::StartGetugakuRun(SISAN* rec, bool& fillable) {
    const KANYOSAKI& k = Kanyosaki();
    if (!m_pGetugakuRun) m_pGetugakuRun = std::make_unique<GetugakuRun>();
    GetugakuRun& run = *m_pGetugakuRun;
    const std::array<YMDDATA, 4> nendo{k.JigyonendoFrom, k.JigyonendoTo, k.SeturituYMD, k.CyuukannYMD};
    // The context is compared by address, so a change inside the same context is noticed only if
    // it alters one of these four dates.
    if (run.data != m_pData || run.nendo != nendo) {
        run.t.SetData(m_pData);
        run.t.SetJigyounendoData(k.JigyonendoFrom, k.JigyonendoTo, k.SeturituYMD, k.CyuukannYMD);
        run.m.SetData(m_pData);
        run.data = m_pData;
        run.nendo = nendo;
    }
    // Copied on each call, since the method can change while business and year stay the same.
    run.t.m_KeisanSyoriHouhou = m_KeisanSyoriHouhou;
    const YMDDATA from = k.GetugakuInfo.KeisanSiteibiFrom;
    m_GetugakuFrom = from;
    m_GetugakuKeisanSiteibi = YMDDATA{};
    m_GetugakuKeisanSiteibi.ymd = m_KeisanSiteibi;
    m_YMDCalc.SetWareki(&m_GetugakuKeisanSiteibi);
    // Clears the special amount left by an earlier record. Only case 3 of CalcGetugaku sets it
    // again, and the spreader reads it in the other cases too.
    m_GetugakuTokubetu = 0;

    run.m.SetMonthlyData(k.JigyonendoFrom, k.JigyonendoTo, k.SeturituYMD);
    // An interim settlement ends its period at the interim date.
    run.pe = m_KessanKubun == 2 ? k.CyuukannYMD : k.JigyonendoTo;
    run.rs = run.m.GetMonthIndex(from);
    run.rc = run.m.GetMonthIndexFrom(from, m_GetugakuKeisanSiteibi);
    // Keeps the address of the caller's record for the standard-month methods, so the record must
    // stay alive until the block is finished.
    m_pGetugakuSisan = rec;
    fillable = false;
    if (run.rs == -1 || run.rc == -1) return run;
    // The first calculation runs to the end of the period, not to the calculation date, because
    // the builders start from the whole amount.
    run.t.SetKeisanSiteibi(run.pe.ymd, m_CyukanTukisuuMode, m_KessanKubun);

    run.w = *rec;
    run.t.CalcAll(&run.w);
    // The snapshot is taken after CalcAll, so it also holds calculated amounts that the builders
    // read directly.
    run.snap = run.w;
    // The checks run on the recalculated copy and stop at the first refusal, while the status test
    // looks at the record as it was given.
    fillable = run.t.ErrorCheck(&run.w) == 0 && run.t.TotalCheck(&run.w) == 0 && _GetStatusDataCut(rec) != 0;
    return run;
}

// Fills rec->Getugaku and changes no other field of the record except the mark; all recalculation
// happens on the copies in the run.
void CSisanCalc::CalcGetugaku(SISAN* rec) {
    WQ_TRY {
        const GetugakuGuard guard(rec);
        const KANYOSAKI& k = Kanyosaki();
        bool fillable = false;
        GetugakuRun& run = StartGetugakuRun(rec, fillable);
        CSisanCalc& t = run.t;
        CCalcMonthlySum& m = run.m;
        SISAN& w = run.w;
        SISAN& snap = run.snap;
        const YMDDATA pe = run.pe;
        const int32_t rs = run.rs;
        const int32_t rc = run.rc;

        GETUGAKUDATA block;
        if (!fillable) {
            // An empty block is written so that amounts from an earlier calculation do not remain.
            rec->Getugaku = block;
            return;
        }
        GETUGAKUCALCDATA ctx{&t, &m, &snap, &w, rs, rc, 0, m.GetMonthIndexFrom(w.KyouyouNengappi, pe)};
        const short rf = static_cast<short>(SyoukyakuBcdMode());

        int32_t d = -1;
        const int32_t v = m.GetMonthIndexFrom(w.KyouyouNengappi, w.JyokyakuNengappi);
        if (rs <= v && v <= rc) d = w.JyokyakuKeisanhouhou == 1 ? -1 : v;
        const int32_t u = m.GetMonthIndexFrom(w.KyouyouNengappi, w.YuushiJyokyaku);
        if (rs <= u && u <= rc && w.YuushiKeisanhouhou != 1) d = u;
        const int32_t l = d != -1 ? d : (rc == ctx.periodEnd ? ctx.periodEnd : -1);

        switch (_GetGetugakuCase(&ctx)) {
            case 1:
                block = _CalcGetugakuNormal(&ctx, 1);
                break;
            case 2:
                block = _CalcGetugakuInput(&ctx);
                break;
            case 3: {
                // Must be set before the entries are cleared, because ClearTokubetu may follow,
                // and the spreader called below reads this member.
                m_GetugakuTokubetu = AllTokubetu(&w) ? CalcWariaiShoukyakugaku(&w, w.TokubetuShoukyakugaku, 1, BCDMODE_FLOOR) : 0;
                // Keeps the amount that the entries produce; after the clearing, w gives a
                // different one.
                const double cur = CalcWariaiShoukyakugaku(&w, w.ToukiShoukyakugaku, 0, rf);
                const SISAN before = w;
                _ClearGetugakuInput(&w);
                t.CalcAll(&w);
                block = _CalcGetugakuNormal(&ctx, 1);
                // l is the month that takes the special amount: a disposal month in the range
                // unless the method is 1, or else the last month of the period if the range ends
                // there. With neither it is -1 and the block stays as spread.
                if (rs <= l && l <= rc && InYear(l) &&
                    (k.TokubetuShoukyakuKeijyouMonth == 0 || IsAllYuukyuu(rec) == 1)) {
                    const bool none = before.GensonKanendoFlag == 0 && before.ToukishoukyakugakuInputKubun == 1 &&
                                      before.TokubetuShoukyakugaku > before.ToukiShoukyakugaku;
                    block.Getugaku[l] += none ? 0 : m_GetugakuTokubetu;
                    // The normal builder figured Nengaku from the snapshot by dates. Here it is
                    // replaced by the amount saved before the clearing, and the remainder is taken
                    // again to match.
                    block.Nengaku = cur;
                    block.HasuuZan = cur - Sum(block, rs, rc);
                }
                break;
            }
            case 4:
                block = _CalcGetugakuNormal(&ctx, 1);
                if (InYear(d)) {
                    // The disposal month lies inside the range, so moving the remainder into it
                    // keeps the total. With Nengaku 50,000 and 48,000 in the months, it takes
                    // 2,000 and HasuuZan becomes 0.
                    block.Getugaku[d] += block.HasuuZan;
                    block.HasuuZan = 0;
                }
                break;
            default:
                block = GETUGAKUDATA{};
        }
        rec->Getugaku = block;
    }
    WQ_CATCH("CalcGetugaku()");
}

// Runs the same steps as CalcGetugaku for the Jyokyosaimu amounts and fills rec->JyosaiGetugaku.
// It starts its own run from the record, so neither method depends on the other having been
// called. Months are counted from JyokyosaimuKeijyouNengappi instead of the date of use.
void CSisanCalc::CalcJyosaiGetugaku(SISAN* rec) {
    WQ_TRY {
        const GetugakuGuard guard(rec);
        const KANYOSAKI& k = Kanyosaki();
        bool fillable = false;
        GetugakuRun& run = StartGetugakuRun(rec, fillable);
        CSisanCalc& t = run.t;
        CCalcMonthlySum& m = run.m;
        SISAN& w = run.w;
        SISAN& snap = run.snap;
        const YMDDATA pe = run.pe;
        const int32_t rs = run.rs;
        const int32_t rc = run.rc;

        GETUGAKUDATA block;
        if (!fillable || t.JyosaiErrorCheck(&w) != 0 || m_KeisanSiteibi < w.JyokyosaimuKeijyouNengappi.ymd) {
            // The block is also left empty when this side's own check refuses the record or the
            // calculation date is before its booking date.
            rec->JyosaiGetugaku = block;
            return;
        }
        GETUGAKUCALCDATA ctx{&t, &m, &snap, &w, rs, rc, 0, m.GetMonthIndexFrom(w.JyokyosaimuKeijyouNengappi, pe)};
        const int32_t s = m.GetMonthIndexFrom(w.JyokyosaimuKeijyouNengappi, w.JyokyakuNengappi);
        const int32_t l = rs <= s && s <= rc && w.JyokyakuKeisanhouhou != 1 && s != -1
                              ? s
                              : (rc == ctx.periodEnd ? ctx.periodEnd : -1);
        switch (_GetJyosaiGetugakuCase(&ctx)) {
            case 1:
                block = _CalcJyosaiGetugakuNormal(&ctx, 1);
                break;
            case 2:
                block = _CalcJyosaiGetugakuInput(&ctx);
                break;
            case 3: {
                // Read before the entries are cleared, for the same reason as in CalcGetugaku.
                const double saved = w.JyokyosaimuToukiShoukyakugaku;
                _ClearGetugakuInput(&w);
                t.CalcAll(&w);
                block = _CalcJyosaiGetugakuNormal(&ctx, 1);
                if (rs <= l && l <= rc && (k.TokubetuShoukyakuKeijyouMonth == 0 || IsAllYuukyuu(rec) == 1)) {
                    // No special amount is added to a month here; only the total and its remainder
                    // go back to the figure that the entries gave.
                    block.Nengaku = saved;
                    block.HasuuZan = saved - Sum(block, rs, rc);
                }
                break;
            }
            default:
                break;
        }
        rec->JyosaiGetugaku = block;
    }
    WQ_CATCH("CalcJyosaiGetugaku()");
}

}  // namespace wq
