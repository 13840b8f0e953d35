// Stand-in of the class library's date-time value: a count of days since 30 December
// 1899 (the fraction is the time of day) with a status of valid, invalid or null.
// Used of it: the members m_dt and m_status, SetDate, SetDateTime, GetYear … GetSecond,
// GetStatus, SetStatus, GetCurrentTime and comparison. Years 100 to 9999.
#pragma once

#include <cstdint>

namespace wq {

class COleDateTime {
public:
    enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

    COleDateTime() = default;
    COleDateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second) {
        SetDateTime(year, month, day, hour, minute, second);
    }

    // 0 when set; otherwise 1 and the value turns invalid.
    int SetDate(int32_t year, int32_t month, int32_t day) { return SetDateTime(year, month, day, 0, 0, 0); }
    int SetDateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second);

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }

    // The parts of a valid value; -1 for a value that is not valid.
    int32_t GetYear() const;
    int32_t GetMonth() const;
    int32_t GetDay() const;
    int32_t GetHour() const;
    int32_t GetMinute() const;
    int32_t GetSecond() const;

    // Now, by the local clock.
    static COleDateTime GetCurrentTime();

    friend bool operator==(const COleDateTime& a, const COleDateTime& b) {
        return a.m_status == b.m_status && a.m_dt == b.m_dt;
    }
    friend bool operator<(const COleDateTime& a, const COleDateTime& b) { return a.m_dt < b.m_dt; }

    double m_dt = 0.0;
    DateTimeStatus m_status = valid;

private:
    struct Parts {
        int32_t year, month, day, hour, minute, second;
    };
    bool Split(Parts& parts) const;
};

}  // namespace wq
