// The rows of annex 16(4), the lease-period straight-line form, in its three generations:
// the 2007 form (special depreciation and carry-over columns), the shorter form that
// followed it, and the form with the block of transitional leases; and the fillers that
// write a detail row's columns from its recalculated asset.
#pragma once

#include "calc/LeaseTerm.h"
#include "forms/AssetRowInputs.h"
#include "forms/BeppyouColumns.h"

namespace wq {

using BEPPYOULINE1604H19 = SISANCOLUMNLINE<39>;
using BEPPYOULINE1604H34 = SISANCOLUMNLINE<29>;
using BEPPYOULINE1604H37 = SISANCOLUMNLINE<38>;

namespace beppyou {

extern const ColumnLayout<39> kLayout1604H19;
extern const ColumnLayout<29> kLayout1604H34;
extern const ColumnLayout<38> kLayout1604H37;

using sisan::LeaseLastDay;

// Writes the columns of a detail row from its MotoData; LineKubun is the builder's.
void FillLeasePeriodRowH19(BEPPYOULINE1604H19& row, const AssetRowInputs& in);
void FillLeasePeriodRowH34(BEPPYOULINE1604H34& row, const AssetRowInputs& in);
void FillLeasePeriodRowH37(BEPPYOULINE1604H37& row, const AssetRowInputs& in);

}  // namespace beppyou
}  // namespace wq
