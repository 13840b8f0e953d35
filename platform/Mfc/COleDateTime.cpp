// Day counts of the date-time value. Before the zero day the count runs backwards but its
// fraction still runs forwards (-1.25 is 29 December 1899, 06:00), as the stored values of
// Windows programs have it.
#include "platform/Mfc/COleDateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace wq {

using namespace std::chrono;

namespace {

// Converts calendar parts to a signed day count and back. SetDateTime checks the parts and stores
// count and status together; each getter decodes the whole value again through Split and gives -1
// when Split refuses it. Nothing is cached, so a direct change to the public m_dt shows in the
// next getter call.
const sys_days kZeroDay = sys_days{year{1899} / December / 30};
constexpr double kSecondsPerDay = 86400.0;

}  // namespace

int COleDateTime::SetDateTime(int32_t y, int32_t mo, int32_t d, int32_t h, int32_t mi, int32_t s) {
    year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // The month and day ranges are tested besides date.ok() because chrono need not keep values
    // above 255: 257 could come out as month 1.
    if (y < 100 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || !date.ok() || h < 0 || h > 23 || mi < 0 ||
        mi > 59 || s < 0 || s > 59) {
        m_dt = 0.0;
        m_status = invalid;
        return 1;
    }
    double days = static_cast<double>((sys_days{date} - kZeroDay).count());
    double fraction = (h * 3600 + mi * 60 + s) / kSecondsPerDay;
    // The fraction is taken away before the zero day: 28 December 1899, 18:00 is -2 - 0.75 =
    // -2.75.
    m_dt = days >= 0 ? days + fraction : days - fraction;
    m_status = valid;
    return 0;
}

bool COleDateTime::Split(Parts& parts) const {
    // m_dt is public and may hold anything, so NaN, infinity and huge counts are refused before
    // the integer conversions. The last accepted date, 31 December 9999, is day 2958465, inside
    // the limit.
    if (m_status != valid || !std::isfinite(m_dt) || std::fabs(m_dt) > 3000000.0) return false;
    double whole = std::trunc(m_dt);
    // Rounded to the second, so 0.99999999 of a day is not shown as 23:59:59.
    auto seconds = static_cast<int64_t>(std::llround(std::fabs(m_dt - whole) * kSecondsPerDay));
    int64_t dayCount = static_cast<int64_t>(whole);
    if (seconds >= 86400) {
        seconds -= 86400;
        dayCount += m_dt >= 0 ? 1 : -1;
    }
    year_month_day date{kZeroDay + days{dayCount}};
    parts = {static_cast<int>(date.year()), static_cast<int32_t>(static_cast<unsigned>(date.month())),
             static_cast<int32_t>(static_cast<unsigned>(date.day())), static_cast<int32_t>(seconds / 3600),
             static_cast<int32_t>(seconds / 60 % 60), static_cast<int32_t>(seconds % 60)};
    return true;
}

int32_t COleDateTime::GetYear() const {
    Parts p{};
    return Split(p) ? p.year : -1;
}
int32_t COleDateTime::GetMonth() const {
    Parts p{};
    return Split(p) ? p.month : -1;
}
int32_t COleDateTime::GetDay() const {
    Parts p{};
    return Split(p) ? p.day : -1;
}
int32_t COleDateTime::GetHour() const {
    Parts p{};
    return Split(p) ? p.hour : -1;
}
int32_t COleDateTime::GetMinute() const {
    Parts p{};
    return Split(p) ? p.minute : -1;
}
int32_t COleDateTime::GetSecond() const {
    Parts p{};
    return Split(p) ? p.second : -1;
}

// The tm structure counts years from 1900 and months from 0: tm_year 124 with tm_mon 1 is February
// 2024.
COleDateTime COleDateTime::GetCurrentTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return COleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec);
}

}  // namespace wq
