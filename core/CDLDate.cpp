// The era date value: checks, parsing, era conversion, arithmetic and comparison.
#include "core/CDLDate.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "text/Cp932.h"
#include "text/WqFormat.h"

namespace wq {

namespace {

// A date without a year is checked and stepped as if in a leap year, so that 29 February
// stays possible.
constexpr int32_t kYearOfMonthDay = 2004;

// Index 0 is a blank for "no era", so an era number from 1 to 4 indexes these arrays directly.
// Readers check KnownEra first.
const char* const kEraNames[] = {"", "明治", "大正", "昭和", "平成"};
const char* const kEraChars[] = {"", "明", "大", "昭", "平"};
const char* const kEraLetters[] = {"", "M", "T", "S", "H"};

// Takes 64 bits so that AddYear and AddMonth can test a sum before narrowing it to 32.
bool InYearRange(int64_t year) { return year >= 1 && year <= 9999; }

// atoi stops at the first byte that is not a digit and gives 0 when it finds none: "/4" reads as
// 0, "3ｱ" as 3.
int32_t Number(const std::string& bytes, size_t pos, size_t len) {
    return std::atoi(bytes.substr(pos, len).c_str());
}

}  // namespace

CDLDate::CDLDate() { Init(); }

// Init must run first, because the assignment copies the date but not the era table.
CDLDate::CDLDate(const CDLDate& other) {
    Init();
    *this = other;
}

CDLDate::CDLDate(const std::string& text) {
    Init();
    SetString(text);
}

// Leaves eras_ alone: each object has filled its own table in Init.
CDLDate& CDLDate::operator=(const CDLDate& other) {
    year_ = other.year_;
    month_ = other.month_;
    day_ = other.day_;
    era_ = other.era_;
    state_ = other.state_;
    return *this;
}

// A text that does not parse raises nothing; the date becomes invalid, which GetState tells.
CDLDate& CDLDate::operator=(const std::string& text) {
    SetString(text);
    return *this;
}

// Each row follows the order of the kStartYear enum. The offset is the western year before the
// era's first, so 平成1 is 1 + 1988 = 1989. An era ends the day before the next begins; the last
// runs to year 99, so CheckWareki refuses 平成100 while Set still gives era 4 for 2088.
void CDLDate::Init() {
    static const int32_t table[5][7] = {
        {0, 0, 0, 0, 0, 0, 0},
        {1, 9, 8, 45, 7, 29, 1867},
        {1, 7, 30, 15, 12, 24, 1911},
        {1, 12, 25, 64, 1, 7, 1925},
        {1, 1, 8, 99, 12, 31, 1988},
    };
    for (int e = 0; e < 5; ++e)
        for (int i = 0; i < 7; ++i) eras_[e][i] = table[e][i];
    Clear();
}

void CDLDate::Clear() {
    year_ = month_ = day_ = era_ = 0;
    state_ = kEmpty;
}

int CDLDate::IsLeapYear(int32_t year) const {
    return ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) ? 1 : 0;
}

// Gives 0 for a year outside 1-9999, so a date without a year has to pass kYearOfMonthDay instead.
int32_t CDLDate::GetDaysOfMonth(int32_t year, int32_t month) const {
    if (!InYearRange(year) || month < 1 || month > 12) return 0;
    static const int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year)) return 29;
    return days[month - 1];
}

// Zero means a part is absent, and parts may be absent only from the right, or the year alone:
// 2019-00-01 is invalid, 0-02-29 is a month and day.
int32_t CDLDate::Check(int32_t year, int32_t month, int32_t day) const {
    if (!InYearRange(year)) {
        if (year != 0) return kInvalid;
        if (month >= 1 && month <= 12 && day >= 1 && day <= GetDaysOfMonth(kYearOfMonthDay, month)) return kMonthDay;
        if (month == 0 && day == 0) return kEmpty;
        return kInvalid;
    }
    if (month >= 1 && month <= 12) {
        if (day == 0) return kYearMonth;
        if (day < 0 || day > GetDaysOfMonth(year, month)) return kInvalid;
        return kFull;
    }
    if (month == 0) return day == 0 ? kYear : kInvalid;
    return kInvalid;
}

// Tries the newest era first and compares only as far as the state is complete. 1989-01-07 gives
// 19890107, below 平成's 19890108, so it is 昭和; 1989-01 without a day gives 19890100, which equals
// 平成's start at that precision. A date without a year, or before 1868-09-08, falls below every
// start and gets 0.
int32_t CDLDate::EraOf(int32_t year, int32_t month, int32_t day, int32_t state) const {
    int64_t value = int64_t{year} * 10000 + month * 100 + day;
    for (int32_t era = 4; era >= 1; --era) {
        const int32_t* e = eras_[era];
        int64_t start = int64_t{e[kStartYear] + e[kOffset]} * 10000;
        if (state == kFull) start += e[kStartMonth] * 100 + e[kStartDay];
        if (state == kYearMonth) start += e[kStartMonth] * 100;
        if (value >= start) return era;
    }
    return 0;
}

