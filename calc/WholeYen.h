// Whole yen of a double worked out with integer arithmetic on the double's exact value,
// giving what the decimal class gives (the double's 15-decimal text, cut to 16 digits,
// rounded to 0 decimals and read back) without building a decimal number or any text.
// RoundYen takes this route first and falls back on the decimal class outside it.
#pragma once

#include <optional>

namespace wq {

// The amount rounded to whole yen by the flags BCDMODE_FLOOR, BCDMODE_ROUNDUP,
// BCDMODE_ROUNDHALF and BCDMODE_NOSIGN (any set of them), exactly as through the decimal
// class; none for another flag or a magnitude from 10^16 up to 10^19, where the decimal
// class keeps only the last 16 integer digits.
std::optional<double> WholeYen(double amount, short mode);
// The same of a decimal number given as its 10 packed bytes (CTarnNumber::GetRawData);
// none for another flag, a number of 2^53 or more, or bytes that hold no decimal digits.
std::optional<double> WholeYenOfPacked(const char* packed, short mode);

}  // namespace wq
