// What a column can hold, said once for the readers and the writers: a value the load
// would refuse or change is refused by the save first, so a saved data set always opens
// again as it was saved. Each check gives the reason in the program's words, or the
// empty text when the value fits. Text rooms count CP932 bytes with the terminator.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/RecordColumn.h"
#include "model/YMDDATA.h"

namespace wq {

// The decimal type holds 16 digits: an amount of 10^16 or more cannot be calculated.
inline constexpr double kAmountLimit = 1e16;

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
// A number that is finite and below the amount limit.
std::string NumberFault(double value);
// At most room - 1 CP932 bytes; a room of 0 or less is the 255 bytes every text column
// reads at most.
std::string TextFault(std::string_view text, int32_t room);
// A date column: no date (0) or a day of the calendar.
std::string DateFault(const YMDDATA& date);
// A date kept as era, era year, month and day: all empty, or an era with what follows
// it making a date (month and day may be left 0), and set whenever the western date is.
std::string EraDateFault(const YMDDATA& date);

}  // namespace wq
