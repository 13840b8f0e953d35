// The database library's date-time value: days since 30 December 1899 as a double (the
// fraction is the time of day), with a status of valid, invalid or null. Stored in the
// SQLite stand-in as ISO text: "YYYY-MM-DD", or "YYYY-MM-DD HH:MM:SS" when it has a time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wq {

class CVelkDBADateTime {
public:
    enum DateTimeStatus : int32_t { valid = 0, invalid = 1, null = 2 };

    // Zero (30 December 1899, midnight) and valid.
    CVelkDBADateTime() = default;
    CVelkDBADateTime(double value, DateTimeStatus status) : m_dt(value), m_status(status) {}
    // A date outside 100-01-01 .. 9999-12-31 or a part out of range gives an invalid value.
    CVelkDBADateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
                     int32_t second = 0);

    static CVelkDBADateTime Null() { return CVelkDBADateTime(0.0, null); }

    bool SetDateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second);
    bool SetDate(int32_t year, int32_t month, int32_t day) { return SetDateTime(year, month, day, 0, 0, 0); }
    void SetStatus(DateTimeStatus status) { m_status = status; }
    DateTimeStatus GetStatus() const { return m_status; }
    bool IsValid() const { return m_status == valid; }
    double GetValue() const { return m_dt; }

    // Each part is -1 when the value is not valid.
    int32_t GetYear() const;
    int32_t GetMonth() const;
    int32_t GetDay() const;
    int32_t GetHour() const;
    int32_t GetMinute() const;
    int32_t GetSecond() const;
    bool HasTime() const;

    // "YYYY-MM-DD", with " HH:MM:SS" when withTime; empty when not valid.
    std::string FormatIso(bool withTime) const;
    // Accepts the two ISO forms; anything else gives an invalid value.
    static CVelkDBADateTime ParseIso(std::string_view text);

    bool operator==(const CVelkDBADateTime& o) const { return m_status == o.m_status && m_dt == o.m_dt; }

private:
    struct Parts {
        int32_t year, month, day, hour, minute, second;
    };
    bool Split(Parts& out) const;

    double m_dt = 0.0;
    DateTimeStatus m_status = valid;
};

}  // namespace wq
