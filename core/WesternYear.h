// The western calendar year of a program date, for the year-end rules that ask whether
// two dates fall in one calendar year.
#pragma once

#include <cstdint>

#include "model/YMDDATA.h"

namespace wq {

// By the date's YYYYMMDD where it has one, else by its era and era year (an era outside
// 1..5 counting as the latest). A date handed over with only its number set thus counts
// in its own year, not in the latest era's first.
int32_t WesternYear(const YMDDATA& date);

}  // namespace wq
