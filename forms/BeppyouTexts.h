// The texts the annex-16 forms print beside their amounts: era dates, depreciation rates,
// ratios, month ratios and the months of the period those are set against. Every family
// of form builders writes its columns with these, so one form reads like the next.
#pragma once

#include <cstdint>
#include <string>

#include "model/YMDDATA.h"

namespace wq {

class CWQYMDCalc;
struct HOUJINZEI;
struct KANYOSAKI;

// A text cut to a column of `width` bytes with its terminator: width - 1 CP932 bytes,
// never splitting a character.
std::string ColumnText(const std::string& text, int32_t width);

// The first character of the date's era name ("平"), empty for an unknown era.
std::string EraCharacter(const CWQYMDCalc& ymd, const YMDDATA& date);
// "平19・ 4・ 1": era character, era year, month and, with `withDay` and a day, the day;
// empty when the era year or the month is 0.
std::string EraDateText(const CWQYMDCalc& ymd, const YMDDATA& date, bool withDay);

// A rate in thousandths as the forms print it: 167 gives 0.167, 1000 gives 1.000.
std::string RateText(int32_t rate);
// A ratio in hundredths: 25 gives 0.250, 125 gives 1.250, 1000 gives 10.00; 0 gives "".
std::string RatioText(int32_t ratio);
// The oldest forms' rate "0.%03d"; a rate of 1000 or more, which that pattern would print
// as a wrong and too long figure, is printed as RateText does.
std::string OldRateText(int32_t rate);
// The oldest forms' ratio: below 100 "0.%02d0" (5 gives 0.050), from 100 the digits of
// "%03d" as d.dd0 (125 gives 1.250); 0 gives "".
std::string OldRatioText(int32_t ratio);
// "( 7/12)" of the asset's months against the period's; empty when they are equal or the
// asset has no months.
std::string MonthRatioText(int32_t months, int32_t periodMonths);

// Which months of the period an asset's months are set against.
enum class PeriodRule {
    // The year's months, or the interim period's when an interim settlement is calculated
    // by its own months.
    Interim,
    // The year's months, or the interim period's whenever the settlement is an interim one.
    InterimAlways,
    // As Interim, and the year's months whenever the forms are calculated at the year's end.
    InterimBeforeYearEnd,
};
int32_t PeriodMonths(const CWQYMDCalc& ymd, const KANYOSAKI& business, const HOUJINZEI& common, PeriodRule rule);

}  // namespace wq
