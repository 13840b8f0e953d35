// Month counts of the fixed-asset calculator: between two YYYYMMDD dates by the
// business's month-count mode, and the months of use and of depreciation of one record
// in the period.
#include <algorithm>

#include "calc/CSisanCalc.h"
#include "calc/LeaseTerm.h"
#include "calc/SisanRules.h"
#include "calc/YenRounding.h"
#include "core/FiscalPeriod.h"
#include "data/CWQKanyosaki.h"
#include "model/KANYOSAKI.h"
#include "decimal/BcdMode.h"
#include "model/SISAN.h"

namespace wq {

namespace {

const char kBadMatujituKubun[] = "末日区分の計算が正しくありません。";

int32_t Day(int32_t ymd) { return ymd % 100; }

}  // namespace

int32_t CSisanCalc::CalcKikanTukisuu(int32_t from, int32_t to, int32_t mode) {
    WQ_TRY {
        if (from == kEmptyYMD || from == kNotYetYMD) from = m_NendoData.ToukiFromYMD.ymd;
        if (mode == 99) mode = Kanyosaki().TukisuuKeisanKubun;
        switch (mode) {
            case 0:
                return FiscalPeriod::CalendarMonths(from, to);
            case 1:
                return FiscalPeriod::PeriodMonths(Kanyosaki().NendoMonth, from, to);
            case 2:
                switch (m_NendoData.MatujituKubun) {
                    case 1: {
                        YMDDATA f, t;
                        f.ymd = from;
                        t.ymd = to;
                        m_YMDCalc.SetWareki(&f);
                        m_YMDCalc.SetWareki(&t);
                        return m_YMDCalc.GetKikanTukisuu(f, t, 2);
                    }
                    case 2: {
                        // The fiscal month runs from the day after the fiscal end's day of one
                        // month to that day of the next.
                        return FiscalPeriod::FiscalMonths(from, to, Day(m_NendoData.ToukiToYMD.ymd));
                    }
                    default:
                        throw CreateException(kBadMatujituKubun);
                }
            default:
                return 0;
        }
    }
    WQ_CATCH("CalcKikanTukisuu()");
}

}  // namespace wq

// ----- Month counts of one record -----

