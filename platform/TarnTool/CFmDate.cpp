// Eras, era conversion and formatting of the date library stand-in.
#include "platform/TarnTool/CFmDate.h"

#include <array>
#include <cstdio>

namespace wq {

using namespace std::chrono;

namespace {

// Each era begins on its official first day; the last one runs to the end of the
// calendar the library keeps.
constexpr std::array<FmEraInfo, 5> kEras = {{
    {"明治", "明", "M", 18680908, 19120729},
    {"大正", "大", "T", 19120730, 19261224},
    {"昭和", "昭", "S", 19261225, 19890107},
    {"平成", "平", "H", 19890108, 20190430},
    {"令和", "令", "R", 20190501, 99991231},
}};

int32_t ToNumber(const year_month_day& d) {
    return static_cast<int>(d.year()) * 10000 + static_cast<int32_t>(static_cast<unsigned>(d.month())) * 100 +
           static_cast<int32_t>(static_cast<unsigned>(d.day()));
}

// pos must not lie beyond the end of s, or compare throws. Near the end compare takes only the
// characters left, so a cut-off token does not match.
bool StartsWith(const std::string& s, size_t pos, const char* token) {
    return s.compare(pos, std::char_traits<char>::length(token), token) == 0;
}

// The width is passed as an argument to the format. A width of 1 adds no zeros, so 5 gives "5"
// instead of "05", and numbers longer than the width are written in full.
std::string Number(int32_t value, int width, int32_t suppressZero) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", suppressZero == 1 ? 1 : width, value);
    return buffer;
}

}  // namespace

CFmDate::CFmDate(const std::string& yyyymmdd) { SetDate(yyyymmdd); }

CFmDate::CFmDate(int32_t y, int32_t m, int32_t d, int32_t eraIndex, int32_t flags) {
    SetCheck(y, m, d, eraIndex, flags);
}

int32_t CFmDate::GetLatestEra() { return static_cast<int32_t>(kEras.size()) - 1; }

const FmEraInfo* CFmDate::GetEraInfo(int32_t eraIndex) {
    if (eraIndex < 0 || eraIndex > GetLatestEra()) return nullptr;
    return &kEras[static_cast<size_t>(eraIndex)];
}

// Searches from the newest era back, so the first start that is not after the date decides. For
// 20190430 the start 20190501 is too late and 19890108 fits, giving index 3. This relies on the
// table being in ascending order.
int32_t CFmDate::FindEra(int32_t yyyymmdd) {
    for (int32_t i = GetLatestEra(); i >= 0; --i)
        if (yyyymmdd >= kEras[static_cast<size_t>(i)].startYMD) return yyyymmdd <= kEras[static_cast<size_t>(i)].endYMD ? i : -1;
    return -1;
}

// Replaces the year range of the base: a date is held only if the table covers it, from 18680908
// to 99991231. Steps made by the base class obey this too, because they end in Hold.
bool CFmDate::Accepts(const year_month_day& date) const { return FindEra(ToNumber(date)) >= 0; }

// Hold calls this after each stored date, so a step by day, month or year finds the era anew and
// drops one that a lenient creation had kept.
void CFmDate::OnDateChanged() { era_ = FindEra(GetYMD()); }

int CFmDate::SetCheck(int32_t y, int32_t m, int32_t d, int32_t eraIndex, int32_t flags) {
    Clear();
    era_ = -1;
    const FmEraInfo* era = GetEraInfo(eraIndex);
    // Index -1 also finds no table entry but means a western year, so only other unknown indexes
    // are refused here.
    if (eraIndex != -1 && !era) return 0;
    // Some callers hand a western year together with the era index of the date they
    // hold; no era lasts a thousand years, so such a year cannot be an era year.
    if (y > 999) era = nullptr;
    // Year 1 is the start year itself, hence the - 1: 令和6 becomes 2019 + 6 - 1 = 2024. An era year
    // below 1 stays as it is and fails the y < 1 test below.
    if (era && y >= 1) y = era->StartYear() + y - 1;
    if (m < 1 || m > 12 || d < 1 || d > 31) return 0;
    year_month_day date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    if (!date.ok() || y < 1 || y > 9999) return 0;
    int32_t number = ToNumber(date);
    if (era && (number < era->startYMD || number > era->endYMD)) {
        // Only the lenient creation may step outside the era, and only within its years.
        if (!(flags & kLenient) || y < era->StartYear() || y > era->EndYear()) return 0;
        // A day before the first era began (明治1 before 8 September) is still refused.
        if (!Hold(date)) return 0;
        // Must follow Hold, whose hook has just set the era by the calendar. For 1 January of 令和1
        // the hook finds 3 (平成), and this line puts back 4.
        era_ = eraIndex;
        return 1;
    }
    return Hold(date) ? 1 : 0;
}

