// The option tables the annex-16 settings derive their condition vectors from: one row
// per output case 1 to 5. A row of tables 1 and 2 holds the detail vector, then the
// totals vector; a row of tables 3 and 4 holds section 1's detail and totals vectors,
// then section 2's.
#pragma once

#include <array>
#include <cstdint>

namespace wq {

inline constexpr int32_t kOutputCaseCount = 5;

using BepOptionRow40 = std::array<int32_t, 40>;
using BepOptionRow80 = std::array<int32_t, 80>;
using BepOptionTable40 = std::array<BepOptionRow40, kOutputCaseCount>;
using BepOptionTable80 = std::array<BepOptionRow80, kOutputCaseCount>;

const BepOptionTable40& BepOptionTable1();
const BepOptionTable40& BepOptionTable2();
const BepOptionTable80& BepOptionTable3();
const BepOptionTable80& BepOptionTable4();

}  // namespace wq
