// The shares and amounts a row of an asset table must hold to be calculated at all,
// checked as the row is read: the reader names the table, the column and the asset, where
// the calculators would quietly make a line of nothing of them.
#pragma once

#include <string>

#include "data/CheckedColumnReader.h"

namespace wq {

// The three expense shares: each a decimal from 0 to its denominator, and together the
// whole, unless none is entered.
void CheckExpenseSplit(const CheckedColumnReader& reader, const std::string& hanbaiBunsi,
                       const std::string& hanbaiBunbo, const std::string& seizouBunsi, const std::string& seizouBunbo,
                       const std::string& eigyouBunsi, const std::string& eigyouBunbo);

template <class Rec>
void CheckExpenseSplit(const CheckedColumnReader& reader, const Rec& r) {
    CheckExpenseSplit(reader, r.HanbaikanrihiBunsi, r.HanbaikanrihiBunbo, r.SeizougenkaBunsi, r.SeizougenkaBunbo,
                      r.EigyougaihiyouBunsi, r.EigyougaihiyouBunbo);
}

// The business-use share of an individual's item that has no record check of its own: a
// share entered with a denominator of 0 or below, or without one, is refused, as the
// calculators would count nothing of the item. A share not entered at all keeps its
// meaning (the whole small-amount item; nothing of a lump-sum line).
// An item charged in its first year or over three (small-amount, lump-sum) has no record
// check of its own: a cost below 0 is refused, as it would be booked as a negative expense.
void CheckCostNotNegative(const CheckedColumnReader& reader, double cost);
// The same rule before such a row of `table` is stored: what the load would refuse is not
// saved. The save's caller names the row.
void CheckCostNotNegativeOnSave(const std::string& table, double cost);

template <class Rec>
void CheckOwnBusinessUse(const CheckedColumnReader& reader, const Rec& r, bool kojin) {
    const bool entered = !r.JigyouSenyouWariaiBunsi.empty() || !r.JigyouSenyouWariaiBunbo.empty();
    reader.CheckRatio("JigyouSenyouWariaiBunsi", r.JigyouSenyouWariaiBunsi, "JigyouSenyouWariaiBunbo",
                      r.JigyouSenyouWariaiBunbo, kojin && entered);
}

}  // namespace wq
