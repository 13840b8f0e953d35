// The business settings' values that only make sense together, said once for the settings'
// read, which refuses a row that breaks a rule, and its write, which refuses to save one:
// the filing date kept as era, era year, month and day, and the twelve monthly periods of
// the fiscal year, each beginning the day after the one before it ends.
#pragma once

#include <optional>
#include <string>

#include "model/KANYOSAKI.h"

namespace wq {

struct KanyosakiFault {
    std::string column;
    std::string why;
};

// Why a filing date kept as era, era year, month and day (the settings' and a region's
// declaration's) is no date, with what to correct; the empty text for a date or none.
std::string TeisyutuDateFault(const YMDDATA& date);

// The first rule the settings break, with the column to name; none when they keep all.
std::optional<KanyosakiFault> KanyosakiFaultOf(const KANYOSAKI& k);

}  // namespace wq
