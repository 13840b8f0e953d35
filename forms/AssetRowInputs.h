// What the column fillers of the annex-16 asset rows read besides the asset itself: the
// builder's calculator (already prepared for the calculation date), the data set's date
// calculator for era names, the calculation date (YYYYMMDD), the period's months the month
// texts set an asset's months against, and whether an asset was gone by the calculation
// date.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace wq {

class CSisanCalc;
class CWQYMDCalc;
struct HOUJINZEI;
struct KANYOSAKI;
struct SISAN;

namespace beppyou {

// The period's months by the three rules of the month texts: the later layouts' ordinary
// months, the five-year write-off, and the oldest layout.
struct PeriodMonthsByRule {
    int32_t ordinary = 0;
    int32_t fiveYear = 0;
    int32_t oldest = 0;
};
PeriodMonthsByRule GetPeriodMonths(const CWQYMDCalc& ymd, const KANYOSAKI& business, const HOUJINZEI& common);

struct AssetRowInputs {
    CSisanCalc& calc;
    const CWQYMDCalc& ymdCalc;
    int32_t keisanSiteibi = 0;
    PeriodMonthsByRule months;
    // 1 when the asset was disposed of by the calculation date.
    std::function<int32_t(const SISAN&)> disposedByDate;
};

// The current depreciation with this period's impairment loss when the impairment falls
// on or before the calculation date.
double ToukiWithImpairment(const SISAN& s, int32_t keisanSiteibi);

// The name of the asset's type; empty when the asset has none.
std::string SyuruiName(const SISAN& s);

}  // namespace beppyou
}  // namespace wq
