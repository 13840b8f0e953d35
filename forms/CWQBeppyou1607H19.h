// The builder of annex-16 form 1607H19: the small-amount asset form, 2007 revision. It owns the
// depreciation calculator its build recalculates with.
#pragma once

#include "forms/CWQBeppyou.h"

namespace wq {

class CWQBeppyou1607H19 : public CWQBeppyou {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1607H19)
    CWQBeppyou1607H19() : CWQBeppyou(BK_1607H19, 1) {}

    CSisanCalc SisanCalc;
    // The cost of the assets the form lists; 0 before the first build.
    double SyutokukakakuGoukei = 0.0;
};

}  // namespace wq
