// The builder of annex-16 form 1608H19: the lump-sum asset form, 2007 revision. It owns the
// depreciation calculator its build recalculates with.
#pragma once

#include "forms/CWQBeppyou.h"

namespace wq {

class CWQBeppyou1608H19 : public CWQBeppyou {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1608H19)
    CWQBeppyou1608H19() : CWQBeppyou(BK_1608H19, 1) {}

    CSisanCalc SisanCalc;
};

}  // namespace wq
