// The builder of annex-16 form 1605H18: the deferred-asset form, in two sections, 2006 revision.
// It owns the depreciation calculator its build recalculates with.
#pragma once

#include "forms/CWQBeppyou.h"

namespace wq {

class CWQBeppyou1605H18 : public CWQBeppyou {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1605H18)
    CWQBeppyou1605H18() : CWQBeppyou(BK_1605H18, 2) {}

    CSisanCalc SisanCalc;
};

}  // namespace wq
