// Spreads one asset's amount of the fiscal year over the business's twelve fiscal months:
// an even share per month in which the asset counts, cumulative rounding so that the
// months run in step with the rounded share of the year, and the rounding differences
// moved into the last month of each reporting period. Amounts are yen; months are fiscal
// month indexes 0..11 (month 1 of the fiscal year is 0), both ends of a range inclusive.
#pragma once

#include <cstdint>
#include <vector>

#include "model/GETUGAKUDATA.h"
#include "core/CComObject.h"
#include "model/YMDDATA.h"

namespace wq {

class ICalcContext;
struct KANYOSAKI;
struct SISAN;

// One fiscal month: its first and last day (YYYYMMDD) and the calendar month it is shown
// under.
struct MONTHLYSUN {
    int32_t NendoFrom = 0;
    int32_t NendoTo = 0;
    int32_t HyoudaiMonth = 0;
};

class CCalcMonthlySum : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CCalcMonthlySum)

    static constexpr int32_t kMonths = 12;

    CCalcMonthlySum() = default;

    void SetData(ICalcContext* data) { m_pData = data; }
    // Rebuilds the twelve months from the business's period table; the dates passed are
    // not used (the table already holds the fiscal year).
    void SetMonthlyData(YMDDATA from, YMDDATA to, YMDDATA seturitu);
    const std::vector<MONTHLYSUN>& GetMonthlyArray() const { return m_Months; }

    // Index of the month holding the date; -1 for 0 or a date in no month.
    int32_t GetMonthIndex(const YMDDATA& date) const;
    int32_t GetMonthIndex(int32_t ymd) const;
    // Index of the date counted from another date by the business's report month mode;
    // -1 when the date is in no month or the count leaves the year.
    int32_t GetMonthIndexFrom(const YMDDATA& from, const YMDDATA& date) const;

    // 1 when idle months are not depreciated and no month of the year is in use.
    int32_t IsAllYuukyuu(SISAN* sisan) const;
    // 0: the special depreciation is not spread; 1: the amount given is spread with the
    // year's amount; 2: it is spread, but not as that amount.
    int32_t AddTokubetugaku(SISAN* sisan, double special) const;

    // One amount over first..last. A fixed monthly amount (not 0) replaces the even share;
    // with cap set the months take it until the total is used up. A divisor of 0 divides
    // by the months of the range.
    GETUGAKUDATA CalcGetujiHaifu(double nengaku, int32_t first, int32_t last, double kotei, bool cap, int32_t divisor,
                                 SISAN* sisan, double special, int32_t ignoreIdle);
    // The year split at the month of this period's impairment: one amount over the months
    // before it (up to and including it), another over the months after.
    GETUGAKUDATA CalcGetujiHaifuBunkatu(double nengaku, int32_t first, int32_t last, double kotei, bool cap,
                                        SISAN* sisan, double before, double after, int32_t monthsBefore,
                                        int32_t monthsAfter, int32_t monthsAll, double special);
    // Rounding differences of the months into Hasuu, so that after the k-th counting
    // month the months hold the rounded k-th share of the total.
    GETUGAKUDATA CalcHasuuChousei(SISAN* sisan, GETUGAKUDATA block, double total, int32_t divisor, int32_t first,
                                  int32_t last, double monthly, double kotei, int32_t ignoreIdle);
    // The differences moved into the closing month of each reporting period; what no
    // month takes stays in HasuuZan.
    GETUGAKUDATA CalcHasuuGetuji(SISAN* sisan, GETUGAKUDATA block, int32_t first, int32_t last, int32_t ignoreIdle);

private:
    const KANYOSAKI& Kanyosaki() const;
    bool Counts(SISAN* sisan, int32_t month, int32_t ignoreIdle) const;
    static bool IsIdle(SISAN* sisan, int32_t month);
    // The range clipped to the twelve months, so no index from data reaches an array.
    static void Clip(int32_t& first, int32_t& last);

    std::vector<MONTHLYSUN> m_Months;
    ICalcContext* m_pData = nullptr;
};

}  // namespace wq
