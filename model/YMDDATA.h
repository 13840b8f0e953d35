// A date as the program keeps it: the western date as the number YYYYMMDD (0 = no
// date) beside its Japanese era form (era number counted from 1, era year, month, day;
// month and day may be 0 in a date entered without them).
#pragma once

#include <cstdint>

namespace wq {

struct YMDDATA {
    int32_t ymd = 0;
    int32_t era = 0;
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;

    friend bool operator==(const YMDDATA&, const YMDDATA&) = default;
};

}  // namespace wq
