// What the builders of one monthly block share: the temporary calculator dated at the end
// of the reporting period, the spreader, the record as first recalculated (left alone) and
// the working copy the builders change, and the month indexes (0..11) of the range start,
// the calculation date and the period end counted from the asset's start.
#pragma once

#include <cstdint>

namespace wq {

class CSisanCalc;
class CCalcMonthlySum;
struct SISAN;

struct GETUGAKUCALCDATA {
    CSisanCalc* calc = nullptr;
    CCalcMonthlySum* sum = nullptr;
    SISAN* snapshot = nullptr;
    SISAN* work = nullptr;
    int32_t rangeStart = -1;
    int32_t keisanIndex = -1;
    int32_t reserved = 0;
    int32_t periodEnd = -1;
};

}  // namespace wq
