// The builder of annex-16 form 1604H34: annex 16(4), assets depreciated over the lease period,
// revision 34.
#pragma once

#include "forms/CWQBeppyouLease.h"

namespace wq {

class CWQBeppyou1604H34 : public CWQBeppyouLease<29> {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1604H34)
    CWQBeppyou1604H34() : CWQBeppyouLease(BK_1604H34) {}

protected:
    const beppyou::ColumnLayout<29>& Layout() const override { return beppyou::kLayout1604H34; }
    void FillRow(Line& row, const beppyou::AssetRowInputs& in) const override {
        beppyou::FillLeasePeriodRowH34(row, in);
    }
};

}  // namespace wq
