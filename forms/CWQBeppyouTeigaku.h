// The straight-line form 16(1) from the 2007 revision on: method 2 only, the assets bought
// from 1 April 2007 (new) apart from the older ones, each older asset under the rules of
// its kind (old rates, or the five-year write-off), tax-side amounts. 56 columns
// (StraightLineRow.h).
#pragma once

#include "forms/CWQBeppyouColumnForm.h"
#include "forms/StraightLineRow.h"

namespace wq {

class CWQBeppyouTeigaku : public CWQBeppyouColumnForm<56> {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyouTeigaku)

protected:
    explicit CWQBeppyouTeigaku(BEPPYOU_KUBUN formId) : CWQBeppyouColumnForm(formId) {}

    bool IsFormHouhou(int32_t houhou) const override { return houhou == 2; }
    bool RecalcLeases() const override { return true; }
    // "20" new, "21" old.
    std::string MethodKey(const SISAN& sisan) const override;
    const char* FirstMethodKey() const override { return "20"; }
    const char* SecondMethodKey() const override { return "21"; }
    const char* MethodLabel(const std::string& key) const override;
    const beppyou::ColumnLayout<56>& Layout() const override { return beppyou::kLayout1601H19; }
    void FillRow(Line& row, const beppyou::AssetRowInputs& in) const override {
        beppyou::FillStraightLineRow(row, in);
    }
};

}  // namespace wq
