// The rows of annex 16(1), the straight-line form: the layout of the forms from 2007 on
// (assets acquired from 1 April 2007 apart from older ones, each older asset under the
// rules of its kind, tax-side amounts) and the oldest layout (the lease-period straight
// line beside it, accounting-side amounts), and the fillers that write a detail row's
// columns from its recalculated asset.
#pragma once

#include "forms/AssetRowInputs.h"
#include "forms/BeppyouColumns.h"

namespace wq {

using TEIGAKULINE = SISANCOLUMNLINE<56>;
using TEIGAKUOLDLINE = SISANCOLUMNLINE<48>;

namespace beppyou {

extern const ColumnLayout<56> kLayout1601H19;
extern const ColumnLayout<48> kLayout1601;

// Writes the columns of a detail row from its MotoData; LineKubun is the builder's.
void FillStraightLineRow(TEIGAKULINE& row, const AssetRowInputs& in);
void FillStraightLineRowOld(TEIGAKUOLDLINE& row, const AssetRowInputs& in);

}  // namespace beppyou
}  // namespace wq
