// Calendar arithmetic of the date library stand-in.
#include "platform/TarnTool/CDateData.h"

namespace wq {

using namespace std::chrono;

int CDateData::Set(int32_t y, int32_t m, int32_t d) {
    Clear();
    // The range test comes before the casts because month and day store a small unsigned number:
    // an input such as 257 has no defined value there and could pass as a real month.
    if (m < 1 || m > 12 || d < 1 || d > 31) return 0;
    year_month_day date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    return Hold(date) ? 1 : 0;
}

void CDateData::Clear() {
    has_ = false;
    ymd_ = year_month_day{};
}

bool CDateData::Accepts(const year_month_day& date) const {
    return date.year() >= year{1} && date.year() <= year{9999};
}

bool CDateData::Hold(const year_month_day& date) {
    // Nothing is written until both tests pass, which is how a refused step keeps the old date.
    // The hook runs last, since an override may read the new date through the getters.
    if (!date.ok() || !Accepts(date)) return false;
    ymd_ = date;
    has_ = true;
    OnDateChanged();
    return true;
}

int CDateData::AddDay(int32_t days) {
    if (!has_) return 0;
    return Hold(year_month_day{sys_days{ymd_} + std::chrono::days{days}}) ? 1 : 0;
}

int CDateData::AddMonth(int32_t count) {
    if (!has_) return 0;
    // Widened: a count near the int32 limit must give a refusal, not a wrapped month.
    int64_t index = static_cast<int64_t>(static_cast<int>(ymd_.year())) * 12 +
                    (static_cast<unsigned>(ymd_.month()) - 1) + count;
    // The index counts months from year 0, so 12 is January of year 1 and 119999 December 9999.
    // For 31 January 2024 plus 1 it is 24289: year 2024, remainder 1, hence February, and day 31
    // is cut to 29.
    if (index < 12 || index >= 10000 * 12) return 0;
    year_month target{year{static_cast<int>(index / 12)}, month{static_cast<unsigned>(index % 12 + 1)}};
    day last = year_month_day_last{target.year(), month_day_last{target.month()}}.day();
    return Hold(year_month_day{target.year(), target.month(), ymd_.day() > last ? last : ymd_.day()}) ? 1 : 0;
}

}  // namespace wq
