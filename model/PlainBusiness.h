// The settings of a plain business, as the sample environment, the tests and the
// benchmarks start from it: its kind and fiscal year, with the choices of a first run.
#pragma once

#include <cstdint>

#include "model/KANYOSAKI.h"
#include "model/YMDDATA.h"

namespace wq {

// Sets the kind (1 corporation, 2 individual) and the fiscal year, and the choices a new
// business has: rounding down, two-digit asset types, every statement as the link target,
// the statement listing by asset code with every asset type, lump-sum and small-amount
// lines, and lump-sum method 1. The business's identity, its founding date, the
// calculation date and every other setting are left as they are.
void FillPlainBusiness(KANYOSAKI& k, int32_t hojinKojinKubun, const YMDDATA& from, const YMDDATA& to);

}  // namespace wq
