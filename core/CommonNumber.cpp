// Ratios and number texts.
#include "core/CommonNumber.h"

namespace wq {

namespace {

constexpr short kCommaLeft = 0x48;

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

}  // namespace wq
