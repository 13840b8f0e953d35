// What the fixed assets' year-end carry-forward works with while it visits the records:
// the calculator set to the closing year, the three dates complete (YYYYMMDD and era
// fields) with their calendar years, and the leases that keep an asset under their key.
#pragma once

#include <cstdint>

#include "calc/CSisanCalc.h"
#include "core/CWQYMDCalc.h"
#include "model/YMDDATA.h"

namespace wq {

class CWQLeaseSisan;
struct SISAN;

struct SisanCarryYear {
    CSisanCalc& calc;
    CWQYMDCalc& ymdCalc;
    // The closing year's first (S) and last (E) day, and the first day (F) of the next.
    YMDDATA from;
    YMDDATA to;
    YMDDATA newStart;
    int32_t fromYear = 0;
    int32_t newStartYear = 0;
    // The calendar year of the closing year's fixed-asset-tax declaration.
    int32_t sinkokuYear = 0;
    // The edition's switch: opening values adjusted by the reserve and the tax excess.
    bool keisanSyoriHouhou = false;
    const CWQLeaseSisan* leases = nullptr;

    // The calendar year of a date held as era fields.
    int32_t Year(const YMDDATA& date) const { return ymdCalc.GetSeirekiYear(date); }
};

// Empties the whole impairment part of an asset: both blocks, their calculated values, the
// life section of the impaired asset and the impairment group.
void ClearSisanGenson(SISAN& s);

}  // namespace wq
