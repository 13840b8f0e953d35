// The rows of annex 16(4), the lease-period straight-line form, in its three generations:
// the 2007 form (special depreciation and carry-over columns), the shorter form that
// followed it, and the form with the block of transitional leases; and the fillers that
// write a detail row's columns from its recalculated asset.
#pragma once

#include "forms/AssetRowInputs.h"
#include "forms/BeppyouColumns.h"

namespace wq {

struct BEPPYOULINE1604H19 : beppyou::SISANLINE {
    static constexpr size_t kColumns = 39;
    BEPPYOULINE1604H19() : SISANLINE(kColumns) {}
};
struct BEPPYOULINE1604H34 : beppyou::SISANLINE {
    static constexpr size_t kColumns = 29;
    BEPPYOULINE1604H34() : SISANLINE(kColumns) {}
};
struct BEPPYOULINE1604H37 : beppyou::SISANLINE {
    static constexpr size_t kColumns = 38;
    BEPPYOULINE1604H37() : SISANLINE(kColumns) {}
};

namespace beppyou {

extern const ColumnLayout<39> kLayout1604H19;
extern const ColumnLayout<29> kLayout1604H34;
extern const ColumnLayout<38> kLayout1604H37;

// Writes the columns of a detail row from its MotoData; LineKubun is the builder's.
void FillLeasePeriodRowH19(SISANLINE& row, const AssetRowInputs& in);
void FillLeasePeriodRowH34(SISANLINE& row, const AssetRowInputs& in);
void FillLeasePeriodRowH37(SISANLINE& row, const AssetRowInputs& in);

}  // namespace beppyou
}  // namespace wq
