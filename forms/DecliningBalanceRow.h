// The rows of annex 16(2), the declining-balance form: the layout of the forms from 2007 on
// (assets acquired from 1 April 2007 apart from older ones, tax-side amounts, the
// guarantee and revised-rate columns) and the oldest layout (accounting-side amounts), and
// the fillers that write a detail row's columns from its recalculated asset.
#pragma once

#include "forms/AssetRowInputs.h"
#include "forms/BeppyouColumns.h"

namespace wq {

using BEPPYOULINE1602H19 = SISANCOLUMNLINE<63>;
using BEPPYOULINE1602 = SISANCOLUMNLINE<49>;

namespace beppyou {

extern const ColumnLayout<63> kLayout1602H19;
extern const ColumnLayout<49> kLayout1602;

// Writes the columns of a detail row from its MotoData; LineKubun is the builder's.
void FillDecliningBalanceRow(BEPPYOULINE1602H19& row, const AssetRowInputs& in);
void FillDecliningBalanceRowOld(BEPPYOULINE1602& row, const AssetRowInputs& in);

}  // namespace beppyou
}  // namespace wq
