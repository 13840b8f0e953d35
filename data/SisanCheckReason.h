// The reason in words of a fixed asset's record check: the codes ErrorCheck and TotalCheck
// give for the data entered and the amounts recalculated, as the warning about assets left
// out of the statement shows them (UTF-8).
#pragma once

#include <cstdint>
#include <string>

namespace wq {

struct SISAN;

// The reason for a non-zero code; a negative cost is named as such, whichever check
// tripped over it first. A code without its own text gives a general one.
std::string SisanCheckReason(const SISAN& sisan, int32_t code);

}  // namespace wq
