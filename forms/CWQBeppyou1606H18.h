// The builder of annex-16 form 1606H18: the small-amount asset form, 2006 revision. It owns the
// depreciation calculator its build recalculates with.
#pragma once

#include "forms/CWQBeppyou.h"

namespace wq {

class CWQBeppyou1606H18 : public CWQBeppyou {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1606H18)
    CWQBeppyou1606H18() : CWQBeppyou(BK_1606H18, 1) {}

    CSisanCalc SisanCalc;
    // The cost of the assets the form lists; 0 before the first build.
    double SyutokukakakuGoukei = 0.0;
};

}  // namespace wq
