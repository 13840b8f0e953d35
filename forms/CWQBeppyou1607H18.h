// The builder of annex-16 form 1607H18: the lump-sum asset form, 2006 revision. It owns the
// depreciation calculator its build recalculates with.
#pragma once

#include "forms/CWQBeppyou.h"

namespace wq {

class CWQBeppyou1607H18 : public CWQBeppyou {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1607H18)
    CWQBeppyou1607H18() : CWQBeppyou(BK_1607H18, 1) {}

    CSisanCalc SisanCalc;
};

}  // namespace wq
