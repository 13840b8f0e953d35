// The values around an impairment of a fixed asset: months before and after this period's
// impairment, book values before and after it and the loss in total, the remaining life
// and residual value it leaves, and the residual value and basis after an earlier
// impairment. Amounts are yen; lives years (months for the lease-period method).
#include "calc/SisanImpairment.h"
#include "calc/GuaranteeRule.h"
#include "calc/SisanRules.h"
#include "calc/StatutoryRates.h"
#include "data/CWQKanyosaki.h"
#include "model/SISAN.h"

namespace wq {

namespace {

bool IsOld(const SISAN* s) { return s->SyutokuNengappi.ymd < sisan::kRules2007; }

bool InLife(int32_t life) { return life >= 1 && life <= StatutoryRates::kMaxLife; }

// Old-system declining balance or straight line, or lease-period straight line acquired
// while leases still kept a residual value: the methods with a residual after impairment.
bool KeepsResidual(const SISAN* s) {
    const int32_t houhou = s->ShoukyakuHouhou;
    if (houhou == sisan::kHouhouTeiritu || houhou == sisan::kHouhouTeigaku) return IsOld(s);
    return houhou == sisan::kHouhouLease && s->SyutokuNengappi.ymd < sisan::kLease2027;
}

// The month-count mode of the business, with the fiscal-period mode counted by month ends.
int32_t CountMode(int32_t tukisuuKeisanKubun) { return tukisuuKeisanKubun == 1 ? 2 : tukisuuKeisanKubun; }

}  // namespace

// ----- Months around this period's impairment -----

void SisanImpairment::CalcGensonMaeTukisuu(SISAN* s) {
    WQ_TRY {
        s->GensonMaeTukisuu = 0;
        if (m_Calc.IsToukiGenson(s) != 1 || s->GensonThouhou != 1) return;
        const int32_t service = s->KyouyouNengappi.ymd;
        const int32_t from = service > PeriodStart() ? service : PeriodStart();
        const int32_t to = s->GensonTNengappi.ymd;
        const int32_t months = s->YuukyuuToukiShoukyakuGakuKeijyou != 0 ? m_Calc.CalcKikanTukisuu(from, to, 99)
                                                                        : m_Calc.CalcYuukyuuKadouTukisuu(from, to, s);
        s->GensonMaeTukisuu = months < s->ShoukyakuTukisuu ? months : s->ShoukyakuTukisuu;
    }
    WQ_CATCH("_CalcGensonMaeTukisuu()");
}

void SisanImpairment::CalcGensonGoTukisuu(SISAN* s) {
    WQ_TRY {
        s->GensonGoTukisuu = 0;
        if (m_Calc.IsToukiGenson(s) != 1) return;
        int32_t months = 0;
        if (s->GensonThouhou == 1) {
            months = s->ShoukyakuTukisuu - s->GensonMaeTukisuu;
        } else if (s->GensonThouhou == 2) {
            months = s->ShoukyakuTukisuu;
        }
        s->GensonGoTukisuu = months > 0 ? months : 0;
    }
    WQ_CATCH("_CalcGensonGoTukisuu()");
}

// ----- Book values around this period's impairment -----

void SisanImpairment::CalcGensonTMaechoubo(SISAN* s) {
    WQ_TRY {
        s->GensonTMaechouboKeisan = 0;
        if (m_Calc.IsToukiGenson(s) != 1) return;
        if (s->GensonTMaechouboFlag == 1) {
            s->GensonTMaechouboKeisan = s->GensonTMaechoubo;
            return;
        }
        const int32_t service = s->KyouyouNengappi.ymd;
        double boka = s->Kisyuchoubokakaku;
        if (service >= PeriodStart() && service <= m_Calc.m_KeisanSiteibi) {
            boka = s->KisyuchoubokakakuInputKubun == 1 ? s->KisyuchoubokakakuTouki : s->ChouboSyutokukakaku;
        }
        boka -= s->GensonKanendoFlag == 1 ? s->GensonMaeShoukyakugakuKanendo : s->GensonMaeShoukyakugaku;
        // Special depreciation spread over the months: the share of the months before.
        const int32_t months = s->GensonMaeTukisuu + s->GensonGoTukisuu;
        if (s->ToukishoukyakugakuInputKubun == 0 && m_Calc.Kanyosaki().TokubetuShoukyakuKeijyouMonth == 1 &&
            s->TokubetuJissiKubun == 1 && s->TokubetuKeiriKubun == 1 && months != 0) {
            boka -= RoundSyoukyaku(s->TokubetuShoukyakugaku / months * s->GensonMaeTukisuu);
        }
        s->GensonTMaechouboKeisan = boka > 0 ? boka : 0;
    }
    WQ_CATCH("_CalcGensonTMaechoubo()");
}

void SisanImpairment::CalcGensonTAtochoubo(SISAN* s) {
    WQ_TRY {
        s->GensonTAtochoubo = 0;
        if (m_Calc.IsToukiGenson(s) != 1) return;
        const double boka = s->GensonTMaechouboKeisan - s->GensonTSonsitu;
        s->GensonTAtochoubo = boka > 0 ? boka : 0;
    }
    WQ_CATCH("_CalcGensonTAtochoubo()");
}

void SisanImpairment::CalcGensonSonsituGoukei(SISAN* s) {
    WQ_TRY {
        const double touki = m_Calc.IsToukiGenson(s) == 1 ? s->GensonTSonsitu : 0;
        const double kanendo = m_Calc.IsKanendoGenson(s) == 1 ? s->GensonKSonsituRui : 0;
        s->GensonSonsituGoukei = touki + kanendo;
    }
    WQ_CATCH("_CalcGensonSonsituGoukei()");
}

// ----- After this period's impairment -----

int32_t SisanImpairment::GensonNendoKazu(SISAN* s, int32_t ymd) {
    if (ymd >= PeriodStart() && ymd <= PeriodEnd()) return 0;
    // A life beyond the tables is no life the search could end in.
    const int32_t last = s->TaiyouNennsuu - 2 < StatutoryRates::kMaxLife ? s->TaiyouNennsuu - 2
                                                                          : StatutoryRates::kMaxLife;
    const CFmDate start = CWQYMDCalc::LibraryDate(PeriodStart());
    if (!start.HasDate()) return -1;
    CFmDate end = start;
    if (!end.DecDay(1)) return -1;
    for (int32_t i = 1; i <= last; ++i) {
        // The fiscal year i years back: from the period start less i years to the day
        // before the period start less i - 1 years.
        const CFmDate from = m_Calc.m_YMDCalc.CalcDecYear(start, i);
        if (i > 1) {
            end = m_Calc.m_YMDCalc.CalcDecYear(start, i - 1);
            end.DecDay(1);
        }
        if (!from.HasDate() || !end.HasDate()) return -1;
        if (ymd >= from.GetYMD() && ymd <= end.GetYMD()) return i;
    }
    return -1;
}

void SisanImpairment::CalcGensonTTaiyou(SISAN* s) {
    WQ_TRY {
        s->GensonTTaiyouKeisan = 0;
        if (m_Calc.IsToukiGenson(s) != 1) return;
        if (s->GensonTTaiyouFlag == 1) {
            s->GensonTTaiyouKeisan = s->GensonTTaiyou;
            return;
        }
        const int32_t service = s->KyouyouNengappi.ymd;
        switch (s->ShoukyakuHouhou) {
            case sisan::kHouhouTeiritu: case sisan::kHouhouTeigaku: {
                const int32_t years = GensonNendoKazu(s, service);
                if (years < 0) {
                    s->GensonTTaiyouKeisan = 1;
                    return;
                }
                // Split at its date, the impairment year itself is used up as well.
                s->GensonTTaiyouKeisan = s->TaiyouNennsuu - years - (s->GensonThouhou != 2 ? 1 : 0);
                return;
            }
            case sisan::kHouhouLease: {
                int32_t e = s->GensonTNengappi.ymd;
                CFmDate dayBefore = CWQYMDCalc::LibraryDate(PeriodStart());
                dayBefore.DecDay(1);
                if (s->GensonThouhou == 2) e = dayBefore.GetYMD();
                const int32_t mode = m_Calc.Kanyosaki().TukisuuKeisanKubun;
                int32_t used = 0;
                if (e >= service) {
                    if (s->GensonThouhou == 2 || service >= PeriodStart() || mode != 0) {
                        used = m_Calc.CalcKikanTukisuu(service, e, CountMode(mode));
                    } else {
                        used = m_Calc.CalcKikanTukisuu(service, dayBefore.GetYMD(), 99) +
                               m_Calc.CalcKikanTukisuu(PeriodStart(), e, 99);
                    }
                }
                const int32_t life = s->TaiyouNennsuu - used;
                s->GensonTTaiyouKeisan = life > 0 ? life : 0;
                return;
            }
            default:
                return;
        }
    }
    WQ_CATCH("_CalcGensonTTaiyou()");
}

void SisanImpairment::CalcGensonTZanzon(SISAN* s) {
    WQ_TRY {
        s->GensonTZanzonKeisan = 0;
        if (m_Calc.IsToukiGenson(s) != 1 || !KeepsResidual(s)) return;
        if (s->GensonTZanzonFlag == 1) {
            s->GensonTZanzonKeisan = s->GensonTZanzon;
        } else if (m_Calc.IsKanendoGenson(s) == 1) {
            s->GensonTZanzonKeisan = s->GensonKZanzonKeisan;
        } else {
            s->GensonTZanzonKeisan = m_Calc._fnSelectKingaku(s, 30);
        }
    }
    WQ_CATCH("_CalcGensonTZanzon()");
}

void SisanImpairment::CalcGensonTChouseimaeShoukyakugaku(SISAN* s) {
    WQ_TRY {
        s->GensonTChouseimaeShoukyakugaku = 0;
        s->GensonTChouseimaeShoukyakugaku = GensonTAtochouboRate(s, &CSisanCalc::GetShoukyakurituTeiritu, 1000);
    }
    WQ_CATCH("_CalcGensonTChouseimaeShoukyakugaku()");
}

void SisanImpairment::CalcGensonTHoshougaku(SISAN* s) {
    WQ_TRY {
        s->GensonTHoshougaku = 0;
        s->GensonTHoshougaku = GensonTAtochouboRate(s, &CSisanCalc::GetHoshouritu, 100000);
    }
    WQ_CATCH("_CalcGensonTHoshougaku()");
}

// Only declining balance from 2007 impaired this period, with a life the tables hold.
double SisanImpairment::GensonTAtochouboRate(SISAN* s, GensonRateTable table, double unit) {
    const int32_t life = s->GensonTTaiyouKeisan;
    if (s->ShoukyakuHouhou != sisan::kHouhouTeiritu || IsOld(s) || m_Calc.IsToukiGenson(s) != 1 || !InLife(life)) {
        return 0;
    }
    const int32_t rate = (m_Calc.*table)(life, s->SyutokuNengappi, s->GensonKeikasotiKubun, s->GensonKeikasoti);
    return RoundSyoukyaku(rate * s->GensonTAtochoubo / unit);
}

// ----- After an earlier impairment -----

void SisanImpairment::CalcGensonKZanzon(SISAN* s) {
    WQ_TRY {
        s->GensonKZanzonKeisan = 0;
        if (m_Calc.IsKanendoGenson(s) != 1 || !KeepsResidual(s)) return;
        s->GensonKZanzonKeisan = s->GensonKZanzonFlag == 1 ? s->GensonKZanzon : m_Calc._fnSelectKingaku(s, 30);
    }
    WQ_CATCH("_CalcGensonKZanzon()");
}

void SisanImpairment::SetGensonChouseimaeShoukyakugaku(SISAN* s) {
    WQ_TRY {
        s->GensonChouseimaeShoukyakugaku = 0;
        if (s->ShoukyakuHouhou != sisan::kHouhouTeiritu || IsOld(s) || m_Calc.IsKanendoGenson(s) != 1) return;
        if (sisan::GensonLifeChangedAfterFall(*s)) return;
        s->GensonChouseimaeShoukyakugaku = m_Calc.CalcGensonChouseimaeShoukyakugaku(s);
    }
    WQ_CATCH("_SetGensonChouseimaeShoukyakugaku()");
}

void SisanImpairment::SetGensonHoshougaku(SISAN* s) {
    WQ_TRY {
        s->GensonHoshougaku = 0;
        if (s->ShoukyakuHouhou != sisan::kHouhouTeiritu || IsOld(s) || m_Calc.IsKanendoGenson(s) != 1) return;
        s->GensonHoshougaku = m_Calc.CalcGensonHoshougaku(s);
    }
    WQ_CATCH("_SetGensonHoshougaku()");
}

void SisanImpairment::CalcGensonKKiso(SISAN* s) {
    WQ_TRY {
        s->GensonKKisoKeisan = 0;
        // Old declining balance impaired down to no residual: the basis at the period
        // start, the value after the impairment depreciated up to now.
        if (s->ShoukyakuHouhou != sisan::kHouhouTeiritu || s->GensonKZanzonKeisan != 0 || !IsOld(s)) return;
        if (s->GensonKKisoFlag == 1) {
            s->GensonKKisoKeisan = s->GensonKKiso;
            return;
        }
        const int32_t date = s->GensonKNengappi.ymd;
        int32_t rest = 0;  // months of the impairment year after its month
        if (s->GensonKhouhou == 2) {
            rest = 12;
        } else if (s->GensonKhouhou == 1 && date <= PeriodEnd()) {
            const int32_t mode = CountMode(m_Calc.Kanyosaki().TukisuuKeisanKubun);
            rest = m_Calc.CalcKikanTukisuu(date, PeriodEnd(), mode) % 12 - 1;
            if (rest < 0) rest = 11;
        } else {
            return;
        }
        const double base =
            s->GensonTaiyouNennsuuHenkouKubun == 1 ? s->GensonKisyubokaKeisan : s->GensonKAtochoubo;
        const int32_t rate = s->GensonKShoukyakuKeisan;
        double r = base - RoundSyoukyaku(rest * base * rate / 12 / 1000);
        const int32_t years = GensonNendoKazu(s, date);
        if (years < 0) return;
        for (int32_t i = 1; i < years; ++i) r -= RoundSyoukyaku(rate * r / 1000);
        s->GensonKKisoKeisan = r;
    }
    WQ_CATCH("_CalcGensonKKiso()");
}

}  // namespace wq
