// The fiscal-year block the fiscal-date calculator derives from a business's fiscal
// start and end, establishment date and interim date. Dates are YMDDATA; counts are
// whole months; the declaration windows are YYYYMMDD numbers.
#pragma once

#include <cstdint>

#include "model/YMDDATA.h"

namespace wq {

struct NENDODATA {
    // Bit 0: the year has an irregular length; bit 1: the establishment date lies in it.
    int32_t NendoFlag = 0;
    // 0 six months, 1 twelve months, 2 any other length.
    int32_t HnekouNnendoKubun = 0;
    // 1 when the fiscal year ends on the last day of a month, else 2.
    int32_t MatujituKubun = 0;
    YMDDATA SeturituYMD;
    YMDDATA ToukiFromYMD;
    YMDDATA ToukiToYMD;
    YMDDATA CyuukannYMD;
    int32_t ToukiTukisuu = 0;
    int32_t CyuukanTukisuu = 0;
    // 1 January of the fixed-asset-tax declaration year, and the window
    // (year before)0102 .. (year)0101 whose acquisitions that declaration covers.
    YMDDATA SinkokuNendoYMD;
    int32_t SinkokuNendoFrom = 0;
    int32_t SinkokuNendoTo = 0;
    YMDDATA ZenSinkokuNendoYMD;
    int32_t ZenSinkokuNendoFrom = 0;
    int32_t ZenSinkokuNendoTo = 0;
    int32_t SikokushoTaishouUmu = 0;

    friend bool operator==(const NENDODATA&, const NENDODATA&) = default;
};

}  // namespace wq
