// The texts of the annex-16 asset rows that only the declining-balance and lease-period
// forms print: the guarantee rate, the months of the five-year write-off, an amount in
// parentheses and the dates of a transitional lease. Guarantee rates are
// hundred-thousandths.
#pragma once

#include <cstdint>
#include <string>

#include "model/YMDDATA.h"

namespace wq::beppyou {

// 2789 gives "0.02789", 10800 gives "0.10800".
std::string GuaranteeRateText(int32_t rate);
// "( 7/60)" when the months differ from the period's and are not 0; else empty.
std::string FiveYearMonthText(int32_t months, int32_t periodMonths);
// "(1,234,567)": the amount in whole yen with its digits grouped in threes.
std::string GroupedYenText(double amount);
// "令 5･ 4･ 1" with half-width points; empty unless era year, month and day are all set.
std::string LeaseDateText(const YMDDATA& date);

}  // namespace wq::beppyou
