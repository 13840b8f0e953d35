// The rule for the calculation date of step 2: a real date of the era calendar within
// the fiscal period, and not before the founding date when the business was founded
// during that period (there is nothing to calculate before it).
#pragma once

#include <optional>

#include "model/YMDDATA.h"

namespace wq {

struct KANYOSAKI;

// The entered date (era fields) with its western number when the rule accepts it.
std::optional<YMDDATA> WqAcceptKeisanSiteibi(YMDDATA entered, const KANYOSAKI& kanyosaki);

}  // namespace wq
