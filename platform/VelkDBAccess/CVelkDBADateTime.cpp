// Date-time value of the database library.
#include "platform/VelkDBAccess/CVelkDBADateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace wq {
namespace {

using namespace std::chrono;

// Converts between calendar parts, a day count with a time fraction, and ISO text. SetDateTime is
// the way in from parts: it checks them with InRange and builds the number counted from this
// epoch, which is day zero. Split is the way back, and the getters, HasTime and FormatIso go
// through it, so they agree on rounding and on which values have parts. ParseIso checks the shape
// of the text and leaves the ranges to SetDateTime.
constexpr sys_days kEpoch = sys_days{year{1899} / December / 30};

bool InRange(int32_t y, int32_t mo, int32_t d, int32_t h, int32_t mi, int32_t s) {
    if (y < 100 || y > 9999 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return false;
    year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ok() knows the month lengths and leap years, so 29 February 2024 passes and 29 February 2023
    // does not.
    return mo >= 1 && mo <= 12 && d >= 1 && ymd.ok();
}

}  // namespace

CVelkDBADateTime::CVelkDBADateTime(int32_t y, int32_t mo, int32_t d, int32_t h, int32_t mi, int32_t s) {
    SetDateTime(y, mo, d, h, mi, s);
}

bool CVelkDBADateTime::SetDateTime(int32_t y, int32_t mo, int32_t d, int32_t h, int32_t mi, int32_t s) {
    if (!InRange(y, mo, d, h, mi, s)) {
        // The number is cleared along with the status because operator== compares both: two values
        // refused here are then equal.
        m_dt = 0.0;
        m_status = invalid;
        return false;
    }
    sys_days date{year{y} / month{static_cast<unsigned>(mo)} / day{static_cast<unsigned>(d)}};
    double days = static_cast<double>((date - kEpoch).count());
    double fraction = (h * 3600.0 + mi * 60.0 + s) / 86400.0;
    // Before the epoch the day count is negative but the time of day still counts forward,
    // so the fraction is subtracted: 29 December 1899 06:00 is -1.25.
    m_dt = days >= 0 ? days + fraction : days - fraction;
    m_status = valid;
    return true;
}

bool CVelkDBADateTime::Split(Parts& out) const {
    if (m_status != valid || !std::isfinite(m_dt)) return false;
    double whole = std::trunc(m_dt);
    // Rounding to the nearest second is needed because most times have no exact binary fraction,
    // and truncating could show one second too few. The absolute value undoes the subtraction made
    // before the epoch: -1.25 gives day -1 and 21600 seconds, which is 06:00 on 29 December 1899.
    long long seconds = std::llround(std::fabs(m_dt - whole) * 86400.0);
    long long days = static_cast<long long>(whole);
    if (seconds >= 86400) {  // rounding reached the next midnight
        // For example 43556.999999 rounds to 86400 seconds and becomes day 43557 at 00:00:00;
        // without the carry the hour would be 24.
        seconds -= 86400;
        days += m_dt >= 0 ? 1 : -1;
    }
    year_month_day ymd{kEpoch + std::chrono::days{days}};
    out = {static_cast<int32_t>(static_cast<int>(ymd.year())), static_cast<int32_t>(static_cast<unsigned>(ymd.month())),
           static_cast<int32_t>(static_cast<unsigned>(ymd.day())), static_cast<int32_t>(seconds / 3600),
           static_cast<int32_t>(seconds / 60 % 60), static_cast<int32_t>(seconds % 60)};
    // The parts are already written when the year is refused, so a caller must go by the result
    // and not by the contents of out.
    return out.year >= 100 && out.year <= 9999;
}

// The getters split the number afresh on each call, so nothing needs updating when the value or
// status changes. Zero could not mark a missing part, as it is a real hour, minute or second.
int32_t CVelkDBADateTime::GetYear() const {
    Parts p;
    return Split(p) ? p.year : -1;
}
int32_t CVelkDBADateTime::GetMonth() const {
    Parts p;
    return Split(p) ? p.month : -1;
}
int32_t CVelkDBADateTime::GetDay() const {
    Parts p;
    return Split(p) ? p.day : -1;
}
int32_t CVelkDBADateTime::GetHour() const {
    Parts p;
    return Split(p) ? p.hour : -1;
}
int32_t CVelkDBADateTime::GetMinute() const {
    Parts p;
    return Split(p) ? p.minute : -1;
}
int32_t CVelkDBADateTime::GetSecond() const {
    Parts p;
    return Split(p) ? p.second : -1;
}

bool CVelkDBADateTime::HasTime() const {
    Parts p;
    return Split(p) && (p.hour || p.minute || p.second);
}

std::string CVelkDBADateTime::FormatIso(bool withTime) const {
    Parts p;
    if (!Split(p)) return {};
    // Split limits the year to four digits, so the longest text is 19 characters and its
    // terminator.
    char buf[32];
    if (withTime)
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute,
                      p.second);
    else
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", p.year, p.month, p.day);
    return buf;
}

CVelkDBADateTime CVelkDBADateTime::ParseIso(std::string_view text) {
    auto digits = [&](size_t at, size_t n, int32_t& out) {
        // Checking digit by digit refuses signs and blanks, which a library number parser might
        // accept.
        if (at + n > text.size()) return false;
        out = 0;
        for (size_t i = at; i < at + n; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    int32_t y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The length is tested first, and the fixed positions read after it rely on that.
    bool ok = (text.size() == 10 || text.size() == 19) && digits(0, 4, y) && text[4] == '-' && digits(5, 2, mo) &&
              text[7] == '-' && digits(8, 2, d);
    if (ok && text.size() == 19)
        ok = text[10] == ' ' && digits(11, 2, h) && text[13] == ':' && digits(14, 2, mi) && text[16] == ':' &&
             digits(17, 2, s);
    CVelkDBADateTime out;
    if (!ok || !out.SetDateTime(y, mo, d, h, mi, s)) return CVelkDBADateTime(0.0, invalid);
    return out;
}

}  // namespace wq
