// The current depreciation of an impaired fixed asset (corporations only): which of the
// three combinations of this period's and an earlier impairment applies, and how the
// ordinary depreciation before and after the impairment, the loss, the floor and an entered
// amount make the period's depreciation. Amounts are yen.
#include "calc/SisanImpairment.h"
#include "calc/SisanRules.h"
#include "data/CWQKanyosaki.h"
#include "model/SISAN.h"

namespace wq {

namespace {

double Max0(double v) { return v > 0 ? v : 0; }

}  // namespace

void SisanImpairment::CalcToukiShoukyakuGaku(SISAN* s) {
    WQ_TRY {
        const int32_t c = m_Calc.DataCase(s);
        if (c == sisan::kCaseHishoukyaku) {
            // Not depreciated: only the book values and the loss.
            if (m_Calc.IsToukiGenson(s) == 1) {
                CalcGensonTMaechoubo(s);
                CalcGensonTAtochoubo(s);
                CalcGensonSonsituGoukei(s);
            }
            return;
        }
        if (c != sisan::kCaseTeiritu && c != sisan::kCaseTeigaku && c != sisan::kCaseLease &&
                c != sisan::kCaseMukeiTeigaku) return;
        const int32_t kubun = m_Calc.DataKubun(s, 0);
        if (kubun == 0) return;
        if (!sisan::IsDepreciated(kubun) && !sisan::IsDisposedMethod1(kubun)) {
            s->ToukiShoukyakugaku = 0;
            return;
        }
        const bool touki = m_Calc.IsToukiGenson(s) == 1;
        const bool kanendo = m_Calc.IsKanendoGenson(s) == 1;
        if (touki && !kanendo) {
            CalcGensonKZanzon(s);
            CalcGensonMaeTukisuu(s);
            CalcGensonGoTukisuu(s);
            CalcToukiShoukyakuGakuTouki(s);
            CalcGensonSonsituGoukei(s);
        } else if (touki || kanendo) {
            CalcGensonKZanzon(s);
            SetGensonChouseimaeShoukyakugaku(s);
            SetGensonHoshougaku(s);
            CalcGensonKShoukyakuritu(s);
            CalcGensonKKiso(s);
            if (touki) {
                CalcGensonMaeTukisuu(s);
                CalcGensonGoTukisuu(s);
                CalcToukiShoukyakuGakuRyouhou(s);
                CalcGensonSonsituGoukei(s);
            } else {
                CalcToukiShoukyakuGakuKanendo(s);
            }
        }
        if (touki || kanendo) s->ToukiShoukyakugaku = s->GensonToukiShoukyakugaku;
        // Disposed in the period by the method that takes no depreciation in that period.
        if (sisan::IsDisposedMethod1(kubun)) s->ToukiShoukyakugaku = 0;
    }
    WQ_CATCH("_CalcToukiShoukyakuGaku()");
}

// ----- Values every case reads -----

double SisanImpairment::GetGensonKisyuBoka(SISAN* s) {
    const int32_t service = s->KyouyouNengappi.ymd;
    if (service < PeriodStart() || service > m_Calc.m_KeisanSiteibi) return s->Kisyuchoubokakaku;
    if (s->KisyuchoubokakakuInputKubun == 1) return s->KisyuchoubokakakuTouki;
    switch (s->AssyukuKeiriKubun) {
        case 0: case 1: return s->KaiteiSyutokugaku;
        case 2: case 3: return s->ChouboSyutokukakaku;
        default: return 0;
    }
}

double SisanImpairment::GetKisyuShoukyakuFusoku(SISAN* s) {
    return s->KisyuShoukyakuKafusoku < 0 ? -s->KisyuShoukyakuKafusoku : 0;
}

double SisanImpairment::GetTokubetuShoukyakuKeiri(SISAN* s) {
    return s->TokubetuKeiriKubun == 1 ? s->TokubetuShoukyakugaku : 0;
}

int32_t SisanImpairment::IsToukiInputTekiyou(SISAN* s) {
    WQ_TRY {
        const int32_t k =
                m_Calc._GetGetujiKubun(s, m_Calc.m_KeisanSiteibi, PeriodStart(), PeriodEnd(), m_Calc.m_KessanKubun, 0);
        // An entered amount is the year's: with nothing disposed it counts on the
        // settlement date only.
        switch (m_Calc.m_KessanKubun) {
            case 1: return k == 9 && m_Calc.m_KeisanSiteibi != PeriodEnd() ? 0 : 1;
            case 2: return k == 10 && m_Calc.m_KeisanSiteibi != m_Calc.m_NendoData.CyuukannYMD.ymd ? 0 : 1;
            default: return 0;
        }
    }
    WQ_CATCH("_IsToukiInputTekiyou()");
}

double SisanImpairment::GensonToukiInput(SISAN* s) {
    double x = s->ToukishoukyakugakuInput;
    const int32_t k =
            m_Calc._GetGetujiKubun(s, m_Calc.m_KeisanSiteibi, PeriodStart(), PeriodEnd(), m_Calc.m_KessanKubun, 0);
    const int32_t span =
            m_Calc._GetGetujiTukisuu(k, s, PeriodStart(), PeriodEnd(), m_Calc.m_NendoData.CyuukannYMD.ymd, 0);
    const int32_t use = m_Calc.CalcSiyouTukisuu(s);
    // The entered amount covers the whole span; as of an earlier date only the months of
    // use count, as for an asset without impairment. A span of no months keeps it whole.
    if (span != use && span > 0) x = RoundSyoukyaku(use * x / span);
    return x;
}

// ----- The three cases -----

void SisanImpairment::CalcToukiShoukyakuGakuTouki(SISAN* s) {
    WQ_TRY { CalcGensonTCase(s, false); }
    WQ_CATCH("_CalcToukiShoukyakuGakuTouki()");
}

void SisanImpairment::CalcToukiShoukyakuGakuRyouhou(SISAN* s) {
    WQ_TRY { CalcGensonTCase(s, true); }
    WQ_CATCH("_CalcToukiShoukyakuGakuRyouhou()");
}

// This period's impairment, with (kanendo) or without an earlier one.
void SisanImpairment::CalcGensonTCase(SISAN* s, bool kanendo) {
    CalcShoukyakuritu_2298(s);
    if (kanendo) {
        CalcFutuuuShoukyakugaku_2176(s);
    } else {
        CalcFutuuuShoukyakugaku_2172(s);
    }
    CalcGensonTMaechoubo(s);
    CalcGensonTAtochoubo(s);
    // The amounts on the value after the impairment are taken at its remaining life, so
    // the life comes first.
    CalcGensonTTaiyou(s);
    CalcGensonTChouseimaeShoukyakugaku(s);
    CalcGensonTHoshougaku(s);
    CalcGensonTZanzon(s);
    CalcGensonTShoukyakuritu(s);
    CalcFutuuuShoukyakugaku_2174(s);

    s->GensonToukiShoukyakugaku = 0;
    double floor = GensonSaiteiBoka(s, s->GensonTZanzonKeisan, kanendo);
    const double before = kanendo ? s->GensonMaeShoukyakugakuKanendo : s->GensonMaeShoukyakugaku;
    const double after = s->GensonGoShoukyakugaku;
    const double o = GetGensonKisyuBoka(s);
    const double fusoku = GetKisyuShoukyakuFusoku(s);
    const double special = GetTokubetuShoukyakuKeiri(s);
    const int32_t months = s->GensonMaeTukisuu + s->GensonGoTukisuu;
    // With the book value before the impairment entered, only the special depreciation
    // of the months after it is still to come.
    double sa = special;
    if (s->GensonTMaechouboFlag == 1 && m_Calc.Kanyosaki().TokubetuShoukyakuKeijyouMonth == 1 && months != 0) {
        sa = RoundSyoukyaku(special - special / months * s->GensonMaeTukisuu);
    }
    const double q = o - s->GensonTSonsitu;
    if (q - before - sa - fusoku < floor && s->ShoukyakuHouhou != sisan::kHouhouLease) floor = s->ZanzonBokaKingaku;
    const double cap = Max0(q - floor);

    if (s->ToukishoukyakugakuInputKubun == 1 && IsToukiInputTekiyou(s) == 1) {
        double x = GensonToukiInput(s);
        if (x >= cap && (o < cap || o < s->GensonTSonsitu + x)) x = o - s->GensonTSonsitu;
        s->GensonToukiShoukyakugaku = x;
        return;
    }
    // Impaired from the period start: the whole year runs on the value after it.
    const double l = s->GensonThouhou == 2 ? special + after + fusoku : after + before + sa + fusoku;
    if (l < 0) return;
    s->GensonToukiShoukyakugaku = RoundSyoukyaku((l < cap ? l : cap) * s->ShoukyakuJishiritu / 100);
}

void SisanImpairment::CalcToukiShoukyakuGakuKanendo(SISAN* s) {
    WQ_TRY {
        CalcFutuuuShoukyakugaku_2173(s);

        const double o = GetGensonKisyuBoka(s);
        const double cap = Max0(o - GensonSaiteiBoka(s, s->GensonKZanzonKeisan, true));
        s->GensonToukiShoukyakugaku = 0;
        if (s->ToukishoukyakugakuInputKubun == 1 && IsToukiInputTekiyou(s) == 1) {
            double x = GensonToukiInput(s);
            if (x >= cap && cap > o) x = o;
            s->GensonToukiShoukyakugaku = x;
            return;
        }
        const double g = GetTokubetuShoukyakuKeiri(s) + s->GensonKanendoShoukyakugaku + GetKisyuShoukyakuFusoku(s);
        if (g < 0) return;
        s->GensonToukiShoukyakugaku = RoundSyoukyaku((g < cap ? g : cap) * s->ShoukyakuJishiritu / 100);
    }
    WQ_CATCH("_CalcToukiShoukyakuGakuKanendo()");
}

}  // namespace wq
