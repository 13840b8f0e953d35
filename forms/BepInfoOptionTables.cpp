// The four option tables of the annex-16 settings, written as the vectors they hold.
#include "forms/BepInfoOptionTables.h"

#include <cstddef>

namespace wq {

namespace {

using Vector = std::array<int32_t, 20>;

// Stands for a half of a row that sets no conditions, so all its entries stay 0.
constexpr Vector kZero{};

// The totals vector starts at position 20, so its entry 15, which is 2 in kTotals1, lands at
// position 35 of the row.
constexpr BepOptionRow40 Row40(const Vector& meisai, const Vector& goukei) {
    BepOptionRow40 row{};
    for (std::size_t i = 0; i < 20; ++i) {
        row[i] = meisai[i];
        row[20 + i] = goukei[i];
    }
    return row;
}

// The two sections of a deferred-asset form take the same vectors.
constexpr BepOptionRow80 Row80(const Vector& meisai, const Vector& goukei) {
    // Sections start at positions 0 and 40, each with its totals 20 further on. Detail entry 10
    // therefore appears at both 10 and 50.
    BepOptionRow80 row{};
    for (std::size_t i = 0; i < 20; ++i) {
        row[i] = meisai[i];
        row[20 + i] = goukei[i];
        row[40 + i] = meisai[i];
        row[60 + i] = goukei[i];
    }
    return row;
}

// Shared by the first rows of tables 1, 3 and 4, so a change here reaches all three. Table 2
// writes its own totals, which differ in entries 2, 3 and 15.
constexpr Vector kTotals1{1, 1, 1, 1, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0, 1, 2, 0, 0, 0, 0};

// Row order is the output case less one, and only case 1 has a totals vector. Entry 10 is 1 for
// case 2 and 2 for cases 3 to 5, which entries 12, 13 and 14 then tell apart.
constexpr BepOptionTable40 kTable1 = {{
    Row40({0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, kTotals1),
    Row40({1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0}, kZero),
    Row40({1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 2, 0, 1, 0, 0, 2, 0, 0, 0, 0}, kZero),
    Row40({1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 2, 0, 0, 1, 0, 2, 0, 0, 0, 0}, kZero),
    Row40({1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 2, 0, 0, 0, 1, 2, 1, 1, 0, 0}, kZero),
}};

// The detail vectors match table 1 except that entries 7 to 9 are 0, which leaves case 1 with no
// detail conditions at all.
constexpr BepOptionTable40 kTable2 = {{
    Row40(kZero, {1, 1, 0, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0}),
    Row40({1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0}, kZero),
    Row40({1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 2, 0, 1, 0, 0, 2, 0, 0, 0, 0}, kZero),
    Row40({1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 2, 0, 0, 1, 0, 2, 0, 0, 0, 0}, kZero),
    Row40({1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 2, 0, 0, 0, 1, 2, 1, 1, 0, 0}, kZero),
}};

// Entry 5 is 0 throughout the detail vectors, unlike tables 1 and 2, and case 5 sets entry 16
// without 17.
constexpr BepOptionTable80 kTable3 = {{
    Row80(kZero, kTotals1),
    Row80({1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0}, kZero),
    Row80({1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0}, kZero),
    Row80({1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 2, 0, 0, 1, 0, 2, 0, 0, 0, 0}, kZero),
    Row80({1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 2, 1, 0, 0, 0}, kZero),
}};

// Table 3 but for its special-depreciation case, which lists the special-depreciation
// assets (entry 12).
constexpr BepOptionTable80 kTable4 = {{
    kTable3[0],
    kTable3[1],
    Row80({1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 2, 0, 0, 0, 0}, kZero),
    kTable3[3],
    kTable3[4],
}};

}  // namespace

// The accessors return references to constants that last for the whole program, so callers may
// keep them.
const BepOptionTable40& BepOptionTable1() { return kTable1; }
const BepOptionTable40& BepOptionTable2() { return kTable2; }
const BepOptionTable80& BepOptionTable3() { return kTable3; }
const BepOptionTable80& BepOptionTable4() { return kTable4; }

}  // namespace wq
