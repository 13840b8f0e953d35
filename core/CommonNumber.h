// Decimal helpers over the decimal class: ratios of amounts and number texts for display,
// and the range-checked cut of a stored double to an integer.
#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/TarnNumber/CTarnNumber.h"

namespace wq {

// value × numerator ÷ denominator, multiplied first and not rounded; an empty text is 0,
// and a zero denominator gives 0.
CTarnNumber CalcWariai(double value, const std::string& numerator, const std::string& denominator);
// The number text with thousands separators and as many decimals as it was written with;
// "" stays "".
std::string FormatNumberText(const std::string& text);

// True when the double, cut toward zero, is a value of Int. Not a number and the
// infinities never are. Converting a double that is not is undefined behaviour, and a
// stored amount or an entered text can hold anything, so every such cut asks first.
template <class Int>
bool FitsInteger(double value) {
    static_assert(std::is_integral_v<Int>);
    // Both bounds are exact as doubles: the minimum is 0 or a power of two, and the
    // maximum plus one is the next power of two.
    constexpr double lower = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double upper = static_cast<double>(std::numeric_limits<Int>::max()) + 1.0;
    return std::trunc(value) >= lower && value < upper;
}

// The double cut toward zero, or nothing when Int cannot hold it.
template <class Int>
std::optional<Int> TruncatedInteger(double value) {
    if (!FitsInteger<Int>(value)) return std::nullopt;
    return static_cast<Int>(value);
}

// Raises the CWQException of a value that no integer of its field can hold; `what`
// names the value.
[[noreturn]] void ThrowOutOfIntegerRange(const std::string& what, double value);

// The double cut toward zero where a value out of Int's range is an error.
template <class Int>
Int CheckedInteger(double value, const std::string& what) {
    if (!FitsInteger<Int>(value)) ThrowOutOfIntegerRange(what, value);
    return static_cast<Int>(value);
}

}  // namespace wq
