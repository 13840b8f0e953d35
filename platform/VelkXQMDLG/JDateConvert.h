// The data-set list's converters and comparers of date and date-time columns: a date is
// shown in the era form "R05.03.31" (era letter, era year, month, day), a date-time as
// "R06.01.10 09:30:00". A null or invalid value shows as the empty text and sorts first.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Mfc/COleDateTime.h"

namespace wq {

std::string JDateConvert(const COleDateTime& value);
int32_t JDateCompare(const COleDateTime& a, const COleDateTime& b);  // -1, 0 or 1; by the day only
std::string JDateTimeConvert(const COleDateTime& value);
int32_t JDateTimeCompare(const COleDateTime& a, const COleDateTime& b);

}  // namespace wq