// Clearing first leaves all parts at zero when the check fails. The arguments are copies, so the
// Add methods can pass month_ and day_ here.
int32_t CDLDate::Set(int32_t year, int32_t month, int32_t day) {
    Clear();
    state_ = Check(year, month, day);
    if (state_ == kEmpty || state_ == kInvalid) return state_;
    year_ = year;
    month_ = month;
    day_ = day;
    era_ = EraOf(year, month, day, state_);
    return state_;
}

int32_t CDLDate::CheckWareki(int32_t era, int32_t eraYear, int32_t month, int32_t day) const {
    int32_t year = 0;
    if (eraYear > 0) {
        if (!KnownEra(era)) return kInvalid;
        year = eraYear + eras_[era][kOffset];
    } else if (eraYear == 0) {
        if (era != 0) return kInvalid;
    } else {
        return kInvalid;
    }
    int32_t state = Check(year, month, day);
    // Returning here also keeps row 0 of the table out of use: past this line the era is 1 to 4.
    if (state == kMonthDay || state == kEmpty || state == kInvalid) return state;

    const int32_t* e = eras_[era];
    // The range test runs in era years: 昭和64-01-08 is 640108, past the end 640107, hence invalid.
    // With less than a full date the changeover month or year belongs to both eras, so 昭和64年1月 and
    // 平成1年1月 both pass.
    int64_t value = int64_t{eraYear} * 10000 + month * 100 + day;
    int64_t start = int64_t{e[kStartYear]} * 10000;
    int64_t end = int64_t{e[kEndYear]} * 10000;
    if (state == kFull) {
        start += e[kStartMonth] * 100 + e[kStartDay];
        end += e[kEndMonth] * 100 + e[kEndDay];
    } else if (state == kYearMonth) {
        start += e[kStartMonth] * 100;
        end += e[kEndMonth] * 100 + 31;
    } else {
        end += 12 * 100 + 31;
    }
    return value >= start && value <= end ? state : kInvalid;
}

int32_t CDLDate::SetWareki(int32_t era, int32_t eraYear, int32_t month, int32_t day) {
    Clear();
    state_ = CheckWareki(era, eraYear, month, day);
    if (state_ == kInvalid) return state_;
    year_ = ToSeireki(era, eraYear);
    // The era is kept as given, not worked out by EraOf. 昭和64年1月 stays era 3 although Set(1989, 1,
    // 0) gives 4, and the two then compare as different.
    era_ = era;
    month_ = month;
    day_ = day;
    return state_;
}

int32_t CDLDate::SetString(const std::string& text) {
    Clear();
    // Positions count bytes of the CP932 text; what CP932 cannot hold is no date.
    if (FindNonCp932Char(text)) {
        state_ = kInvalid;
        return state_;
    }
    std::string bytes = ToCp932(text);
    if (bytes.size() == 10) {
        char a = bytes[4];
        char b = bytes[7];
        if (a != b || (a != '.' && a != '/' && a != '-')) {
            state_ = kInvalid;
            return state_;
        }
        return Set(Number(bytes, 0, 4), Number(bytes, 5, 2), Number(bytes, 8, 2));
    }
    // Without separators the cut is by position alone, so "2019/4/1" also lands here and becomes
    // the year 2019 with no month or day.
    if (bytes.size() == 8) return Set(Number(bytes, 0, 4), Number(bytes, 4, 2), Number(bytes, 6, 2));
    if (bytes.empty()) return Set(0, 0, 0);
    state_ = kInvalid;
    return state_;
}

