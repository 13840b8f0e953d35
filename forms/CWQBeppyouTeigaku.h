// The straight-line form 16(1) from the 2007 revision on: method 2 only, the assets bought
// from 1 April 2007 (new) apart from the older ones, each older asset under the rules of
// its kind (old rates, or the five-year write-off), tax-side amounts. 56 columns.
#pragma once

#include "forms/CWQBeppyouSisan.h"

namespace wq {

using TEIGAKULINE = SISANCOLUMNLINE<56>;

class CWQBeppyouTeigaku : public CWQBeppyouSisan {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyouTeigaku)

protected:
    explicit CWQBeppyouTeigaku(BEPPYOU_KUBUN formId) : CWQBeppyouSisan(formId, 1) {}

    std::unique_ptr<BEPPYOULINE> NewLine(int32_t section) const override;
    bool IsFormHouhou(int32_t houhou) const override { return houhou == 2; }
    bool RecalcLeases() const override { return true; }
    // "20" new, "21" old.
    std::string MethodKey(const SISAN& sisan) const override;
    const char* FirstMethodKey() const override { return "20"; }
    const char* SecondMethodKey() const override { return "21"; }
    const char* MethodLabel(const std::string& key) const override;
    void FillColumns(SISANLINE& line) override;
    void _fnAddGoukei(BEPPYOULINE& total, const BEPPYOULINE& line) override;
};

}  // namespace wq
