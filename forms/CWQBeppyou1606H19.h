// The builder of annex-16 form 1606H19: the deferred-asset form, in two sections, 2007 revision.
// It owns the depreciation calculator its build recalculates with.
#pragma once

#include "forms/CWQBeppyou.h"

namespace wq {

class CWQBeppyou1606H19 : public CWQBeppyou {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1606H19)
    CWQBeppyou1606H19() : CWQBeppyou(BK_1606H19, 2) {}

    CSisanCalc SisanCalc;
};

}  // namespace wq
