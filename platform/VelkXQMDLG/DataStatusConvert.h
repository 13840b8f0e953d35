// The data-set list's converter and comparer of the state column (CompletionFlag): the
// platform's state name, ordered by the state's number; a state the platform does not
// name shows as the empty text.
#pragma once

#include <cstdint>
#include <string>

namespace wq {

std::string DataStatusConvert(int32_t completionFlag);
int32_t DataStatusCompare(int32_t a, int32_t b);  // -1, 0 or 1

}  // namespace wq