namespace wq {

namespace {

// The interval a status code counts months over: from the service date or the period
// start, to the calculation date, the disposal date or the in-place disposal date.
enum class Until { None, KeisanSiteibi, Jyokyaku, Yuushi };

}  // namespace

int32_t CSisanCalc::SettlementDate() const {
    return m_KessanKubun == 2 ? m_NendoData.CyuukannYMD.ymd : PeriodEnd();
}

int32_t CSisanCalc::CalcSiyouTukisuu(SISAN* s) {
    WQ_TRY {
        if (DataCase(s) == sisan::kCaseHishoukyaku) return 0;
        const int32_t kubun = DataKubun(s, 0);
        const bool fromService = kubun >= 10000 && kubun < 20000;
        Until until = Until::None;
        switch (kubun) {
            case 10000: case 20000: until = Until::KeisanSiteibi; break;
            case 10011: case 10012: case 20011: case 20012: until = Until::Jyokyaku; break;
            case 11011: case 11012: case 11111: case 11112:
            case 21011: case 21012: case 21111: case 21112: until = Until::Yuushi; break;
            default: return 0;
        }
        const int32_t from = fromService ? s->KyouyouNengappi.ymd : PeriodStart();
        const int32_t to = until == Until::KeisanSiteibi ? m_KeisanSiteibi
                           : until == Until::Jyokyaku    ? s->JyokyakuNengappi.ymd
                                                         : s->YuushiJyokyaku.ymd;
        return CalcKikanTukisuu(from, to, 99);
    }
    WQ_CATCH("CalcSiyouTukisuu()");
}

int32_t CSisanCalc::CalcKijyunTukisuu(SISAN* s) {
    WQ_TRY {
        if (DataCase(s) == sisan::kCaseHishoukyaku) return 0;
        const int32_t kubun = DataKubun(s, 0);
        const int32_t from = kubun >= 10000 && kubun <= 11112 ? s->KyouyouNengappi.ymd : PeriodStart();
        int32_t to = SettlementDate();
        switch (kubun) {
            case 10011: case 10012: case 20011: case 20012:
                to = s->JyokyakuNengappi.ymd;
                break;
            case 11011: case 11012: case 11111: case 11112:
            case 21011: case 21012: case 21111: case 21112:
                to = s->YuushiJyokyaku.ymd;
                break;
            default:
                break;
        }
        return CalcKikanTukisuu(from, to, 99);
    }
    WQ_CATCH("CalcKijyunTukisuu()");
}

double CSisanCalc::CalcTukisuuAnbun(SISAN* s, double amount) {
    WQ_TRY {
        const int32_t use = CalcSiyouTukisuu(s);
        const int32_t base = CalcKijyunTukisuu(s);
        if (use == base) return amount;
        if (base <= 0) return 0;
        return RoundYen(use * amount / base, BCDMODE_NOSIGN);
    }
    WQ_CATCH("CalcTukisuuAnbun()");
}

int32_t CSisanCalc::CalcYuukyuuKadouTukisuu(int32_t from, int32_t to, SISAN* s) {
    WQ_TRY {
        if (from == kEmptyYMD || from == kNotYetYMD) from = PeriodStart();
        const auto& periods = Kanyosaki().NendoMonth;
        const int32_t first = FiscalPeriod::LastPeriodIndex(periods, from);
        const int32_t last = FiscalPeriod::LastPeriodIndex(periods, to);
        int32_t idle = 0;
        for (int32_t month = first + 1; month <= last + 1; ++month) {
            if (*SisanYuukyuuKadou(*s, month) == 1) ++idle;
        }
        const int32_t months = CalcKikanTukisuu(from, to, 99) - idle;
        return months > 0 ? months : 0;
    }
    WQ_CATCH("CalcYuukyuuKadouTukisuu()");
}

void CSisanCalc::ClearShoukyakuTukisuu(SISAN* s) {
    s->ShoukyakuTukisuuInputKubun = 0;
    s->ShoukyakuTukisuuInput = 0;
    s->ShoukyakuTukisuu = 0;
}

// The ordinary side may clear the entered months of a record without months; the tax side
// reads what the ordinary side kept and only writes its own count. An asset put into use
// part-way through the year counts its months of use, a part month whole:
// 所得税法施行令132条 (法人税法施行令59条).
void CSisanCalc::CalcShoukyakuTukisuuFor(SISAN* s, bool zeimu) {
    int32_t& result = zeimu ? s->ShoukyakuTukisuuZeimu : s->ShoukyakuTukisuu;
    auto none = [&] {
        if (zeimu) {
            result = 0;
        } else {
            ClearShoukyakuTukisuu(s);
        }
    };

    int32_t cap = CalcKikanTukisuu(PeriodStart(), m_KeisanSiteibi, 99);
    const int32_t c = DataCase(s);
    switch (c) {
        case sisan::kCaseTeiritu: case sisan::kCaseTeigaku: case sisan::kCaseMukeiTeigaku:
            break;
        case sisan::kCaseLease: case sisan::kCaseKintou:
            // Counted in months of the lease or of the amortisation period.
            cap = s->TaiyouNennsuu;
            break;
        default:
            none();
            return;
    }

    const int32_t kubun = DataKubun(s, 0);
    int32_t count = 0;
    if (kubun == 0) {
        result = 0;
        return;
    }
    if (sisan::IsDisposedMethod1(kubun)) {
        if (c != sisan::kCaseKintou) {
            none();
            return;
        }
    } else if (sisan::IsDepreciated(kubun)) {
        const bool fromService = kubun < 20000;
        const int32_t from = fromService ? s->KyouyouNengappi.ymd : PeriodStart();
        int32_t to = m_KeisanSiteibi;
        if (sisan::IsLeavingByDisposal(kubun)) to = s->JyokyakuNengappi.ymd;
        if (sisan::IsLeavingInPlace(kubun)) to = s->YuushiJyokyaku.ymd;
        if (c == sisan::kCaseLease) {
            // The lease period is the life: no month after the lease's last day is
            // depreciated (所得税法施行令120条の2第1項6号, 法人税法施行令48条の2第1項6号), even
            // when earlier years left more of the cost than the months left carry.
            const int32_t end = sisan::LeaseEnd(*s);
            if (end != 0 && end < to) {
                to = end;
                cap = std::max(0, std::min(cap, end < from ? 0 : CalcKikanTukisuu(from, end, 99)));
            }
        }
        // Idle months are depreciated on the ordinary side only when the record says so,
        // and never on the tax side.
        count = !zeimu && s->YuukyuuToukiShoukyakuGakuKeijyou != 0 ? CalcKikanTukisuu(from, to, 99)
                                                                    : CalcYuukyuuKadouTukisuu(from, to, s);
    } else {
        none();
        return;
    }

    if (s->ShoukyakuTukisuuInputKubun == 1) {
        if (c == sisan::kCaseKintou) {
            result = std::min(s->ShoukyakuTukisuuInput, cap);
            return;
        }
        // Entered months are the year's: they count only on the settlement date.
        if (SettlementDate() == m_KeisanSiteibi) count = s->ShoukyakuTukisuuInput;
    }
    result = std::max(0, std::min(count, cap));
}

void CSisanCalc::CalcShoukyakuTukisuu(SISAN* s) {
    WQ_TRY { CalcShoukyakuTukisuuFor(s, false); }
    WQ_CATCH("CalcShoukyakuTukisuu()");
}

void CSisanCalc::CalcShoukyakuTukisuuZeimu(SISAN* s) {
    WQ_TRY { CalcShoukyakuTukisuuFor(s, true); }
    WQ_CATCH("CalcShoukyakuTukisuuZeimu()");
}

int32_t CSisanCalc::SyoyuuTukisuu(SISAN* s) {
    WQ_TRY {
        // Counted as of the settlement date; the caller's calculation date comes back
        // whatever happens.
        struct Restore {
            int32_t& date;
            int32_t saved;
            ~Restore() { date = saved; }
        } restore{m_KeisanSiteibi, m_KeisanSiteibi};
        m_KeisanSiteibi = m_KessanKubun == 1 ? PeriodEnd() : Kanyosaki().CyuukannYMD.ymd;
        const int32_t kubun = DataKubun(s, 0);
        const int32_t syutoku = s->SyutokuNengappi.ymd;
        switch (kubun) {
            case 10000: return CalcKikanTukisuu(syutoku, m_KeisanSiteibi, 99);
            case 10012: return CalcKikanTukisuu(syutoku, s->JyokyakuNengappi.ymd, 99);
            case 11012: case 11112: return CalcKikanTukisuu(syutoku, s->YuushiJyokyaku.ymd, 99);
            case 20000: return CalcKikanTukisuu(PeriodStart(), m_KeisanSiteibi, 99);
            case 20012: return CalcKikanTukisuu(PeriodStart(), s->JyokyakuNengappi.ymd, 99);
            case 21012: case 21112: return CalcKikanTukisuu(PeriodStart(), s->YuushiJyokyaku.ymd, 99);
            default: return 0;
        }
    }
    WQ_CATCH("SyoyuuTukisuu()");
}

}  // namespace wq
