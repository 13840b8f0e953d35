// A plain text of at most nine characters (a sign, digits, one point) has at most nine
// digits, so the decimal class holds it, its hundredfold and the added 0.001 exactly: the
// result is the same sum in integers of a common decimal place, cut toward zero.
#include "calc/RatioHundredths.h"

#include <cstdlib>

#include "decimal/BcdMode.h"
#include "platform/TarnNumber/CTarnNumber.h"

namespace wq {

namespace {

constexpr size_t kPlainTextMax = 9;
constexpr int64_t kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

}  // namespace

int64_t RatioHundredths(const std::string& text) {
    if (text.size() > kPlainTextMax) return RatioHundredthsByText(text);
    size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    int64_t digits = 0;
    int decimals = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + (c - '0');
            if (point) ++decimals;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return RatioHundredthsByText(text);
        }
    }
    // The value times 10^place, with place at least 3 so that 0.001 is a whole unit.
    const int place = decimals > 3 ? decimals : 3;
    const int64_t scaled = digits * kPowers[place - decimals] * 100;
    const int64_t sum = (negative ? -scaled : scaled) + kPowers[place - 3];
    return sum / kPowers[place];
}

int64_t RatioHundredthsByText(const std::string& text) {
    const CTarnNumber value = CTarnNumber(text) * CTarnNumber(100) + CTarnNumber(0.001);
    return std::strtoll(value.GetString(BCDMODE_FLOOR, -1, -1, 0, 0).c_str(), nullptr, 10);
}

}  // namespace wq
