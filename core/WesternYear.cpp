// The western calendar year of a program date.
#include "core/WesternYear.h"

#include "core/CWQYMDCalc.h"

namespace wq {

int32_t WesternYear(const YMDDATA& date) {
    if (date.ymd != 0) return date.ymd / 10000;
    return CWQYMDCalc().GetSeirekiYear(date);
}

}  // namespace wq
