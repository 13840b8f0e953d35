// The builder of annex-16 form 1601: annex 16(1), assets depreciated by the straight-line method,
// oldest revision. It owns the depreciation calculator its build recalculates with.
#pragma once

#include "forms/CWQBeppyou.h"

namespace wq {

class CWQBeppyou1601 : public CWQBeppyou {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1601)
    CWQBeppyou1601() : CWQBeppyou(BK_1601, 1) {}

    CSisanCalc SisanCalc;
};

}  // namespace wq
