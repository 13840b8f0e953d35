// The builder of annex-16 form 1608H35: the lump-sum asset form, revision 35. It owns the
// depreciation calculator its build recalculates with.
#pragma once

#include "forms/CWQBeppyou.h"

namespace wq {

class CWQBeppyou1608H35 : public CWQBeppyou {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1608H35)
    CWQBeppyou1608H35() : CWQBeppyou(BK_1608H35, 1) {}

    CSisanCalc SisanCalc;
};

}  // namespace wq
