// The calendar half of the date library stand-in: one western date (or none) with day,
// month and year arithmetic on std::chrono. Adding or taking months or years lands on the
// last day of the target month when the day does not exist there (31 January + 1 month
// is the last day of February), which the month-count rules rely on.
#pragma once

#include <chrono>
#include <cstdint>

namespace wq {

class CDateData {
public:
    CDateData() = default;
    virtual ~CDateData() = default;
    CDateData(const CDateData&) = default;
    CDateData& operator=(const CDateData&) = default;

    // Holds the western date when it exists and the holder accepts it (1); otherwise
    // holds no date (0).
    int Set(int32_t year, int32_t month, int32_t day);
    void Clear();

    bool HasDate() const { return has_; }
    int32_t GetYear() const { return has_ ? static_cast<int>(ymd_.year()) : 0; }
    int32_t GetMonth() const { return has_ ? static_cast<int32_t>(static_cast<unsigned>(ymd_.month())) : 0; }
    int32_t GetDay() const { return has_ ? static_cast<int32_t>(static_cast<unsigned>(ymd_.day())) : 0; }
    // YYYYMMDD, 0 without a date.
    int32_t GetYMD() const { return GetYear() * 10000 + GetMonth() * 100 + GetDay(); }
    std::chrono::year_month_day GetYearMonthDay() const { return ymd_; }

    // Each gives 1 when done; 0, with the date unchanged, when no date is held or the
    // result falls outside what the holder accepts. Negative counts go the other way.
    int AddDay(int32_t days);
    int DecDay(int32_t days) { return AddDay(-days); }
    int AddMonth(int32_t months);
    int DecMonth(int32_t months) { return AddMonth(-months); }
    int AddYear(int32_t years) { return AddMonth(years * 12); }
    int DecYear(int32_t years) { return AddMonth(-years * 12); }

    // Dates compare by their day; no date sorts before every date.
    friend bool operator==(const CDateData& a, const CDateData& b) { return a.GetYMD() == b.GetYMD(); }
    friend auto operator<=>(const CDateData& a, const CDateData& b) { return a.GetYMD() <=> b.GetYMD(); }

protected:
    // Whether a date may be held; the base takes every date of the years 1 to 9999.
    virtual bool Accepts(const std::chrono::year_month_day& date) const;
    // Called after the held date changed (not after Clear).
    virtual void OnDateChanged() {}
    // Holds date when it is valid and accepted; otherwise leaves everything as it was.
    bool Hold(const std::chrono::year_month_day& date);

private:
    std::chrono::year_month_day ymd_{};
    bool has_ = false;
};

}  // namespace wq
