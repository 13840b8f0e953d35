// The ordinary depreciation of a fixed asset around an impairment: the months before this
// period's impairment (with or without an earlier one), the months after it, and the year
// of an asset impaired only earlier, each by its method (declining balance, straight line,
// lease-period straight line) with its cap, increase and entered amounts. Amounts are yen;
// rates thousandths; months whole months.
#include "calc/SisanImpairment.h"
#include "calc/GuaranteeRule.h"
#include "calc/SisanRules.h"
#include "core/FiscalPeriod.h"
#include "data/CWQKanyosaki.h"
#include "model/SISAN.h"

namespace wq {

namespace {

double Max0(double v) { return v > 0 ? v : 0; }
double Min(double a, double b) { return a < b ? a : b; }

bool IsOld(const SISAN* s) { return s->SyutokuNengappi.ymd < sisan::kRules2007; }

bool IsSeibutu(const SISAN* s) { return s->SisanSyuruiRecord != nullptr && s->SisanSyuruiRecord->SeibutuKubun == 1; }

// Lease-period straight line keeps no residual after an impairment when it is a
// transitional lease or was acquired after the residual value was abolished for it.
bool LeaseWithoutResidual(const SISAN* s) {
    return s->KeikaLeaseKubun == 1 || s->SyutokuNengappi.ymd >= sisan::kLease2027;
}

// Lease-period straight line after an earlier impairment: the value it left, less the
// residual where leases still keep one.
double KanendoLeaseBasis(const SISAN* s) {
    return Max0(LeaseWithoutResidual(s) ? s->GensonKAtochoubo : s->GensonKAtochoubo - s->GensonKZanzonKeisan);
}

// The basis an earlier impairment left: recalculated when the life was changed.
double KanendoBasis(const SISAN* s) {
    return s->GensonTaiyouNennsuuHenkouKubun == 1 ? s->GensonKisyubokaKeisan : s->GensonKAtochoubo;
}

// Declining balance from 2007 whose life was changed after it fell under the guarantee.
bool KanendoUnderWithNewLife(const SISAN* s) {
    return sisan::GensonLifeChangedAfterFall(*s);
}

// Declining balance after an earlier impairment: an old asset impaired down to no residual
// runs on the basis rebuilt since, a new one under its guarantee on the revised value.
double KanendoTeirituBasis(const SISAN* s) {
    const double kisyu = s->Kisyuchoubokakaku;
    double b = 0;
    if (IsOld(s)) {
        b = s->GensonKZanzonKeisan <= 0 ? s->GensonKKisoKeisan : kisyu;
    } else {
        b = s->GensonHoshougaku > s->GensonChouseimaeShoukyakugaku ? s->GensonKKaitei : kisyu;
    }
    return Max0(b);
}

// Impaired down to no residual, the old declining balance runs on the basis grossed up by
// the 10% residual it no longer keeps.
double GrossUp(double zanzon) { return zanzon > 0 ? 1.0 : 10.0 / 9.0; }

}  // namespace

// Months the year's amounts run over: the period's, or the interim months when an
// interim settlement does not count the whole year.
int32_t SisanImpairment::GensonKessanTukisuu() const {
    if (m_Calc.m_KessanKubun != 1 && m_Calc.m_KessanKubun != 2) return 0;
    return FiscalPeriod::SettlementMonthsWholeInterim(m_Calc.m_NendoData, m_Calc.m_KessanKubun,
                                                      m_Calc.m_CyukanTukisuuMode);
}

// Lease-period straight line keeps the residual the impairment left; the other methods
// stop at the floor of an impaired asset, or the ordinary one without an earlier impairment.
double SisanImpairment::GensonSaiteiBoka(SISAN* s, double leaseZanzon, bool kanendo) {
    if (s->ShoukyakuHouhou == sisan::kHouhouLease) return LeaseWithoutResidual(s) ? s->ZanzonBokaKingaku : leaseZanzon;
    return kanendo ? m_Calc._CalcSaiteiBokaGenson(s) : m_Calc._fnSelectKingaku(s, 20);
}

// An old asset already at its 5% amount in the year the rules changed takes nothing.
bool SisanImpairment::GensonStraddleStop(SISAN* s, double boka) {
    return IsOld(s) && m_Calc._fnSelectKingaku(s, 22) >= boka && PeriodStart() < sisan::kRules2007 &&
           PeriodEnd() >= sisan::kRules2007;
}

// The five-year write-off after an earlier impairment: the 5% amount (the residual of
// livestock and plants) less the memorandum value.
double SisanImpairment::GensonKanendoGonenKiso(SISAN* s) {
    return (IsSeibutu(s) ? m_Calc._fnSelectKingaku(s, 30) : m_Calc._fnSelectKingaku(s, 22)) - s->ZanzonBokaKingaku;
}

namespace {

// The parts are computed only for assets depreciated in the period.
bool PartApplies(int32_t dataCase, int32_t kubun) {
    return (dataCase == sisan::kCaseTeiritu || dataCase == sisan::kCaseTeigaku || dataCase == sisan::kCaseLease ||
            dataCase == sisan::kCaseMukeiTeigaku) && sisan::IsDepreciated(kubun);
}

}  // namespace

// ----- Before this period's impairment -----

int32_t SisanImpairment::CalcFutuuuShoukyakugaku_2172(SISAN* s) {
    WQ_TRY {
        s->GensonMaeShoukyakugaku = 0;
        if (!PartApplies(m_Calc.DataCase(s), m_Calc.DataKubun(s, 0))) return 0;
        const double b0 = GetGensonKisyuBoka(s);
        const double floor = m_Calc._fnSelectKingaku(s, 20);
        GensonMaePart(s, b0, floor,
                       {&SISAN::GensonMaeShoukyakugaku, &SISAN::GensonMaeNengaku, &SISAN::GensonMaeTukigaku,
                        &SisanImpairment::GensonMaeHouhouGaku, &SisanImpairment::GensonGonenKubun});
        return 0;
    }
    WQ_CATCH("_CalcFutuuuShoukyakugaku_2172()");
}

int32_t SisanImpairment::CalcFutuuuShoukyakugaku_2176(SISAN* s) {
    WQ_TRY {
        s->GensonMaeShoukyakugakuKanendo = 0;
        if (!PartApplies(m_Calc.DataCase(s), m_Calc.DataKubun(s, 0))) return 0;
        const double b0 = s->Kisyuchoubokakaku;
        const double floor = GensonSaiteiBoka(s, s->GensonKZanzonKeisan, true);
        GensonMaePart(s, b0, floor,
                       {&SISAN::GensonMaeShoukyakugakuKanendo, &SISAN::GensonMaeNengakuKanendo,
                        &SISAN::GensonMaeTukigakuKanendo, &SisanImpairment::GensonMaeKanendoHouhouGaku,
                        &SisanImpairment::IsKintouShoukyaku5NenGenson});
        return 0;
    }
    WQ_CATCH("_CalcFutuuuShoukyakugaku_2176()");
}

int32_t SisanImpairment::GensonGonenKubun(SISAN* s) { return m_Calc._fnSelectKubun(s, 21); }

// The part before this period's impairment on the opening value b0, kept above the floor
// with the special depreciation of the months before: what brings b0 down to an entered
// book value, or the method's (or the arbitrary) amount with the increase.
void SisanImpairment::GensonMaePart(SISAN* s, double b0, double floor, const GensonMaeSide& side) {
    const int32_t mp = m_Calc.m_NendoData.ToukiTukisuu;
    const int32_t mb = s->GensonMaeTukisuu;
    const double sp = s->TokubetuShoukyakugaku;
    const bool byMonth = m_Calc.Kanyosaki().TokubetuShoukyakuKeijyouMonth == 1 && mp > 0;
    const double s1 = byMonth ? RoundSyoukyaku(sp / mp * mb) : sp;
    const double cap = Max0(b0 - floor - s1);
    if (s->GensonTMaechouboFlag == 1) {
        const double d = b0 - s->GensonTMaechoubo;
        s->*side.part = d < cap ? d : Min(cap, b0);
        return;
    }
    const GensonGaku gaku = (this->*side.houhou)(s);
    s->*side.nengaku = gaku.nengaku;
    s->*side.tukigaku = gaku.tukigaku;
    const bool ninni = s->NinniShoukyakuInputKubun == 1;
    double x = ninni ? s->NinniShoukyakuInput : gaku.nengaku;
    double y = ninni ? (mp > 0 ? RoundSyoukyaku(mb * s->NinniShoukyakuInput / mp) : 0) : gaku.tukigaku;
    // The increase is taken on each part, and not while the five-year write-off runs; on
    // each only as far as the room above the floor, as without an impairment.
    if ((this->*side.gonen)(s) == 0 && s->ZoukaJissiKubun == 1) {
        const bool input = s->ZoukaInputKubun == 1;
        const double zx = RoundSyoukyaku(input ? s->ZoukaInput : s->ZoukaWriai * x / 100);
        const double zy =
            input ? (mp > 0 ? RoundSyoukyaku(mb * s->ZoukaInput / mp) : 0) : RoundSyoukyaku(s->ZoukaWriai * y / 100);
        x += CSisanCalc::CapZouka(zx, x, cap);
        y += CSisanCalc::CapZouka(zy, y, cap);
    }
    s->*side.part = Max0(x) >= cap ? Min(y, cap) : y;
}

// ----- After this period's impairment -----

int32_t SisanImpairment::CalcFutuuuShoukyakugaku_2174(SISAN* s) {
    WQ_TRY {
        s->GensonGoShoukyakugaku = 0;
        if (!PartApplies(m_Calc.DataCase(s), m_Calc.DataKubun(s, 0))) return 0;
        const bool kanendo = m_Calc.IsKanendoGenson(s) == 1;
        const double oa = Max0(GetGensonKisyuBoka(s) - s->GensonTSonsitu - s->GensonMaeShoukyakugaku);
        const double floor = GensonSaiteiBoka(s, s->GensonTZanzonKeisan, kanendo);
        const int32_t mp = m_Calc.m_NendoData.ToukiTukisuu;
        const int32_t mb = s->GensonMaeTukisuu;
        const double sp = s->TokubetuShoukyakugaku;
        const double s2 =
            m_Calc.Kanyosaki().TokubetuShoukyakuKeijyouMonth == 1 && mp > 0 ? RoundSyoukyaku(sp - sp / mp * mb) : sp;
        const double cap = Max0(s->GensonTAtochoubo - floor - s2);

        if (s->ToukishoukyakugakuInputKubun == 1 && IsToukiInputTekiyou(s) == 1) {
            double x = s->ToukishoukyakugakuInput - s->GensonMaeShoukyakugaku;
            // Beyond the cap even without the loss and the before-part: what is left of the
            // book value after both.
            if (x >= cap && x - s->GensonTSonsitu - s->GensonMaeShoukyakugaku >= cap) x = oa;
            s->GensonGoShoukyakugaku = x;
            return 0;
        }

        const GensonGaku gaku = GensonGoHouhouGaku(s);
        s->GensonGoNengaku = gaku.nengaku;
        s->GensonGoTukigaku = gaku.tukigaku;
        const bool ninni = s->NinniShoukyakuInputKubun == 1;
        const double ninniGo = mp > 0 ? RoundSyoukyaku(s->NinniShoukyakuInput - mb * s->NinniShoukyakuInput / mp) : 0;
        double x = ninni ? ninniGo : gaku.nengaku;
        const int32_t v = kanendo ? IsKintouShoukyaku5NenGenson(s) : m_Calc._fnSelectKubun(s, 21);
        const bool zouka = v == 0 && s->ZoukaJissiKubun == 1;
        const double zoukaGo = mp > 0 ? RoundSyoukyaku(s->ZoukaInput - mb * s->ZoukaInput / mp) : 0;
        const bool input = s->ZoukaInputKubun == 1;
        if (zouka) x += CSisanCalc::CapZouka(input ? zoukaGo : RoundSyoukyaku(s->ZoukaWriai * x / 100), x, cap);

        double y = 0;
        if (Max0(x) >= cap) {
            // At the cap: what is left spread over the depreciation months after.
            int32_t div = mp;
            if (s->ShoukyakuHouhou == sisan::kHouhouLease && s->GensonTTaiyouKeisan <= mp - mb) div = mp - mb;
            y = div != 0 ? Max0(RoundSyoukyaku((s->ShoukyakuTukisuu - mb) * cap / div)) : 0;
        } else {
            y = gaku.tukigaku;
        }
        if (ninni) y = ninniGo;
        y = Max0(y);
        // At the cap the months after already take their share of the room; the increase
        // has only what is left of it.
        double add = 0;
        if (zouka) add = CSisanCalc::CapZouka(input ? zoukaGo : RoundSyoukyaku(s->ZoukaWriai * y / 100), y, cap);
        s->GensonGoShoukyakugaku = y + add;
        return 0;
    }
    WQ_CATCH("_CalcFutuuuShoukyakugaku_2174()");
}

// ----- Earlier impairment only -----

int32_t SisanImpairment::CalcFutuuuShoukyakugaku_2173(SISAN* s) {
    WQ_TRY {
        s->GensonKanendoShoukyakugaku = 0;
        if (!PartApplies(m_Calc.DataCase(s), m_Calc.DataKubun(s, 0))) return 0;
        const double b0 = s->Kisyuchoubokakaku;
        const double cap = Max0(b0 - GensonSaiteiBoka(s, s->GensonKZanzonKeisan, true));
        if (s->ToukishoukyakugakuInputKubun == 1 && IsToukiInputTekiyou(s) == 1) {
            double x = GensonToukiInput(s);
            if (x >= cap && cap > b0) x = b0;
            s->GensonKanendoShoukyakugaku = x;
            return 0;
        }
        double x = GensonKanendoHouhouGaku(s);
        if (s->NinniShoukyakuInputKubun == 1) x = s->NinniShoukyakuInput;
        if (IsKintouShoukyaku5NenGenson(s) == 0 && s->ZoukaJissiKubun == 1) {
            const double z = RoundSyoukyaku(s->ZoukaInputKubun == 1 ? s->ZoukaInput : s->ZoukaWriai * x / 100);
            x += CSisanCalc::CapZouka(z, x, cap);
        }
        s->GensonKanendoShoukyakugaku = Min(Max0(x), cap);
        return 0;
    }
    WQ_CATCH("_CalcFutuuuShoukyakugaku_2173()");
}

// ----- Method amounts -----

// Before this period's impairment, without an earlier one: the rate before it on the
// ordinary basis, for the year and for the months before.
SisanImpairment::GensonGaku SisanImpairment::GensonMaeHouhouGaku(SISAN* s) {
    GensonGaku g;
    const int32_t mp = m_Calc.m_NendoData.ToukiTukisuu;
    if (mp <= 0) return g;
    const int32_t mb = s->GensonMaeTukisuu;
    const double r = s->GensonMaeShoukyakuritu;
    const bool old = IsOld(s);
    const double o = GetGensonKisyuBoka(s);
    const bool straddleStop = GensonStraddleStop(s, o);
    const bool ordinaryOld = PeriodEnd() < sisan::kRules2007 || m_Calc._fnSelectKubun(s, 21) != 1;
    auto gonen = [&] {
        const double b = m_Calc._fnSelectKingaku(s, 23);
        g.nengaku = RoundSyoukyaku(mp * b / 60);
        g.tukigaku = RoundSyoukyaku(mb * b / 60);
    };
    switch (s->ShoukyakuHouhou) {
        case sisan::kHouhouTeigaku: {
            const bool changed = s->ShoukyakuHouhouHenkouKubun == 1 || s->TaiyouNennsuuHenkouKubun == 1;
            double b = 0;
            if (!old) {
                b = Max0(changed ? m_Calc._fnSelectKingaku(s, 26) : s->ChouboSyutokukakaku);
            } else if (ordinaryOld) {
                if (straddleStop) return g;
                const double kisyu = m_Calc._fnSelectKingaku(s, 26);
                const double zanzon = m_Calc._fnSelectKingaku(s, 30);
                if (changed) {
                    b = kisyu > zanzon ? kisyu - zanzon
                                       : s->HouhouhenkouKisyuboka - m_Calc.RoundZanzon(s->ChouboSyutokukakaku * 5 / 100);
                } else {
                    b = s->ChouboSyutokukakaku - zanzon;
                }
                b = Max0(b);
            } else {
                gonen();
                return g;
            }
            g.nengaku = RoundSyoukyaku(r * b / 1000);
            g.tukigaku = old ? RoundSyoukyaku(r * b * mb / mp / 1000) : RoundSyoukyaku(b * r * mb / mp / 1000);
            return g;
        }
        case sisan::kHouhouTeiritu: {
            if (old && !ordinaryOld) {
                gonen();
                return g;
            }
            if (straddleStop) return g;
            const bool revised = m_Calc._fnSelectKingaku(s, 25) > m_Calc._fnSelectKingaku(s, 24) ||
                                 (s->TaiyouNennsuuHenkouKubun == 1 && m_Calc._fnSelectKubun(s, 28) == 1);
            const double b = Max0(revised ? m_Calc._fnSelectKingaku(s, 29) : o);
            if (old && s->KeisanTaiyouNennsuu > 100) {
                // A life stretched beyond the tables keeps the rate of twelve months.
                g.nengaku = RoundSyoukyaku(mp * r * b / 12 / 1000);
                g.tukigaku = RoundSyoukyaku(mb * r * b / 12 / 1000);
            } else {
                g.nengaku = RoundSyoukyaku(r * b / 1000);
                g.tukigaku = RoundSyoukyaku(r * b * mb / mp / 1000);
            }
            return g;
        }
        case sisan::kHouhouLease: {
            const int32_t life = s->TaiyouNennsuu;
            if (life == 0) return g;
            const double b =
                Max0(s->KeikaLeaseKubun == 1 ? s->KaiteiSyutokuKagaku : s->ChouboSyutokukakaku - m_Calc._fnSelectKingaku(s, 30));
            g.nengaku = RoundSyoukyaku(Min(b, mp * b / life));
            g.tukigaku = RoundSyoukyaku(Min(b, mb * b / life));
            return g;
        }
        default:
            return g;
    }
}

// Before this period's impairment, after an earlier one: the rate after the earlier
// impairment on the basis it left.
SisanImpairment::GensonGaku SisanImpairment::GensonMaeKanendoHouhouGaku(SISAN* s) {
    GensonGaku g;
    const int32_t mp = m_Calc.m_NendoData.ToukiTukisuu;
    if (mp <= 0) return g;
    const int32_t mb = s->GensonMaeTukisuu;
    const double r = s->GensonKShoukyakuKeisan;
    const bool old = IsOld(s);
    const bool straddleStop = GensonStraddleStop(s, s->Kisyuchoubokakaku);
    const bool ordinaryOld = PeriodEnd() < sisan::kRules2007 || IsKintouShoukyaku5NenGenson(s) != 1;
    auto gonen = [&] {
        const double b = m_Calc.IsKanendoGenson(s) == 1 ? GensonKanendoGonenKiso(s) : 0;
        g.nengaku = RoundSyoukyaku(mp * b / 60);
        g.tukigaku = RoundSyoukyaku(mb * b / 60);
    };
    switch (s->ShoukyakuHouhou) {
        case sisan::kHouhouTeigaku: {
            double b = 0;
            if (!old) {
                b = Max0(KanendoBasis(s));
            } else if (ordinaryOld) {
                if (straddleStop) return g;
                b = Max0(KanendoBasis(s) - s->GensonKZanzonKeisan);
            } else {
                gonen();
                return g;
            }
            g.nengaku = RoundSyoukyaku(r * b / 1000);
            g.tukigaku = old ? RoundSyoukyaku(r * b * mb / mp / 1000) : RoundSyoukyaku(b * r * mb / mp / 1000);
            return g;
        }
        case sisan::kHouhouTeiritu: {
            if (!old && KanendoUnderWithNewLife(s)) {
                const double b = s->GensonKKaitei;
                const int32_t months = s->ShoukyakuTukisuu;
                const int32_t life = s->GensonTaiyouNennsuuKeisan;
                // The revised value over the months of the changed life; no life, no amount.
                if (months <= 0 || life < 1) return g;
                if (life <= 100) g.nengaku = RoundSyoukyaku(months / (life * 12.0) * b);
                if (mb != 0) g.tukigaku = RoundSyoukyaku(mb / (life * 12.0) * b);
                return g;
            }
            if (old && !ordinaryOld) {
                gonen();
                return g;
            }
            if (straddleStop) return g;
            const double b = KanendoTeirituBasis(s);
            if (!old) {
                g.nengaku = RoundSyoukyaku(r * b / 1000);
                g.tukigaku = RoundSyoukyaku(r * b * mb / mp / 1000);
                return g;
            }
            const double w = GrossUp(s->GensonKZanzonKeisan);
            if (static_cast<int64_t>(s->GensonKTaiyou) * 12 / mp > 100) {
                g.nengaku = RoundSyoukyaku(r * b * mp / 12 * w / 1000);
                g.tukigaku = RoundSyoukyaku(mb * r * b / 12 * w / 1000);
            } else {
                g.nengaku = RoundSyoukyaku(r * b * w / 1000);
                g.tukigaku = RoundSyoukyaku(mb * r * b / mp * w / 1000);
            }
            return g;
        }
        case sisan::kHouhouLease: {
            const int32_t life = s->GensonKTaiyou;
            if (life == 0) return g;
            const double b = KanendoLeaseBasis(s);
            g.nengaku = RoundSyoukyaku(life < mp ? b : mp * b / life);
            g.tukigaku = RoundSyoukyaku(life < mb ? b : mb * b / life);
            return g;
        }
        default:
            return g;
    }
}

// After this period's impairment: the rate after it on the book value it left, for the
// settlement months after it (year) and the depreciation months after it.
SisanImpairment::GensonGaku SisanImpairment::GensonGoHouhouGaku(SISAN* s) {
    GensonGaku g;
    const int32_t m = GensonKessanTukisuu();
    if (m <= 0) return g;
    const int32_t mb = s->GensonMaeTukisuu;
    const int32_t ma = m - mb;
    const int32_t ms = s->ShoukyakuTukisuu - mb;
    const double r = s->GensonTShoukyakuKeisan;
    const bool old = IsOld(s);
    const double ato = s->GensonTAtochoubo;
    const bool kanendo = m_Calc.IsKanendoGenson(s) == 1;
    const bool straddleStop = GensonStraddleStop(s, ato);
    const int32_t gonenFlag = kanendo ? IsKintouShoukyaku5NenGenson(s) : m_Calc._fnSelectKubun(s, 21);
    const bool ordinaryOld = PeriodEnd() < sisan::kRules2007 ||
                             (m_Calc.m_KessanKubun == 2 && m_Calc.m_NendoData.CyuukannYMD.ymd < sisan::kRules2007) || gonenFlag != 1;
    auto gonen = [&] {
        double b = 0;
        if (kanendo) {
            if (IsKintouShoukyaku5NenGenson(s) == 1) {
                b = GensonKanendoGonenKiso(s);
            }
        } else {
            b = m_Calc._fnSelectKingaku(s, 23);
        }
        g.nengaku = RoundSyoukyaku(ma * b / 60);
        g.tukigaku = Max0(RoundSyoukyaku(ms * b / 60));
    };
    switch (s->ShoukyakuHouhou) {
        case sisan::kHouhouTeigaku: {
            if (!old) {
                g.nengaku = RoundSyoukyaku(ma * (r * ato) / m / 1000);
                g.tukigaku = RoundSyoukyaku(ms * (r * ato) / m / 1000);
                return g;
            }
            if (!ordinaryOld) {
                gonen();
                return g;
            }
            if (straddleStop) return g;
            const double b = Max0(ato - s->GensonTZanzonKeisan);
            g.nengaku = RoundSyoukyaku(ma * (r * b) / m / 1000);
            g.tukigaku = Max0(RoundSyoukyaku(ms * (r * b) / m / 1000));
            return g;
        }
        case sisan::kHouhouTeiritu: {
            if (old && !ordinaryOld) {
                gonen();
                return g;
            }
            if (straddleStop) return g;
            const double b = ato;
            if (!old) {
                g.nengaku = Max0(RoundSyoukyaku(r * b * ma / m / 1000));
                g.tukigaku = Max0(RoundSyoukyaku(r * b * ms / m / 1000));
                return g;
            }
            const double w = GrossUp(s->GensonTZanzonKeisan);
            if (static_cast<int64_t>(s->GensonTTaiyouKeisan) * 12 / m > 100) {
                g.nengaku = Max0(RoundSyoukyaku(r * b * ma / 12 * w / 1000));
                g.tukigaku = Max0(RoundSyoukyaku(r * b * ms / 12 * w / 1000));
            } else {
                g.nengaku = Max0(RoundSyoukyaku(ma * r * b * w / m / 1000));
                g.tukigaku = Max0(RoundSyoukyaku(ms * r * b * w / m / 1000));
            }
            return g;
        }
        case sisan::kHouhouLease: {
            const int32_t life = s->GensonTTaiyouKeisan;
            if (life == 0) return g;
            const double b = Max0(LeaseWithoutResidual(s) ? ato : ato - s->GensonTZanzonKeisan);
            g.nengaku = Max0(RoundSyoukyaku(life < ma ? b : ma * b / life));
            g.tukigaku = Max0(RoundSyoukyaku(life < ms ? b : ms * b / life));
            return g;
        }
        default:
            return g;
    }
}

// An asset impaired only in an earlier period: the rate after that impairment over the
// depreciation months of the period.
double SisanImpairment::GensonKanendoHouhouGaku(SISAN* s) {
    const int32_t m = GensonKessanTukisuu();
    const int32_t n = s->ShoukyakuTukisuu;
    const double r = s->GensonKShoukyakuKeisan;
    const bool old = IsOld(s);
    const bool straddleStop = GensonStraddleStop(s, s->Kisyuchoubokakaku);
    const bool ordinaryOld = PeriodEnd() < sisan::kRules2007 ||
                             (m_Calc.m_KessanKubun == 2 && m_Calc.m_NendoData.CyuukannYMD.ymd < sisan::kRules2007) ||
                             IsKintouShoukyaku5NenGenson(s) != 1;
    auto gonen = [&] {
        const double b = m_Calc.IsKanendoGenson(s) == 1 ? GensonKanendoGonenKiso(s) : 0;
        return RoundSyoukyaku(n * b / 60);
    };
    switch (s->ShoukyakuHouhou) {
        case sisan::kHouhouTeigaku: {
            if (m <= 0) return 0;
            if (!old) return RoundSyoukyaku(r * KanendoBasis(s) * n / m / 1000);
            if (!ordinaryOld) return gonen();
            if (straddleStop) return 0;
            return RoundSyoukyaku(r * Max0(KanendoBasis(s) - s->GensonKZanzonKeisan) * n / m / 1000);
        }
        case sisan::kHouhouTeiritu: {
            if (!old && KanendoUnderWithNewLife(s)) {
                const int32_t life = s->GensonTaiyouNennsuuKeisan;
                if (n <= 0 || life < 1 || life > 100) return 0;
                return RoundSyoukyaku(n / (life * 12.0) * s->GensonKKaitei);
            }
            if (m <= 0) return 0;
            if (old && !ordinaryOld) return gonen();
            if (straddleStop) return 0;
            const double b = KanendoTeirituBasis(s);
            if (!old) return RoundSyoukyaku(r * b * n / m / 1000);
            const double w = GrossUp(s->GensonKZanzonKeisan);
            if (static_cast<int64_t>(s->GensonKTaiyou) * 12 / m > 100) return RoundSyoukyaku(r * b * n / 12 * w / 1000);
            return RoundSyoukyaku(r * b * n * w / m / 1000);
        }
        case sisan::kHouhouLease: {
            const int32_t life = s->GensonKTaiyou;
            if (life == 0) return 0;
            const double b = KanendoLeaseBasis(s);
            return RoundSyoukyaku(life < n ? b : n * b / life);
        }
        default:
            return 0;
    }
}

}  // namespace wq
