// The business's rounding kinds of depreciation amounts (HasuuSyoukyaku) and residual
// amounts (HasuuZanzon): 1 truncate, 2 round up, 3 round half up. A data set whose
// settings were never filled in holds 0 there, and the first amount to round stops the
// calculation; the person then has to learn that the settings, not the asset being worked
// out, need mending.
#pragma once

#include <string>

namespace wq {

// A rounding kind the decimal class has no flag for.
inline constexpr char kBadRoundingKind[] = "[ENZAN_HASUU_KUBUN]の値が不正です。";

// The refusal of a settings rounding kind that is none of the three: the message above,
// followed by the settings table and the column to mend.
std::string BadSettingsRoundingKind(const char* column);

}  // namespace wq
