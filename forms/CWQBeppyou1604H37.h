// The builder of annex-16 form 1604H37: annex 16(4), assets depreciated over the lease period,
// revision 37.
#pragma once

#include <memory>

#include "forms/CWQBeppyouLease.h"

namespace wq {

class CWQBeppyou1604H37 : public CWQBeppyouLeaseKeika {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1604H37)
    CWQBeppyou1604H37() : CWQBeppyouLeaseKeika(BK_1604H37) {}

protected:
    beppyou::ColumnTable Layout() const override { return beppyou::kLayout1604H37; }
    std::unique_ptr<beppyou::SISANLINE> NewAssetLine() const override {
        return std::make_unique<BEPPYOULINE1604H37>();
    }
    void FillRow(beppyou::SISANLINE& row, const beppyou::AssetRowInputs& in) const override {
        beppyou::FillLeasePeriodRowH37(row, in);
    }
};

}  // namespace wq
