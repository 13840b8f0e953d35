// How the program was started, as the caller's command line says and as the access log
// records it.
#pragma once

#include <cstdint>

namespace wq {

constexpr int32_t kWqUserMode = 2;    // started by the user
constexpr int32_t kWqReportMode = 4;  // launched, and the result is posted back

}  // namespace wq
