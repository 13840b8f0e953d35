// The reason in words of a lease's record check and of a small-amount item's service-date
// check, as the warning about assets left out of the statement shows them (UTF-8).
#pragma once

#include <cstdint>
#include <string>

namespace wq {

// The reason for a non-zero code; a code without its own text gives a general one.
std::string LeaseCheckReason(int32_t code);
std::string ShougakuCheckReason(int32_t code);

}  // namespace wq
