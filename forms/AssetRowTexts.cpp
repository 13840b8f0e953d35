// The texts only the declining-balance and lease-period rows print.
#include "forms/AssetRowTexts.h"

#include <cmath>

#include "core/CommonEra.h"
#include "text/WqFormat.h"

namespace wq::beppyou {

// Turns rates, month counts, amounts and dates into the fixed texts of the rows. Each function
// works from its arguments alone, and the month and date texts come back empty when there is
// nothing to print.
std::string GuaranteeRateText(int32_t rate) {
    std::string text = Format("%06d", rate);
    // Padding to six digits guarantees a digit before the point: 2789 becomes "002789", then
    // "0.02789".
    text.insert(text.size() - 5, ".");
    return text.substr(0, 7);
}

std::string FiveYearMonthText(int32_t months, int32_t periodMonths) {
    return months != periodMonths && months != 0 ? Format("(%2d/60)", months) : "";
}

std::string GroupedYenText(double amount) {
    const std::string digits = Format("%.0f", std::fabs(amount));
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one before
        // the 2 and the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return "(" + std::string(amount <= -0.5 ? "-" : "") + grouped + ")";
}

std::string LeaseDateText(const YMDDATA& date) {
    if (date.year == 0 || date.month == 0 || date.day == 0) return "";
    return Format("%s%2d･%2d･%2d", GetEraString(date.era, kEraShortName), date.year, date.month, date.day);
}

}  // namespace wq::beppyou
