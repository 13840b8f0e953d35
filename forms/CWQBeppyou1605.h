// The builder of annex-16 form 1605: the deferred-asset form, in two sections, oldest revision. It
// owns the depreciation calculator its build recalculates with.
#pragma once

#include "forms/CWQBeppyou.h"

namespace wq {

class CWQBeppyou1605 : public CWQBeppyou {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1605)
    CWQBeppyou1605() : CWQBeppyou(BK_1605, 2) {}

    CSisanCalc SisanCalc;
};

}  // namespace wq
