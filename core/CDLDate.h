// A self-contained date value with Japanese eras: a western date, the era it falls in and
// a state telling how complete the date is. It keeps its own era table, which ends with
// 平成 (a date from May 2019 on is 平成31 or later), and needs no outside date library.
// Years are western unless named era years; texts are parsed as CP932 bytes.
#pragma once

#include <cstdint>
#include <string>

namespace wq {

class CDLDate {
public:
    // States of a date.
    static constexpr int32_t kFull = 0;          // year, month and day
    static constexpr int32_t kYearMonth = 1;
    static constexpr int32_t kYear = 2;
    static constexpr int32_t kMonthDay = 3;      // no year
    static constexpr int32_t kEmpty = 4;
    static constexpr int32_t kInvalid = 5;

    CDLDate();
    CDLDate(const CDLDate& other);
    explicit CDLDate(const std::string& text);
    CDLDate& operator=(const CDLDate& other);
    CDLDate& operator=(const std::string& text);
    virtual ~CDLDate() = default;

    virtual void Init();
    virtual int32_t SetString(const std::string& text);
    virtual int32_t Set(int32_t year, int32_t month, int32_t day);
    virtual int32_t SetWareki(int32_t era, int32_t eraYear, int32_t month, int32_t day);
    virtual int32_t SetToday();
    virtual void Clear();
    // Kind 0 "YYYYMMDD", 1 "YYYY/MM/DD", 2 "YYYY.MM.DD", 3 "YYYY-MM-DD"; another kind "".
    virtual std::string GetString(int32_t kind) const;
    virtual std::string GetWarekiString() const;
    virtual int32_t ToSeireki(int32_t era, int32_t eraYear) const;
    virtual int32_t GetYear() const { return year_; }
    virtual int32_t GetMonth() const { return month_; }
    virtual int32_t GetDay() const { return day_; }
    virtual int32_t GetEra() const { return era_; }
    virtual std::string GetEraName() const;
    virtual std::string GetEraChar() const;
    virtual std::string GetEraLetter() const;
    virtual int32_t GetEraYear() const;
    // 1 done, 0 refused (wrong state or a year outside 1-9999; the date is unchanged).
    virtual int AddYear(int32_t count);
    virtual int AddMonth(int32_t count);
    virtual int AddDay(int32_t count);
    virtual int32_t GetState() const { return state_; }
    // 1 when first <= this date <= second.
    virtual int IsBetween(const std::string& first, const std::string& second) const;
    virtual int IsBetween(const CDLDate& first, const std::string& second) const;
    virtual int IsBetween(const std::string& first, const CDLDate& second) const;
    virtual int IsBetween(const CDLDate& first, const CDLDate& second) const;
    virtual int32_t Check(int32_t year, int32_t month, int32_t day) const;
    virtual int32_t CheckWareki(int32_t era, int32_t eraYear, int32_t month, int32_t day) const;
    virtual int32_t GetDaysOfMonth(int32_t year, int32_t month) const;
    virtual int IsLeapYear(int32_t year) const;

    // Dates compare only with dates of the same state, and empty or invalid dates with
    // nothing: two empty dates are neither == nor !=.
    friend bool operator==(const CDLDate& a, const CDLDate& b);
    friend bool operator!=(const CDLDate& a, const CDLDate& b);
    friend bool operator<=(const CDLDate& a, const CDLDate& b);
    friend bool operator<(const CDLDate& a, const CDLDate& b) { return a <= b && a != b; }
    friend bool operator>=(const CDLDate& a, const CDLDate& b) { return b <= a; }
    friend bool operator>(const CDLDate& a, const CDLDate& b) { return b < a; }
    friend bool operator==(const CDLDate& a, const std::string& b) { return a == CDLDate(b); }
    friend bool operator!=(const CDLDate& a, const std::string& b) { return a != CDLDate(b); }
    friend bool operator<=(const CDLDate& a, const std::string& b) { return a <= CDLDate(b); }
    friend bool operator<(const CDLDate& a, const std::string& b) { return a < CDLDate(b); }
    friend bool operator>=(const CDLDate& a, const std::string& b) { return a >= CDLDate(b); }
    friend bool operator>(const CDLDate& a, const std::string& b) { return a > CDLDate(b); }
    friend bool operator==(const std::string& a, const CDLDate& b) { return CDLDate(a) == b; }
    friend bool operator!=(const std::string& a, const CDLDate& b) { return CDLDate(a) != b; }
    friend bool operator<=(const std::string& a, const CDLDate& b) { return CDLDate(a) <= b; }
    friend bool operator<(const std::string& a, const CDLDate& b) { return CDLDate(a) < b; }
    friend bool operator>=(const std::string& a, const CDLDate& b) { return CDLDate(a) >= b; }
    friend bool operator>(const std::string& a, const CDLDate& b) { return CDLDate(a) > b; }

private:
    // Per era: start era-year, month, day; end era-year, month, day; offset to the
    // western year.
    enum { kStartYear, kStartMonth, kStartDay, kEndYear, kEndMonth, kEndDay, kOffset };

    static bool IsValidState(int32_t state) { return state >= kFull && state <= kMonthDay; }
    bool KnownEra(int32_t era) const { return era >= 1 && era <= 4; }
    int32_t EraOf(int32_t year, int32_t month, int32_t day, int32_t state) const;

    int32_t year_ = 0;
    int32_t month_ = 0;
    int32_t day_ = 0;
    int32_t era_ = 0;
    int32_t state_ = kEmpty;
    int32_t eras_[5][7] = {};
};

}  // namespace wq
