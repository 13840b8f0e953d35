// The month flags of a fixed asset: YuukyuuKadou1..12 per fiscal month (0 in use, 1 idle
// as the user marked it, 2 not held or not depreciated) and the flag carried into the next
// fiscal year. Set early in each recalculation, so that the month counts see which months
// the asset is held in, and again after the monthly block, from the months that got nothing.
#include "calc/CCalcMonthlySum.h"
#include "calc/CSisanCalc.h"
#include "calc/SisanRules.h"
#include "data/CWQKanyosaki.h"
#include "model/SISANSYURUI.h"
#include "model/SISAN.h"

namespace wq {

namespace {

constexpr int32_t kInUse = 0;
constexpr int32_t kIdle = 1;
constexpr int32_t kNotHeld = 2;

// Lease-period straight line acquired up to this day is measured against its residual value.
constexpr int32_t kLeaseOldTermsEnd = 20270331;

}  // namespace

void CSisanCalc::CalcYuukyuuKadou(SISAN* s, int32_t pass) {
    WQ_TRY {
        const KANYOSAKI& k = Kanyosaki();
        const int32_t service = s->KyouyouNengappi.ymd;

        // The months the asset is held in run from the later of the period start and the
        // service date to the period end, or to a disposal that has already happened.
        YMDDATA start = m_NendoData.ToukiFromYMD;
        if (service > start.ymd) start = s->KyouyouNengappi;
        YMDDATA end = m_NendoData.ToukiToYMD;
        if (s->JyokyakuKubun == 1 && s->JyokyakuNengappi.ymd < m_KeisanSiteibi) end = s->JyokyakuNengappi;
        if (s->YuushiUmn == 1 && s->YuushiJyokyaku.ymd < m_KeisanSiteibi) end = s->YuushiJyokyaku;

        CCalcMonthlySum m;
        m.SetData(m_pData);
        m.SetMonthlyData(k.JigyonendoFrom, k.JigyonendoTo, k.SeturituYMD);
        // -1 (the end in no month of the year) leaves every month outside the holding.
        const int32_t e = m.GetMonthIndexFrom(start, end);

        bool after = false;
        bool carry = false;
        for (int32_t i = 0; i < CCalcMonthlySum::kMonths; ++i) {
            int32_t& flag = *SisanYuukyuuKadou(*s, i + 1);
            if (carry) {
                flag = kNotHeld;
                continue;
            }
            const NENDOMONTH& month = k.NendoMonth[static_cast<size_t>(i)];
            const int32_t from = month.NendoFrom.ymd;
            const int32_t to = month.NendoTo.ymd;
            if (service <= to && flag != kIdle) flag = kInUse;

            bool notHeld = service > to;
            if (e < i) {
                notHeld = true;
                after = true;
            }
            if (pass == 1 && s->Getugaku.Getugaku[i] == 0 && flag == kInUse) notHeld = true;

            // A disposal without depreciation in its year takes its own month out too.
            bool a = after;
            if (s->JyokyakuKubun == 1) {
                if (s->JyokyakuNengappi.ymd < from) notHeld = true;
                if (s->JyokyakuKeisanhouhou == 1 && e == i) {
                    notHeld = true;
                    a = true;
                }
            }
            if (s->YuushiUmn == 1) {
                if (s->YuushiJyokyaku.ymd < from) notHeld = true;
                if (s->YuushiKeisanhouhou == 1 && e == i) {
                    notHeld = true;
                    a = true;
                }
            }
            after = a;
            // A fiscal year shorter than twelve months leaves the months after its end.
            carry = to == PeriodEnd() || a;
            if (notHeld) flag = kNotHeld;
        }
    }
    WQ_CATCH("CalcYuukyuuKadou()");
}

void CSisanCalc::CalcYuukyuuKadouYokukisyu(SISAN* s) {
    WQ_TRY {
        bool full = false;
        const int32_t kyouyou = GetDataKubunKyouyou(s);
        const bool compare = !(kyouyou == 18 || (kyouyou == 17 && s->KisyuchoubokakakuInputKubun == 0) ||
                               s->YuushiUmn == 1 || s->JyokyakuKubun == 1);
        if (compare) {
            double opening = s->Kisyuchoubokakaku;
            if (KeisanSyoriHouhou() == 1) {
                opening = s->Kisyuchoubokakaku + s->KisyuShoukyakuKafusoku - s->AssyukuKisyuhikiatekiZandaka;
            }
            // An asset already at its floor has nothing left to depreciate next year.
            if (s->ShoukyakuHouhou == sisan::kHouhouLease && s->SyutokuNengappi.ymd <= kLeaseOldTermsEnd &&
                    s->KeikaLeaseKubun == 0) {
                full = s->ZanzonKingaku >= opening;
            } else {
                double floor = 0;
                if (s->SisanSyuruiRecord != nullptr && s->SisanSyuruiRecord->BunriuKubun == 1) {
                    floor = s->ZanzonBokaInputKubun == 1 ? s->ZanzonBoka : 1;
                }
                full = floor >= opening;
            }
        }
        if (s->SihontekiSisyutuKubun == 2) full = true;

        if (s->JyokyakuKubun == 1 || s->YuushiUmn == 1 || full) {
            s->YuukyuuKadouYokukisyu = kNotHeld;
            return;
        }
        if (s->YuukyuuKadouYokukisyu != kNotHeld) return;
        // Back in use next year: the flag of the year's last month carries over.
        const KANYOSAKI& k = Kanyosaki();
        for (int32_t i = 0; i < CCalcMonthlySum::kMonths; ++i) {
            if (k.NendoMonth[static_cast<size_t>(i)].NendoTo.ymd == PeriodEnd()) {
                s->YuukyuuKadouYokukisyu = *SisanYuukyuuKadou(*s, i + 1);
                return;
            }
        }
    }
    WQ_CATCH("CalcYuukyuuKadouYokukisyu()");
}

}  // namespace wq
