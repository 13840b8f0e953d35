// What the annex-16 asset builders ask of one asset beyond its own fields: the months of
// the period that its month texts set the depreciation months against, and the answers of
// the disposal-class table (kept on the form, disposed of by the calculation date, and
// the categories the forms select by). Dates are YYYYMMDD numbers.
#pragma once

#include <cstdint>

namespace wq {

class CSisanCalc;
class CWQYMDCalc;
struct HOUJINZEI;
struct KANYOSAKI;
struct SISAN;

namespace beppyou {

// The period's months by the three rules of the month texts: 1 the new layouts' ordinary
// months, 2 the five-year write-off, 3 the oldest layout.
struct PeriodMonths {
    int32_t rule1 = 0;
    int32_t rule2 = 0;
    int32_t rule3 = 0;
};
PeriodMonths GetPeriodMonths(const KANYOSAKI& business, const HOUJINZEI& common, const CWQYMDCalc& ymdCalc);

// A disposal class the table has no answer for (disposed of in an earlier period, which
// no listed asset may be, or a class outside 0 to 5).
inline constexpr int32_t kStatusError = -1;

// The disposal-class table, on a recalculated asset and the calculation date.
class DisposalTable {
public:
    DisposalTable(CSisanCalc& calc, int32_t keisanSiteibi) : m_Calc(calc), m_KeisanSiteibi(keisanSiteibi) {}

    // 1 keep, 0 drop when the form lists all but the assets gone by the calculation date.
    int32_t KeepUndisposed(const SISAN& s) const;
    // The answer of the special-depreciation and acquired-in-period categories once their
    // own first test has passed.
    int32_t InCategory(const SISAN& s) const;
    // 1 disposed of by the calculation date (the disposed-of category).
    int32_t Disposed(const SISAN& s) const;
    // The same with no error: a class without an answer counts as not disposed of.
    int32_t DisposedByDate(const SISAN& s) const;

private:
    // The calculator's class of the asset, asked on a copy: its queries take records they
    // may complete.
    int32_t Kubun(const SISAN& s) const;
    // The date the disposal class is measured by, against the calculation date.
    bool AfterKeisanSiteibi(const SISAN& s, int32_t kubun) const;

    CSisanCalc& m_Calc;
    int32_t m_KeisanSiteibi;
};

}  // namespace beppyou
}  // namespace wq
