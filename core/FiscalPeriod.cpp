// The fiscal-year rules shared by the calculators, the loader and the screens.
#include "core/FiscalPeriod.h"

namespace wq {

namespace {

int32_t Year(int32_t ymd) { return ymd / 10000; }
int32_t Month(int32_t ymd) { return ymd / 100 % 100; }
int32_t Day(int32_t ymd) { return ymd % 100; }

// Month boundaries crossed from one date to the other, days left out.
int32_t MonthSteps(int32_t from, int32_t to) { return 12 * (Year(to) - Year(from)) + (Month(to) - Month(from)); }

}  // namespace

// An interim settlement is judged by its month mode alone, whatever the year's length. A kind
// other than 1 and 2 is never a whole year.
bool FiscalPeriod::SettlesWholeYear(const NENDODATA& n, int32_t kessanKubun, int32_t cyukanTukisuuMode) {
    if (kessanKubun == 2) return cyukanTukisuuMode == 2;
    return kessanKubun == 1 && IsWholeYear(n);
}

int32_t FiscalPeriod::SettlementMonths(const NENDODATA& n, int32_t kessanKubun) {
    return kessanKubun == 2 ? n.CyuukanTukisuu : n.ToukiTukisuu;
}

int32_t FiscalPeriod::SettlementMonthsWholeInterim(const NENDODATA& n, int32_t kessanKubun,
                                                   int32_t cyukanTukisuuMode) {
    return kessanKubun == 2 && cyukanTukisuuMode != 2 ? n.CyuukanTukisuu : n.ToukiTukisuu;
}

// An individual's divisor is settled before the block is read, so its month counts have no effect.
int32_t FiscalPeriod::YearDivisor(bool individual, const NENDODATA& n, int32_t kessanKubun,
                                  int32_t cyukanTukisuuMode) {
    if (individual) return kIndividualYearMonths;
    return SettlementMonthsWholeInterim(n, kessanKubun, cyukanTukisuuMode);
}

// 20240415 to 20240514 crosses one boundary and stops a day short, giving 1; to 20240515 gives 2.
int32_t FiscalPeriod::CalendarMonths(int32_t from, int32_t to) {
    return MonthSteps(from, to) + (Day(to) >= Day(from) ? 1 : 0);
}

// The loop does not stop at a match, so the later of two overlapping periods wins. A result of 0
// means either the first period or none.
int32_t FiscalPeriod::LastPeriodIndex(const Periods& periods, int32_t ymd) {
    int32_t index = 0;
    for (int32_t i = 0; i < 12; ++i) {
        if (periods[i].NendoFrom.ymd <= ymd && ymd <= periods[i].NendoTo.ymd) index = i;
    }
    return index;
}

int32_t FiscalPeriod::PeriodMonths(const Periods& periods, int32_t from, int32_t to) {
    return LastPeriodIndex(periods, to) - LastPeriodIndex(periods, from) + 1;
}

// For 20240415 to 20240514 kind 1 gives 2 and kind 2 gives 1.
int32_t FiscalPeriod::MonthEndMonths(int32_t from, int32_t to, int32_t matujituKubun) {
    return MonthSteps(from, to) + (matujituKubun != 2 || Day(to) >= Day(from) ? 1 : 0);
}

// A start up to endDay still belongs to the fiscal month closing in that month, and an end after
// endDay already to the next. With endDay 20, 20240110 to 20240525 gives 4 + 1 + 1 = 6.
int32_t FiscalPeriod::FiscalMonths(int32_t from, int32_t to, int32_t endDay) {
    return MonthSteps(from, to) + (Day(from) <= endDay ? 1 : 0) + (Day(to) > endDay ? 1 : 0);
}

}  // namespace wq
