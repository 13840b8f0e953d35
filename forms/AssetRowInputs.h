// What the column fillers of the annex-16 asset rows read besides the asset itself: the
// builder's calculator (already prepared for the calculation date), the data set's date
// calculator for era names, the calculation date (YYYYMMDD) and the period's months.
#pragma once

#include <cstdint>

#include "forms/AssetFormRules.h"

namespace wq {

class CSisanCalc;
class CWQYMDCalc;
struct SISAN;

namespace beppyou {

struct AssetRowInputs {
    CSisanCalc& calc;
    const CWQYMDCalc& ymdCalc;
    int32_t keisanSiteibi = 0;
    PeriodMonths months;
};

// The current depreciation with this period's impairment loss when the impairment falls
// on or before the calculation date.
double ToukiWithImpairment(const SISAN& s, int32_t keisanSiteibi);

// The name of the asset's type; empty when the asset has none.
const char* SyuruiName(const SISAN& s);

}  // namespace beppyou
}  // namespace wq
