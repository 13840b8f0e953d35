// Trailing blanks cut from a text: how codes and names are kept once read from a column,
// a file or a fixed-width field, so that a key compares equal however it was padded.
#pragma once

#include <string>
#include <string_view>

namespace wq {

// Space, tab, line ends, vertical tab and form feed.
inline constexpr std::string_view kTrailingBlanks = " \t\r\n\v\f";

// The text without the trailing characters of the set; the empty text when it holds
// nothing else.
std::string TrimRightBlanks(std::string_view text, std::string_view blanks = kTrailingBlanks);

}  // namespace wq
