// Monthly spreading of a year's amount. The cumulative rounding keeps the running total of
// the months equal to the rounded pro-rata share of the year; the differences it leaves
// go to the month that closes each reporting period (1, 3, 6 or 12 months).
#include "calc/CCalcMonthlySum.h"

#include <algorithm>
#include <cstdlib>

#include "calc/ICalcContext.h"
#include "calc/YenRounding.h"
#include "core/CWQYMDCalc.h"
#include "data/CWQKanyosaki.h"
#include "decimal/BcdMode.h"
#include "model/SISAN.h"
#include "core/FiscalPeriod.h"

namespace wq {

namespace {

// Cut to whole yen toward zero, so a negative amount keeps its sign.
double Cut(double amount) { return RoundYen(amount, BCDMODE_FLOOR); }

// A zero month count yields 0 rather than an infinite share.
double Divide(double amount, int32_t divisor) { return divisor != 0 ? amount / divisor : 0.0; }

}  // namespace

// Neither pointer is tested, so SetData must have bound a context that has settings before the
// methods that read them run.
const KANYOSAKI& CCalcMonthlySum::Kanyosaki() const { return *m_pData->GetSettings(); }

void CCalcMonthlySum::SetMonthlyData(YMDDATA, YMDDATA, YMDDATA) {
    // Cleared first so that a second call replaces the months instead of appending. The order of
    // NendoMonth becomes the fiscal month index used everywhere else.
    m_Months.clear();
    const KANYOSAKI& k = Kanyosaki();
    for (const NENDOMONTH& p : k.NendoMonth) {
        m_Months.push_back(MONTHLYSUN{p.NendoFrom.ymd, p.NendoTo.ymd, p.HyoudaiMonth});
    }
}

int32_t CCalcMonthlySum::GetMonthIndex(const YMDDATA& date) const { return GetMonthIndex(date.ymd); }

int32_t CCalcMonthlySum::GetMonthIndex(int32_t ymd) const {
    // 0 means no date; without this test it would match a period row whose bounds are both 0.
    if (ymd == 0) return -1;
    for (size_t i = 0; i < m_Months.size(); ++i) {
        if (m_Months[i].NendoFrom <= ymd && ymd <= m_Months[i].NendoTo) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t CCalcMonthlySum::GetMonthIndexFrom(const YMDDATA& fromDate, const YMDDATA& date) const {
    WQ_TRY {
        const KANYOSAKI& k = Kanyosaki();
        switch (k.TukisuuKeisanKubun_Chouhyou) {
            // Mode 1 takes the month straight from the table; mode 0 counts months from fromDate,
            // so the two can differ when the count does not follow the table's month bounds.
            case 1:
                return GetMonthIndex(date);
            case 0: {
                if (date.ymd == 0 || GetMonthIndex(date) == -1) return -1;
                int32_t start = GetMonthIndex(fromDate);
                int32_t from = fromDate.ymd;
                // The starting date lies in no month of this year, for instance in an earlier one,
                // so the count begins at index 0 from the first day of the fiscal period.
                if (start == -1) {
                    start = 0;
                    from = FiscalPeriod(k.JigyonendoFrom.ymd, k.JigyonendoTo.ymd, k.SeturituYMD.ymd).FirstDay();
                }
                const CWQYMDCalc* ymdCalc = m_pData->GetYMDCalc();
                YMDDATA f;
                f.ymd = from;
                ymdCalc->SetWareki(&f);
                YMDDATA t;
                t.ymd = date.ymd;
                ymdCalc->SetWareki(&t);
                // The starting month itself counts as one, hence the - 1: a start at index 2 and a
                // count of 3 months give 2 + 3 - 1 = 4.
                const int32_t index = start + ymdCalc->GetKikanTukisuu(f, t, 0) - 1;
                // A count that leaves the year names no month.
                return index >= 0 && index < kMonths ? index : -1;
            }
            default:
                return -1;
        }
    }
    WQ_CATCH("GetMonthIndexFrom()");
}

bool CCalcMonthlySum::IsIdle(SISAN* s, int32_t month) {
    // The flags are numbered from 1 while month is an index from 0. An absent flag counts as not
    // idle.
    const int32_t* flag = SisanYuukyuuKadou(*s, month + 1);
    return flag != nullptr && *flag == 1;
}

bool CCalcMonthlySum::Counts(SISAN* s, int32_t month, int32_t ignoreIdle) const {
    // A month drops out only when all three hold: it is idle, the asset does not book depreciation
    // for idle months, and the caller has not asked to ignore idleness.
    return !(IsIdle(s, month) && s->YuukyuuToukiShoukyakuGakuKeijyou == 0 && ignoreIdle == 0);
}

void CCalcMonthlySum::Clip(int32_t& first, int32_t& last) {
    // A range wholly outside the year comes out with first above last (12..14 becomes 12..11), so
    // the loops over it do nothing.
    first = std::max(first, 0);
    last = std::min(last, kMonths - 1);
}

int32_t CCalcMonthlySum::IsAllYuukyuu(SISAN* s) const {
    if (s->YuukyuuToukiShoukyakuGakuKeijyou != 0) return 0;
    for (int32_t month = 1; month <= kMonths; ++month) {
        if (*SisanYuukyuuKadou(*s, month) == 0) return 0;
    }
    return 1;
}

int32_t CCalcMonthlySum::AddTokubetugaku(SISAN* s, double special) const {
    // Result 2 is also what remains when the amount is 0 or one of the three flags differs; only
    // this line gives 0.
    if (Kanyosaki().TokubetuShoukyakuKeijyouMonth != 1 || IsAllYuukyuu(s) == 1) return 0;
    if (special != 0 && s->TokubetuJissiKubun == 1 && s->TokubetuInputKubun == 1 && s->TokubetuKeiriKubun == 1) {
        return 1;
    }
    return 2;
}

// Computes an even share cut to whole yen, records the rounding differences in Hasuu, fills the
// months, and lets CalcHasuuGetuji move the differences. The divisor is taken before the range is
// clipped, so months outside the year still count in it when the caller gives none.
GETUGAKUDATA CCalcMonthlySum::CalcGetujiHaifu(double nengaku, int32_t first, int32_t last, double kotei, bool cap,
                                              int32_t divisor, SISAN* s, double special, int32_t ignoreIdle) {
    WQ_TRY {
        GETUGAKUDATA block;
        const double total = nengaku + (AddTokubetugaku(s, special) == 1 ? special : 0.0);
        block.Nengaku = total;
        const int32_t div = divisor != 0 ? divisor : last - first + 1;
        const double monthly = Cut(Divide(total, div));
        block = CalcHasuuChousei(s, block, total, div, first, last, monthly, kotei, ignoreIdle);

        Clip(first, last);
        double remaining = total;
        bool used = false;
        for (int32_t i = first; i <= last; ++i) {
            if (!Counts(s, i, ignoreIdle)) {
                block.Getugaku[i] = 0;
            } else if (kotei == 0 || ignoreIdle == 1) {
                block.Getugaku[i] = monthly;
            } else if (!cap) {
                block.Getugaku[i] = kotei;
            } else if (!used) {
                // With 25,000 to spread and a fixed 10,000, the months take 10,000, 10,000 and
                // then the remaining 5,000; later months are left as they were.
                if (remaining > kotei) {
                    block.Getugaku[i] = kotei;
                    remaining -= kotei;
                } else {
                    block.Getugaku[i] = remaining;
                    used = true;
                }
            }
        }
        return CalcHasuuGetuji(s, block, first, last, ignoreIdle);
    }
    WQ_CATCH("CalcGetujiHaifu()");
}

// Works like CalcGetujiHaifu done twice on one block, with d months and its own total before the
// split and e months after it. The differences are moved once at the end over the whole range, so
// those of the first part can land in a period that closes in the second.
GETUGAKUDATA CCalcMonthlySum::CalcGetujiHaifuBunkatu(double nengaku, int32_t first, int32_t last, double kotei,
                                                     bool cap, SISAN* s, double before, double after,
                                                     int32_t monthsBefore, int32_t monthsAfter, int32_t monthsAll,
                                                     double special) {
    WQ_TRY {
        GETUGAKUDATA block;
        block.Nengaku = nengaku;

        const int32_t split = GetMonthIndexFrom(s->KyouyouNengappi, s->GensonTNengappi);
        const int32_t ns = split - first + 1;
        int32_t idle = 0;
        if (s->YuukyuuToukiShoukyakuGakuKeijyou == 0) {
            const int32_t to = std::min(first + ns - 1, std::min(last, kMonths - 1));
            // Idle months up to the split are counted because they push the end of the first part
            // further out.
            for (int32_t i = std::max(first, 0); i <= to; ++i) {
                if (IsIdle(s, i)) ++idle;
            }
        }

        int32_t d = monthsBefore;
        int32_t e = monthsAfter;
        auto fit = [&](int32_t all) {
            // Makes d and e add up to the whole by correcting e, unless there is no second part,
            // when d takes everything.
            if (d + e == all) return;
            if (e == 0) d = all;
            else e = all - d;
        };
        if (monthsAll != 0) {
            fit(monthsAll);
        } else if (d == ns) {
            fit(last - first + 1);
        } else {
            // The given count disagrees with the calendar, so the calendar wins. For the range
            // 0..11 with the split at index 4, ns is 5; a monthsBefore of 3 becomes d = 5 and e =
            // 7.
            if (d != 0) d = ns;
            e = last - first + 1 - d;
        }

        const int32_t r = AddTokubetugaku(s, special);
        const bool bookedSpecial = s->TokubetuJissiKubun == 1 && s->TokubetuInputKubun == 0 && s->TokubetuKeiriKubun == 1;
        double s1 = 0;
        double s2 = 0;
        double y = 0;
        if (s->ToukishoukyakugakuInputKubun != 1) {
            bool split2 = false;
            if (r == 1) {
                s1 = Divide(special, d + e) * d;
                split2 = true;
            } else if (r == 2 && bookedSpecial) {
                s1 = Divide(s->TokubetuShoukyakugaku, d + e) * d;
                split2 = true;
            }
            if (split2) {
                s1 = Cut(s1);
                // The yen cut from the first share falls to the second: a TokubetuShoukyakugaku of
                // 100,000 with d = 5 and e = 7 gives 41,666 and 58,334. s2 is taken before s1 may
                // be cleared below, so a dropped first share is not shifted into the second part.
                s2 = s->TokubetuShoukyakugaku - s1;
                if (s->GensonTMaechouboFlag == 1) s1 = 0;
            }
            // With an even share the special amount is already inside total1 and total2; fixed
            // months need their own monthly portion y on top.
            if (kotei != 0) {
                if (r == 1) y = Cut(Divide(special, d + e));
                else if (r == 2 && bookedSpecial) y = Cut(Divide(s->TokubetuShoukyakugaku, d + e));
            }
        }

        // Months up to and including the impairment month.
        const double total1 = s1 + before;
        const double monthly1 = Cut(Divide(total1, d));
        const int32_t end1 = first + d + idle;
        block = CalcHasuuChousei(s, block, total1, d, first, end1 - 1, monthly1, kotei, 0);
        double remaining = before;
        bool used = false;
        for (int32_t i = std::max(first, 0); i <= std::min(end1 - 1, kMonths - 1); ++i) {
            if (!Counts(s, i, 0)) {
                block.Getugaku[i] = 0;
            } else if (kotei == 0) {
                block.Getugaku[i] = monthly1;
            } else if (!cap) {
                block.Getugaku[i] = kotei + y;
            } else if (used) {
                // The ordinary amount is used up, but the month still carries its special portion.
                block.Getugaku[i] = y;
            } else if (remaining > kotei) {
                block.Getugaku[i] = kotei + y;
                remaining -= kotei;
            } else {
                block.Getugaku[i] = remaining + y;
                remaining = 0;
                used = true;
            }
        }

        // Months after the impairment.
        const double total2 = s2 + after;
        const double monthly2 = Cut(Divide(total2, e));
        block = CalcHasuuChousei(s, block, total2, e, end1, last, monthly2, kotei, 0);
        remaining = after;
        used = false;
        for (int32_t i = std::max(end1, 0); i <= std::min(last, kMonths - 1) && !used; ++i) {
            if (!Counts(s, i, 0)) {
                block.Getugaku[i] = 0;
            } else if (kotei == 0) {
                block.Getugaku[i] = monthly2;
            } else if (!cap) {
                block.Getugaku[i] = kotei + y;
            } else if (remaining > kotei) {
                block.Getugaku[i] = kotei + y;
                remaining -= kotei;
            } else {
                block.Getugaku[i] = remaining + y;
                used = true;
            }
        }
        return CalcHasuuGetuji(s, block, first, last, 0);
    }
    WQ_CATCH("CalcGetujiHaifuBunkatu()");
}

// Compares the rounded k-th share with what k months and the earlier differences already hold. For
// 100,000 over 12 months, cut to whole yen, monthly is 8,333; the third share is 25,000 against
// 24,999, so the third month records 1, as do the sixth, ninth and twelfth. Getugaku is not
// touched; CalcHasuuGetuji must follow to book the differences.
GETUGAKUDATA CCalcMonthlySum::CalcHasuuChousei(SISAN* s, GETUGAKUDATA block, double total, int32_t divisor,
                                               int32_t first, int32_t last, double monthly, double kotei,
                                               int32_t ignoreIdle) {
    if (total == 0) return block;
    // A kind set on the asset overrides the business's; 0 means not set.
    const int32_t kind = s->YuukyuuHasuuCalc != 0 ? s->YuukyuuHasuuCalc : Kanyosaki().HasuuGetujiCalc;
    // Unlike the depreciation amounts, an unknown kind here truncates rather than fails.
    const short flags = BcdModeOfKind(kind).value_or(BCDMODE_FLOOR);
    Clip(first, last);
    int32_t n = 0;
    double sum = 0;
    for (int32_t i = first; i <= last; ++i) {
        // A skipped month does not advance k, so the shares run over counting months only.
        if (!Counts(s, i, ignoreIdle)) continue;
        const int32_t k = n + 1;
        const double share = RoundYen(Divide(k * total, divisor), flags);
        const double base = kotei != 0 ? k * kotei : k * monthly;
        const double difference = share - (base + sum);
        // The months already hold more than their share, as when a fixed 10,000 meets an even
        // share of 5,000. Nothing is taken back, and the later months get no difference.
        if (difference < 0) {
            block.Hasuu[i] = 0;
            break;
        }
        block.Hasuu[i] = difference;
        n = k;
        sum += difference;
    }
    return block;
}

// Runs through the months with a carry, acc, that collects differences until a closing month and
// then books them. Each Hasuu entry is zeroed as it is collected, so no yen is held twice. With a
// 12-month period, the 4 yen left from 100,000 over 12 go to index 11: 8,333 + 4 = 8,337, and the
// year adds up again.
GETUGAKUDATA CCalcMonthlySum::CalcHasuuGetuji(SISAN* s, GETUGAKUDATA block, int32_t first, int32_t last,
                                              int32_t ignoreIdle) {
    const KANYOSAKI& k = Kanyosaki();
    const int32_t setting = s->YuukyuuHasuuGetuji != 0 ? s->YuukyuuHasuuGetuji : k.HasuuGetujiSyori;
    int32_t period = 0;
    switch (setting) {
        case 1: period = 1; break;
        case 2: period = 3; break;
        case 3: period = 6; break;
        case 4: period = 12; break;
        default: period = 0;
    }
    const int32_t idleRule = s->YuukyuuHasuuMonth != 0 ? s->YuukyuuHasuuMonth : k.HasuuYuukyuuMonth;
    Clip(first, last);
    // Begins with what the block already carries, so an earlier remainder is booked too.
    double acc = block.HasuuZan;

    // With no period chosen no month changes; the differences are only summed into HasuuZan.
    if (period == 0) {
        for (int32_t i = first; i <= last; ++i) {
            acc += block.Hasuu[i];
            block.Hasuu[i] = 0;
        }
        block.HasuuZan = acc;
        return block;
    }

    // The latest month from `from` back to `first` that satisfies `ok`, or -1.
    auto latest = [&](int32_t from, auto ok) {
        // The search goes back as far as first, past the start of the current period if need be.
        for (int32_t j = from; j >= first; --j) {
            if (ok(j)) return j;
        }
        return -1;
    };
    auto give = [&](int32_t j) {
        // With no month to take it, the carry is kept for the next closing month.
        if (j < 0) return;
        block.Getugaku[j] += acc;
        acc = 0;
    };
    for (int32_t i = first; i <= last; ++i) {
        acc += block.Hasuu[i];
        block.Hasuu[i] = 0;
        // A period of 3 closes at indexes 2, 5, 8 and 11. Only the 12-month period also closes at
        // the end of a shorter range.
        const bool closing = (i + 1) % period == 0 || (period == 12 && i == last);
        if (!closing) continue;
        if (!Counts(s, i, ignoreIdle)) {
            // For an idle closing month, rule 1 looks back for a month in use; any other rule
            // books the carry in the idle month itself.
            if (idleRule == 1) give(latest(i, [&](int32_t j) { return !IsIdle(s, j); }));
            else give(i);
        } else {
            // Goes to a month that already has an amount, so a closing month left at 0, say after
            // a capped amount ran out, does not receive a few stray yen.
            give(latest(i, [&](int32_t j) { return block.Getugaku[j] != 0; }));
        }
    }
    // Takes what follows the last closing month: for the range 0..7 with a period of 3, the
    // differences of indexes 6 and 7. If every month is 0, the carry stays in HasuuZan.
    if (acc != 0) give(latest(last, [&](int32_t j) { return block.Getugaku[j] != 0; }));
    block.HasuuZan = acc;
    return block;
}

}  // namespace wq
