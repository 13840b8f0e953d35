// The builder of annex-16 form 1604H19: annex 16(4), assets depreciated over the lease period,
// 2007 revision. It owns the depreciation calculator its build recalculates with.
#pragma once

#include "forms/CWQBeppyou.h"

namespace wq {

class CWQBeppyou1604H19 : public CWQBeppyou {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1604H19)
    CWQBeppyou1604H19() : CWQBeppyou(BK_1604H19, 1) {}

    CSisanCalc SisanCalc;
};

}  // namespace wq
