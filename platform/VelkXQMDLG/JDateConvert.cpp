// Date and date-time columns of the data-set list.
#include "platform/VelkXQMDLG/JDateConvert.h"

#include <cmath>
#include <cstdio>

#include "platform/TarnTool/CFmDate.h"

namespace wq {
namespace {

// Turns date values into the list's column text and orders them for sorting. One test decides for
// both which values count as blank. The date-time text is built on the date text, and both
// comparers share one ordering routine that differs only in its key.
bool Shown(const COleDateTime& v) { return v.GetStatus() == COleDateTime::valid && v.GetYear() > 0; }

int32_t Order(const COleDateTime& a, const COleDateTime& b, bool dayOnly) {
    bool sa = Shown(a), sb = Shown(b);
    // Two blanks are equal, and a blank comes before a shown date.
    if (!sa || !sb) return sa == sb ? 0 : (sa ? 1 : -1);
    double x = a.m_dt, y = b.m_dt;
    if (dayOnly) {
        // Packs the day into one number, so 2024-01-10 at any hour gives 20240110.
        x = a.GetYear() * 10000.0 + a.GetMonth() * 100 + a.GetDay();
        y = b.GetYear() * 10000.0 + b.GetMonth() * 100 + b.GetDay();
    }
    return x < y ? -1 : x > y ? 1 : 0;
}

}  // namespace

std::string JDateConvert(const COleDateTime& value) {
    if (!Shown(value)) return {};
    CFmDate date(value.GetYear(), value.GetMonth(), value.GetDay());
    // Before the first era the western date is shown, as no era letter fits it.
    if (!date.HasDate()) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%04d.%02d.%02d", value.GetYear(), value.GetMonth(), value.GetDay());
        return buf;
    }
    return date.GetFormat("WYY.MM.DD");
}

int32_t JDateCompare(const COleDateTime& a, const COleDateTime& b) { return Order(a, b, true); }

std::string JDateTimeConvert(const COleDateTime& value) {
    std::string date = JDateConvert(value);
    // Stops here so that a blank value does not show a bare time.
    if (date.empty()) return date;
    char buf[16];
    std::snprintf(buf, sizeof buf, " %02d:%02d:%02d", value.GetHour(), value.GetMinute(), value.GetSecond());
    return date + buf;
}

int32_t JDateTimeCompare(const COleDateTime& a, const COleDateTime& b) { return Order(a, b, false); }

}  // namespace wq
