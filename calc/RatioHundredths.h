// An entered ratio part (a business-use or expense-group numerator or denominator) in
// hundredths: the text read as a decimal, times 100, plus 0.001 so that 0.29 still counts
// 29, cut toward zero. The short plain texts a ratio column holds are read directly; any
// other text goes through the decimal class as before.
#pragma once

#include <cstdint>
#include <string>

namespace wq {

// The part in hundredths; a text that is no number counts 0.
int64_t RatioHundredths(const std::string& text);
// The same through the decimal class's number and text always: the reference the direct
// reading is checked against.
int64_t RatioHundredthsByText(const std::string& text);

}  // namespace wq
