// A NUL in a text that goes into a message or a log line: wherever the text is passed on
// as a C string the NUL would end it there, and what follows (the element, the reason)
// would be lost. It is shown as the two characters "\0" instead.
#pragma once

#include <string>
#include <string_view>

namespace wq {

std::string ShowNul(std::string_view text);

}  // namespace wq
