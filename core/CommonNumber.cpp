// Ratios, number texts and the range check of a double cut to an integer.
#include "core/CommonNumber.h"

#include "core/CWQException.h"
#include "text/WqFormat.h"

namespace wq {

namespace {

constexpr short kCommaLeft = 0x48;

const char kOutOfIntegerRange[] = "%sの値(%g)が整数で扱える範囲を超えています。";

}  // namespace

CTarnNumber CalcWariai(double value, const std::string& numerator, const std::string& denominator) {
    return CTarnNumber(value) * CTarnNumber(numerator) / CTarnNumber(denominator);
}

std::string FormatNumberText(const std::string& text) {
    if (text.empty()) return "";
    size_t point = text.find('.');
    short decimals = point == std::string::npos ? 0 : static_cast<short>(text.size() - point - 1);
    return CTarnNumber(text).GetString(kCommaLeft, -1, -1, decimals, 0);
}

void ThrowOutOfIntegerRange(const std::string& what, double value) {
    throw CWQException(Format(kOutOfIntegerRange, what, value));
}

}  // namespace wq
