// Decimal helpers over the decimal class: ratios of amounts and number texts for display.
#pragma once

#include <string>

#include "platform/TarnNumber/CTarnNumber.h"

namespace wq {

// value × numerator ÷ denominator, multiplied first and not rounded; an empty text is 0,
// and a zero denominator gives 0.
CTarnNumber CalcWariai(double value, const std::string& numerator, const std::string& denominator);
// The number text with thousands separators and as many decimals as it was written with;
// "" stays "".
std::string FormatNumberText(const std::string& text);

}  // namespace wq
