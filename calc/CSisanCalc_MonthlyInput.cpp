// The monthly block of a year's amount that no rate spreads month by month: an entered
// current depreciation, an immediate or one-time write-off, an arbitrary method, and the
// disposals among them. The amount is spread evenly over the months the asset is held, up
// to the disposal, the period end or the calculation date. Amounts are yen; months are
// fiscal month indexes 0..11.
#include <algorithm>
#include <functional>

#include "calc/CCalcMonthlySum.h"
#include "calc/CSisanCalc.h"
#include "calc/GuaranteeRule.h"
#include "calc/MonthlyBlockParts.h"
#include "calc/SisanRules.h"
#include "calc/YenRounding.h"
#include "data/CWQKanyosaki.h"
#include "decimal/BcdMode.h"
#include "platform/TarnNumber/CTarnNumber.h"
#include "model/SISAN.h"

namespace wq {

namespace {

using namespace monthly;

double Cut(double amount) { return RoundYen(amount, BCDMODE_FLOOR); }

// One run of the builder. The depreciation block and the obligation block share the
// procedure; the obligation counts its months from the recognition date, spreads its own
// amount, ignores the disposal in place and books no special depreciation.
struct InputRun {
    CSisanCalc& t;
    CCalcMonthlySum& m;
    SISAN* s;  // the snapshot, recalculated once as of the period end
    SISAN* w;  // the working copy
    int32_t rs;
    int32_t rc;
    int32_t pe;
    int32_t cd;
    YMDDATA cdDate;
    YMDDATA rangeFrom;
    int32_t cyukanMode;
    int32_t kessan;
    double special;
    bool jyosai;
    const KANYOSAKI& k;
    std::function<GETUGAKUDATA()> normal;
    std::function<GETUGAKUDATA()> normalRecalc;
    // An entered amount on the compressed-entry side that the ordinary builder cannot take.
    std::function<bool(const SISAN*)> asyukuInput;

    const YMDDATA& Start(const SISAN* r) const { return jyosai ? r->JyokyosaimuKeijyouNengappi : r->KyouyouNengappi; }
    int32_t MonthOf(const YMDDATA& date) const { return m.GetMonthIndexFrom(Start(s), date); }
    void At(int32_t ymd) { t.SetKeisanSiteibi(ymd, cyukanMode, kessan); }
    void Recalc(SISAN* r) { t.CalcAll(r); }
    double Amount(SISAN* r) { return jyosai ? r->JyokyosaimuToukiShoukyakugaku : t.GetToukiShoukyakugaku(r); }
    // Months the year's amount is divided by; `range` is the months of the range asked.
    int32_t Haifu(SISAN* r, int32_t first, int32_t last, int32_t range) {
        if (!jyosai) return t._GetHaifuTukisuu(r, first, last, range);
        return r->YuukyuuToukiShoukyakuGakuKeijyou != 0 ? range : r->JyokyosaimuShoukyakuTukisuu;
    }
    // A monthly amount over a count of months; none over no months.
    static double PerMonth(double amount, int32_t months) { return months > 0 ? Cut(amount / months) : 0; }

