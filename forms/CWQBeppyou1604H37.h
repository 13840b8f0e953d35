// The builder of annex-16 form 1604H37: annex 16(4), assets depreciated over the lease period,
// revision 37. It owns the depreciation calculator its build recalculates with.
#pragma once

#include "forms/CWQBeppyou.h"

namespace wq {

class CWQBeppyou1604H37 : public CWQBeppyou {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1604H37)
    CWQBeppyou1604H37() : CWQBeppyou(BK_1604H37, 1) {}

    CSisanCalc SisanCalc;
};

}  // namespace wq
