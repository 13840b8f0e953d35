// Whether a text fits the field it is kept in: the one rule for every text the program
// reads into a record or stores, the data set's columns and the business master alike.
// Rooms count CP932 bytes with the terminator.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wq {

// At most room - 1 CP932 bytes; a room of 0 or less is the 255 bytes every text column
// reads at most. The reason in the program's words, or the empty text when it fits.
std::string TextFault(std::string_view text, int32_t room);

}  // namespace wq
