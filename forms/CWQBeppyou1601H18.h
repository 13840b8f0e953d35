// The builder of annex-16 form 1601H18: annex 16(1), assets depreciated by the straight-line
// method, 2006 revision. It owns the depreciation calculator its build recalculates with.
#pragma once

#include "forms/CWQBeppyou.h"

namespace wq {

class CWQBeppyou1601H18 : public CWQBeppyou {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1601H18)
    CWQBeppyou1601H18() : CWQBeppyou(BK_1601H18, 1) {}

    CSisanCalc SisanCalc;
};

}  // namespace wq
