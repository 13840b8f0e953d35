#include "calc/LeaseTerm.h"

#include <algorithm>

namespace wq::sisan {

namespace {

int32_t DaysInMonth(int32_t year, int32_t month) {
    static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

int32_t LeaseLastDay(int32_t start, int32_t months) {
    const int32_t day = start % 100;
    // The month the period's last day falls in: the month of the corresponding day, or
    // the one before when the period starts on a first.
    const int32_t index = start / 10000 * 12 + start / 100 % 100 - 1 + months - (day == 1 ? 1 : 0);
    const int32_t year = index / 12;
    const int32_t month = index % 12 + 1;
    const int32_t days = DaysInMonth(year, month);
    // The day before the corresponding day; the month's last day when it has none.
    const int32_t last = day == 1 ? days : std::min(day - 1, days);
    return year * 10000 + month * 100 + last;
}

int32_t LeaseEnd(const SISAN& s) {
    if (s.KeikaLeaseKubun == 1 && s.KeikaLeaseTo.ymd != 0) return s.KeikaLeaseTo.ymd;
    const int32_t service = s.KyouyouNengappi.ymd;
    // The markers of an empty or a future service date start no term.
    if (service == 0 || service == 18010101 || service == 29991231 || s.TaiyouNennsuu <= 0) return 0;
    return LeaseLastDay(service, s.TaiyouNennsuu);
}

}  // namespace wq::sisan
