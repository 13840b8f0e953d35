// The family of annex 16(4), assets depreciated by the lease-period straight-line method:
// leases acquired under the 2007 rules (method key "50") apart from older ones ("51"); the
// newest form puts transitional leases into a group of their own ("51", the old ones
// becoming "52") and closes with the subtotals of whichever groups it has.
#pragma once

#include <string>

#include "forms/CWQBeppyouColumnForm.h"
#include "forms/LeasePeriodRow.h"

namespace wq {

namespace beppyou {

// The lease forms' method keys and labels; the key raises for another method.
std::string LeaseMethodKey(const CComObject& form, const SISAN& sisan, bool keikaGroup);
const char* LeaseMethodLabel(const std::string& key, bool keikaGroup);

}  // namespace beppyou

template <size_t N>
class CWQBeppyouLease : public CWQBeppyouColumnForm<N> {
protected:
    explicit CWQBeppyouLease(BEPPYOU_KUBUN formId) : CWQBeppyouColumnForm<N>(formId) {}

    bool IsFormHouhou(int32_t houhou) const override { return houhou == 5; }
    bool RecalcLeases() const override { return true; }
    std::string MethodKey(const SISAN& sisan) const override { return beppyou::LeaseMethodKey(*this, sisan, false); }
    const char* FirstMethodKey() const override { return "50"; }
    const char* SecondMethodKey() const override { return "51"; }
    const char* MethodLabel(const std::string& key) const override { return beppyou::LeaseMethodLabel(key, false); }
};

// The newest form's three groups: new leases, transitional leases, old leases.
class CWQBeppyouLeaseKeika : public CWQBeppyouColumnForm<38> {
protected:
    explicit CWQBeppyouLeaseKeika(BEPPYOU_KUBUN formId) : CWQBeppyouColumnForm(formId) {}

    bool IsFormHouhou(int32_t houhou) const override { return houhou == 5; }
    bool RecalcLeases() const override { return true; }
    std::string MethodKey(const SISAN& sisan) const override { return beppyou::LeaseMethodKey(*this, sisan, true); }
    const char* FirstMethodKey() const override { return "50"; }
    const char* SecondMethodKey() const override { return "52"; }
    const char* MethodLabel(const std::string& key) const override { return beppyou::LeaseMethodLabel(key, true); }
    // Any two of the three groups have subtotals.
    int32_t _fnUsedCheckShoukyauHouhou() const override { return CountGoukeiKeys(kSection, 2) >= 2 ? 1 : 0; }
    void InsertMethodTotals(const JYOUKEN& meisai) override;
    PageFill MethodTotalFill(const std::string& label, int32_t rest, int32_t grand, int32_t before) const override;
    const beppyou::ColumnLayout<38>& Layout() const override { return beppyou::kLayout1604H37; }
    void FillRow(Line& row, const beppyou::AssetRowInputs& in) const override {
        beppyou::FillLeasePeriodRowH37(row, in);
    }
};

}  // namespace wq
