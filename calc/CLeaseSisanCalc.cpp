// The lease calculator: calling protocol, the present value of the payments, the implicit
// interest rate, the contract totals and the opening balances of the fiscal year.
// Amounts are yen as double; rates in 0.0001 percent.
#include "calc/CLeaseSisanCalc.h"

#include <cmath>
#include <cstdlib>

#include "calc/YenRounding.h"
#include "core/CommonNumber.h"
#include "data/CWQKanyosaki.h"
#include "platform/TarnNumber/CTarnNumber.h"
#include "model/LEASESISAN.h"

namespace wq {

namespace {

// CalcAll throws this text itself and also hands it to Settings through Kanyosaki(), so both ways
// into the calculation report the same message.
const char kNotReady[] = "[SetJigyounendoData()]関数が実行されていません。";

// The implicit rate is searched between 0 and 100% a period.
constexpr int32_t kRateIterations = 40;
// Relative to one payment: with a payment of 100000 the search stops once the final balance is
// within 0.005 yen of the guaranteed residual value.
constexpr double kRateTolerance = 5e-08;

}  // namespace

// ----- Calling protocol -----

const KANYOSAKI& CLeaseSisanCalc::Kanyosaki() const { return Settings(kNotReady); }

// The order of the calls carries the data. The present value feeds the booked value, which feeds
// the rate and the opening principal; the contract totals and KurikosiFlag must be set before the
// opening balances that choose between them. Moving a step up would make it read what an earlier
// calculation left in the record.
void CLeaseSisanCalc::CalcAll(LEASESISAN* rec) {
    WQ_TRY {
        if (m_Ready == 0) throw CreateException(kNotReady);
        m_YMDCalc.SetSeireki(&rec->ShiharaiKaisibi, 1);
        m_YMDCalc.SetSeireki(&rec->KeiyakuKaisibi, 1);
        m_YMDCalc.SetSeireki(&rec->KeiyakuSyuuryoubi, 1);
        m_YMDCalc.SetSeireki(&rec->KaiyakuNengappi, 1);

        CalcGenzaikati(rec);
        CalcKeijyoukagaku(rec);
        CalcNennrisiritu(rec);
        CalcShiharaiLeaseSougaku(rec);
        CalcShouhizeiShiharaiLeaseSougaku(rec);
        CalcKisyuZandakaKubun(rec);
        CalcKisyuShiharaiKaisuu(rec);
        CalcKisyuShiharaiLeaseZandaka(rec);
        CalcKisyuShouhizeiShiharaiLeaseZandaka(rec);
        CalcKisyuGanponSoutougaku(rec);
        CalcKisyuRisokuSoutougaku(rec);
        CalcKisyuShouhizeiSaimu(rec);

        CalcNengetu(rec);
        for (int32_t i = 0; i < 12; ++i) {
            if (rec->Getuji[i].InputKubun == 1) {
                CalcShiharaiLease(rec, i);
                CalcShiharaiKaisuu(rec, i);
                CalcShouhizeiShiharaiLease(rec, i);
                // Where the entered principal is not used, the interest comes first, so
                // that the principal is the payment less this month's interest and never
                // depends on what an earlier calculation left in the record.
                if (rec->ShouhizeiKoujyo == 2) {
                    CalcRisokuSoutougaku(rec, i);
                    CalcGanponSoutougaku(rec, i);
                } else {
                    CalcGanponSoutougaku(rec, i);
                    CalcRisokuSoutougaku(rec, i);
                }
            } else {
                CalcShiharaiKaisuu(rec, i);
                CalcShiharaiLease(rec, i);
                CalcShouhizeiShiharaiLease(rec, i);
                CalcRisokuSoutougaku(rec, i);
                CalcGanponSoutougaku(rec, i);
            }
            // The balances close the month, so they follow its amounts. They build on the balances
            // of the month before, which is why the months run in ascending order.
            CalcShouhizeiSaimu(rec, i);
            CalcShiharaiLeaseZandaka(rec, i);
            CalcShouhizeiShiharaiLeaseZandaka(rec, i);
            CalcGanponZandaka(rec, i);
        }
        CalcLeaseUtiwake(rec);
        CalcLeaseDaichou(rec);
    }
    WQ_CATCH("CalcAll()");
}

// ----- Helpers -----

bool CLeaseSisanCalc::IsShisanka(const LEASESISAN* rec) {
    // Kinds 1 and 2 are the capitalised leases. The other kinds open the year with no principal
    // and no interest.
    return rec->LeaseSisanKubun == 1 || rec->LeaseSisanKubun == 2;
}

// An excessive count is dropped, not capped: 1200 is used as it stands, 1201 becomes 0. The
// schedule loops then do not run and the calculated contract totals are 0.
int32_t CLeaseSisanCalc::ShiharaiKaisuuUsed(const LEASESISAN* rec) {
    const int32_t n = rec->ShiharaiKaisuu;
    return n >= 0 && n <= kMaxShiharaiKaisuu ? n : 0;
}

// Codes 1 to 4 equal their months, but 5 means 6 months and 6 means 12, so the code cannot be used
// as a number of months. The 0 of an unknown code leaves the discount factor at 1 and stops the
// search for a rate.
int32_t CLeaseSisanCalc::CalcShiharaiKankaku(const LEASESISAN* rec) const {
    switch (rec->ShiharaiKankaku) {
        case 1:
            return 1;
        case 2:
            return 2;
        case 3:
            return 3;
        case 4:
            return 4;
        case 5:
            return 6;
        case 6:
            return 12;
        default:
            return 0;
    }
}

int32_t CLeaseSisanCalc::ChangeBcdMode(int32_t kind) const {
    // Unlike the depreciation amounts, a kind outside the three rounds half up.
    return BcdModeOfKind(kind).value_or(BCDMODE_ROUNDHALF);
}

double CLeaseSisanCalc::RoundByKind(double amount, int32_t kind) const {
    return RoundYen(amount, static_cast<short>(ChangeBcdMode(kind)));
}

double CLeaseSisanCalc::RoundLease(double amount) const { return RoundByKind(amount, Kanyosaki().HasuuLease); }

// ----- Present value and rate -----

void CLeaseSisanCalc::CalcGenzaikati(LEASESISAN* rec) {
    // The yearly discount rate is prorated to one payment interval without compounding: 35000 with
    // monthly payments gives 1 + 0.035 / 12, about 1.0029. The schedule receives one entry per
    // payment, then the guarantee, then the total; the early returns leave it empty.
    WQ_TRY {
        m_Genzaikati.clear();
        rec->ZankaHoshougakuGenzaikati = 0;
        if (rec->LeaseSisanKubun == 3 || rec->LeaseSisanKubun == 4) {
            rec->Genzaikati = 0;
            return;
        }
        const int32_t months = CalcShiharaiKankaku(rec);
        const double discount = rec->Waribikiritu / 10000.0 / 100 * months / 12 + 1;
        // A discount rate of -100% a period or below discounts nothing into anything.
        if (!(discount > 0)) {
            rec->Genzaikati = 0;
            return;
        }
        const int32_t count = ShiharaiKaisuuUsed(rec);
        const double lease = rec->ShiharaiLease;
        const double zanka = rec->ZankaHoshougaku;
        const int32_t scheme = rec->LeaseHasuu1Genzaikati;
        const int32_t kind = rec->LeaseHasuu2Genzaikati;
        m_Genzaikati.reserve(static_cast<size_t>(count) + 2);

        // Payment k is discounted k periods in arrears, k - 1 in advance; the guarantee
        // once for every payment. Scheme 0 rounds each discounted amount and discounts
        // the next from the rounded one; scheme 1 rounds only the total.
        double p = 0;
        double z = 0;
        double sum = 0;
        for (int32_t k = 1; k <= count; ++k) {
            // The first payment in advance falls due at once and stays undiscounted, but the
            // guarantee is still divided here. With 3 payments, the last one is therefore
            // discounted twice and the guarantee three times.
            if (rec->ShiharaiKubun == 1 && k == 1) {
                m_Genzaikati.push_back(lease);
                p = lease;
                z = zanka / discount;
                if (scheme == 0) z = RoundByKind(z, kind);
                sum += lease;
                continue;
            }
            // Both values carry over from the pass before, so one division per pass replaces a
            // power of the factor.
            p = (k == 1 ? lease : p) / discount;
            z = (k == 1 ? zanka : z) / discount;
            if (scheme == 0) {
                // The rounded amount is the base of the next pass. A payment of 1000 at a factor
                // of 1.01, cut to whole yen, gives 990, and then 990 / 1.01 = 980.19 gives 980.
                p = RoundByKind(p, kind);
                // Stored before the rounding, so the record keeps the fraction of the last pass
                // while the total takes the rounded guarantee.
                rec->ZankaHoshougakuGenzaikati = z;
                z = RoundByKind(z, kind);
                m_Genzaikati.push_back(p);
            } else {
                // Only the schedule entry is rounded; p goes on with its fraction. The entries
                // therefore need not add up to the total.
                m_Genzaikati.push_back(RoundByKind(p, kind));
            }
            sum += p;
        }
        m_Genzaikati.push_back(RoundByKind(z, kind));
        double total = 0;
        if (scheme == 0) {
            total = RoundByKind(z, kind) + sum;
        } else {
            rec->ZankaHoshougakuGenzaikati = z;
            total = sum + z;
            // A scheme other than 0 and 1 keeps the fraction in the total.
            if (scheme == 1) total = RoundByKind(total, kind);
        }
        m_Genzaikati.push_back(total);
        rec->Genzaikati = total;
    }
    WQ_CATCH("CalcGenzaikati()");
}

// Later steps read KeijyoukagakuKeisan, which holds the entered or the calculated value. The entry
// field is zeroed when its flag is off, so that an old entry does not linger. Genzaikati must be
// current.
void CLeaseSisanCalc::CalcKeijyoukagaku(LEASESISAN* rec) {
    if (rec->KeijyoukagakuInputFlag == 1) {
        rec->KeijyoukagakuKeisan = rec->Keijyoukagaku;
    } else {
        rec->Keijyoukagaku = 0;
        rec->KeijyoukagakuKeisan = rec->Genzaikati;
    }
}

void CLeaseSisanCalc::CalcNennrisiritu(LEASESISAN* rec) {
    WQ_TRY {
        if (rec->NenrisirituInputFlag == 1) {
            rec->NenrisirituKeisan = rec->Nenrisiritu;
            return;
        }
        const double booked = rec->KeijyoukagakuInputFlag == 1 ? rec->Keijyoukagaku : rec->KeijyoukagakuKeisan;
        const int32_t count = ShiharaiKaisuuUsed(rec);
        const double lease = rec->ShiharaiLease;
        const int32_t months = CalcShiharaiKankaku(rec);
        // Without payments, a booked value or an interval there is no rate to find.
        if (count == 0 || std::trunc(lease) == 0 || std::trunc(booked) == 0 || rec->RisokuKubun != 1 ||
            months == 0) {
            // The result here is 0 without falling back on Waribikiritu, unlike a search that
            // fails. Amounts below one yen count as missing because they are truncated first.
            rec->NenrisirituKeisan = 0;
            return;
        }
        // The per-period rate at which the booked value, grown by the interest and less
        // the payments, leaves exactly the guaranteed residual value.
        double r = 0.01;
        double lower = 0;
        double upper = 1;
        const double tolerance = std::fabs(lease) * kRateTolerance;
        bool found = false;
        for (int32_t i = 0; i < kRateIterations; ++i) {
            // Replays the whole contract at the trial rate. In advance, the payment reduces the
            // balance before interest is added; in arrears, after. A booked value of 1000 with one
            // payment of 1010 in arrears and no residual ends at 0 for r = 0.01, so the first
            // guess already fits.
            double x = booked;
            for (int32_t k = 0; k < count; ++k) {
                x = rec->ShiharaiKubun == 1 ? (x - lease) * (1 + r) : x * (1 + r) - lease;
            }
            const double f = x - rec->ZankaHoshougaku;
            if (std::fabs(f) < tolerance) {
                found = true;
                break;
            }
            // A balance left too high means too much interest, so the rate must fall. From the
            // first guess of 0.01 the next trial is 0.005, or 0.505 if the balance was too low.
            if (f > 0) {
                upper = r;
            } else {
                lower = r;
            }
            r = (upper + lower) * 0.5;
        }
        int32_t rate = 0;
        if (found) {
            // Scales the rate of one interval to a year by simple multiplication, in 0.0001
            // percent: 0.01 every 3 months becomes 40000, that is 4%.
            const double annual = r * 10000 * 12 / months * 100;
            const double rounded = RoundYen(annual, BCDMODE_ROUNDHALF);
            // A rate no integer holds is none: the entered one is used.
            rate = TruncatedInteger<int32_t>(rounded).value_or(0);
        }
        rec->NenrisirituKeisan = rate != 0 ? rate : rec->Waribikiritu;
    }
    WQ_CATCH("CalcNennrisiritu()");
}

// ----- Contract totals and opening balances -----

void CLeaseSisanCalc::CalcShiharaiLeaseSougaku(LEASESISAN* rec) {
    if (rec->ShiharaiLeaseSougakuInputFlag == 1) {
        rec->ShiharaiLeaseSougakuKeisan = rec->ShiharaiLeaseSougaku;
    } else {
        rec->ShiharaiLeaseSougaku = 0;
        // 36 payments of 50000 give 1800000.
        rec->ShiharaiLeaseSougakuKeisan = ShiharaiKaisuuUsed(rec) * rec->ShiharaiLease;
    }
}

void CLeaseSisanCalc::CalcShouhizeiShiharaiLeaseSougaku(LEASESISAN* rec) {
    if (rec->ShouhizeiShiharaiLeaseSougakuInputFlag == 1) {
        rec->ShouhizeiShiharaiLeaseSougakuKeisan = rec->ShouhizeiShiharaiLeaseSougaku;
    } else {
        rec->ShouhizeiShiharaiLeaseSougaku = 0;
        rec->ShouhizeiShiharaiLeaseSougakuKeisan = ShiharaiKaisuuUsed(rec) * rec->ShouhizeiShiharaiLease;
    }
}

void CLeaseSisanCalc::CalcKisyuZandakaKubun(LEASESISAN* rec) {
    const int32_t start = rec->ShiharaiKaisibi.ymd;
    // The comparison is strict. For a year starting on 20230401, payments from 20230331 carry
    // over, while those from 20230401 do not; a missing start date counts as a new lease.
    rec->KurikosiFlag = start != 0 && start < m_NendoData.ToukiFromYMD.ymd ? 1 : 0;
}

void CLeaseSisanCalc::CalcKisyuShiharaiKaisuu(LEASESISAN* rec) {
    rec->KisyuShiharaiKaisuuKeisan = rec->KurikosiFlag == 1 ? rec->KisyuShiharaiKaisuu : 0;
}

// A new lease still owes the whole contract, so CalcShiharaiLeaseSougaku and CalcKisyuZandakaKubun
// must have run.
void CLeaseSisanCalc::CalcKisyuShiharaiLeaseZandaka(LEASESISAN* rec) {
    rec->KisyuShiharaiLeaseZandakaKeisan =
        rec->KurikosiFlag == 1 ? rec->KisyuShiharaiLeaseZandaka : rec->ShiharaiLeaseSougakuKeisan;
}

void CLeaseSisanCalc::CalcKisyuShouhizeiShiharaiLeaseZandaka(LEASESISAN* rec) {
    rec->ShouhizeiKisyuShiharaiLeaseZandakaKeisan = rec->KurikosiFlag == 1
                                                        ? rec->ShouhizeiKisyuShiharaiLeaseZandaka
                                                        : rec->ShouhizeiShiharaiLeaseSougakuKeisan;
}

void CLeaseSisanCalc::CalcKisyuGanponSoutougaku(LEASESISAN* rec) {
    if (!IsShisanka(rec)) {
        rec->KisyuGanponSoutougakuKeisan = 0;
        return;
    }
    rec->KisyuGanponSoutougakuKeisan = rec->KurikosiFlag == 1 ? rec->KisyuGanponSoutougaku : rec->KeijyoukagakuKeisan;
}

// The interest still contained in the payments outstanding.
void CLeaseSisanCalc::CalcKisyuRisokuSoutougaku(LEASESISAN* rec) {
    // The guarantee is added because the principal runs down to the residual value, not to zero,
    // as in the rate search. With 1200000 outstanding, a guarantee of 100000 and a principal of
    // 1150000, the interest is 150000.
    rec->KisyuRisokuSoutougaku = IsShisanka(rec) ? rec->KisyuShiharaiLeaseZandakaKeisan + rec->ZankaHoshougaku -
                                                       rec->KisyuGanponSoutougakuKeisan
                                                 : 0;
}

// With ShouhizeiKoujyo 1, a new lease opens owing the tax of all its payments, so the tax balance
// must be calculated first. Other settings carry no tax liability.
void CLeaseSisanCalc::CalcKisyuShouhizeiSaimu(LEASESISAN* rec) {
    if (rec->ShouhizeiKoujyo != 1) {
        rec->KisyuShouhizeiSaimuKeisan = 0;
        return;
    }
    rec->KisyuShouhizeiSaimuKeisan =
        rec->KurikosiFlag == 1 ? rec->KisyuShouhizeiSaimu : rec->ShouhizeiKisyuShiharaiLeaseZandakaKeisan;
}

}  // namespace wq
