// The family of annex 16(2), assets depreciated by the declining-balance method: the
// forms from 2007 on split the assets acquired under the 2007 rules (method key "10") from
// the older ones ("11"); the oldest forms have no such groups and print the books' side.
#pragma once

#include <string>

#include "forms/CWQBeppyouColumnForm.h"
#include "forms/DecliningBalanceRow.h"

namespace wq {

class CWQBeppyouTeiritu : public CWQBeppyouColumnForm<63> {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyouTeiritu)

protected:
    explicit CWQBeppyouTeiritu(BEPPYOU_KUBUN formId) : CWQBeppyouColumnForm(formId) {}

    bool IsFormHouhou(int32_t houhou) const override { return houhou == 1; }
    bool RecalcLeases() const override { return true; }
    std::string MethodKey(const SISAN& sisan) const override;
    const char* FirstMethodKey() const override { return "10"; }
    const char* SecondMethodKey() const override { return "11"; }
    const char* MethodLabel(const std::string& key) const override;
    const beppyou::ColumnLayout<63>& Layout() const override { return beppyou::kLayout1602H19; }
    void FillRow(Line& row, const beppyou::AssetRowInputs& in) const override {
        beppyou::FillDecliningBalanceRow(row, in);
    }
};

// No method groups: every asset of the method has the empty method key, so no method
// subtotal is ever made and the rows sort and total by asset type alone.
class CWQBeppyouTeirituOld : public CWQBeppyouColumnForm<49> {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyouTeirituOld)

protected:
    explicit CWQBeppyouTeirituOld(BEPPYOU_KUBUN formId) : CWQBeppyouColumnForm(formId) {}

    bool IsFormHouhou(int32_t houhou) const override { return houhou == 1; }
    bool RecalcLeases() const override { return false; }
    std::string MethodKey(const SISAN& sisan) const override;
    const char* FirstMethodKey() const override { return ""; }
    const char* SecondMethodKey() const override { return ""; }
    const char* MethodLabel(const std::string&) const override { return ""; }
    int32_t _fnUsedCheckShoukyauHouhou() const override { return 0; }
    PageFill MethodTotalFill(const std::string&, int32_t rest, int32_t, int32_t) const override {
        return PageFill{rest, false};
    }
    const beppyou::ColumnLayout<49>& Layout() const override { return beppyou::kLayout1602; }
    void FillRow(Line& row, const beppyou::AssetRowInputs& in) const override {
        beppyou::FillDecliningBalanceRowOld(row, in);
    }
};

}  // namespace wq
