// Export marker of the registry library and the Windows boolean its operations answer.
#pragma once

#include <cstdint>

#define TARNREGKEY_API __attribute__((visibility("default")))

namespace wq {

using BOOL = int32_t;

}  // namespace wq
