// The block of annex-16 settings every form shares: the calculation date of the forms,
// whether they total by asset type, the settlement kind and a switch of the small-amount
// forms. Zeroed, copied and handed out as a whole.
#pragma once

#include <cstdint>

#include "model/YMDDATA.h"

namespace wq {

struct HOUJINZEI {
    // The builders leave out assets acquired after it and recalculate at it.
    YMDDATA KeisanSiteibi;
    // 1: subtotals per asset type.
    int32_t OutputSisanSyurui = 0;
    // 1 annual, 2 interim.
    int32_t CalcKessannKubun = 0;
    int32_t PRShougakuBikouKubun = 0;

    friend bool operator==(const HOUJINZEI&, const HOUJINZEI&) = default;
};

}  // namespace wq