// Uses the machine's local time zone; tm counts years from 1900 and months from 0.
int32_t CDLDate::SetToday() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return Set(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// Absent parts print as zeros, so "20240400" parses back to the same year and month. An invalid
// date prints as "00000000", which parses back as empty.
std::string CDLDate::GetString(int32_t kind) const {
    static const char* const formats[] = {"%04d%02d%02d", "%04d/%02d/%02d", "%04d.%02d.%02d", "%04d-%02d-%02d"};
    if (kind < 0 || kind > 3) return "";
    return Format(formats[kind], year_, month_, day_);
}

std::string CDLDate::GetWarekiString() const {
    // The era name is right-aligned in four bytes, as the CP932 text was.
    return Cp932PadLeft(GetEraName(), 4) + Format("%02d年%02d月%02d日", GetEraYear(), month_, day_);
}

int32_t CDLDate::ToSeireki(int32_t era, int32_t eraYear) const {
    return KnownEra(era) ? eraYear + eras_[era][kOffset] : eraYear;
}

// The inverse of ToSeireki; without a known era both pass the year through unchanged.
int32_t CDLDate::GetEraYear() const { return KnownEra(era_) ? year_ - eras_[era_][kOffset] : year_; }

std::string CDLDate::GetEraName() const { return KnownEra(era_) ? kEraNames[era_] : ""; }
std::string CDLDate::GetEraChar() const { return KnownEra(era_) ? kEraChars[era_] : ""; }
std::string CDLDate::GetEraLetter() const { return KnownEra(era_) ? kEraLetters[era_] : ""; }

int CDLDate::AddYear(int32_t count) {
    if (state_ != kFull && state_ != kYearMonth && state_ != kYear) return 0;
    int64_t year = int64_t{year_} + count;
    if (!InYearRange(year)) return 0;
    int32_t y = static_cast<int32_t>(year);
    // 29 February moved to a common year becomes the 28th. Only a full date has a day to cut.
    int32_t day = state_ == kFull && day_ > GetDaysOfMonth(y, month_) ? GetDaysOfMonth(y, month_) : day_;
    Set(y, month_, day);
    return 1;
}

int CDLDate::AddMonth(int32_t count) {
    if (state_ != kFull && state_ != kYearMonth && state_ != kMonthDay) return 0;
    // Counts months from year 0: 2024-11 plus 3 is 24288 + 10 + 3 = 24301, which splits into 2025
    // and month 2.
    int64_t index = int64_t{year_} * 12 + (month_ - 1) + count;
    // C++ division truncates toward zero, so a negative index is shifted to round down: -1 gives
    // year -1 and month 12, not year 0 and month 0.
    int64_t year = index >= 0 ? index / 12 : (index - 11) / 12;
    int32_t month = static_cast<int32_t>(index - year * 12) + 1;
    // A date without a year drops the carry and just wraps round the twelve months.
    if (state_ == kMonthDay) {
        year = 0;
    } else if (!InYearRange(year)) {
        return 0;
    }
    int32_t y = static_cast<int32_t>(year);
    int32_t days = GetDaysOfMonth(state_ == kMonthDay ? kYearOfMonthDay : y, month);
    Set(y, month, day_ > days ? days : day_);
    return 1;
}

int CDLDate::AddDay(int32_t count) {
    using namespace std::chrono;
    if (state_ == kMonthDay) {
        // Stepping month by month through leap-year lengths is a walk round a 366-day year.
        sys_days base{year{kYearOfMonthDay} / January / 1};
        auto dayOfYear = (sys_days{year{kYearOfMonthDay} / month_ / day_} - base).count();
        // The second 366 lifts a negative remainder: 1 January is day 0, and one day back is -1,
        // then 365, which is 31 December.
        auto moved = ((dayOfYear + count) % 366 + 366) % 366;
        year_month_day d{base + days{moved}};
        // Year 0 is passed so that the borrowed leap year does not enter the date.
        Set(0, static_cast<int32_t>(static_cast<unsigned>(d.month())), static_cast<int32_t>(static_cast<unsigned>(d.day())));
        return 1;
    }
    if (state_ != kFull) return 0;
    year_month_day d{sys_days{year{year_} / month_ / day_} + days{count}};
    int32_t y = static_cast<int>(d.year());
    if (!InYearRange(y)) return 0;
    // Set works the era out again, so stepping from 1989-01-07 to the 8th moves era 3 to 4.
    Set(y, static_cast<int32_t>(static_cast<unsigned>(d.month())), static_cast<int32_t>(static_cast<unsigned>(d.day())));
    return 1;
}

// A bound that does not parse becomes an invalid date, and the result is then 0.
int CDLDate::IsBetween(const std::string& first, const std::string& second) const {
    return IsBetween(CDLDate(first), CDLDate(second));
}
int CDLDate::IsBetween(const CDLDate& first, const std::string& second) const {
    return IsBetween(first, CDLDate(second));
}
int CDLDate::IsBetween(const std::string& first, const CDLDate& second) const {
    return IsBetween(CDLDate(first), second);
}
// Both ends count as inside, and both must have this date's state, so an empty bound is not an
// open end.
int CDLDate::IsBetween(const CDLDate& first, const CDLDate& second) const {
    return first <= *this && *this <= second ? 1 : 0;
}

bool operator==(const CDLDate& a, const CDLDate& b) {
    return a.state_ == b.state_ && CDLDate::IsValidState(a.state_) && a.era_ == b.era_ && a.year_ == b.year_ &&
           a.month_ == b.month_ && a.day_ == b.day_;
}

// Not the negation of ==: with different states, or an empty or invalid date, both are false.
bool operator!=(const CDLDate& a, const CDLDate& b) {
    return a.state_ == b.state_ && CDLDate::IsValidState(a.state_) &&
           (a.era_ != b.era_ || a.year_ != b.year_ || a.month_ != b.month_ || a.day_ != b.day_);
}

// The era decides before the year. The header builds <, > and >= on this, so a false for unlike
// states makes those false too.
bool operator<=(const CDLDate& a, const CDLDate& b) {
    if (a.state_ != b.state_ || !CDLDate::IsValidState(a.state_)) return false;
    if (a.era_ != b.era_) return a.era_ < b.era_;
    if (a.year_ != b.year_) return a.year_ < b.year_;
    if (a.month_ != b.month_) return a.month_ < b.month_;
    return a.day_ <= b.day_;
}

}  // namespace wq
