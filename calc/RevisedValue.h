// The switch of declining balance under the 2007 rules to its revised rate: the book value
// runs forward a year at a time at the declining-balance rate until a year's amount falls
// under the guarantee amount; the opening value of that year is the revised acquisition
// value. The book and the fixed-asset-tax declaration run it with their own rounding.
// Yen as double; rates in thousandths.
#pragma once

#include <cstdint>
#include <optional>

namespace wq::sisan {

struct RevisedSwitch {
    double value = 0;   // opening book value of the year of the switch
    int32_t years = 0;  // years run before that year: 0 when it is the first
};

// Each year takes at least the rate's share of the value, so an amount a record can hold
// switches within a few thousand years; the bound stops a value that is not a number.
constexpr int32_t kMaxSwitchYears = 10000;

// From the opening value b of a year: nothing when the yearly amount comes down to 1 yen
// or less before it falls under the guarantee. `round` rounds each year's amount;
// `firstYear(b)` gives the first year's amount, which may be a part of a year or carry
// more than the declining amount; every later year takes rate x b / 1000, rounded.
template <class FirstYear, class Round>
std::optional<RevisedSwitch> FindRevisedSwitch(double b, double rate, double guarantee, FirstYear firstYear,
                                               Round round) {
    for (int32_t year = 0; year <= kMaxSwitchYears; ++year) {
        const double t = round(rate * b / 1000);
        if (t < guarantee) return RevisedSwitch{b, year};
        if (t <= 1) return std::nullopt;
        b -= year == 0 ? firstYear(b) : t;
    }
    return std::nullopt;
}

// The same where every year is a full one.
template <class Round>
std::optional<RevisedSwitch> FindRevisedSwitch(double b, double rate, double guarantee, Round round) {
    return FindRevisedSwitch(
        b, rate, guarantee, [&](double v) { return round(rate * v / 1000); }, round);
}

}  // namespace wq::sisan
