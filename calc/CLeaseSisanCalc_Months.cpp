// The lease calculator's twelve fiscal months: which months carry a payment, how each
// payment splits into principal, interest and consumption tax, the balances after each
// month, the year's totals and the lease register up to its date. Amounts are yen as
// double.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "calc/CLeaseSisanCalc.h"
#include "model/KANYOSAKI.h"
#include "platform/TarnTool/CDateData.h"
#include "model/LEASESISAN.h"

namespace wq {

namespace {

// YYYYMM of a YYYYMMDD number: the months are compared without their days.
int32_t YearMonth(int32_t ymd) { return ymd / 100; }

// Counts calendar months and ignores the days; the result is negative when the second date is in
// an earlier month. From 20231115 to 20240201 it is 1 * 12 + (2 - 11) = 3.
int32_t MonthsBetween(int32_t fromYmd, int32_t toYmd) {
    return (toYmd / 10000 - fromYmd / 10000) * 12 + (toYmd / 100 % 100 - fromYmd / 100 % 100);
}

}  // namespace

// ----- The months -----

// Each fiscal month gets a representative date: the first month's date moved on month by
// month. Entered amounts count only from the month of the first payment on.
void CLeaseSisanCalc::CalcNengetu(LEASESISAN* rec) {
    const KANYOSAKI& k = Kanyosaki();
    const NENDOMONTH& first = k.NendoMonth[0];
    // The first month's start serves as base only if it lies in the calendar month HyoudaiMonth.
    // For 21 March to 20 April with HyoudaiMonth 4 it does not, so the end, 20 April, is taken.
    const int32_t base =
        first.NendoFrom.ymd / 100 % 100 == first.HyoudaiMonth ? first.NendoFrom.ymd : first.NendoTo.ymd;
    const int32_t start = rec->ShiharaiKaisibi.ymd;
    const bool inContract = rec->KeiyakuKaisibi.ymd <= start && start <= rec->KeiyakuSyuuryoubi.ymd;
    int32_t payFrom = start;
    for (int32_t c = 0; c < 12; ++c) {
        LEASEGETUJI& g = rec->Getuji[c];
        const NENDOMONTH& month = k.NendoMonth[c];
        // Cleared first, so a month that is not in the year, or whose date cannot be built, keeps
        // the date 0.
        g.Nengetu = YMDDATA{};
        if (month.NendoFrom.ymd == 0) {
            g.InputKubun = 0;
            continue;
        }
        CDateData date;
        // Counted from the base each time and not from the month before, so a day altered in one
        // month does not carry into the next.
        if (date.Set(base / 10000, base / 100 % 100, base % 100) && date.AddMonth(c)) {
            g.Nengetu.ymd = date.GetYMD();
            m_YMDCalc.SetWareki(&g.Nengetu);
        }
        // The first payment may fall in a fiscal month dated in an earlier calendar month. If 15
        // April to 14 May is dated 15 April, a payment on 5 May moves payFrom to 15 April. Left at
        // 5 May, the test below would compare 202304 with 202305 and drop that month's entry.
        if (month.NendoFrom.ymd <= payFrom && payFrom <= month.NendoTo.ymd) payFrom = g.Nengetu.ymd;
        if (YearMonth(g.Nengetu.ymd) < YearMonth(payFrom) || !inContract) g.InputKubun = 0;
    }
}

// Returns 1 if the schedule puts a payment in the month of nengetu, else 0. CalcNengetu must have
// set the month dates. The first payment has to lie within the contract, end days included, and a
// balance must be left. With an interval of 3 and a first payment in May, August is 3 months on
// and pays; September is 4 on and does not.
int32_t CLeaseSisanCalc::CalcLeaseShiharai(LEASESISAN* rec, double zandaka, YMDDATA nengetu) {
    WQ_TRY {
        const int32_t start = rec->ShiharaiKaisibi.ymd;
        if (start < rec->KeiyakuKaisibi.ymd || start > rec->KeiyakuSyuuryoubi.ymd) return 0;
        // A first payment inside the year counts from its fiscal month's date, so that the
        // months are counted as the year shows them.
        int32_t payFrom = start;
        const int32_t index = m_YMDCalc.GetTukiIndex(start);
        if (index >= 0 && rec->Getuji[index].Nengetu.ymd != 0) payFrom = rec->Getuji[index].Nengetu.ymd;
        if (YearMonth(nengetu.ymd) < YearMonth(payFrom) || payFrom == 0 || !(zandaka > 0)) return 0;
        // An interval code outside the table schedules no payment at all.
        const int32_t interval = CalcShiharaiKankaku(rec);
        if (interval == 0) return 0;
        return MonthsBetween(payFrom, nengetu.ymd) % interval == 0 ? 1 : 0;
    }
    WQ_CATCH("CalcLeaseShiharai()");
}

// Balance before the given month: the opening value for month 0, else what the month before left.
// This and the two functions below therefore need the months calculated in rising order.
double CLeaseSisanCalc::PrevShiharaiZandaka(const LEASESISAN* rec, int32_t month) const {
    return month == 0 ? rec->KisyuShiharaiLeaseZandakaKeisan : rec->Getuji[month - 1].ShiharaiLeaseZandaka;
}

double CLeaseSisanCalc::PrevShouhizeiZandaka(const LEASESISAN* rec, int32_t month) const {
    return month == 0 ? rec->ShouhizeiKisyuShiharaiLeaseZandakaKeisan
                      : rec->Getuji[month - 1].ShouhizeiShiharaiLeaseZandaka;
}

double CLeaseSisanCalc::PrevGanponZandaka(const LEASESISAN* rec, int32_t month) const {
    return month == 0 ? rec->KisyuGanponSoutougakuKeisan : rec->Getuji[month - 1].GanponZandaka;
}

// An entered month pays when its amount is not 0, so CalcShiharaiLease must already have run for
// it. For other months the order is the reverse, because CalcShiharaiLease reads the payment
// number set here. The number is raised in 64 bits and capped, so it cannot overflow.
void CLeaseSisanCalc::CalcShiharaiKaisuu(LEASESISAN* rec, int32_t month) {
    WQ_TRY {
        LEASEGETUJI& g = rec->Getuji[month];
        g.ShiharaiKaime = 0;
        const bool pays = g.InputKubun == 1
                              ? g.ShiharaiLeaseKeisan != 0
                              : CalcLeaseShiharai(rec, PrevShiharaiZandaka(rec, month), g.Nengetu) == 1;
        if (!pays) return;
        // Numbered on from the year's last payment, or from the payments made before it.
        int64_t previous = rec->KisyuShiharaiKaisuuKeisan;
        for (int32_t j = month - 1; j >= 0; --j) {
            // Months without a payment hold 0 and are passed over. With 4 payments before the
            // year, a first one in May gets 5, and August, finding that 5, gets 6.
            if (rec->Getuji[j].ShiharaiKaime != 0) {
                previous = rec->Getuji[j].ShiharaiKaime;
                break;
            }
        }
        g.ShiharaiKaime = static_cast<int32_t>(std::min<int64_t>(previous + 1, std::numeric_limits<int32_t>::max()));
    }
    WQ_CATCH("CalcShiharaiKaisuu()");
}

void CLeaseSisanCalc::CalcShiharaiLease(LEASESISAN* rec, int32_t month) {
    LEASEGETUJI& g = rec->Getuji[month];
    if (g.InputKubun == 1) {
        g.ShiharaiLeaseKeisan = g.ShiharaiLease;
        return;
    }
    // Emptied in a calculated month, so an old entry cannot come back if the month is marked as
    // entered later.
    g.ShiharaiLease = 0;
    if (g.ShiharaiKaime == 0) {
        g.ShiharaiLeaseKeisan = 0;
        return;
    }
    // The last instalment takes whatever is left.
    const double zandaka = PrevShiharaiZandaka(rec, month);
    // A balance of 250 with instalments of 100 is paid as 100, 100 and 50.
    g.ShiharaiLeaseKeisan = zandaka > rec->ShiharaiLease ? rec->ShiharaiLease : zandaka;
}

void CLeaseSisanCalc::CalcShouhizeiShiharaiLease(LEASESISAN* rec, int32_t month) {
    LEASEGETUJI& g = rec->Getuji[month];
    if (g.InputKubun == 1) {
        g.ShouhizeiShiharaiLeaseKeisan = g.ShouhizeiShiharaiLease;
        return;
    }
    g.ShouhizeiShiharaiLease = 0;
    if (g.ShiharaiKaime == 0) {
        g.ShouhizeiShiharaiLeaseKeisan = 0;
        return;
    }
    // A payment that uses up the balance before it is the last one and takes all the tax still
    // open, even if that differs from the usual amount. CalcShiharaiLease must have set the
    // month's payment first.
    g.ShouhizeiShiharaiLeaseKeisan = PrevShiharaiZandaka(rec, month) > g.ShiharaiLeaseKeisan
                                         ? rec->ShouhizeiShiharaiLease
                                         : PrevShouhizeiZandaka(rec, month);
}

// Interest and principal share one payment, and the month decides which comes first. In an entered
// month, unless ShouhizeiKoujyo is 2, the principal is given and CalcGanponSoutougaku must run
// before this. Otherwise this runs first and the principal is the remainder.
void CLeaseSisanCalc::CalcRisokuSoutougaku(LEASESISAN* rec, int32_t month) {
    WQ_TRY {
        LEASEGETUJI& g = rec->Getuji[month];
        if (!IsShisanka(rec)) {
            g.RisokuSoutougaku = 0;
            return;
        }
        if (g.InputKubun == 1 && rec->ShouhizeiKoujyo != 2) {
            g.RisokuSoutougaku = g.ShiharaiLeaseKeisan - g.GanponSoutougakuKeisan;
            return;
        }
        g.RisokuSoutougaku = RisokuByMethod(rec, month);
    }
    WQ_CATCH("CalcRisokuSoutougaku()");
}

double CLeaseSisanCalc::RisokuByMethod(LEASESISAN* rec, int32_t month) {
    const LEASEGETUJI& g = rec->Getuji[month];
    if (PrevShiharaiZandaka(rec, month) > g.ShiharaiLeaseKeisan) {
        return CalcRisokuSoutougakuCalc(rec, PrevGanponZandaka(rec, month), g.ShiharaiKaime);
    }
    if (g.ShiharaiKaime == 0) return 0;
    // The last instalment carries the rest of the interest, so that nothing of it is
    // left when the lease is paid up.
    double earlier = 0;
    for (int32_t j = 0; j < month; ++j) earlier += rec->Getuji[j].RisokuSoutougaku;
    // With 12000 of interest open at the start of the year and 11500 taken by earlier months, the
    // last payment carries 500.
    return rec->KisyuRisokuSoutougaku - earlier;
}

double CLeaseSisanCalc::CalcRisokuSoutougakuCalc(LEASESISAN* rec, double ganpon, int32_t kaime) {
    WQ_TRY {
        if (kaime == 0) return 0;
        switch (rec->RisokuKubun) {
            case 1: {
                // A payment in advance falls due before any interest has run.
                if (rec->ShiharaiKubun == 1 && kaime == 1) return 0;
                const int32_t months = CalcShiharaiKankaku(rec);
                // The rate is a percentage times 10000, so 50000 means 5 percent. On a principal
                // of 1000000 that is 50000 a year, or 12500 for an interval of 3 months.
                return RoundLease(rec->NenrisirituKeisan * ganpon / 10000 / 100 * months / 12);
            }
            case 2:
                return CalcTeigakuRisokuSoutougaku(rec);
            default:
                return 0;
        }
    }
    WQ_CATCH("CalcRisokuSoutougakuCalc()");
}

// Spreads the interest evenly over the payments: (1200000 - 1110000 + 30000) / 12 gives 10000 for
// each, before RoundLease.
double CLeaseSisanCalc::CalcTeigakuRisokuSoutougaku(LEASESISAN* rec) {
    WQ_TRY {
        // Spread over no payments there is nothing to spread.
        const int32_t count = ShiharaiKaisuuUsed(rec);
        if (count == 0) return 0;
        return RoundLease((rec->ShiharaiLeaseSougakuKeisan - rec->KeijyoukagakuKeisan + rec->ZankaHoshougaku) / count);
    }
    WQ_CATCH("CalcTeigakuRisokuSoutougaku()");
}

void CLeaseSisanCalc::CalcGanponSoutougaku(LEASESISAN* rec, int32_t month) {
    LEASEGETUJI& g = rec->Getuji[month];
    if (!IsShisanka(rec)) {
        g.GanponSoutougaku = 0;
        g.GanponSoutougakuKeisan = 0;
        return;
    }
    // This condition has to match the one in CalcRisokuSoutougaku, or interest and principal would
    // each be derived from the other.
    if (g.InputKubun == 1 && rec->ShouhizeiKoujyo != 2) {
        g.GanponSoutougakuKeisan = g.GanponSoutougaku;
        return;
    }
    g.GanponSoutougaku = 0;
    g.GanponSoutougakuKeisan = g.ShiharaiKaime == 0 ? 0 : g.ShiharaiLeaseKeisan - g.RisokuSoutougaku;
}

void CLeaseSisanCalc::CalcShouhizeiSaimu(LEASESISAN* rec, int32_t month) {
    LEASEGETUJI& g = rec->Getuji[month];
    if (rec->ShouhizeiKoujyo != 1) {
        g.ShouhizeiSaimu = 0;
        g.ShouhizeiSaimuKeisan = 0;
        return;
    }
    // Only kind 3 keeps an entered amount. Other kinds go on even in an entered month and take the
    // tax of the month's payment.
    if (g.InputKubun == 1 && rec->LeaseSisanKubun == 3) {
        g.ShouhizeiSaimuKeisan = g.ShouhizeiSaimu;
        return;
    }
    g.ShouhizeiSaimu = 0;
    g.ShouhizeiSaimuKeisan = g.ShiharaiKaime != 0 ? g.ShouhizeiShiharaiLeaseKeisan : 0;
}

// Closes the month, since the next one reads this balance through PrevShiharaiZandaka. The
// calculated field is subtracted because it holds entered amounts too.
void CLeaseSisanCalc::CalcShiharaiLeaseZandaka(LEASESISAN* rec, int32_t month) {
    LEASEGETUJI& g = rec->Getuji[month];
    g.ShiharaiLeaseZandaka = PrevShiharaiZandaka(rec, month) - g.ShiharaiLeaseKeisan;
}

void CLeaseSisanCalc::CalcShouhizeiShiharaiLeaseZandaka(LEASESISAN* rec, int32_t month) {
    LEASEGETUJI& g = rec->Getuji[month];
    g.ShouhizeiShiharaiLeaseZandaka = PrevShouhizeiZandaka(rec, month) - g.ShouhizeiShiharaiLeaseKeisan;
}

void CLeaseSisanCalc::CalcGanponZandaka(LEASESISAN* rec, int32_t month) {
    LEASEGETUJI& g = rec->Getuji[month];
    g.GanponZandaka = PrevGanponZandaka(rec, month) - g.GanponSoutougakuKeisan;
}

// ----- The year and the register -----

void CLeaseSisanCalc::CalcLeaseUtiwake(LEASESISAN* rec) {
    // All the months must be calculated before this. The closing values are the opening ones less
    // the year's sums, not copies of the last month's balances.
    WQ_TRY {
        int32_t count = 0;
        double lease = 0, tax = 0, ganpon = 0, risoku = 0, saimu = 0;
        for (const LEASEGETUJI& g : rec->Getuji) {
            if (g.ShiharaiKaime != 0) ++count;
            lease += g.ShiharaiLeaseKeisan;
            tax += g.ShouhizeiShiharaiLeaseKeisan;
            ganpon += g.GanponSoutougakuKeisan;
            risoku += g.RisokuSoutougaku;
            saimu += g.ShouhizeiSaimuKeisan;
        }
        rec->ToukiShiharaiKaisuu = count;
        rec->ToukiShiharaiLease = lease;
        rec->ToukiShouhizeiShiharaiLease = tax;
        rec->ToukiGanponSoutougaku = ganpon;
        rec->ToukiRisokuSoutougaku = risoku;
        rec->ToukiShouhizeiSaimu = saimu;
        const int64_t kimatu = static_cast<int64_t>(rec->KisyuShiharaiKaisuuKeisan) + count;
        rec->KimatuShiharaiKaisuu = static_cast<int32_t>(std::min<int64_t>(kimatu, std::numeric_limits<int32_t>::max()));
        rec->KimatuShiharaiLeaseZandaka = rec->KisyuShiharaiLeaseZandakaKeisan - lease;
        rec->ShouhizeiKimatuShiharaiLeaseZandaka = rec->ShouhizeiKisyuShiharaiLeaseZandakaKeisan - tax;
        rec->KimatuGanponSoutougaku = rec->KisyuGanponSoutougakuKeisan - ganpon;
        rec->KimatuRisokuSoutougaku = rec->KisyuRisokuSoutougaku - risoku;
        rec->KimatuShouhizeiSaimu = rec->KisyuShouhizeiSaimuKeisan - saimu;
    }
    WQ_CATCH("CalcLeaseUtiwake()");
}

void CLeaseSisanCalc::CalcLeaseDaichou(LEASESISAN* rec) {
    WQ_TRY {
        const KANYOSAKI& k = Kanyosaki();
        const int32_t from = k.NendoMonth[0].NendoFrom.ymd;
        const int32_t to = k.LeaseBukkenDaichoInfo.KeisanSiteibi.ymd;
        int32_t count = 0;
        double lease = 0, tax = 0, ganpon = 0, risoku = 0, saimu = 0;
        for (const LEASEGETUJI& g : rec->Getuji) {
            // Both end days count. A month not in the year has the date 0 and drops out, and so
            // does one dated after the register's date: with 30 September set, 1 October is left
            // out.
            if (g.Nengetu.ymd < from || g.Nengetu.ymd > to) continue;
            if (g.ShiharaiKaime != 0) ++count;
            lease += g.ShiharaiLeaseKeisan;
            tax += g.ShouhizeiShiharaiLeaseKeisan;
            ganpon += g.GanponSoutougakuKeisan;
            risoku += g.RisokuSoutougaku;
            saimu += g.ShouhizeiSaimuKeisan;
        }
        rec->DaichouShiharaiLease = lease;
        rec->DaichouShouhizeiShiharaiLease = tax;
        rec->DaichouShiharaiKaisuu = count;
        rec->DaichouRisokuSoutougaku = risoku;
        rec->DaichouGanponSoutougaku = ganpon;
        rec->DaichouShiharaiLeaseZandaka = rec->KisyuShiharaiLeaseZandakaKeisan - lease;
        rec->DaichouShouhizeiShiharaiLeaseZandaka = rec->ShouhizeiKisyuShiharaiLeaseZandakaKeisan - tax;
        rec->DaichouGanponZandaka = rec->KisyuGanponSoutougakuKeisan - ganpon;
        rec->DaichouShouhizeiSaimuZandaka = rec->KisyuShouhizeiSaimuKeisan - saimu;

        // What falls due within a year: a year of instalments, at most what is left.
        const int32_t months = CalcShiharaiKankaku(rec);
        if ((rec->MikeikaLeaseSyuukeiKubun == 2 && k.LeaseBukkenDaichoInfo.MikeikaTaishougaiDispKubun == 1) ||
            months == 0) {
            // An interval of 0 has to stop here, because the amounts below divide by it. There,
            // 110000 every 3 months makes 440000 a year, cut to 330000 if only that is left.
            rec->DaichouItinenShiharaiLease = 0;
            rec->DaichouItinenShouhizeiShiharaiLease = 0;
            return;
        }
        rec->DaichouItinenShiharaiLease = std::min(rec->ShiharaiLease * 12 / months, rec->DaichouShiharaiLeaseZandaka);
        rec->DaichouItinenShouhizeiShiharaiLease =
            std::min(rec->ShouhizeiShiharaiLease * 12 / months, rec->DaichouShouhizeiShiharaiLeaseZandaka);
    }
    WQ_CATCH("CalcLeaseDaichou()");
}

}  // namespace wq
