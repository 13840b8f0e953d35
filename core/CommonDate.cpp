// Era-date checks and conversions.
#include "core/CommonDate.h"

#include <cstdlib>

#include "core/CommonEra.h"
#include "text/Cp932.h"

namespace wq {

namespace {

// The only layout SplitDateText accepts; another number makes it return 0 before it writes to its
// outputs.
constexpr int32_t kLayoutEraText = 15;
// No era lasts a thousand years; a larger number is no era year (the date library would
// take it for a western year).
constexpr int32_t kMaxEraYear = 999;

// A sign or a blank is not a digit either, so "-1" goes to the era name lookup and finds no era
// there.
bool AllDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Leading zeros are harmless ("06" gives 6). A text that starts with no number gives 0, which the
// date checks take as a part not given.
int32_t ToInt(const std::string& text) { return std::atoi(text.c_str()); }

}  // namespace

int CheckWarekiDate(CFmDate& date, int32_t era, int32_t year, int32_t month, int32_t day, int32_t flags) {
    // Era 0 must not reach SetCheck: era - 1 would be -1, the value OleDateToFmDate passes along
    // with a western year.
    if (era == 0) return year == 0 && month == 0 && day == 0 ? 1 : 0;
    if (year == 0 || month == 0 || day == 0 || year > kMaxEraYear) return 0;
    // The library counts eras from 0, so 令和, 5 here, goes in as 4.
    return date.SetCheck(year, month, day, era - 1, flags) ? 1 : 0;
}

int CheckWarekiDate(int32_t era, int32_t year, int32_t month, int32_t day) {
    CFmDate date;
    return CheckWarekiDate(date, era, year, month, day, 0);
}

int CheckWarekiString(CFmDate& date, const std::string& era, const std::string& year, const std::string& month,
                      const std::string& day, int32_t flags) {
    // Adding the four bools counts the empty texts: 4 is the empty date, while 1 to 3 is a
    // half-filled one and fails.
    int empty = era.empty() + year.empty() + month.empty() + day.empty();
    if (empty == 4) return 1;
    if (empty > 0) return 0;
    int32_t eraNo = AllDigits(era) ? ToInt(era) : GetEraNo(era);
    // Stops unknown names and also the text "0", so four "0" texts fail here although four zero
    // numbers pass as the empty date.
    if (eraNo < 1) return 0;
    return CheckWarekiDate(date, eraNo, ToInt(year), ToInt(month), ToInt(day), flags);
}

int WarekiToOleDate(COleDateTime& out, int32_t era, int32_t year, int32_t month, int32_t day, int32_t flags) {
    CFmDate date;
    // The empty date passes this check with date still blank; FmDateToOleDate then makes out null
    // and returns 0. A failed check leaves out as it was.
    if (!CheckWarekiDate(date, era, year, month, day, flags)) return 0;
    return FmDateToOleDate(out, date);
}

int WarekiStringToOleDate(COleDateTime& out, const std::string& era, const std::string& year,
                          const std::string& month, const std::string& day, int32_t flags) {
    // Must come before the check, which also accepts four empty texts: going on from there would
    // set out to null and return 0.
    if (era.empty() && year.empty() && month.empty() && day.empty()) return 1;
    CFmDate date;
    if (!CheckWarekiString(date, era, year, month, day, flags)) return 0;
    return FmDateToOleDate(out, date);
}

int SplitDateText(const std::string& text, std::string& era, std::string& year, std::string& month,
                  std::string& day, int32_t layout) {
    if (layout != kLayoutEraText) return 0;
    era = Cp932Mid(text, 0, 4);
    // The two-byte 年, 月 and 日 after each number are skipped, which is why the next field starts
    // four bytes on.
    year = Cp932Mid(text, 4, 2);
    month = Cp932Mid(text, 8, 2);
    day = Cp932Mid(text, 12, 2);
    return 1;
}

int WarekiTextToOleDate(COleDateTime& out, const std::string& text, int32_t layout, int32_t flags) {
    // Tested before the layout, so an empty text succeeds with any layout number and out keeps its
    // value.
    if (text.empty()) return 1;
    std::string era, year, month, day;
    if (!SplitDateText(text, era, year, month, day, layout)) return 0;
    CFmDate date;
    if (!CheckWarekiString(date, era, year, month, day, flags)) return 0;
    return FmDateToOleDate(out, date);
}

int CreateWarekiDate(CFmDate& date, int32_t era, int32_t year, int32_t month, int32_t day) {
    if (era == 0) return year == 0 && month == 0 ? 1 : 0;
    // Day 0 is let through on purpose, unlike in CheckWarekiDate: 平成 1, month 1, day 0 becomes 8
    // January 1989, the era's first day.
    if (year == 0 || month == 0 || year > kMaxEraYear) return 0;
    // Create takes the era first and SetCheck takes it last; all are integers, so a mix-up would
    // still compile.
    return date.Create(era - 1, year, month, day) ? 1 : 0;
}

int CreateWarekiMonth(CFmDate& date, int32_t era, int32_t year, int32_t month) {
    if (era == 0) return year == 0 ? 1 : 0;
    if (year == 0 || year > kMaxEraYear) return 0;
    return date.Create(era - 1, year, month) ? 1 : 0;
}

int OleDateToFmDate(const COleDateTime& value, CFmDate& date) {
    bool ok = value.GetStatus() == COleDateTime::valid;
    // A null or invalid value sends -1 for each part, which SetCheck refuses. The fourth argument,
    // -1, marks the year as a western one.
    return date.SetCheck(ok ? value.GetYear() : -1, ok ? value.GetMonth() : -1, ok ? value.GetDay() : -1, -1, 0) ? 1
                                                                                                                : 0;
}

int FmDateToOleDate(COleDateTime& out, const CFmDate& date) {
    // Cleared first, so a date that holds nothing leaves out null and not with its old value.
    InitNullDate(out);
    if (!date.HasDate()) return 0;
    out.SetDate(date.GetYear(), date.GetMonth(), date.GetDay());
    return 1;
}

int GetOleDateString(const COleDateTime& value, std::string& era, std::string& year, std::string& month,
                     std::string& day) {
    CFmDate date;
    if (!OleDateToFmDate(value, date)) return 0;
    // The full-width letters give the era's full name; a half-width W gives its letter, as in
    // "S640107".
    era = date.GetFormat("ＷＷ");
    year = date.GetFormat("YY");
    month = date.GetFormat("MM");
    day = date.GetFormat("DD");
    return 1;
}

std::string FormatOleDate(const COleDateTime& value, const std::string& pattern) {
    if (value.GetStatus() == COleDateTime::null) return "";
    CFmDate date;
    if (!OleDateToFmDate(value, date)) return "";
    return date.GetFormat(pattern);
}

std::string FormatEraYear(const std::string& yearText, const std::string& pattern) {
    // "H10" and "2010" both leave "10"; a text of one or two characters is used whole.
    std::string digits = yearText.size() > 2 ? yearText.substr(yearText.size() - 2) : yearText;
    CFmDate date;
    // 3 is 平成 counted from 0. An empty text becomes year 0, which Create refuses, so the result is
    // "".
    if (!date.Create(3, ToInt(digits), 1)) return "";
    return date.GetFormat(pattern);
}

// Both fields are set because 0.0 alone is a real day in this type; the status is what makes the
// value null.
void InitNullDate(COleDateTime& value) {
    value.m_dt = 0.0;
    value.m_status = COleDateTime::null;
}

}  // namespace wq
