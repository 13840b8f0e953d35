// The one right-trim of the program.
#include "text/TrimRight.h"

namespace wq {

std::string TrimRightBlanks(std::string_view text, std::string_view blanks) {
    const size_t end = text.find_last_not_of(blanks);
    return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

}  // namespace wq
