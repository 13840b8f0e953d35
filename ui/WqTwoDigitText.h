// How the search dates' year, month and day edits show a number: read as C's atoi reads
// it (leading digits, 0 for none), shown as "%02d", and 0 shown as an empty field.
#pragma once

#include <cstdlib>
#include <string>

#include "text/WqFormat.h"

namespace wq {

inline int WqLeadingNumber(const std::string& text) {
    return std::atoi(text.c_str());
}

inline std::string WqTwoDigitText(const char* text) {
    const int value = text != nullptr ? std::atoi(text) : 0;
    return value != 0 ? Format("%02d", value) : std::string();
}

}  // namespace wq
