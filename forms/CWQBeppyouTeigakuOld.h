// The straight-line form 16(1) before the 2007 revision: method 2 and the lease-period
// straight line (method 5) as its two method groups, accounting-side amounts. 48 columns,
// the last two never filled (StraightLineRow.h).
#pragma once

#include "forms/CWQBeppyouColumnForm.h"
#include "forms/StraightLineRow.h"

namespace wq {

class CWQBeppyouTeigakuOld : public CWQBeppyouColumnForm<48> {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyouTeigakuOld)

protected:
    explicit CWQBeppyouTeigakuOld(BEPPYOU_KUBUN formId) : CWQBeppyouColumnForm(formId) {}

    bool IsFormHouhou(int32_t houhou) const override { return houhou == 2 || houhou == 5; }
    bool RecalcLeases() const override { return false; }
    // The method as one digit: "2" or "5".
    std::string MethodKey(const SISAN& sisan) const override;
    const char* FirstMethodKey() const override { return "2"; }
    const char* SecondMethodKey() const override { return "5"; }
    const char* MethodLabel(const std::string& key) const override;
    const beppyou::ColumnLayout<48>& Layout() const override { return beppyou::kLayout1601; }
    void FillRow(Line& row, const beppyou::AssetRowInputs& in) const override {
        beppyou::FillStraightLineRowOld(row, in);
    }
};

}  // namespace wq
