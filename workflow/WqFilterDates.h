// The rules for the dates of the data-set list's search filter. Dates come as the pages
// hold them: era number, year of the era, month and day, 0 where a field is empty.
#pragma once

#include <cstdint>
#include <string>

#include "model/YMDDATA.h"

namespace wq {

// The code of the filter's message that refuses the fiscal-year-end dates, "" when they
// hold. mode is the page's choice: 1 a span whose ends may each be left wholly empty
// ("001" start, "002" end, "003" end before start), 2 one date, 3 one month whose day
// is not asked ("001" both); any other mode takes no date.
std::string WqKessanDatesRefusal(int32_t mode, YMDDATA from, YMDDATA to);

// A date of the business-relationship page: every field given and a real date.
bool WqIsWholeDate(YMDDATA date);

}  // namespace wq
