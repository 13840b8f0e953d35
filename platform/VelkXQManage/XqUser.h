// Who and where the current process runs, as the access checks and the access log see it.
#pragma once

#include <string>

namespace wq {

std::string XqCurrentUserName();
std::string XqHostName();
// Local time as "YYYY-MM-DD HH:MM:SS".
std::string XqNowText();

}  // namespace wq
