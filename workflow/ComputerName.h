// This computer's name as the Windows programs of the platform know it: the host name up
// to its first dot, in capitals, at most 15 characters (the length of a NetBIOS name).
#pragma once

#include <string>

namespace wq {

// "" when the host name cannot be read.
std::string GetComputerNameA();

}  // namespace wq
