// The printed texts of the annex-16 asset rows.
#include "forms/BeppyouText.h"

#include <cmath>
#include <cstdlib>

#include "core/CWQYMDCalc.h"
#include "core/CommonEra.h"
#include "core/text/Cp932.h"
#include "core/text/WqFormat.h"

namespace wq::beppyou {

namespace {

// The digits with a point put before the last `decimals` of them, cut to `keep`.
std::string PointText(const std::string& digits, size_t decimals, size_t keep) {
    std::string text = digits;
    // The size check keeps the unsigned subtraction from wrapping, and a point never goes in
    // without a digit before it; callers zero-pad so that a small number still passes.
    if (text.size() > decimals) text.insert(text.size() - decimals, ".");
    return text.substr(0, keep);
}

}  // namespace

// Width 0 is handled apart because width - 1 would wrap to a huge limit and leave the text uncut.
std::string FitColumn(std::string_view text, size_t width) { return width == 0 ? "" : Cp932Cut(text, width - 1); }

std::string RateText(int32_t rate) { return PointText(Format("%04d", rate), 3, 5); }

std::string RateTextOld(int32_t rate) { return rate >= 1000 ? RateText(rate) : Format("0.%03d", rate); }

std::string GuaranteeRateText(int32_t rate) { return PointText(Format("%06d", rate), 5, 7); }

// The literal 0 after the digits turns hundredths into thousandths: 25 becomes "0250", then
// "0.250"; 1000 becomes "10.000", which the cut to five shortens to "10.00".
std::string RatioText(int32_t ratio) { return ratio == 0 ? "" : PointText(Format("%03d0", ratio), 3, 5); }

std::string RatioTextOld(int32_t ratio) {
    if (ratio == 0) return "";
    if (ratio < 100) return Format("0.%02d0", ratio);
    if (ratio >= 1000) return RatioText(ratio);
    const std::string digits = Format("%03d", ratio);
    return digits.substr(0, 1) + "." + digits.substr(1) + "0";
}

std::string MonthRatioText(int32_t months, int32_t periodMonths) {
    return months != periodMonths && months != 0 ? Format("(%2d/%2d)", months, periodMonths) : "";
}

std::string FiveYearMonthText(int32_t months, int32_t periodMonths) {
    // periodMonths only decides whether the text appears; the divisor stays 60.
    return months != periodMonths && months != 0 ? Format("(%2d/60)", months) : "";
}

std::string GroupedYenText(double amount) {
    // Digits come from the absolute value, so a minus sign is not counted when grouping.
    const std::string digits = Format("%.0f", std::fabs(amount));
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma precedes a digit when a multiple of three remain: 1234567 gets them at i = 1 and
        // 4. Testing i > 0 stops 999 from becoming ",999".
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    // The sign comes from the unrounded amount, so -0.4 prints as "(0)".
    return "(" + std::string(amount <= -0.5 ? "-" : "") + grouped + ")";
}

std::string EraCharacter(const CWQYMDCalc& ymdCalc, const YMDDATA& date) {
    // Two CP932 bytes hold one kanji.
    return Cp932Cut(ymdCalc.GetEraName(Format("%d", date.era)), 2);
}

std::string AcquisitionDateText(const CWQYMDCalc& ymdCalc, const YMDDATA& date) {
    if (date.year == 0 || date.month == 0) return "";
    const std::string day = date.day != 0 ? Format("・%2d", date.day) : "";
    return Format("%s%2d・%2d%s", EraCharacter(ymdCalc, date), date.year, date.month, day);
}

std::string MonthDateText(const CWQYMDCalc& ymdCalc, const YMDDATA& date) {
    if (date.year == 0 || date.month == 0) return "";
    return Format("%s%2d・%2d", EraCharacter(ymdCalc, date), date.year, date.month);
}

std::string LeaseDateText(const YMDDATA& date) {
    if (date.year == 0 || date.month == 0 || date.day == 0) return "";
    // ･ takes one CP932 byte where ・ takes two.
    return Format("%s%2d･%2d･%2d", GetEraString(date.era, kEraShortName), date.year, date.month, date.day);
}

}  // namespace wq::beppyou
