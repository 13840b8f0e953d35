// What a column can hold, said once for the readers and the writers: a value the load
// would refuse or change is refused by the save first, so a saved data set always opens
// again as it was saved. Each check gives the reason in the program's words, or the
// empty text when the value fits. Text rooms count CP932 bytes with the terminator.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/TextRoom.h"
#include "model/RecordColumn.h"
#include "model/YMDDATA.h"

namespace wq {

// The number columns (doubles) of the data set's tables hold yen: costs, book values,
// entered amounts, lease payments; rates and shares are kept as texts or worked out, never
// stored. An amount is whole yen below 10^15, at most fifteen digits. Every whole number
// below 2^53 = 9,007,199,254,740,992 is exact in a double, so nine such amounts add up
// exactly, and a line's own arithmetic (cost less depreciation plus an increase) and the
// totals of a business stay well inside that; the decimal type's sixteen digits keep one
// digit for a total. At 10^16 a double can no longer tell neighbouring yen apart
// (9,999,999,999,999,997 is read as ...996), and a fraction of a yen is printed cut while
// the sums go on with it, so neither is ever taken in.
inline constexpr double kAmountLimit = 1e15;

// Finite and below the amount limit either way.
inline bool IsWithinAmountLimit(double value) { return value > -kAmountLimit && value < kAmountLimit; }
// Whole yen below the limit.
inline bool IsAmount(double value) {
    return IsWithinAmountLimit(value) && value == static_cast<double>(static_cast<int64_t>(value));
}
// Whether the table's number columns hold amounts. A saved search's bounds on cost,
// opening value and depreciation only select assets and add up to nothing: any number
// within the limit will do there.
bool IsAmountTable(std::string_view table);

// A byte column holds 0 to 255; short and long columns hold what their member holds.
std::string IntegerFault(ColumnType type, int64_t value);

// The codes a column of fixed meaning may hold (a method, a kind), as the calculation and
// the carry-forward tell them apart; 0 is the code of a record not yet set. Any other value
// would make the next load stop or take the record for something it is not.
struct AllowedCodes {
    const char* table;
    const char* column;
    // Bit n set: code n is allowed.
    uint64_t codes;
};
// The codes of the table's column, or null when every value of its type will do.
const AllowedCodes* AllowedCodesOf(std::string_view table, std::string_view column);
// Whether the value is one of the codes, or there are none.
inline bool IsAllowedCode(const AllowedCodes* codes, int64_t value) {
    return codes == nullptr || (value >= 0 && value < 64 && (codes->codes >> value & 1) != 0);
}
// A value outside the codes; the empty text when there are none or the value is one.
std::string CodeFault(const AllowedCodes* codes, int64_t value);
// A number that is not finite, not below the amount limit or, in an amount column, not
// whole yen; the empty text when it fits. Text rooms are TextFault's (core/TextRoom.h).
std::string NumberFault(double value, bool amount);
// A date column: no date (0) or a day of the calendar.
std::string DateFault(const YMDDATA& date);
// A date kept as era, era year, month and day: all empty, or an era with what follows
// it making a date (month and day may be left 0), and set whenever the western date is.
std::string EraDateFault(const YMDDATA& date);

}  // namespace wq
