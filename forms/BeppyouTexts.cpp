// The printed texts of the annex-16 forms.
#include "forms/BeppyouTexts.h"

#include "core/CWQYMDCalc.h"
#include "core/FiscalPeriod.h"
#include "text/Cp932.h"
#include "text/WqFormat.h"
#include "forms/HOUJINZEI.h"
#include "model/KANYOSAKI.h"

namespace wq {

std::string ColumnText(const std::string& text, int32_t width) {
    return width <= 1 ? std::string() : Cp932Cut(text, static_cast<size_t>(width - 1));
}

std::string EraCharacter(const CWQYMDCalc& ymd, const YMDDATA& date) {
    return Cp932Cut(ymd.GetEraName(Format("%d", date.era)), 2);
}

std::string EraDateText(const CWQYMDCalc& ymd, const YMDDATA& date, bool withDay) {
    if (date.year == 0 || date.month == 0) return {};
    const std::string day = withDay && date.day != 0 ? Format("・%2d", date.day) : std::string();
    return Format("%s%2d・%2d%s", EraCharacter(ymd, date), date.year, date.month, day);
}

namespace {

// The digits with a "." before their last three, at most five characters kept.
std::string PointBeforeLastThree(const std::string& digits) {
    if (digits.size() < 3) return digits;
    const std::string text = digits.substr(0, digits.size() - 3) + "." + digits.substr(digits.size() - 3);
    return text.substr(0, 5);
}

}  // namespace

std::string RateText(int32_t rate) { return PointBeforeLastThree(Format("%04d", rate)); }

std::string RatioText(int32_t ratio) { return ratio == 0 ? std::string() : PointBeforeLastThree(Format("%03d0", ratio)); }

std::string OldRateText(int32_t rate) { return rate >= 1000 ? RateText(rate) : Format("0.%03d", rate); }

std::string OldRatioText(int32_t ratio) {
    if (ratio == 0) return {};
    if (ratio < 100) return Format("0.%02d0", ratio);
    const std::string digits = Format("%03d", ratio);
    return digits.substr(0, 1) + "." + digits.substr(1, 2) + "0";
}

std::string MonthRatioText(int32_t months, int32_t periodMonths) {
    if (months == periodMonths || months == 0) return {};
    return Format("(%2d/%2d)", months, periodMonths);
}

int32_t PeriodMonths(const CWQYMDCalc& ymd, const KANYOSAKI& business, const HOUJINZEI& common, PeriodRule rule) {
    const NENDODATA period = ymd.GetNendoData();
    if (rule == PeriodRule::InterimBeforeYearEnd && common.KeisanSiteibi.ymd == business.JigyonendoTo.ymd)
        return period.ToukiTukisuu;
    // The forms read every settlement kind but the year-end one as the interim settlement,
    // and every interim month mode but its own months as counting the whole year.
    const int32_t kessan = common.CalcKessannKubun == 1 ? 1 : 2;
    if (rule == PeriodRule::InterimAlways) return FiscalPeriod::SettlementMonths(period, kessan);
    return FiscalPeriod::SettlementMonthsWholeInterim(period, kessan, business.CyukanCalcKubun == 1 ? 1 : 2);
}

}  // namespace wq
