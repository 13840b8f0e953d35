// The text of an amount in the export file: whole yen without separators. An amount that
// is not finite has no such text and stops the export, so the file never holds "inf".
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace wq {

// Room for the "%.0f" of any finite double (309 digits and a sign).
using AmountTextBuffer = std::array<char, 320>;

// "%.0f" of the amount; throws CWQException for infinity or NaN.
std::string AmountText(double yen);
// The same text made in the caller's buffer, without an allocation for whole yen.
std::string_view AmountText(double yen, AmountTextBuffer& out);

}  // namespace wq
