// The text of an amount in the export file: whole yen without separators. An amount that
// is not finite has no such text and stops the export, so the file never holds "inf".
#pragma once

#include <string>

namespace wq {

// "%.0f" of the amount; throws CWQException for infinity or NaN.
std::string AmountText(double yen);

}  // namespace wq
