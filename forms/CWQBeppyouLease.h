// The family of annex 16(4), assets depreciated by the lease-period straight-line method:
// leases acquired under the 2007 rules (method key "50") apart from older ones ("51"); the
// newest form puts transitional leases into a group of their own ("51", the old ones
// becoming "52") and closes with the subtotals of whichever groups it has.
#pragma once

#include <string>

#include "forms/CWQBeppyouAssetList.h"
#include "forms/LeasePeriodRow.h"

namespace wq {

class CWQBeppyouLease : public CWQBeppyouAssetList {
protected:
    explicit CWQBeppyouLease(BEPPYOU_KUBUN formId) : CWQBeppyouAssetList(formId) {}

    int32_t Houhou() const override { return 5; }
    int32_t MethodGroup(const SISAN& sisan) const override;
    const char* MethodLabel(const std::string& key) const override;
};

class CWQBeppyouLeaseKeika : public CWQBeppyouLease {
protected:
    explicit CWQBeppyouLeaseKeika(BEPPYOU_KUBUN formId) : CWQBeppyouLease(formId) {}

    int32_t MethodGroup(const SISAN& sisan) const override;
    const char* MethodLabel(const std::string& key) const override;
    bool EnoughMethodGroups() const override { return CountGoukeiKeys(0, 2) >= 2; }
    void InsertMethodTotals(const JYOUKEN& meisai) override;
    MethodTotal MethodTotalKind(const std::string& label) const override;
};

}  // namespace wq
