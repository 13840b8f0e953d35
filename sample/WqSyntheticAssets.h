// The assets of a synthetic business of any size, for measuring runs on large data sets:
// fixed assets of every asset type and the usual methods, bought over thirty years under
// the old and new rules, some used privately in part and one in twenty disposed of during
// the year; beside them three years of lump-sum items and one small-amount item per
// hundred fixed assets. The same count always gives the same rows.
#pragma once

#include <cstdint>

#include "sample/WqSampleAssets.h"

namespace wq {

inline constexpr const char* kSyntheticBusinessCode = "900001";
// Fixed assets are numbered from 1 and small-amount items from 8,000,001, in codes of
// seven digits.
inline constexpr int32_t kSyntheticCodeWidth = 7;
inline constexpr int32_t kSyntheticMaxAssets = 7999999;
inline constexpr int32_t kSyntheticIkkatuPerYear = 20;

// Writes the assets through the database object's open session, inside the caller's
// transaction; the code tables and the asset types 01 to 08 of the sample must be
// written already. year is a calendar fiscal year.
void WqWriteSyntheticAssets(CWQDB& db, const WqSampleYear& year, int32_t count);

}  // namespace wq
