// The rules of the business master's fiscal year and name. Dates are compared as YYYYMMDD.
#include "core/DataManageRules.h"

#include "text/TrimRight.h"
#include "text/WqFormat.h"

namespace wq {

namespace {

// The HojinKojinKubun value the calendar-year rule applies to; with another value the year is not
// checked.
constexpr int32_t kKojin = 2;

const char kKojinNendo[] =
    "個人の事業年度は1月1日から12月31日までの暦年です（所得税法）。事業年度[%s～%s]は暦年ではありません。"
    "事業年度を、同じ年の1月1日から12月31日までに直してください。";
const char kDay[] = "%d年%d月%d日";
const char kNoDay[] = "（なし）";
const char kNoName[] = "事業者の名称が入っていません。名称を入力してください。";
const char kLabel[] = "事業者コード[%s]";

// Splits the number by division: 20240331 gives 2024, 3 and 31. An unset date reads as none
// instead of as a day of zeros.
std::string DayText(const YMDDATA& d) {
    if (d.ymd == 0) return kNoDay;
    return Format(kDay, d.ymd / 10000, d.ymd / 100 % 100, d.ymd % 100);
}

}  // namespace

std::string KojinNendoFault(int32_t hojinKojinKubun, const YMDDATA& from, const YMDDATA& to) {
    if (hojinKojinKubun != kKojin) return std::string();
    const int32_t year = from.ymd / 10000;
    // Both ends are built from the start's year, so 20240101 needs 20241231; an end in 2025 is
    // refused even on 31 December.
    if (from.ymd != 0 && from.ymd == year * 10000 + 101 && to.ymd == year * 10000 + 1231) return std::string();
    return Format(kKojinNendo, DayText(from), DayText(to));
}

// A name of blanks alone counts as empty.
std::string KomonsakiNameFault(const std::string& name) {
    return TrimRightBlanks(name).empty() ? std::string(kNoName) : std::string();
}

std::string KomonsakiLabel(const std::string& code) { return Format(kLabel, code); }

}  // namespace wq
