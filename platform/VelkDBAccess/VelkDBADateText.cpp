// ISO texts of date-time values.
#include "platform/VelkDBAccess/VelkDBADateText.h"

#include <cstdio>

namespace wq {

// Turns COleDateTime values into fixed-width ISO text and back, and builds plain date and null
// values. Formatting gives empty text for null and invalid values alike, and parsing turns empty
// text into an invalid value, so a null does not come back as null. No state is kept between
// calls.
std::string VelkDBAFormatIso(const COleDateTime& value, bool withTime) {
    if (value.GetStatus() != COleDateTime::valid || value.GetYear() < 0) return {};
    char buf[32];
    if (withTime)
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", value.GetYear(), value.GetMonth(),
                      value.GetDay(), value.GetHour(), value.GetMinute(), value.GetSecond());
    else
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", value.GetYear(), value.GetMonth(), value.GetDay());
    return buf;
}

COleDateTime VelkDBAParseIso(std::string_view text) {
    // Reads exactly n decimal digits, so a sign or blank fails; "07" gives 0, then 0 * 10 + 7 = 7.
    auto digits = [&](size_t at, size_t n, int32_t& out) {
        if (at + n > text.size()) return false;
        out = 0;
        for (size_t i = at; i < at + n; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    int32_t y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The length test must come first, since the fixed positions indexed after it exist only then.
    // A 10-character date leaves the time at 00:00:00.
    bool ok = (text.size() == 10 || text.size() == 19) && digits(0, 4, y) && text[4] == '-' && digits(5, 2, mo) &&
              text[7] == '-' && digits(8, 2, d);
    if (ok && text.size() == 19)
        ok = text[10] == ' ' && digits(11, 2, h) && text[13] == ':' && digits(14, 2, mi) && text[16] == ':' &&
             digits(17, 2, s);
    COleDateTime out;
    // The checks so far cover only the shape: "2023-02-29" passes them and is refused here.
    // Resetting m_dt gives every refused text the same value.
    if (!ok || out.SetDateTime(y, mo, d, h, mi, s) != 0 || out.GetStatus() != COleDateTime::valid) {
        out.m_dt = 0.0;
        out.SetStatus(COleDateTime::invalid);
    }
    return out;
}

bool VelkDBAHasTime(const COleDateTime& value) {
    return value.GetStatus() == COleDateTime::valid &&
           (value.GetHour() > 0 || value.GetMinute() > 0 || value.GetSecond() > 0);
}

COleDateTime VelkDBANullDateTime() {
    COleDateTime out;
    out.SetStatus(COleDateTime::null);
    return out;
}

COleDateTime VelkDBADate(int32_t year, int32_t month, int32_t day) {
    COleDateTime out;
    out.SetDate(year, month, day);
    return out;
}

}  // namespace wq
