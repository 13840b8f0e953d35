// The term of a lease depreciated over its lease period: the day it ends, from its first
// day and its months, or the entered end of a transitional lease. Dates are YYYYMMDD.
#pragma once

#include <cstdint>

#include "model/SISAN.h"

namespace wq::sisan {

// The last day of a lease of so many months from its first day: the day before the
// corresponding day, or the month's last day when that month has no such day.
int32_t LeaseLastDay(int32_t start, int32_t months);

// The last day of the lease an asset is depreciated over: the entered end of a
// transitional lease, else the last day of its months (TaiyouNennsuu) from the service
// date; 0 when neither is known.
int32_t LeaseEnd(const SISAN& s);

}  // namespace wq::sisan
