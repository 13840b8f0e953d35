// The builder of annex-16 form 1604H19: annex 16(4), assets depreciated over the lease period,
// 2007 revision.
#pragma once

#include "forms/CWQBeppyouLease.h"

namespace wq {

class CWQBeppyou1604H19 : public CWQBeppyouLease<39> {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1604H19)
    CWQBeppyou1604H19() : CWQBeppyouLease(BK_1604H19) {}

protected:
    const beppyou::ColumnLayout<39>& Layout() const override { return beppyou::kLayout1604H19; }
    void FillRow(Line& row, const beppyou::AssetRowInputs& in) const override {
        beppyou::FillLeasePeriodRowH19(row, in);
    }
};

}  // namespace wq
