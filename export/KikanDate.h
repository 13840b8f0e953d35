// The date a lump-sum row or the small-amount summary is shown under: its year's start, or
// the calculation date. The era changed on 1 May 2019, and the income-tax return of 2019
// is one of the new era, so a date of the months before the change is shown as the new
// era's first day.
#pragma once

#include <cstdint>

#include "model/YMDDATA.h"

namespace wq {

class CWQYMDCalc;

// The date of the YYYYMMDD with its era fields; 0 stays the empty date.
YMDDATA MakeKikanDate(int32_t ymd, const CWQYMDCalc& calc);

}  // namespace wq
