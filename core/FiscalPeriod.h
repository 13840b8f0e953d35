// The fiscal-year rules every calculator, loader and screen shares: the year's bounds and
// its first day, whether a year is a whole year, the months a settlement runs over and
// divides by, and the month counts. Dates are YYYYMMDD numbers; a settlement kind is 1
// for the year-end settlement and 2 for the interim one, as the calculators hold it.
#pragma once

#include <array>
#include <cstdint>

#include "model/KANYOSAKI.h"
#include "model/NENDODATA.h"

namespace wq {

class FiscalPeriod {
public:
    using Periods = std::array<NENDOMONTH, 12>;

    // An individual's year is a calendar year whatever the business's settings say.
    static constexpr int32_t kIndividualYearMonths = 12;

    // The year from `from` to `to` of a business founded on `seturitu` (0 when unknown).
    FiscalPeriod(int32_t from, int32_t to, int32_t seturitu = 0) : m_From(from), m_To(to), m_Seturitu(seturitu) {}

    int32_t From() const { return m_From; }
    int32_t To() const { return m_To; }
    // From and to included.
    bool Contains(int32_t ymd) const { return m_From <= ymd && ymd <= m_To; }
    // The business was founded within this year: nothing of it exists before that day.
    bool FoundedWithin() const { return m_Seturitu != 0 && Contains(m_Seturitu); }
    // The founding date when the business was founded within the year, else the start.
    int32_t FirstDay() const { return FoundedWithin() ? m_Seturitu : m_From; }

    // ----- Length of the year and of a settlement -----

    // Twelve months long and not cut short by a founding date within it.
    static bool IsWholeYear(const NENDODATA& n) { return n.HnekouNnendoKubun == 1 && n.NendoFlag == 0; }
    // The settlement counts as a whole year: the year-end settlement of a whole year, or
    // an interim settlement whose month mode 2 asks for the whole year's figures.
    static bool SettlesWholeYear(const NENDODATA& n, int32_t kessanKubun, int32_t cyukanTukisuuMode);
    // The months a settlement runs over: the interim months for an interim settlement,
    // else the year's.
    static int32_t SettlementMonths(const NENDODATA& n, int32_t kessanKubun);
    // As SettlementMonths, but an interim settlement in month mode 2 runs over the year.
    static int32_t SettlementMonthsWholeInterim(const NENDODATA& n, int32_t kessanKubun,
                                                int32_t cyukanTukisuuMode);
    // What a year's amount is divided by to get one month's: twelve for an individual,
    // else the settlement's months, an interim settlement in mode 2 counting the year.
    static int32_t YearDivisor(bool individual, const NENDODATA& n, int32_t kessanKubun,
                               int32_t cyukanTukisuuMode);

    // ----- Month counts between two dates -----

    // Calendar months: a month for each month boundary, and the last one whole once the
    // day of `to` reaches the day of `from`. Negative when to lies before from.
    static int32_t CalendarMonths(int32_t from, int32_t to);
    // The index of the last of the twelve periods holding the date; 0 when none does.
    static int32_t LastPeriodIndex(const Periods& periods, int32_t ymd);
    // By the business's twelve periods: the last period holding each date (the first when
    // none does), both periods counted.
    static int32_t PeriodMonths(const Periods& periods, int32_t from, int32_t to);
    // The month-end rule read by calendar months: every month started counts when the
    // year ends on a month's last day (month-end kind other than 2); for a year ending
    // on another day the last month counts once the day of `to` reaches the day of
    // `from`, as CalendarMonths.
    static int32_t MonthEndMonths(int32_t from, int32_t to, int32_t matujituKubun);
    // The month-end rule read by fiscal months, for a year ending on day `endDay` of a
    // month: a fiscal month runs from the day after endDay to endDay of the next month,
    // and every fiscal month touched counts.
    static int32_t FiscalMonths(int32_t from, int32_t to, int32_t endDay);

private:
    int32_t m_From;
    int32_t m_To;
    int32_t m_Seturitu;
};

}  // namespace wq
