// The straight-line form 16(1) before the 2007 revision: method 2 and the lease-period
// straight line (method 5) as its two method groups, accounting-side amounts. 48 columns,
// the last two never filled.
#pragma once

#include "forms/CWQBeppyouSisan.h"

namespace wq {

using TEIGAKUOLDLINE = SISANCOLUMNLINE<48>;

class CWQBeppyouTeigakuOld : public CWQBeppyouSisan {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyouTeigakuOld)

protected:
    explicit CWQBeppyouTeigakuOld(BEPPYOU_KUBUN formId) : CWQBeppyouSisan(formId, 1) {}

    std::unique_ptr<BEPPYOULINE> NewLine(int32_t section) const override;
    bool IsFormHouhou(int32_t houhou) const override { return houhou == 2 || houhou == 5; }
    bool RecalcLeases() const override { return false; }
    // The method as one digit: "2" or "5".
    std::string MethodKey(const SISAN& sisan) const override;
    const char* FirstMethodKey() const override { return "2"; }
    const char* SecondMethodKey() const override { return "5"; }
    const char* MethodLabel(const std::string& key) const override;
    void FillColumns(SISANLINE& line) override;
    void _fnAddGoukei(BEPPYOULINE& total, const BEPPYOULINE& line) override;
};

}  // namespace wq
