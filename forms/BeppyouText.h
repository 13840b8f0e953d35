// The printed texts of the annex-16 asset rows: rates, ratios, month ratios, the guarantee
// rate, amounts in parentheses and era dates, and the cut of a text to its column. Rates
// are thousandths, guarantee rates hundred-thousandths, ratios hundredths; widths are CP932
// bytes including the terminating zero the printing side keeps.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/YMDDATA.h"

namespace wq {

class CWQYMDCalc;

namespace beppyou {

// The longest head of text that fits a column of `width` bytes with its terminator.
std::string FitColumn(std::string_view text, size_t width);

// 250 gives "0.250", 1000 gives "1.000".
std::string RateText(int32_t rate);
// The oldest layout's "0.250"; a rate of 1000 or more (the 200% rate of a life of 2) is
// written as RateText writes it rather than as "0.1000".
std::string RateTextOld(int32_t rate);
// 2789 gives "0.02789", 10800 gives "0.10800".
std::string GuaranteeRateText(int32_t rate);
// Empty for 0; 25 gives "0.250", 125 "1.250", 1000 "10.00".
std::string RatioText(int32_t ratio);
// The oldest layout's form of the same: empty for 0, "0.250" for 25, "1.250" for 125;
// from 1000 up, where that form would misplace the point, as RatioText writes it.
std::string RatioTextOld(int32_t ratio);
// "( 7/12)" when the months differ and are not 0; else empty.
std::string MonthRatioText(int32_t months, int32_t periodMonths);
// "( 7/60)" of a five-year write-off when the months differ from the period's and are
// not 0; else empty.
std::string FiveYearMonthText(int32_t months, int32_t periodMonths);
// "(1,234,567)": the amount in whole yen with its digits grouped in threes.
std::string GroupedYenText(double amount);

// The first character of the date's era name.
std::string EraCharacter(const CWQYMDCalc& ymdCalc, const YMDDATA& date);
// "令 5・ 4・ 1" (no day part when the day is 0); empty when era year or month is 0.
std::string AcquisitionDateText(const CWQYMDCalc& ymdCalc, const YMDDATA& date);
// "令 5・ 4"; empty when era year or month is 0.
std::string MonthDateText(const CWQYMDCalc& ymdCalc, const YMDDATA& date);
// "令 5･ 4･ 1" with half-width points; empty unless era year, month and day are all set.
std::string LeaseDateText(const YMDDATA& date);

}  // namespace beppyou
}  // namespace wq
