// The builder of annex-16 form 1601H19: annex 16(1), assets depreciated by the straight-line
// method, 2007 revision. It owns the depreciation calculator its build recalculates with.
#pragma once

#include "forms/CWQBeppyou.h"

namespace wq {

class CWQBeppyou1601H19 : public CWQBeppyou {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1601H19)
    CWQBeppyou1601H19() : CWQBeppyou(BK_1601H19, 1) {}

    CSisanCalc SisanCalc;
};

}  // namespace wq
