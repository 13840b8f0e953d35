// The builder of annex-16 form 1606H37: the deferred-asset form, in two sections, revision 37. It
// owns the depreciation calculator its build recalculates with.
#pragma once

#include "forms/CWQBeppyou.h"

namespace wq {

class CWQBeppyou1606H37 : public CWQBeppyou {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1606H37)
    CWQBeppyou1606H37() : CWQBeppyou(BK_1606H37, 2) {}

    CSisanCalc SisanCalc;
};

}  // namespace wq