    GETUGAKUDATA Run();
};

GETUGAKUDATA InputRun::Run() {
    const GETUGAKUDATA none{};
    int32_t f = m.GetMonthIndex(Start(w));
    if (f <= 0) f = 0;
    double a = jyosai ? s->JyokyosaimuToukiShoukyakugaku : t.GetToukiShoukyakugaku(w);
    double p = 0;
    double monthly = 0;
    int32_t lastIdx = pe;
    bool byDate = false;
    bool full = true;
    bool recheck = false;

    YMDDATA dd;
    if (w->JyokyakuKubun == 1) dd = w->JyokyakuNengappi;
    if (w->YuushiUmn == 1) dd = w->YuushiJyokyaku;
    const int32_t kubun = t._GetGetujiKubun(w, cd, k.JigyonendoFrom.ymd, k.JigyonendoTo.ymd, kessan, jyosai ? 1 : 0);
    const bool impaired = !jyosai && (t.IsToukiGenson(w) == 1 || t.IsKanendoGenson(w) == 1);

    switch (kubun) {
        case 1: case 2: case 3: case 4: {
            // Method 1: the year is spread as if the asset stayed to the settlement date.
            if (impaired) return normalRecalc();
            const bool annual = kubun == 1 || kubun == 3;
            ClearJyokyaku(w);
            if (!jyosai) ClearYuushi(w);
            const YMDDATA& settle = annual ? k.JigyonendoTo : k.CyuukannYMD;
            At(settle.ymd);
            Recalc(w);
            a = Amount(w);
            const int32_t e = MonthOf(settle);
            monthly = PerMonth(a, Haifu(w, f, e, e - f + 1));
            byDate = true;
            const int32_t x = MonthOf(kubun == 2 ? cdDate : dd);
            // A disposal or calculation date outside the year names no month to end at.
            if (x == -1) return none;
            if (kubun <= 2) {
                p = a;
                lastIdx = x;
            } else {
                // Disposed by the calculation date: the months before it, nothing in it.
                lastIdx = x - 1;
                p = 0;
                full = false;
            }
            break;
        }
        case 5: case 6: case 7: case 8:
            // Method 2: depreciated up to the disposal month.
            lastIdx = MonthOf(dd);
            if (impaired) return normalRecalc();
            if (lastIdx == -1) return none;
            if (kubun == 6) {
                At(k.JigyonendoTo.ymd);
                Recalc(w);
            }
            a = Amount(w);
            recheck = true;
            p = a;
            break;
        case 9: case 10:
            if (asyukuInput(w)) {
                p = a;
                break;
            }
            return normal();
        case -1:
            p = a;
            break;
        default:
            return none;
    }

    SISAN u = *w;
    const int32_t b = std::max(f, rs);
    const int32_t h = std::min(lastIdx, rc);
    const bool idleShare = w->YuukyuuToukiShoukyakuGakuKeijyou != 0;
    if (byDate) {
        int32_t c = h - b + 1;
        if (!idleShare) {
            At(cd);
            Recalc(&u);
            c = Haifu(&u, f, h, c);
        }
        if (full) {
            At(cd);
            *w = *s;
            Recalc(w);
            a = Amount(w);
            p = a;
            if (w->ShoukyakuTukisuuInputKubun == 0 && w->YuukyuuToukiShoukyakuGakuKeijyou == 0) {
                monthly = PerMonth(a, Haifu(w, f, h, c));
            }
        }
    } else {
        const int32_t whole = lastIdx - f + 1;
        double k0 = whole > 0 ? p / whole : 0;
        int32_t held = 0;
        if (!idleShare) {
            held = Haifu(w, f, lastIdx, whole);
            if (held > 0) k0 = p / held;
            At(cd);
            Recalc(&u);
        }
        monthly = Cut(k0);
        // The part of the year up to the calculation date.
        const int32_t range = h - b + 1;
        if (!idleShare) {
            const int32_t toDate = Haifu(&u, f, h, range);
            if (toDate > 0 && toDate != held) p = toDate * monthly;
        } else if (range != whole) {
            p = range * monthly;
        }
        if (recheck) {
            const int32_t service = m.GetMonthIndex(Start(s));
            if ((m.GetMonthIndex(rangeFrom) == 0 && Start(s).ymd < rangeFrom.ymd) || (rs <= service && service <= rc)) {
                At(cd);
                *w = *s;
                Recalc(w);
                a = Amount(w);
                p = a;
                if (!(w->ShoukyakuTukisuuInputKubun == 1 || w->YuukyuuToukiShoukyakuGakuKeijyou != 0)) {
                    monthly = PerMonth(a, Haifu(w, b, h, range));
                }
            }
        }
    }

    GETUGAKUDATA block = m.CalcGetujiHaifu(p, b, h, monthly, false, Haifu(w, b, h, 0), w, special, 0);

    // From here the figures are those of the snapshot.
    const int32_t tskm = k.TokubetuShoukyakuKeijyouMonth;
    if (!jyosai && (tskm == 0 || t.IsAllYuukyuu(s) == 1)) {
        const short rf = static_cast<short>(t.SyoukyakuBcdMode());
        block.Nengaku = t.CalcWariaiShoukyakugaku(s, s->ToukiShoukyakugaku, 0, rf);
    }

    // Calendar months: idle months that still take their share get the same cut amount.
    if (k.TukisuuKeisanKubun == 0) {
        int32_t x = h;
        int32_t method = 0;
        YMDDATA date;
        if (s->JyokyakuKubun == 1) {
            date = s->JyokyakuNengappi;
            method = s->JyokyakuKeisanhouhou;
            x = MonthOf(date);
        } else if (!jyosai && s->YuushiUmn == 1) {
            date = s->YuushiJyokyaku;
            method = s->YuushiKeisanhouhou;
            x = MonthOf(date);
        }
        const int32_t r = std::min(rc, x);
        const int32_t n = r - b + 1;
        double q = block.Nengaku;
        if (method == 1) {
            if (cd >= date.ymd) {
                q = 0;
            } else if (m.GetMonthIndex(date) == x + 1 && m.GetMonthIndex(date) == r + 1) {
                block.Nengaku = 0;
                q = 0;
            }
        }
        if (s->YuukyuuToukiShoukyakuGakuKeijyou != 0 && q != 0 && n > 0) {
            // The cut leaves a remainder; it goes where the reporting period puts rounding
            // differences, as in every other block, rather than staying unbooked.
            const GETUGAKUDATA even = m.CalcGetujiHaifu(q, b, r, 0, false, n, s, 0, 1);
            for (int32_t i = std::max(b, 0); i <= std::min(r, kLastMonth); ++i) block.Getugaku[i] = even.Getugaku[i];
        }
    }

    // Special depreciation booked apart goes whole into the disposal month, or into the
    // settlement month when the calculation date is the settlement date.
    if (!jyosai && s->TokubetuJissiKubun == 1 && s->TokubetuKeiriKubun == 1 && (tskm == 0 || t.IsAllYuukyuu(s) == 1) &&
        s->JyokyakuKubun == 1) {
        const YMDDATA& settle = kessan == 1 ? k.JigyonendoTo : k.CyuukannYMD;
        const YMDDATA* date = nullptr;
        if (cd >= s->JyokyakuNengappi.ymd) {
            date = &s->JyokyakuNengappi;
        } else if (settle.ymd == cd) {
            date = &settle;
        }
        const int32_t i = date != nullptr ? MonthOf(*date) : -1;
        if (InYear(i)) {
            const bool nothing = s->GensonKanendoFlag == 0 && s->ToukishoukyakugakuInputKubun == 1 &&
                                 s->TokubetuShoukyakugaku > s->ToukiShoukyakugaku;
            block.Getugaku[i] += nothing ? 0 : t.CalcWariaiShoukyakugaku(s, s->TokubetuShoukyakugaku, 1, BCDMODE_FLOOR);
        }
    }

    // A disposal without depreciation in its year: its month takes back what the months
    // before it hold, and nothing is left over.
    int32_t r2 = -1;
    const int32_t x1 = MonthOf(s->JyokyakuNengappi);
    if (rs <= x1 && x1 <= rc) r2 = s->JyokyakuKeisanhouhou == 1 ? x1 : -1;
    if (!jyosai) {
        const int32_t x2 = MonthOf(s->YuushiJyokyaku);
        if (rs <= x2 && x2 <= rc && s->YuushiKeisanhouhou == 1) r2 = x2;
    }
    if (!InYear(r2)) {
        block.HasuuZan = block.Nengaku - Sum(block, b, h);
    } else {
        block.HasuuZan = 0;
        const double earlier = Sum(block, 0, r2 - 1);
        if (earlier != 0) block.Getugaku[r2] = -earlier;
    }
    return block;
}

}  // namespace

bool CSisanCalc::_IsAsyukuTeirituInput(const SISAN* s) {
    return sisan::IsTeiritu2007(*s) &&
           (s->AssyukuKeiriKubun == 2 || s->AssyukuKeiriKubun == 3) && s->ToukishoukyakugakuInputKubun == 1 &&
           sisan::UsesRevisedValue(*s, true);
}

bool CSisanCalc::_IsAsyukuTeigakuInput(const SISAN* s) {
    return s->ShoukyakuHouhou == sisan::kHouhouTeigaku && (s->AssyukuKeiriKubun == 2 || s->AssyukuKeiriKubun == 3) &&
           s->ToukishoukyakugakuInputKubun == 1 &&
           (s->TaiyouNennsuuHenkouKubun == 1 || s->ShoukyakuHouhouHenkouKubun == 1);
}

GETUGAKUDATA CSisanCalc::_CalcGetugakuNormalRecalc(GETUGAKUCALCDATA* ctx) {
    WQ_TRY {
        const GETUGAKUDATA block = _CalcGetugakuNormal(ctx, 0);
        ctx->calc->CalcAll(ctx->snapshot);
        ctx->calc->CalcAll(ctx->work);
        return block;
    }
    WQ_CATCH("_CalcGetugakuNormalRecalc()");
}

GETUGAKUDATA CSisanCalc::_CalcGetugakuInput(GETUGAKUCALCDATA* ctx) {
    WQ_TRY {
        InputRun run{*ctx->calc, *ctx->sum, ctx->snapshot, ctx->work, ctx->rangeStart, ctx->keisanIndex,
                     ctx->periodEnd, m_KeisanSiteibi, m_GetugakuKeisanSiteibi, m_GetugakuFrom, m_CyukanTukisuuMode,
                     m_KessanKubun, m_GetugakuTokubetu, false, Kanyosaki(),
                     [this, ctx] { return _CalcGetugakuNormal(ctx, 0); },
                     [this, ctx] { return _CalcGetugakuNormalRecalc(ctx); },
                     [](const SISAN* r) { return _IsAsyukuTeirituInput(r) || _IsAsyukuTeigakuInput(r); }};
        return run.Run();
    }
    WQ_CATCH("_CalcGetugakuInput()");
}

GETUGAKUDATA CSisanCalc::_CalcJyosaiGetugakuInput(GETUGAKUCALCDATA* ctx) {
    WQ_TRY {
        InputRun run{*ctx->calc, *ctx->sum, ctx->snapshot, ctx->work, ctx->rangeStart, ctx->keisanIndex,
                     ctx->periodEnd, m_KeisanSiteibi, m_GetugakuKeisanSiteibi, m_GetugakuFrom, m_CyukanTukisuuMode,
                     m_KessanKubun, 0, true, Kanyosaki(),
                     [this, ctx] { return _CalcJyosaiGetugakuNormal(ctx, 0); },
                     [] { return GETUGAKUDATA{}; }, [](const SISAN*) { return false; }};
        return run.Run();
    }
    WQ_CATCH("_CalcJyosaiGetugakuInput()");
}

}  // namespace wq
