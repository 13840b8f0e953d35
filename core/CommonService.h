// The login state of the maker's online service.
#pragma once

#include <cstdint>

namespace wq {

constexpr int32_t kLoginNone = 0;
constexpr int32_t kLoginActive = 1;
constexpr int32_t kLoginPrevious = 2;  // running on the previous login's data

int32_t GetLoginStatus();

}  // namespace wq
