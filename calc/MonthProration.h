// A year's rate or amount cut to the months of a part year: the one arithmetic every
// calculator uses for it. Rates in thousandths, amounts in yen.
#pragma once

#include <cstdint>

namespace wq::sisan {

// A year's rate (or count) for `months` months of twelve, raised to the next whole unit
// when a remainder is left: a business year shorter than twelve months takes the rate ×
// months / 12 with its fraction rounded up (耐用年数省令4条2項).
constexpr int32_t ProrateUp(int32_t x, int32_t months) {
    const int64_t p = static_cast<int64_t>(x) * months;
    return static_cast<int32_t>(p / 12 + (p % 12 != 0 ? 1 : 0));
}

// The depreciation at a rate in thousandths on a base for `months` months of a year of
// `divisor` months: an asset put in service during the year depreciates for its months in
// service only (所得税法施行令132条, 法人税法施行令59条). Not rounded: the caller rounds by
// the business's rule. No months in the year gives 0.
constexpr double ProratedAmount(int32_t rate, double base, int32_t months, int32_t divisor) {
    return divisor > 0 ? static_cast<double>(rate) * base * months / (1000.0 * divisor) : 0;
}

}  // namespace wq::sisan