int CFmDate::Create(int32_t eraIndex, int32_t eraYear, int32_t m, int32_t d, int32_t flags) {
    Clear();
    era_ = -1;
    const FmEraInfo* era = GetEraInfo(eraIndex);
    if (!era || eraYear < 1 || eraYear > 9999 || m < 0 || m > 12 || d < 0) return 0;
    int32_t y = era->StartYear() + eraYear - 1;
    if (m == 0 || d == 0) {
        // The first day of the year (or month) that the era covers.
        int32_t first = y * 10000 + (m == 0 ? 1 : m) * 100 + 1;
        // Only the era's first year can begin before the era does. For 平成1 without month and day,
        // 19890101 is before 19890108, so month 1 and day 8 are filled in. With month 2 given,
        // 19890201 is already inside and the day becomes 1 below.
        if (!(flags & kLenient) && first < era->startYMD && y == era->StartYear()) {
            int32_t startMonth = era->startYMD / 100 % 100;
            if (m == 0) m = startMonth;
            // A given month before the start month still gets day 1, and SetCheck then refuses it:
            // 令和1 month 4 becomes 1 April 2019, before 1 May.
            if (d == 0) d = m == startMonth ? era->startYMD % 100 : 1;
        }
        if (m == 0) m = 1;
        if (d == 0) d = 1;
    }
    // Passes the era year, not y, because SetCheck does the conversion itself. It also makes the
    // checks still open here: whether the day exists and whether it lies in the era.
    return SetCheck(eraYear, m, d, eraIndex, flags);
}

int CFmDate::SetDate(const std::string& text) {
    Clear();
    era_ = -1;
    if (text.size() != 8) return 0;
    for (char c : text)
        if (c < '0' || c > '9') return 0;
    // Cannot throw or overflow: the text is exactly eight digits by now, at most 99999999.
    int32_t number = std::stoi(text);
    return SetCheck(number / 10000, number / 100 % 100, number % 100, -1, 0);
}

// Counts from the start year of the era held, not of the era the day falls in. 1 January 2019 is
// year 1 when held as 令和 and year 31 when held as 平成.
int32_t CFmDate::GetEraYear() const {
    const FmEraInfo* era = GetEraInfo(GetEra());
    return era ? GetYear() - era->StartYear() + 1 : 0;
}

std::string CFmDate::GetEraName() const {
    const FmEraInfo* era = GetEraInfo(GetEra());
    return era ? era->name : "";
}

std::string CFmDate::GetEraShortName() const {
    const FmEraInfo* era = GetEraInfo(GetEra());
    return era ? era->shortName : "";
}

std::string CFmDate::GetEraLetter() const {
    const FmEraInfo* era = GetEraInfo(GetEra());
    return era ? era->letter : "";
}

std::string CFmDate::GetFormat(const std::string& pattern, int32_t suppressZero, int32_t, int32_t) const {
    if (!HasDate()) return "";
    std::string out;
    for (size_t pos = 0; pos < pattern.size();) {
        // Longer fields must be tried before their own beginnings: with YY first, "YYYY" would
        // print the era year twice. The same holds for ＷＷ before Ｗ.
        if (StartsWith(pattern, pos, "YYYY")) {
            out += Number(GetYear(), 4, suppressZero);
            pos += 4;
        } else if (StartsWith(pattern, pos, "YY")) {
            out += Number(GetEraYear(), 2, suppressZero);
            pos += 2;
        } else if (StartsWith(pattern, pos, "MM")) {
            out += Number(GetMonth(), 2, suppressZero);
            pos += 2;
        } else if (StartsWith(pattern, pos, "DD")) {
            out += Number(GetDay(), 2, suppressZero);
            pos += 2;
        } else if (StartsWith(pattern, pos, "ＷＷ")) {
            out += GetEraName();
            pos += std::char_traits<char>::length("ＷＷ");
        } else if (StartsWith(pattern, pos, "Ｗ")) {
            out += GetEraShortName();
            pos += std::char_traits<char>::length("Ｗ");
        } else if (pattern[pos] == 'W') {
            out += GetEraLetter();
            pos += 1;
        } else {
            // Copies one byte at a time. Characters such as 年 come through whole, because no byte
            // of a multi-byte UTF-8 character equals an ASCII letter.
            out += pattern[pos];
            pos += 1;
        }
    }
    return out;
}

}  // namespace wq
