// The era half of the date library stand-in: a CDateData that knows the five Japanese
// eras (明治 大正 昭和 平成 令和), converts between era and western dates and formats
// dates with the patterns the program uses. Era indexes are 0-based (明治 0 … 令和 4);
// dates before 8 September 1868, when the first era began, are not held.
#pragma once

#include <cstdint>
#include <string>

#include "platform/TarnTool/CDateData.h"

namespace wq {

struct FmEraInfo {
    const char* name;        // "平成"
    const char* shortName;   // "平"
    const char* letter;      // "H"
    int32_t startYMD;        // first day, YYYYMMDD
    int32_t endYMD;          // last day, YYYYMMDD
    int32_t StartYear() const { return startYMD / 10000; }
    int32_t EndYear() const { return endYMD / 10000; }
};

class CFmDate : public CDateData {
public:
    // Creation flag: accept a day of one of the era's years that lies outside the era
    // (1 January of 令和1, which is 2019-01-01 and still 平成). Such a date keeps the era it
    // was created in until it is moved.
    static constexpr int32_t kLenient = 1;

    CFmDate() = default;
    // From "YYYYMMDD"; anything else, or a day that does not exist, holds no date.
    explicit CFmDate(const std::string& yyyymmdd);
    // As SetCheck.
    CFmDate(int32_t year, int32_t month, int32_t day, int32_t eraIndex = -1, int32_t flags = 0);

    // The era table.
    static int32_t GetLatestEra();
    static const FmEraInfo* GetEraInfo(int32_t eraIndex);  // nullptr outside the table
    // The era a western date lies in, -1 before the first.
    static int32_t FindEra(int32_t yyyymmdd);

    // Holds the date of year, month and day: a western year with era index -1, else an
    // era year of that era. A year above 999 is always a western year, whatever era
    // index comes with it. 1 when the date exists and lies in the era (or, with
    // kLenient, in one of the era's years); otherwise 0 and no date is held.
    int SetCheck(int32_t year, int32_t month, int32_t day, int32_t eraIndex, int32_t flags = 0);
    // The date of an era year: a month of 0 takes the first month of that year that lies
    // in the era (all of it with kLenient), a day of 0 the first such day. 1 or 0 as
    // SetCheck.
    int Create(int32_t eraIndex, int32_t eraYear, int32_t month = 0, int32_t day = 0, int32_t flags = 0);
    // As the text constructor; 1 or 0.
    int SetDate(const std::string& yyyymmdd);

    // The held date's era: index -1 and empty texts without a date.
    int32_t GetEra() const { return HasDate() ? era_ : -1; }
    int32_t GetEraYear() const;
    std::string GetEraName() const;
    std::string GetEraShortName() const;
    std::string GetEraLetter() const;

    // The date as text by a pattern; the empty text without a date. Fields:
    //   YYYY western year   YY era year   MM month   DD day
    //   ＷＷ era name (平成)   Ｗ one-character name (平)   W letter (H)
    // Every other character is copied. Numbers are zero-filled to their field's width
    // unless suppressZero is 1 ("YY" of 令和5 gives "5"). The two further arguments are
    // accepted for the call sites that pass them; digits are always half-width.
    std::string GetFormat(const std::string& pattern, int32_t suppressZero = 0, int32_t = 1, int32_t = 1) const;
    std::string Format(const std::string& pattern, int32_t flags = 0) const { return GetFormat(pattern, flags & 1); }

protected:
    bool Accepts(const std::chrono::year_month_day& date) const override;
    void OnDateChanged() override;

private:
    int32_t era_ = -1;
};

}  // namespace wq
