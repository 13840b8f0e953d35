// The builder of annex-16 form 1606: the lump-sum asset form, oldest revision. It owns the
// depreciation calculator its build recalculates with.
#pragma once

#include "forms/CWQBeppyou.h"

namespace wq {

class CWQBeppyou1606 : public CWQBeppyou {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1606)
    CWQBeppyou1606() : CWQBeppyou(BK_1606, 1) {}

    CSisanCalc SisanCalc;
};

}  // namespace wq
